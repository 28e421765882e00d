#pragma once
#include <QString>
#include <QStringList>

#include <vector>

struct Competition;

// Places are numbered from 1: place 1 is the start, place H is timing point H - 1, and its
// time cell is column 14 + H.
inline constexpr int MaksLinjer = 16; // lines of the timing windows' lists
inline int StedKolonne(int sted) { return 14 + sted; }
// The highest place of the competition (the finish).
int SisteSted(const Competition& k);

// "12 - Ola Nordmann": start number, " - ", first name, a blank, last name.
QString LoperLinje(const Competition& k, int rad);

// ---- registering times ----

// The participants due at a place, examined from row fraRad on, at most 16.
struct Forfalte {
    std::vector<int> LinjeRad; // the participant row of each line
    QStringList linjer;        // the line texts
};
Forfalte ForfalteVedSted(const Competition& k, int sted, int fraRad);

// Every participant row due at a place, in row order (not limited to the lines shown).
std::vector<int> AlleForfalte(const Competition& k, int sted);

// ---- a start number typed in the timing windows ----

// The start number text of a row as typed: the cell without its blanks.
QString StartnrTekst(const Competition& k, int rad);

// Which of the candidate rows (the rows due at a place, or the ranked rows of the time list)
// has exactly the typed start number.
struct StartnrTreff {
    enum Utfall {
        Tom,          // nothing typed
        Funnet,       // indeks = position in the candidates, rad = its row
        Ufullstendig, // no candidate has it, but more digits may still give one
        IkkeHer,      // a participant has it, but is not among the candidates
        Ukjent        // no participant has it
    } utfall = Tom;
    int indeks = -1;
    int rad = 0;
};
// ferdig: the number is complete (Space or Enter was pressed), so a beginning of a candidate's
// number counts as no match.
StartnrTreff FinnStartnr(const Competition& k, const std::vector<int>& kandidater, const QString& startnr,
                         bool ferdig);

// Stores the clock reading in the participant's time cell of the place and raises the
// progress to the place. Rows and places outside the tables change nothing.
void RegistrerTid(Competition& k, int rad, int sted, float klokke);

// True when the start mode cell holds the current language's "same start time" text.
bool ErMassestart(const Competition& k);

// Gives every participant the program clock as start time (read afresh for each one).
void StartAlle(Competition& k, float klokkejustering);

// One tick of the automatic start: looks at the next row to start (header cell 5).
struct AutoStart {
    bool oppdater = false;   // the due list must be refilled
    bool massestart = false; // everybody was started; the automatic start ends
};
AutoStart AutomatiskStart(Competition& k, bool automatisk, float klokkejustering);

// The running time of each listed row: time to go (negative, with hundredths) before the
// planned start, time since the start once started.
QStringList LopendeTider(const Competition& k, const std::vector<int>& rader, float klokke);

// The large countdown figure before the planned start of the participant on line 0.
struct Nedtelling {
    enum Tilstand { Uendret, Skjult, Vist } tilstand = Uendret;
    QString tekst;
    bool gronn = false; // green at and after the planned start, red before
    bool fet = false;   // bold in the last part of each second, so the figure pulses
};
// The figure for t seconds left.
Nedtelling NedtellingsFigur(float gjenstar);
// rad = the participant on line 0, 0 when the list is empty.
Nedtelling BeregnNedtelling(const Competition& k, int rad, float klokke);

// ---- the ranking at a place ----

struct RangeringsPost {
    float nokkel = 0; // the displayed time, shifted so that it sorts as shown
    int rad = 0;
};
// Entries 1..n (entry 0 is unused, so entry numbers are what the list lines refer to).
using RangeringTabell = std::vector<RangeringsPost>;

// Exchange sort of entries 1..n, ascending by key; equal keys keep the order the exchanges leave.
void SortLoper(RangeringTabell& r, int n);

// Every participant who has passed the place (or a later one), ranked by the time shown
// under the display mode: 1 elapsed from own start, 2 time of day, 3 behind the leader.
RangeringTabell Rangering(const Competition& k, int sted, int tidsvisning);
inline int AntallRangert(const RangeringTabell& r) { return r.empty() ? 0 : int(r.size()) - 1; }

// The at most 16 lines shown from entry fraPost on. The keys of the shown entries that were
// shifted to sort last are turned back into their negative times.
struct Tidslinjer {
    QStringList navn;
    QStringList tider;
};
Tidslinjer VisRangering(const Competition& k, RangeringTabell& r, int fraPost);

// The running times of the started participants among rows fraRad..fraRad+15, shown before
// the time list is first built.
QStringList TidslisteLopendeTider(const Competition& k, int fraRad, float klokke);

// ---- corrections ----

// "Angre registrering av tiden kl: " / time of the last place passed / " for " name.
QString AngreTekst(const Competition& k, int rad);
// Takes back the participant's last registration: lowers the progress by one and empties the
// time cell of the place taken back. A participant who is not started has nothing to take
// back: false, nothing changed.
bool AngreRegistrering(Competition& k, int rad);

// Digit positions 1..8 of the edited text "00:00:00,00".
int SifferOffset(int posisjon);     // character offset, -1 outside 1..8
double SifferSteg(int posisjon);    // seconds per unit of the digit
QString SifferEnhet(int posisjon);  // "Timer * 10", "Timer", "Minutter * 10", ...
// The position a character of the text belongs to, 0 for none. A separator is shared by its
// neighbours: its left half belongs to the digit before it, its right half to the one after.
int PosisjonForTegn(int tegnIndeks, bool hoyreHalvdel = false);
// The edited text with steg seconds added (negative steg subtracts).
QString EndreTidTekst(const QString& tekst, double steg);
// The text the editor opens with for a ranking key ("00:00:00,00" for a negative one).
QString EditorTekst(float nokkel);

// Writing an edited time back at place sted under the display mode.
enum class Tilbakeskriving { IngenEndring, Skrevet, KunStarttid };
Tilbakeskriving OppdaterTid(Competition& k, int rad, int sted, const QString& tekst, int tidsvisning);

// The editor's move to the neighbouring entry of the time list: s = first entry shown,
// i = selected line, d = -1 up or +1 down. gyldig is false when the target lies past the
// participants; then nothing moves.
struct FlyttMaal {
    bool gyldig = false;
    int s = 1;
    int i = 0;
};
FlyttMaal FlyttOppNed(int s, int i, int d, int antallDeltakere);
