/*
 * Works out where journals, their base copies, autosaves and archive folders live, and moves
 * leftover or finished files into the archive. A saved competition keeps its journal beside its
 * file, and an unsaved one keeps it in the data folder. ReserveJournalSti instead puts it under
 * journals/ in the data folder, named by the file's stem and a CRC32 of its absolute path, so
 * equal names from different folders do not meet. ArkiverJournal renames a journal and its base
 * copy into the .history folder, then syncs both folders.
 */
#include "Journal.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Crc32.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

// Where journals, their base copies, autosaves and the archive of closed journals live.
QString JournalSti(const QString& konkurransefil, const QString& datamappe)
{
    if (konkurransefil.isEmpty())
        return datamappe + QStringLiteral("/unsaved.kon.journal");
    return konkurransefil + QStringLiteral(".journal");
}

QString ReserveJournalSti(const QString& konkurransefil, const QString& datamappe)
{
    const QFileInfo fi(konkurransefil);
    const QByteArray hel = QFile::encodeName(fi.absoluteFilePath());
    // The CRC32 is shown in hex and padded to eight digits, e.g. 0x1a2b becomes "00001a2b".
    const QString hash = QString::number(Crc32(hel), 16).rightJustified(8, u'0');
    QString stamme = fi.fileName();
    if (stamme.endsWith(QLatin1String(".kon"), Qt::CaseInsensitive))
        stamme.chop(4);
    return datamappe + QStringLiteral("/journals/") + stamme + QLatin1Char('-') + hash + QStringLiteral(".kon.journal");
}

QString GrunnlagSti(const QString& journalsti) { return journalsti + QStringLiteral(".base"); }

QString AutolagringSti(const QString& konkurransefil, const QString& datamappe)
{
    if (konkurransefil.isEmpty())
        return datamappe + QStringLiteral("/unsaved.autosave.kon");
    QString stamme = konkurransefil;
    if (stamme.endsWith(QLatin1String(".kon"), Qt::CaseInsensitive))
        stamme.chop(4);
    return stamme + QStringLiteral(".autosave.kon");
}

int FjernGamleMellomfiler(const QString& fil, const QString& datamappe)
{
    int fjernet = 0;
    static const QRegularExpression hale(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    // The same search runs for the file itself and for its autosave.
    for (const QString& mal : {fil, AutolagringSti(fil, datamappe)}) {
        const QFileInfo fi(mal);
        const QDir mappe = fi.absoluteDir();
        for (const QFileInfo& kandidat : mappe.entryInfoList({fi.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden)) {
            if (!hale.match(kandidat.fileName().mid(fi.fileName().size())).hasMatch() || kandidat.isSymLink())
                continue;
            const QString sti = kandidat.absoluteFilePath();
            QFile f(sti);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray start = f.read(15);
            f.close();
            // Only files that are empty or begin with this text are touched; any other file with a
            // matching name is left alone.
            if (!start.isEmpty() && start != "Stoppeklokkelog")
                continue;
            // A save cut off while writing holds nothing a whole file does not; one cut off
            // only before its rename is a whole competition and goes into the archive.
            auto hel = std::make_unique<Competition>();
            StandardKonkurranse(*hel);
            bool borte = false;
            if (start.isEmpty() || !LesKonkurranse(sti, *hel).ok()) {
                borte = QFile::remove(sti);
            } else {
                // For "race.kon" this is "race.kon.history": JournalSti adds ".journal" and
                // ArkivMappe takes it off again.
                const QString arkiv = ArkivMappe(JournalSti(mal, datamappe));
                QDir().mkpath(arkiv);
                borte = QFile::rename(sti, arkiv + QLatin1Char('/')
                                               + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
                                               + QStringLiteral(".cut-save-") + kandidat.fileName());
            }
            // Counts each candidate removed or archived; a failed remove or rename is not counted.
            fjernet += borte ? 1 : 0;
        }
    }
    return fjernet;
}

QString ArkivMappe(const QString& journalsti)
{
    QString stamme = journalsti;
    // For "unsaved.kon.journal" the folder is "unsaved.kon.history".
    if (stamme.endsWith(QLatin1String(".journal")))
        stamme.chop(8);
    return stamme + QStringLiteral(".history");
}

QString ArkiverJournal(const QString& journalsti, bool tilSide)
{
    if (!QFileInfo(journalsti).isFile())
        return QString();
    const QString mappe = ArkivMappe(journalsti);
    if (!QDir().mkpath(mappe))
        return QString();
    const QString slutt = tilSide ? QStringLiteral(".aside.journal") : QStringLiteral(".journal");
    // Names are unique by the millisecond; a name taken moves the stamp on.
    QDateTime naa = QDateTime::currentDateTimeUtc();
    QString ny;
    // Stops at the first stamp where neither the journal name nor its base-copy name is taken, so
    // the base copy can follow without overwriting another.
    for (;;) {
        ny = mappe + QLatin1Char('/') + naa.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + slutt;
        if (!QFileInfo::exists(ny) && !QFileInfo::exists(GrunnlagSti(ny)))
            break;
        naa = naa.addMSecs(1);
    }
    if (!QFile::rename(journalsti, ny))
        return QString();
    // A failed rename of the base copy is not reported; the journal has already moved and its new
    // name is returned.
    if (QFileInfo::exists(GrunnlagSti(journalsti)))
        QFile::rename(GrunnlagSti(journalsti), GrunnlagSti(ny));
    // The new names must reach the disk, or a power cut could bring the journal back.
    for (const QString& d : {mappe, QFileInfo(journalsti).absolutePath()}) {
        // A folder that cannot be opened is skipped, and the result of fsync is not checked.
        const int fd = ::open(QFile::encodeName(d).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return ny;
}

