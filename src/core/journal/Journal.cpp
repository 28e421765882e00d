#include "Journal.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {
QString tr(const char* text) { return QCoreApplication::translate("Journal", text); }

EndringsMottaker* gMottaker = nullptr;
std::vector<EndringsMottaker*> gFlereMottakere;

quint32 crc32(const QByteArray& data)
{
    static const std::array<quint32, 256> tabell = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int j = 0; j < 8; ++j)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data)
        c = tabell[(c ^ quint8(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray kode(const QString& s) { return s.toUtf8().toPercentEncoding(); }
QString dekode(const QByteArray& b) { return QString::fromUtf8(QByteArray::fromPercentEncoding(b)); }
QByteArray tall(double v) { return QByteArray::number(v, 'g', 17); }

bool gyldigRad(const Competition& k, int rad) { return rad >= 1 && rad <= qBound(0, k.AntallDeltakere, MaksDeltakere); }

// The time as the lines write it ("2026-03-12T09:59:58.120Z") read directly: a history of
// thousands of lines is read whenever its window opens. Anything else goes the general way.
QDateTime lesTid(const QByteArray& t)
{
    auto tall = [&t](int fra, int lengde) {
        int v = 0;
        for (int i = fra; i < fra + lengde; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return -1;
            v = v * 10 + (t[i] - '0');
        }
        return v;
    };
    if (t.size() == 24 && t[4] == '-' && t[7] == '-' && t[10] == 'T' && t[13] == ':' && t[16] == ':' && t[19] == '.'
        && t[23] == 'Z') {
        const QDate dato(tall(0, 4), tall(5, 2), tall(8, 2));
        const QTime tid(tall(11, 2), tall(14, 2), tall(17, 2), tall(20, 3));
        if (dato.isValid() && tid.isValid())
            return QDateTime(dato, tid, Qt::UTC);
    }
    return QDateTime::fromString(QString::fromLatin1(t), Qt::ISODateWithMs);
}

// The fields of a line, checksum or not; false when it does not even look like a line.
bool lesFelter(const QByteArray& kropp, JournalHendelse& h)
{
    bool ok = false;
    const QList<QByteArray> deler = kropp.split(' ');
    if (deler.size() < 4 || deler[0] != JournalMerke)
        return false;
    h.nr = deler[1].toLongLong(&ok);
    if (!ok)
        return false;
    h.tid = lesTid(deler[2]);
    for (int i = 3; i < deler.size(); ++i) {
        const int lik = deler[i].indexOf('=');
        if (lik <= 0)
            return false;
        const QByteArray navn = deler[i].left(lik);
        const QByteArray verdi = deler[i].mid(lik + 1);
        if (navn == "kind") h.e.hva = dekode(verdi);
        else if (navn == "row") h.e.rad = verdi.toInt();
        else if (navn == "col") h.e.kol = verdi.toInt();
        else if (navn == "place") h.e.sted = verdi.toInt();
        else if (navn == "nr") h.e.startnr = dekode(verdi);
        else if (navn == "old") h.e.gammel = dekode(verdi);
        else if (navn == "new") h.e.ny = dekode(verdi);
        else if (navn == "clock") h.klokke = verdi.toFloat();
        else if (navn == "corr") h.klokkejustering = verdi.toFloat();
        else if (navn == "file") h.fil = dekode(verdi);
        else if (navn == "base") h.grunnlag = dekode(verdi);
        else if (navn == "fingerprint") h.sjekksum = verdi.toDouble();
        else if (navn == "filefingerprint") h.filSjekksum = verdi.toDouble();
        else if (navn == "refjournal") h.e.refJournal = dekode(verdi);
        else if (navn == "refseq") h.e.refNr = verdi.toLongLong();
        // Names this version does not know are kept for whoever knows them.
        else h.andre.emplace_back(navn, dekode(verdi));
    }
    return !h.e.hva.isEmpty();
}

// One line without its newline; false when it is not a sound journal line. A line that
// went through a program that ends lines in CR LF is the same line.
bool lesLinje(QByteArray linje, JournalHendelse& h)
{
    if (linje.endsWith('\r'))
        linje.chop(1);
    const int skille = linje.lastIndexOf(" #");
    if (skille < 0)
        return false;
    bool ok = false;
    const quint32 sum = linje.mid(skille + 2).toUInt(&ok, 16);
    if (!ok || linje.size() - skille - 2 != 8 || sum != crc32(linje.left(skille)))
        return false;
    return lesFelter(linje.left(skille), h);
}

// A header whose checksum does not fit, read for what it says: its fingerprints are only
// ever used when a file or base copy matches them, which a damaged value will not do.
bool lesSkadetHode(QByteArray linje, JournalHendelse& h)
{
    if (linje.endsWith('\r'))
        linje.chop(1);
    const int skille = linje.lastIndexOf(" #");
    if (skille >= 0)
        linje.truncate(skille);
    return lesFelter(linje, h) && h.nr == 0 && h.e.hva == QLatin1String("journal");
}

// The final value of every cell the events change, keyed by row and column.
bool hendelseneErI(const Competition& k, const std::vector<JournalHendelse>& hendelser)
{
    QHash<qint64, const CelleEndring*> siste;
    for (const JournalHendelse& h : hendelser)
        siste.insert(qint64(h.e.rad) * AntallKolonner + h.e.kol, &h.e);
    for (const CelleEndring* e : std::as_const(siste)) {
        if (!gyldigRad(k, e->rad) || e->kol < 0 || e->kol >= AntallKolonner)
            return false;
        const Competition::Rad& rad = k.Deltaker[size_t(e->rad)];
        if (rad[Kol::Startnr].trimmed() != e->startnr || rad[size_t(e->kol)] != e->ny)
            return false;
    }
    return true;
}
}

void SettEndringsMottaker(EndringsMottaker* m) { gMottaker = m; }
EndringsMottaker* Endringsmottaker() { return gMottaker; }
void LeggTilEndringsMottaker(EndringsMottaker* m) { gFlereMottakere.push_back(m); }
void FjernEndringsMottaker(EndringsMottaker* m) { std::erase(gFlereMottakere, m); }

EndringsBunt::EndringsBunt()
    : m_(gMottaker)
{
    if (m_)
        m_->buntStart();
}

EndringsBunt::~EndringsBunt()
{
    if (m_ && m_ == gMottaker)
        m_->buntSlutt();
}

void EndreCelle(Competition& k, int rad, int kol, const QString& ny, const QString& hva, int sted)
{
    CelleEndring mal;
    mal.hva = hva;
    mal.sted = sted;
    EndreCelle(k, rad, kol, ny, mal);
}

void EndreCelle(Competition& k, int rad, int kol, const QString& ny, const CelleEndring& mal)
{
    QString& celle = k.Deltaker[size_t(rad)][size_t(kol)];
    if (celle == ny)
        return;
    if (gMottaker || !gFlereMottakere.empty()) {
        CelleEndring e = mal;
        e.rad = rad;
        e.kol = kol;
        e.startnr = k.Deltaker[size_t(rad)][Kol::Startnr].trimmed();
        e.gammel = celle;
        e.ny = ny;
        if (gMottaker)
            gMottaker->endring(k, e);
        for (EndringsMottaker* m : gFlereMottakere)
            m->endring(k, e);
    }
    celle = ny;
}

QByteArray JournalLinje(const JournalHendelse& h)
{
    QByteArray l = JournalMerke;
    l += ' ' + QByteArray::number(h.nr) + ' ' + h.tid.toUTC().toString(Qt::ISODateWithMs).toLatin1();
    l += " kind=" + kode(h.e.hva);
    if (h.e.hva == QLatin1String("journal")) {
        l += " file=" + kode(h.fil) + " filefingerprint=" + tall(h.filSjekksum) + " base=" + kode(h.grunnlag)
            + " fingerprint=" + tall(h.sjekksum);
    } else {
        l += " row=" + QByteArray::number(h.e.rad) + " nr=" + kode(h.e.startnr) + " place="
            + QByteArray::number(h.e.sted) + " col=" + QByteArray::number(h.e.kol) + " old=" + kode(h.e.gammel)
            + " new=" + kode(h.e.ny);
        if (!h.e.refJournal.isEmpty())
            l += " refjournal=" + kode(h.e.refJournal) + " refseq=" + QByteArray::number(h.e.refNr);
    }
    for (const auto& [navn, verdi] : h.andre)
        l += ' ' + navn + '=' + kode(verdi);
    l += " clock=" + tall(h.klokke) + " corr=" + tall(h.klokkejustering);
    l += " #" + QByteArray::number(crc32(l), 16).rightJustified(8, '0') + '\n';
    return l;
}

JournalInnhold LesJournalTekst(const QByteArray& tekst)
{
    JournalInnhold inn;
    qsizetype pos = 0;
    while (pos < tekst.size()) {
        const qsizetype slutt = tekst.indexOf('\n', pos);
        if (slutt < 0) {
            // A write cut short by a crash: the line is incomplete, whatever it looks like.
            inn.avrevet = true;
            break;
        }
        JournalHendelse h;
        const QByteArray linje = tekst.mid(pos, slutt - pos);
        if (!lesLinje(linje, h)) {
            ++inn.skadde;
            JournalHendelse hode;
            if (pos == 0 && lesSkadetHode(linje, hode)) {
                inn.skadetHode = true;
                inn.hode = hode;
            }
        } else if (h.e.hva == QLatin1String("journal")) {
            if (!inn.harHode && !inn.skadetHode) {
                inn.harHode = true;
                inn.hode = h;
            }
        } else {
            // Events whose header is damaged are kept: they may still be proved to belong.
            inn.hendelser.push_back(h);
        }
        pos = slutt + 1;
        inn.helLengde = pos;
    }
    return inn;
}

bool LesJournal(const QString& path, JournalInnhold& innhold, QString* feil)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        if (feil)
            *feil = f.errorString();
        return false;
    }
    innhold = LesJournalTekst(f.readAll());
    return true;
}

Avspilling SpillAv(Competition& k, const std::vector<JournalHendelse>& hendelser)
{
    Avspilling a;
    for (const JournalHendelse& h : hendelser) {
        const CelleEndring& e = h.e;
        if (e.hva == QLatin1String("entry") && e.rad >= 1 && e.rad <= MaksDeltakere && e.kol >= 0
            && e.kol < AntallKolonner) {
            k.Deltaker[size_t(e.rad)][size_t(e.kol)] = e.ny;
            k.AntallDeltakere = qMax(k.AntallDeltakere, e.rad);
            k.Endret = true;
            ++a.brukt;
            continue;
        }
        if (!gyldigRad(k, e.rad) || e.kol < 0 || e.kol >= AntallKolonner
            || k.Deltaker[size_t(e.rad)][Kol::Startnr].trimmed() != e.startnr) {
            ++a.hoppetOver;
            if (std::find(a.rader.begin(), a.rader.end(), e.rad) == a.rader.end())
                a.rader.push_back(e.rad);
            continue;
        }
        // Not reported again: the journal being replayed already holds the change.
        k.Deltaker[size_t(e.rad)][size_t(e.kol)] = e.ny;
        k.Endret = true;
        ++a.brukt;
    }
    return a;
}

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
    const QString hash = QString::number(crc32(hel), 16).rightJustified(8, u'0');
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
                const QString arkiv = ArkivMappe(JournalSti(mal, datamappe));
                QDir().mkpath(arkiv);
                borte = QFile::rename(sti, arkiv + QLatin1Char('/')
                                               + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
                                               + QStringLiteral(".cut-save-") + kandidat.fileName());
            }
            fjernet += borte ? 1 : 0;
        }
    }
    return fjernet;
}

QString ArkivMappe(const QString& journalsti)
{
    QString stamme = journalsti;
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
    for (;;) {
        ny = mappe + QLatin1Char('/') + naa.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + slutt;
        if (!QFileInfo::exists(ny) && !QFileInfo::exists(GrunnlagSti(ny)))
            break;
        naa = naa.addMSecs(1);
    }
    if (!QFile::rename(journalsti, ny))
        return QString();
    if (QFileInfo::exists(GrunnlagSti(journalsti)))
        QFile::rename(GrunnlagSti(journalsti), GrunnlagSti(ny));
    // The new names must reach the disk, or a power cut could bring the journal back.
    for (const QString& d : {mappe, QFileInfo(journalsti).absolutePath()}) {
        const int fd = ::open(QFile::encodeName(d).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return ny;
}

bool HendelseneErIFilen(const Competition& k, const std::vector<JournalHendelse>& hendelser)
{
    return hendelseneErI(k, hendelser);
}

Gjenoppretting LesForGjenoppretting(const QString& journalsti, const QString& fil, Competition& k)
{
    Gjenoppretting g;
    QString feil;
    if (!LesJournal(journalsti, g.journal, &feil)) {
        g.feil = tr("Journalen %1 kan ikke leses: %2").arg(journalsti, feil);
        return g;
    }
    if (!g.journal.harHode && !g.journal.skadetHode) {
        g.feil = tr("%1 er ingen journal").arg(journalsti);
        return g;
    }
    const JournalHendelse& hode = g.journal.hode;
    const QString ekteFil = fil.isEmpty() ? hode.fil : fil;
    // The competition file as it is now. Its fingerprint being the one the header recorded
    // proves the journal belongs to it, whatever the file is called now.
    std::unique_ptr<Competition> naa;
    if (!ekteFil.isEmpty() && QFileInfo(ekteFil).isFile()) {
        naa = std::make_unique<Competition>();
        StandardKonkurranse(*naa);
        const LesResultat res = LesKonkurranse(ekteFil, *naa);
        if (!res.ok()) {
            g.feil = tr("Filen journalen hører til kan ikke leses: %1 %2").arg(ekteFil, res.detalj);
            return g;
        }
    }
    const bool filPasser = naa && Sjekksum(*naa) == hode.filSjekksum;
    if (naa && !filPasser) {
        if (hendelseneErI(*naa, g.journal.hendelser)) {
            // Saved after the last event (a save cut off before it closed its journal): the
            // journal holds nothing the file lacks.
            g.ok = true;
            g.allerede = true;
            g.kilde = ekteFil;
            k = *naa;
            return g;
        }
        if (!fil.isEmpty() && !hode.fil.isEmpty() && QFileInfo(hode.fil).fileName() != QFileInfo(fil).fileName())
            g.feil = tr("Journalen %1 hører til en annen fil (%2)").arg(journalsti, hode.fil);
        else
            g.feil = tr("Journalen %1 hører til en annen utgave av %2 (fingeravtrykket er ulikt)").arg(journalsti, ekteFil);
        return g;
    }
    // The base copy: the competition as it was when the journal began, setup changes and all.
    g.kilde = GrunnlagSti(journalsti);
    auto fersk = std::make_unique<Competition>();
    StandardKonkurranse(*fersk);
    QString grunnlagFeil;
    if (!QFileInfo(g.kilde).isFile()) {
        grunnlagFeil = tr("Grunnlagskopien %1 mangler").arg(g.kilde);
    } else {
        const LesResultat res = LesKonkurranse(g.kilde, *fersk);
        if (!res.ok())
            grunnlagFeil = tr("Grunnlagskopien %1 kan ikke leses: %2").arg(g.kilde, res.detalj);
        else if (Sjekksum(*fersk) != hode.sjekksum)
            grunnlagFeil = tr("Grunnlagskopien %1 passer ikke til journalen (fingeravtrykket er ulikt)").arg(g.kilde);
    }
    if (!grunnlagFeil.isEmpty()) {
        if (!filPasser) {
            g.feil = tr("Journalen %1 kan ikke brukes: %2").arg(journalsti, grunnlagFeil);
            return g;
        }
        // The events go onto the file they are proved to belong to; what the base copy held
        // beyond it (changes never saved outside the journal) is lost and said so.
        g.merknad = grunnlagFeil + QLatin1Char('.') + QLatin1Char(' ')
            + tr("Hendelsene legges inn i %1 slik filen er lagret.").arg(ekteFil);
        *fersk = *naa;
        g.kilde = ekteFil;
        g.paFilen = true;
    }
    fersk->Filnavn = ekteFil;
    // What is saved is the competition file as it is, not the copy: an unsaved competition has
    // nothing saved at all.
    fersk->LagretSjekksum = ekteFil.isEmpty() || !naa ? -1 : hode.filSjekksum;
    k = *fersk;
    g.ok = true;
    return g;
}
