#include "Journal.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <array>
#include <memory>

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

// One line without its newline; false when it is not a sound journal line.
bool lesLinje(const QByteArray& linje, JournalHendelse& h)
{
    const int skille = linje.lastIndexOf(" #");
    if (skille < 0)
        return false;
    bool ok = false;
    const quint32 sum = linje.mid(skille + 2).toUInt(&ok, 16);
    if (!ok || linje.size() - skille - 2 != 8 || sum != crc32(linje.left(skille)))
        return false;
    const QList<QByteArray> deler = linje.left(skille).split(' ');
    if (deler.size() < 4 || deler[0] != JournalMerke)
        return false;
    h.nr = deler[1].toLongLong(&ok);
    if (!ok)
        return false;
    h.tid = QDateTime::fromString(QString::fromLatin1(deler[2]), Qt::ISODateWithMs);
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
        // Names this version does not know are left for later versions.
    }
    return !h.e.hva.isEmpty();
}
}

void SettEndringsMottaker(EndringsMottaker* m) { gMottaker = m; }
EndringsMottaker* Endringsmottaker() { return gMottaker; }
void LeggTilEndringsMottaker(EndringsMottaker* m) { gFlereMottakere.push_back(m); }
void FjernEndringsMottaker(EndringsMottaker* m) { std::erase(gFlereMottakere, m); }

void EndreCelle(Competition& k, int rad, int kol, const QString& ny, const QString& hva, int sted)
{
    QString& celle = k.Deltaker[size_t(rad)][size_t(kol)];
    if (celle == ny)
        return;
    if (gMottaker || !gFlereMottakere.empty()) {
        CelleEndring e;
        e.hva = hva;
        e.rad = rad;
        e.kol = kol;
        e.sted = sted;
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
    }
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
        if (!lesLinje(tekst.mid(pos, slutt - pos), h))
            ++inn.skadde;
        else if (h.e.hva == QLatin1String("journal")) {
            if (!inn.harHode) {
                inn.harHode = true;
                inn.hode = h;
            }
        } else if (inn.harHode) {
            inn.hendelser.push_back(h);
        } else {
            ++inn.skadde;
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
        if (!gyldigRad(k, e.rad) || e.kol < 0 || e.kol >= AntallKolonner
            || k.Deltaker[size_t(e.rad)][Kol::Startnr].trimmed() != e.startnr) {
            ++a.hoppetOver;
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

Gjenoppretting LesForGjenoppretting(const QString& journalsti, const QString& fil, Competition& k)
{
    Gjenoppretting g;
    QString feil;
    if (!LesJournal(journalsti, g.journal, &feil)) {
        g.feil = tr("Journalen %1 kan ikke leses: %2").arg(journalsti, feil);
        return g;
    }
    if (!g.journal.harHode) {
        g.feil = tr("%1 er ingen journal").arg(journalsti);
        return g;
    }
    const JournalHendelse& hode = g.journal.hode;
    // The journal names its file by the path it had then; a folder moved with both in it still fits.
    if (!fil.isEmpty() && QFileInfo(hode.fil).fileName() != QFileInfo(fil).fileName()) {
        g.feil = tr("Journalen %1 hører til en annen fil (%2)").arg(journalsti, hode.fil);
        return g;
    }
    const QString ekteFil = fil.isEmpty() ? hode.fil : fil;
    if (!ekteFil.isEmpty()) {
        auto naa = std::make_unique<Competition>();
        StandardKonkurranse(*naa);
        const LesResultat res = LesKonkurranse(ekteFil, *naa);
        if (!res.ok()) {
            g.feil = tr("Filen journalen hører til kan ikke leses: %1 %2").arg(ekteFil, res.detalj);
            return g;
        }
        if (Sjekksum(*naa) != hode.filSjekksum) {
            g.feil = tr("Journalen %1 hører til en annen utgave av %2 (fingeravtrykket er ulikt)").arg(journalsti, ekteFil);
            return g;
        }
    }
    g.kilde = GrunnlagSti(journalsti);
    auto fersk = std::make_unique<Competition>();
    StandardKonkurranse(*fersk);
    const LesResultat res = LesKonkurranse(g.kilde, *fersk);
    if (!res.ok()) {
        g.feil = tr("Filen journalen hører til kan ikke leses: %1 %2").arg(g.kilde, res.detalj);
        return g;
    }
    if (Sjekksum(*fersk) != hode.sjekksum) {
        g.feil = tr("Journalen %1 hører til en annen utgave av %2 (fingeravtrykket er ulikt)").arg(journalsti, g.kilde);
        return g;
    }
    fersk->Filnavn = ekteFil;
    // What is saved is the competition file as it is, not the copy: an unsaved competition has
    // nothing saved at all.
    fersk->LagretSjekksum = ekteFil.isEmpty() ? -1 : hode.filSjekksum;
    k = *fersk;
    g.ok = true;
    return g;
}
