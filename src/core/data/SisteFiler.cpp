/*
 * Keeps the recent-files list in the keyed file beside the settings file, and makes save-dialog
 * file names from competition names. LeggTilSisteFil only reshapes a list in memory, while
 * LesSisteFiler and SkrivSisteFiler move the whole list under one key of that file. A caller
 * therefore reads, adds and writes, and the file's other keys are left as they were.
 */
#include "SisteFiler.h"

#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {
const QString kNokkel = QStringLiteral("SisteFiler/Filer");
// File names longer than this are refused by some file systems once ".kon" is added.
constexpr qsizetype MaksNavnelengde = 120;
}

QStringList LeggTilSisteFil(const QStringList& liste, const QString& sti)
{
    // The new path is made absolute and cleaned, so the same file reached by two spellings of its
    // path becomes one entry.
    const QString ny = QDir::cleanPath(QFileInfo(sti).absoluteFilePath());
    QStringList ut{ny};
    for (const QString& f : liste)
        if (!f.isEmpty() && QDir::cleanPath(f) != ny && ut.size() < AntallSisteFiler)
            ut << f;
    return ut;
}

QStringList LesSisteFiler(const QString& initfil)
{
    const QString sti = TilleggsfilSti(initfil);
    if (initfil.isEmpty() || !QFileInfo(sti).isFile())
        return {};
    const QSettings fil(sti, QSettings::IniFormat);
    QStringList liste = fil.value(kNokkel).toStringList();
    // Blanks are removed before the cut, so a stored list with empty entries still yields up to
    // six real paths.
    liste.removeAll(QString());
    return liste.mid(0, AntallSisteFiler);
}

bool SkrivSisteFiler(const QString& initfil, const QStringList& liste)
{
    if (initfil.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(initfil).absolutePath());
    QSettings fil(TilleggsfilSti(initfil), QSettings::IniFormat);
    fil.setValue(kNokkel, liste);
    fil.sync();
    return fil.status() == QSettings::NoError;
}

QString FilnavnFraKonkurransenavn(const QString& navn)
{
    QString s;
    for (const QChar c : navn) {
        const bool forbudt = c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("/\\:*?\"<>|").contains(c);
        s += forbudt ? QLatin1Char('_') : c;
    }
    // Blanks and dots at the ends: Windows drops them, and a name of dots alone is a folder.
    static const QRegularExpression kanter(QStringLiteral("^[\\s.]+|[\\s.]+$"));
    s.remove(kanter);
    if (s.size() > MaksNavnelengde) {
        s.truncate(MaksNavnelengde);
        // Cutting at 120 code units can leave the first half of a character pair alone at the end,
        // so that half goes too.
        if (s.back().isHighSurrogate())
            s.chop(1);
        s.remove(kanter);
    }
    if (s.isEmpty() || s.count(QLatin1Char('_')) == s.size())
        return QString();
    static const QRegularExpression enhet(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // "NUL" or "com1" becomes "_NUL.kon" or "_com1.kon"; the test ignores case.
    if (enhet.match(s).hasMatch())
        s.prepend(QLatin1Char('_'));
    return s + QStringLiteral(".kon");
}
