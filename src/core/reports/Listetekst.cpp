/*
 * Builds the printable list text for SkrivTilRTF: three title lines, a heading per class, and one
 * tab-separated line per participant in the order held in t.Rekkefolge, with formatting runs
 * recorded in Liste::format. SkrivTilRTF settles the order and font sizes and writes the title
 * lines into ut.tekst. It then hands over to a Bygger, whose Tekstskriver appends to that same
 * string with room reserved up front. Bygger reads number cells through the shared t.Tall cache
 * and sets t.AntallTabulatorer and t.Listeoppsett as headings are written. Its avslutt must run
 * before the text is read again.
 */
#include "Resultatliste.h"
#include "ResultatlisteFelles.h"

#include "Listetall.h"
#include "Tekstskriver.h"

#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/TimeText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// The list text: the three title lines, the column headings, and a line per participant with
// its tab stops and formatting runs (SkrivTilRTF with Overskrift, SjekkNyKlasse and UtAlle).

using namespace Resultatlistedel;

namespace {
const QChar TAB = QLatin1Char('\t');
const QString CRLF = QStringLiteral("\r\n");

// A fold expression applies += to each part from left to right, so a line is appended piece by
// piece without building temporary strings.
template <class... Deler>
void leggTil(Tekstskriver& s, const Deler&... deler)
{
    ((s += deler), ...);
}
} // namespace

namespace {
// The text being built and what it needs to know; one per SkrivTilRTF.
class Bygger {
public:
    // The room reserved is 48 characters per row plus 24, or 12 per shown timing point plus two
    // for split time lists, times rows + 4. For example, 3 points and 100 rows give (48 + 12 * 5)
    // * 104 = 11232 characters.
    Bygger(const Competition& k, ListeTilstand& t, int kode, int art, const ListeValg& v, Liste& ut)
        : k_(k), t_(t), kode_(kode), art_(art), v_(v), ut_(ut),
          tekst_(ut.tekst, qsizetype(48 + (art == Listeart::Mellomtider ? 12 * (antallPoster(k) + 2) : 24))
                               * (antallRader(k) + 4))
    {
        poster_ = antallPoster(k);
        // Time of day display (mode 2) also shows point 0, the start time; the other modes begin
        // at point 1.
        forstePost_ = v.tidsvisning == 2 ? 0 : 1;
        ikkeTid_ = Melding::IkkeTid();
        // The heading is the same for every class: its words are put together once.
        const Kolonneoverskrift o = KolonneOverskrift(art, kode);
        oppsett_ = o.oppsett;
        if (!o.ord.isEmpty())
            overskrift_ = QStringLiteral("\n\t") + o.ord.join(TAB);
        if (art == Listeart::Mellomtider) {
            for (int p = forstePost_; p <= poster_; ++p)
                overskrift_ += TAB + k.Postnavn[p];
            // Mode 1 has no final time column; posttider makes the same test, so the two must stay
            // in step.
            if (v.tidsvisning != 1)
                overskrift_ += TAB + Melding::Tid();
        }
    }

    // Writes the heading before the class starting at row rad, as one bold run at the base size
    // covering the class name and heading words. The tab stop count starts at 3. It is raised to 4
    // for start, result and name lists, and to 6 for a name list sorted by time. A rad above
    // MaksDeltakere skips the class name.
    void Overskrift(int rad)
    {
        t_.AntallTabulatorer = 3;
        t_.Listeoppsett = 1;
        Formatpost e;
        e.start = int(tekst_.size());
        e.storrelse = grunn_;
        e.fet = true;
        if (art_ == Listeart::Startliste || art_ == Listeart::Resultater || art_ == Listeart::Navneliste)
            t_.AntallTabulatorer = (art_ == Listeart::Navneliste && kode_ == Sortering::Tid) ? 6 : 4;
        if (v_.klasserForst && rad <= MaksDeltakere) {
            tekst_ += QStringLiteral("\n\n\t");
            tekst_ += k_.Deltaker[rad][Kol::Klasse];
        }
        tekst_ += overskrift_;
        t_.Listeoppsett = oppsett_;
        // One more stop per shown point; for example, poster_ 3 and forstePost_ 1 add 3.
        if (art_ == Listeart::Mellomtider)
            t_.AntallTabulatorer += std::max(0, poster_ - forstePost_ + 1);
        e.lengde = int(tekst_.size()) - e.start;
        ut_.format.push_back(e);
    }

    // Position 1 never gets a heading here, because SkrivTilRTF writes the first one before
    // UtAlle. The class cells are compared as exact text.
    void SjekkNyKlasse(int i)
    {
        const auto& r = t_.Rekkefolge;
        if (i > 1 && v_.klasserForst
            && k_.Deltaker[r[size_t(i - 1)]][Kol::Klasse] != k_.Deltaker[r[size_t(i)]][Kol::Klasse])
            Overskrift(r[size_t(i)]);
    }

    void UtAlle(int n)
    {
        // lesTider must come before beregnBesteTider and the lines, since both read tider_.
        if (art_ == Listeart::Mellomtider) {
            lesTider(n);
            if (v_.tidsvisning == 3)
                beregnBesteTider(n);
        }
        for (int i = 1; i <= n; ++i) {
            SjekkNyKlasse(i);
            linje(t_.Rekkefolge[size_t(i)]);
        }
    }

    void settGrunnstorrelse(int s) { grunn_ = s; }

    // The text has its length again; call before reading it.
    void avslutt() { tekst_.avslutt(); }

private:
    void linje(int rad)
    {
        const Competition::Rad& c = k_.Deltaker[rad];
        const QChar B = QLatin1Char(' ');
        // A start list sorted by time writes no participant lines, only its heading.
        if (art_ == Listeart::Startliste && kode_ == Sortering::Tid)
            return;
        // Kinds outside 1..4 add nothing, not even the line break.
        if (art_ < Listeart::Startliste || art_ > Listeart::Navneliste)
            return;
        Tekstskriver& s = tekst_;
        s += CRLF;
        s += TAB;
        switch (art_) {
        case Listeart::Startliste:
            if (kode_ == Sortering::Startnr)
                leggTil(s, c[8], TAB, c[1], B, c[2], TAB);
            else if (kode_ == Sortering::Fornavn)
                leggTil(s, c[8], TAB, c[1], TAB, c[2], TAB);
            else
                leggTil(s, c[8], TAB, c[2], TAB, c[1], TAB);
            // The planned start time is shown without hundredths.
            LeggTilTid(s, float(t_.Tall.les(rad, Kol::Planlagt, c[Kol::Planlagt])), false, ikkeTid_);
            break;
        case Listeart::Mellomtider:
            if (kode_ == Sortering::Startnr || kode_ == Sortering::Fornavn)
                leggTil(s, c[8], TAB, c[13], TAB, c[1], B, c[2]);
            else if (kode_ == Sortering::Etternavn)
                leggTil(s, c[8], TAB, c[13], TAB, c[2], B, c[1]);
            else
                leggTil(s, c[13], TAB, c[8], TAB, c[2], B, c[1]);
            posttider(rad);
            break;
        case Listeart::Resultater:
            if (kode_ == Sortering::Startnr)
                leggTil(s, c[8], TAB, c[1], B, c[2], TAB, c[13], TAB);
            else if (kode_ == Sortering::Fornavn)
                leggTil(s, c[1], B, c[2], TAB, c[13], TAB);
            else if (kode_ == Sortering::Etternavn)
                leggTil(s, c[2], B, c[1], TAB, c[13], TAB);
            else
                leggTil(s, c[13], TAB, c[8], TAB, c[1], B, c[2], TAB);
            resultat(rad);
            break;
        case Listeart::Navneliste:
            if (kode_ == Sortering::Startnr)
                leggTil(s, c[8], TAB, c[1], B, c[2], TAB);
            else if (kode_ == Sortering::Fornavn)
                leggTil(s, c[1], B, c[2], TAB, c[8], TAB);
            else if (kode_ == Sortering::Etternavn)
                leggTil(s, c[2], B, c[1], TAB, c[8], TAB);
            else
                leggTil(s, c[13], TAB, c[8], TAB, c[1], B, c[2], TAB);
            leggTil(s, c[3], QLatin1String(", "), c[4], TAB, c[5], B, c[6]);
            if (kode_ == Sortering::Tid) {
                s += TAB;
                resultat(rad);
            }
            break;
        default:
            break;
        }
    }

    void resultat(int rad)
    {
        const QString& celle = k_.Deltaker[rad][Kol::Resultat];
        LeggTilTid(tekst_, float(t_.Tall.les(rad, Kol::Resultat, celle)), true, ikkeTid_);
    }

    void posttider(int rad)
    {
        const float start = tid(rad, 0);
        for (int p = forstePost_; p <= poster_; ++p) {
            // Outside mode 3, IngenBesteTid goes to VisningsTid in place of a leader time.
            const float beste = v_.tidsvisning == 3 ? besteTid(p, rad) : IngenBesteTid;
            tekst_ += TAB;
            LeggTilTid(tekst_, VisningsTid(tid(rad, p), start, beste, v_.tidsvisning), true, ikkeTid_);
        }
        if (v_.tidsvisning != 1) {
            tekst_ += TAB;
            resultat(rad);
        }
    }

    // The best time at every point, over all participants or per class: the same values as
    // BesteTidKlasse, gathered in one pass instead of one pass per line. Rows with the same
    // class text share a group; without class division everybody is in group 0.
    void beregnBesteTider(int n)
    {
        // Groups are numbered in order of first appearance by row. For example, class cells "A",
        // "B", "A" give groups 0, 1, 0. Without class division, every row stays in group 0.
        gruppe_.assign(size_t(n) + 1, 0);
        QHash<QString, int> grupper;
        if (v_.klasserForst) {
            for (int i = 1; i <= n; ++i) {
                const QString& klasse = k_.Deltaker[i][Kol::Klasse];
                auto it = grupper.constFind(klasse);
                if (it == grupper.constEnd())
                    it = grupper.insert(klasse, int(grupper.size()));
                gruppe_[size_t(i)] = *it;
            }
        }
        const size_t antallGrupper = size_t(std::max<qsizetype>(1, grupper.size()));
        // One slot per point and group, at p * antallGrupper + group. Every slot starts at
        // IngenBesteTid, so a point nobody reached keeps it.
        beste_.assign(size_t(MaksPoster + 1) * antallGrupper, IngenBesteTid);
        antallGrupper_ = antallGrupper;
        for (int i = 1; i <= n; ++i) {
            const float start = this->tid(i, 0);
            for (int p = forstePost_; p <= poster_; ++p) {
                const float tid = this->tid(i, p);
                float& best = beste_[size_t(p) * antallGrupper + size_t(gruppe_[size_t(i)])];
                const float d = tid - start;
                // Only times that TellerForBesteTid accepts count, and the elapsed difference from
                // the start is kept, not the raw time.
                if (TellerForBesteTid(Kol::Starttid + p, tid, start) && d < best)
                    best = d;
            }
        }
    }

    // The start and timing point cells of rows 1..n read once: the best times and the lines
    // both need them.
    void lesTider(int n)
    {
        // Each row takes poster_ + 1 floats, and row 0 is left unused. For example, with poster_
        // 3, row 2 point 1 sits at 2 * 4 + 1 = 9.
        tider_.assign(size_t(n + 1) * size_t(poster_ + 1), 0.0f);
        for (int r = 1; r <= n; ++r) {
            const Competition::Rad& c = k_.Deltaker[r];
            for (int p = 0; p <= poster_; ++p)
                tider_[size_t(r) * size_t(poster_ + 1) + size_t(p)] =
                    float(t_.Tall.les(r, Kol::Starttid + p, c[Kol::Starttid + p]));
        }
    }

    float tid(int rad, int p) const { return tider_[size_t(rad) * size_t(poster_ + 1) + size_t(p)]; }

    float besteTid(int p, int rad) const
    {
        return beste_[size_t(p) * antallGrupper_ + size_t(gruppe_[size_t(rad)])];
    }

    const Competition& k_;
    ListeTilstand& t_;
    int kode_;
    int art_;
    const ListeValg& v_;
    Liste& ut_;
    Tekstskriver tekst_;
    int poster_ = 1;
    int forstePost_ = 1;
    int grunn_ = 8;
    QString ikkeTid_;
    QString overskrift_;
    int oppsett_ = 1;
    std::vector<int> gruppe_;
    std::vector<float> beste_;
    std::vector<float> tider_;
    size_t antallGrupper_ = 1;
};
}

Liste SkrivTilRTF(const Competition& k, ListeTilstand& t, int sortering, int art, const ListeValg& valg)
{
    Liste ut;
    const int n = antallRader(k);
    // With no participants, the order becomes {0, 0}, so the first heading uses row 0. An order of
    // the wrong size is reset to identity.
    if (n == 0)
        t.Rekkefolge.assign(2, 0);
    else if (t.Rekkefolge.size() != size_t(n) + 1)
        identitet(t.Rekkefolge, n);
    const int forste = t.Rekkefolge[1];

    ut.skriftstorrelse = valg.skriftstorrelse;
    // Sizes below 8 are raised to " 8", and the caller stores that value back.
    if (fontstorrelse(ut.skriftstorrelse) < 8)
        ut.skriftstorrelse = QStringLiteral(" 8");
    const int grunn = Grunnstorrelse(ut.skriftstorrelse);

    // Run 0 covers the whole text; its length is filled in once the text is finished.
    ut.format.push_back({0, 0, grunn, 0, false, 0});

    QString& s = ut.tekst;
    s += TAB + k.Deltaker[0][Hode::Navn] + CRLF + TAB + k.Deltaker[0][Hode::Dato] + CRLF + TAB
        + TidsvisningTekst(valg.tidsvisning) + CRLF;
    // This run covers the three title lines at title size, bold and in TittelFarge, and wins over
    // run 0 there.
    ut.format.push_back({0, int(s.size()), Tittelstorrelse(ut.skriftstorrelse), TittelFarge, true, 0});

    Bygger b(k, t, sortering, art, valg, ut);
    b.settGrunnstorrelse(grunn);
    b.Overskrift(forste);
    b.UtAlle(n);
    // avslutt must run before s.size() is read, or the length would still include the reserved
    // room.
    b.avslutt();

    ut.format[0].lengde = int(s.size());
    // Read only after Bygger has run, since Overskrift sets these in t.
    ut.oppsett = t.Listeoppsett;
    ut.antallTabulatorer = t.AntallTabulatorer;
    return ut;
}
