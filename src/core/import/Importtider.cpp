/*
 * Reads another PC's competition file into an Importtabell, matches its rows to the participants
 * here, and counts what a merge would take over, clash with or overwrite. It then copies the
 * chosen places' time cells and can take that merge back. The calls run in order: ImportTid or
 * ImportTidTekst fills the table, KoblRader makes the Kobling, then TestInnhold,
 * ForhandsvalgteSteder, Konflikter and TellOverskriving feed the window from both. SlaSammen
 * returns the ImportAngring that KanAngre and AngreImport rely on. Every cell change goes through
 * EndreCelle as kind "import" or "import-undo", and a time read as 0 or less counts as no time.
 */
#include "Importtider.h"

#include "data/CompetitionFile.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "journal/Journal.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("Importtider", text); }

// Who a row is: start number, first and last name, blanks around them not counted.
QString nokkel(const Competition::Rad& rad)
{
    // The 0x1f separator keeps the fields apart, so start number "1" with first name "23" does not
    // give the same key as "12" with "3".
    return rad[Kol::Startnr].trimmed() + QChar(0x1f) + rad[Kol::Fornavn].trimmed() + QChar(0x1f)
           + rad[Kol::Etternavn].trimmed();
}

QString navn(const Competition::Rad& rad)
{
    // simplified() collapses the doubled blank left by an empty part, so "7", "" and "Olsen"
    // become "7 Olsen".
    return (rad[Kol::Startnr].trimmed() + QLatin1Char(' ') + rad[Kol::Fornavn].trimmed() + QLatin1Char(' ')
            + rad[Kol::Etternavn].trimmed())
        .simplified();
}

// A time cell as the lenient number reading reads it. The cells hold plain decimal numbers
// (" 37012.25"), which are read here without the general reader's allocation: counting runs
// over every place of every participant each time the window is activated.
double tidVerdi(const QString& tekst)
{
    const qsizetype n = tekst.size();
    if (n == 0)
        return 0.0;
    char buf[32];
    int len = 0;
    bool siffer = false, punkt = false;
    // Blanks are skipped only before the first kept character; a blank after digits sends the
    // whole text to LesTall.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = tekst[i].unicode();
        if (c == ' ' && len == 0)
            continue;
        // A digit or point that would overflow the 32-byte buffer fails both tests and falls
        // through to LesTall, so long texts still get read.
        if (c >= '0' && c <= '9' && len < int(sizeof buf)) {
            buf[len++] = char(c);
            siffer = true;
        } else if (c == '.' && !punkt && len < int(sizeof buf)) {
            buf[len++] = '.';
            punkt = true;
        } else {
            return LesTall(tekst); // anything else: the general reader decides
        }
    }
    // An empty cell, only blanks or a lone "." gives 0, meaning no time.
    if (!siffer)
        return 0.0;
    double v = 0.0;
    // " 37012.25" arrives here as "37012.25" and gives 37012.25; whatever from_chars does not
    // consume to the end goes to LesTall instead.
    const auto [slutt, feil] = std::from_chars(buf, buf + len, v);
    if (feil != std::errc() || slutt != buf + len)
        return LesTall(tekst);
    return v;
}

// Keeps the loops over places 0..p inside the AntallImportsteder slots of Teller and Stedvalg,
// even for a negative or oversized count.
int stedGrense(int antallPoster) { return qBound(0, antallPoster, MaksPoster); }

} // namespace

QString UlikeDeltakereTekst() { return tr("Det er ikke samme ant deltakere i den importerte filen. "); }
QString UlikePosterTekst() { return tr("Det er ikke samme ant mellomtider i den importerte filen. "); }

namespace {
ImportLesing taInn(const LesResultat& les, std::unique_ptr<Competition> annen, const QString& path,
                   const Competition& k, Importtabell& tabell)
{
    ImportLesing res;
    if (!les.ok()) {
        res.detalj = les.detalj;
        return res;
    }
    if (les.format != QLatin1String("2.0")) {
        res.detalj = tr("format %1: tider importeres bare fra filer i format 2.0").arg(les.format);
        return res;
    }
    const int n = annen->AntallDeltakere;
    // Copies rows 0..n, so Rad.size() is n + 1; KoblRader bounds ImportAntall by that size.
    tabell.Rad.assign(annen->Deltaker.begin(), annen->Deltaker.begin() + n + 1);
    tabell.ImportAntall = n;
    tabell.AntallPoster = annen->AntallPoster;
    tabell.fil = path;
    // Differing counts only add warnings. The file is still taken, and the caller decides what to
    // show.
    if (n != k.AntallDeltakere)
        res.advarsel += UlikeDeltakereTekst() + QLatin1Char('\n');
    if (annen->AntallPoster != k.AntallPoster)
        res.advarsel += UlikePosterTekst() + QLatin1Char('\n');
    res.ok = true;
    return res;
}
}

ImportLesing ImportTid(const QString& path, const Competition& k, Importtabell& tabell)
{
    // The competition file reader does every check a file has to pass (counts within the
    // table, no early end); it reads into a competition of its own, so nothing here changes
    // unless the whole file was good.
    auto annen = std::make_unique<Competition>();
    const LesResultat les = LesAnnenKonkurranse(path, *annen);
    return taInn(les, std::move(annen), path, k, tabell);
}

ImportLesing ImportTidTekst(const QByteArray& bytes, const Competition& k, Importtabell& tabell)
{
    auto annen = std::make_unique<Competition>();
    const LesResultat les = LesAnnenKonkurranseTekst(bytes, *annen);
    return taInn(les, std::move(annen), QString(), k, tabell);
}

Kobling KoblRader(const Competition& k, const Importtabell& tabell)
{
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    // m never exceeds the rows actually copied, and an unread table gives m = 0, so every
    // participant ends up unmatched.
    const int m = tabell.lest() ? qBound(0, tabell.ImportAntall, int(tabell.Rad.size()) - 1) : 0;
    Kobling res;
    res.importRad.assign(size_t(n) + 1, 0);
    std::vector<bool> brukt(size_t(m) + 1, false);

    // Same participant at the same position: the files are copies of one competition.
    QHash<QString, QList<int>> her;
    for (int r = 1; r <= n; ++r) {
        const QString key = nokkel(k.Deltaker[size_t(r)]);
        // Only rows up to m can match by position; rows beyond it go straight to the name match.
        if (r <= m && key == nokkel(tabell.Rad[size_t(r)])) {
            res.importRad[size_t(r)] = r;
            brukt[size_t(r)] = true;
        } else {
            her[key].append(r);
        }
    }
    // Where one list was sorted or got a late entry: by who the participant is, as long as
    // that names exactly one row on each side.
    if (!her.isEmpty()) {
        QHash<QString, QList<int>> der;
        for (int r = 1; r <= m; ++r)
            if (!brukt[size_t(r)])
                der[nokkel(tabell.Rad[size_t(r)])].append(r);
        for (int r = 1; r <= n; ++r) {
            if (res.importRad[size_t(r)])
                continue;
            const QString key = nokkel(k.Deltaker[size_t(r)]);
            const QList<int>& fraHer = her[key];
            const auto it = der.constFind(key);
            // The key must name exactly one unmatched row on each side. If two rows here share
            // start number and names, neither is matched, and both of the file's rows land in
            // ukjente.
            if (fraHer.size() == 1 && it != der.constEnd() && it->size() == 1) {
                res.importRad[size_t(r)] = it->first();
                brukt[size_t(it->first())] = true;
                // Set only when a row was matched by key rather than position, so it stays true
                // when every match is positional or nothing matched.
                res.iRekkefolge = false;
            }
        }
    }
    for (int r = 1; r <= m; ++r)
        if (!brukt[size_t(r)])
            res.ukjente.push_back(r);
    return res;
}

Teller TestInnhold(const Competition& k, const Importtabell& tabell, const Kobling& kobling)
{
    Teller t{};
    const int n = int(kobling.importRad.size()) - 1;
    // Counts every import place, also those beyond this competition; ForhandsvalgteSteder then
    // ignores the extra ones.
    for (int sted = 0; sted < AntallImportsteder; ++sted) {
        const int kol = ImportKolonne(sted);
        for (int r = 1; r <= n; ++r) {
            const double a = tidVerdi(k.Deltaker[size_t(r)][size_t(kol)]);
            const int m = kobling.importRad[size_t(r)];
            // An unmatched participant counts as having no time in the other file, so it can add
            // only to the second counter.
            const double b = m ? tidVerdi(tabell.Rad[size_t(m)][size_t(kol)]) : 0;
            if (a == 0 && b > 0)
                ++t[size_t(sted)][0];
            if (a > 0)
                ++t[size_t(sted)][1];
        }
    }
    return t;
}

Stedvalg ForhandsvalgteSteder(const Competition& k, const Teller& teller)
{
    // A place beyond this competition's has no box on the screen, so it is never ticked:
    // its times would land in cells nobody sees.
    Stedvalg valg{};
    const int p = stedGrense(k.AntallPoster);
    for (int sted = 0; sted <= p; ++sted)
        valg[size_t(sted)] = teller[size_t(sted)][0] > 0;
    return valg;
}

std::vector<Konflikt> Konflikter(const Competition& k, const Importtabell& tabell, const Kobling& kobling)
{
    std::vector<Konflikt> res;
    const int n = int(kobling.importRad.size()) - 1;
    const int p = stedGrense(k.AntallPoster);
    for (int r = 1; r <= n; ++r) {
        const int m = kobling.importRad[size_t(r)];
        if (!m)
            continue;
        for (int sted = 0; sted <= p; ++sted) {
            const int kol = ImportKolonne(sted);
            const QString& her = k.Deltaker[size_t(r)][size_t(kol)];
            const QString& der = tabell.Rad[size_t(m)][size_t(kol)];
            const double a = tidVerdi(her);
            const double b = tidVerdi(der);
            // Only two real times more than 1.0 apart count as a conflict; an empty cell on either
            // side is never one.
            if (a > 0 && b > 0 && std::abs(a - b) > 1.0)
                res.push_back({r, m, sted, her, der});
        }
    }
    return res;
}

QString KonfliktTekst(const Competition& k, const Konflikt& x)
{
    return tr("%1, %2: %3 her, %4 i importfilen")
        .arg(navn(k.Deltaker[size_t(x.rad)]), k.Postnavn[size_t(x.sted)],
             TidTilTekst(float(LesTall(x.her)), true, true, false), TidTilTekst(float(LesTall(x.der)), true, true, false));
}

QString UkjentRadTekst(const Importtabell& tabell, int importRad)
{
    return tr("Rad %1 i importfilen (%2) finnes ikke her og blir ikke importert")
        .arg(importRad)
        .arg(navn(tabell.Rad[size_t(importRad)]));
}

Overskriving TellOverskriving(const Competition& k, const Importtabell& tabell, const Kobling& kobling,
                              const Stedvalg& steder)
{
    // Counts only cells that have a time here, whatever the overwrite choice. An equal time is
    // neither replaced nor erased.
    Overskriving o;
    const int n = int(kobling.importRad.size()) - 1;
    for (int sted = 0; sted < AntallImportsteder; ++sted) {
        if (!steder[size_t(sted)])
            continue;
        const int kol = ImportKolonne(sted);
        for (int r = 1; r <= n; ++r) {
            const int m = kobling.importRad[size_t(r)];
            if (!m)
                continue;
            const double a = tidVerdi(k.Deltaker[size_t(r)][size_t(kol)]);
            if (!(a > 0))
                continue;
            const double b = tidVerdi(tabell.Rad[size_t(m)][size_t(kol)]);
            if (!(b > 0))
                ++o.slettet;
            else if (b != a)
                ++o.erstattet;
        }
    }
    return o;
}

QString OverskrivSporsmal(const Overskriving& o)
{
    return tr("%1 eksisterende tider blir erstattet og %2 slettet. Vil du fortsette?").arg(o.erstattet).arg(o.slettet);
}

ImportAngring SlaSammen(Competition& k, const Importtabell& tabell, const Kobling& kobling, const Stedvalg& steder,
                        bool overskriv)
{
    const int n = int(kobling.importRad.size()) - 1;
    ImportAngring angring;
    angring.antallDeltakere = k.AntallDeltakere;
    angring.antallPoster = k.AntallPoster;
    // A snapshot of rows 1..n before any change, used to detect whether the merge did anything and
    // to restore the rows.
    angring.for_.assign(k.Deltaker.begin() + 1, k.Deltaker.begin() + 1 + n);
    for (int sted = 0; sted < AntallImportsteder; ++sted) {
        if (!steder[size_t(sted)])
            continue;
        const int kol = ImportKolonne(sted);
        for (int r = 1; r <= n; ++r) {
            const int m = kobling.importRad[size_t(r)];
            if (!m)
                continue;
            Competition::Rad& her = k.Deltaker[size_t(r)];
            const Competition::Rad& der = tabell.Rad[size_t(m)];
            const double a = tidVerdi(her[size_t(kol)]);
            // Without overwrite, any nonzero value here is kept, a negative one included.
            if (!overskriv && a != 0)
                continue;
            const bool harTid = tidVerdi(der[size_t(kol)]) > 0;
            if (a == 0 && harTid)
                ++angring.kopierteTider;
            const QString hva = QStringLiteral("import");
            // With overwrite this also writes the other file's empty cell. The place goes to
            // EndreCelle as sted + 1, so 1 is the start.
            EndreCelle(k, r, kol, der[size_t(kol)], hva, sted + 1);
            // Progress k + 1 says the time at place k was taken. The other file's progress
            // is taken only as far as this copy brought a time: a start time alone must not
            // mark a participant as finished without a finish time.
            if (!harTid)
                continue;
            const int derFramdrift = LesHeltall(der[Kol::Framdrift]);
            // Example: sted 2 with the other file at progress 5 and this row at 1 gives tak =
            // min(5, 3) = 3, which is written as "3". With the other file at progress 2, tak
            // equals it and its own text is copied unchanged.
            const int tak = std::min(derFramdrift, sted + 1);
            if (tak > LesHeltall(her[Kol::Framdrift]))
                EndreCelle(k, r, Kol::Framdrift, tak == derFramdrift ? der[Kol::Framdrift] : QString::number(tak), hva,
                           sted + 1);
        }
    }
    angring.etter.assign(k.Deltaker.begin() + 1, k.Deltaker.begin() + 1 + n);
    // A merge that changed nothing leaves an empty ImportAngring, so tom() is true and there is
    // nothing to undo.
    if (angring.etter == angring.for_) {
        angring.for_.clear();
        angring.etter.clear();
    }
    return angring;
}

bool KanAngre(const Competition& k, const ImportAngring& angring)
{
    // Any change to the counts since the merge also blocks undo.
    if (angring.tom() || k.AntallDeltakere != angring.antallDeltakere || k.AntallPoster != angring.antallPoster)
        return false;
    // Compares the etter rows with rows 1..n here; an empty etter is already refused by tom()
    // above.
    return std::equal(angring.etter.begin(), angring.etter.end(), k.Deltaker.begin() + 1);
}

bool AngreImport(Competition& k, ImportAngring& angring)
{
    if (!KanAngre(k, angring))
        return false;
    // Cell by cell, so each change back is reported like any other.
    const QString hva = QStringLiteral("import-undo");
    // Every column of every saved row is written back through EndreCelle, not just the time cells
    // the merge touched.
    for (size_t i = 0; i < angring.for_.size(); ++i)
        for (int kol = 0; kol < AntallKolonner; ++kol)
            EndreCelle(k, int(i) + 1, kol, angring.for_[i][size_t(kol)], hva);
    // Clearing the record makes a second undo of the same merge fail at KanAngre.
    angring = ImportAngring{};
    return true;
}
