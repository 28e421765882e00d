#include "Journal.h"

#include "data/Competition.h"
#include "data/Crc32.h"
#include "data/CompetitionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace {
QString tr(const char* text) { return QCoreApplication::translate("Journal", text); }

EndringsMottaker* gMottaker = nullptr;
std::vector<EndringsMottaker*> gFlereMottakere;

QString dekode(QByteArrayView b)
{
    // A value without a percent sign is its own text (most are: numbers, kinds).
    const std::string_view v(b.data(), size_t(b.size()));
    const size_t prosent = v.find('%');
    if (prosent == std::string_view::npos)
        return QString::fromUtf8(b);
    // Decoded where it lies (the values are short); a percent sign that is not followed by
    // two hex digits (never written so) goes the general way.
    QVarLengthArray<char, 128> ut(b.size());
    auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    qsizetype n = qsizetype(prosent);
    std::copy(v.begin(), v.begin() + qsizetype(prosent), ut.data());
    for (size_t i = prosent; i < v.size(); ++i) {
        if (v[i] != '%') {
            ut[n++] = v[i];
            continue;
        }
        if (i + 2 >= v.size() || hex(v[i + 1]) < 0 || hex(v[i + 2]) < 0)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(b.toByteArray()));
        ut[n++] = char(hex(v[i + 1]) * 16 + hex(v[i + 2]));
        i += 2;
    }
    return QString::fromUtf8(ut.data(), n);
}
// The kinds of event are few: each kind read is the one shared text, not a new one per line.
QString dekodeArt(QByteArrayView b)
{
    static const std::array<std::pair<std::string_view, QString>, 12> kjente = {{
        {"reg", QStringLiteral("reg")},
        {"start", QStringLiteral("start")},
        {"startall", QStringLiteral("startall")},
        {"undo", QStringLiteral("undo")},
        {"edit", QStringLiteral("edit")},
        {"import", QStringLiteral("import")},
        {"import-undo", QStringLiteral("import-undo")},
        {"entry", QStringLiteral("entry")},
        {"hundo", QStringLiteral("hundo")},
        {"hredo", QStringLiteral("hredo")},
        {"journal", QStringLiteral("journal")},
        {"outbox", QStringLiteral("outbox")},
    }};
    const std::string_view v(b.data(), size_t(b.size()));
    for (const auto& [bytes, tekst] : kjente)
        if (bytes == v)
            return tekst;
    return dekode(b);
}
// The value's bytes are plain ASCII (no percent sign) spelling the text.
bool sammeTekst(QByteArrayView b, const QString& s)
{
    if (b.size() != s.size())
        return false;
    for (qsizetype i = 0; i < b.size(); ++i) {
        const uchar c = uchar(b[i]);
        if (c >= 0x80 || c == '%' || s[i].unicode() != c)
            return false;
    }
    return true;
}
// A whole number as the lines write it (digits, perhaps a minus) read directly; anything
// else as QByteArrayView reads it.
template <typename T>
T heltall(QByteArrayView b, bool* ok = nullptr)
{
    const qsizetype n = b.size();
    const bool minus = n > 0 && b[0] == '-';
    if (n - minus >= 1 && n - minus <= 15) {
        qint64 v = 0;
        qsizetype i = minus;
        for (; i < n && b[i] >= '0' && b[i] <= '9'; ++i)
            v = v * 10 + (b[i] - '0');
        if (i == n) {
            v = minus ? -v : v;
            if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) {
                if (ok)
                    *ok = true;
                return T(v);
            }
        }
    }
    if constexpr (std::is_same_v<T, int>)
        return b.toInt(ok);
    else
        return b.toLongLong(ok);
}

bool gyldigRad(const Competition& k, int rad) { return rad >= 1 && rad <= qBound(0, k.AntallDeltakere, MaksDeltakere); }

// The time as the lines write it ("2026-03-12T09:59:58.120Z") read directly: a history of
// thousands of lines is read whenever its window opens. Anything else goes the general way.
QDateTime lesTid(QByteArrayView t)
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

// The fields of a line, checksum or not; false when it does not even look like a line. The
// line is read where it lies, field by field (a history of thousands of lines is read whenever
// its window opens).
bool lesFelter(QByteArrayView kropp, JournalHendelse& h, const JournalHendelse* forrige = nullptr)
{
    bool ok = false;
    // The fields are what lies between blanks; two blanks in a row make an empty field.
    const std::string_view tekst(kropp.data(), size_t(kropp.size()));
    size_t pos = 0;
    auto neste = [&tekst, &pos]() -> std::optional<std::string_view> {
        if (pos > tekst.size())
            return std::nullopt;
        size_t slutt = tekst.find(' ', pos);
        if (slutt == std::string_view::npos)
            slutt = tekst.size();
        const std::string_view felt = tekst.substr(pos, slutt - pos);
        pos = slutt + 1;
        return felt;
    };
    auto vis = [](std::string_view v) { return QByteArrayView(v.data(), qsizetype(v.size())); };
    const auto merke = neste();
    const auto nr = neste();
    const auto tid = neste();
    if (!merke || !nr || !tid || pos > tekst.size() || *merke != std::string_view(JournalMerke))
        return false;
    h.nr = heltall<qint64>(vis(*nr), &ok);
    if (!ok)
        return false;
    h.tid = lesTid(vis(*tid));
    while (const auto felt = neste()) {
        const size_t lik = felt->find('=');
        if (lik == 0 || lik == std::string_view::npos)
            return false;
        const std::string_view navn = felt->substr(0, lik);
        const QByteArrayView verdi = vis(felt->substr(lik + 1));
        if (navn == "kind") h.e.hva = dekodeArt(verdi);
        else if (navn == "row") h.e.rad = heltall<int>(verdi);
        else if (navn == "col") h.e.kol = heltall<int>(verdi);
        else if (navn == "place") h.e.sted = heltall<int>(verdi);
        else if (navn == "nr") {
            // The lines of one command on one row follow each other: their start number is
            // the one text.
            if (forrige && sammeTekst(verdi, forrige->e.startnr))
                h.e.startnr = forrige->e.startnr;
            else
                h.e.startnr = dekode(verdi);
        }
        else if (navn == "old") h.e.gammel = dekode(verdi);
        else if (navn == "new") h.e.ny = dekode(verdi);
        else if (navn == "clock") h.klokke = verdi.toFloat();
        else if (navn == "corr") h.klokkejustering = verdi.toFloat();
        else if (navn == "file") h.fil = dekode(verdi);
        else if (navn == "base") h.grunnlag = dekode(verdi);
        else if (navn == "fingerprint") h.sjekksum = verdi.toDouble();
        else if (navn == "filefingerprint") h.filSjekksum = verdi.toDouble();
        else if (navn == "refjournal") h.e.refJournal = dekode(verdi);
        else if (navn == "refseq") h.e.refNr = heltall<qint64>(verdi);
        // Names this version does not know are kept for whoever knows them.
        else h.andre.emplace_back(vis(navn).toByteArray(), dekode(verdi));
    }
    return !h.e.hva.isEmpty();
}

// One line without its newline; false when it is not a sound journal line. A line that
// went through a program that ends lines in CR LF is the same line.
bool lesLinje(QByteArrayView linje, JournalHendelse& h, const JournalHendelse* forrige = nullptr)
{
    if (linje.endsWith('\r'))
        linje.chop(1);
    const qsizetype skille = linje.lastIndexOf(QByteArrayView(" #"));
    if (skille < 0)
        return false;
    bool ok = false;
    const QByteArrayView sum = linje.sliced(skille + 2);
    const quint32 tall = sum.toUInt(&ok, 16);
    if (!ok || sum.size() != 8 || tall != Crc32(linje.data(), skille))
        return false;
    return lesFelter(linje.first(skille), h, forrige);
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
        const QByteArrayView linje = QByteArrayView(tekst).sliced(pos, slutt - pos);
        if (!lesLinje(linje, h, inn.hendelser.empty() ? nullptr : &inn.hendelser.back())) {
            ++inn.skadde;
            JournalHendelse hode;
            if (pos == 0 && lesSkadetHode(linje.toByteArray(), hode)) {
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
            inn.hendelser.push_back(std::move(h));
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
