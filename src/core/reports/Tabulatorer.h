#pragma once
#include <QString>

#include <functional>

struct Competition;
struct Liste;
struct ListeTilstand;

// The tab stops of the printed lists: Tabulator[stop][layout] in twips, measured from the
// left edge of the text. Stop 0 is not a column stop; layouts 1..16 are the list variants.
// Every list line starts with a tab, so column j of a line starts at stop j.

// Gives every unset stop 0..antall of every layout its default: stop k at k x 1000 twips.
void StandardTabulatorer(Competition& k, int antall);

// "Resett tab.": stops 1..antall of the layout at k x 1000 + 100 twips.
void ResettTabulatorer(Competition& k, int oppsett, int antall);

// The stop of the layout nearest to x (twips): 0 when none of stops 1..antall is nearer to
// x than the left edge is; the lower stop wins between equally near ones.
int FinNermest(const Competition& k, int oppsett, int antall, double x);

// A drag with the pointer at x: the nearest stop moves under the pointer and every stop
// after it moves with it, so the following columns keep their spacing.
void DraTabulator(Competition& k, int oppsett, int antall, double x);

// The width in twips that a text takes in the list's print font, bold or not, at a size in
// points.
using Tekstbredde = std::function<double(const QString& tekst, bool fet, int storrelse)>;

// The least room between the end of a column's text and the next column.
inline constexpr double Kolonneluft = 150;

// Moves the stops of the list's layout that the program placed (at their default, their
// reset position, or where this function put them last) to the right where the widest text
// of the column before would otherwise run into the next column; a stop that is wide enough
// keeps its position, and a stop the operator dragged stays where it was put. Returns true
// when a stop moved.
bool TilpassTabulatorer(Competition& k, ListeTilstand& t, const Liste& liste, const Tekstbredde& bredde);

// The width in twips the list takes on paper: its widest line, with each tab going to the next
// stop after the text before it, as the text is laid out.
double Listebredde(const Competition& k, const Liste& liste, const Tekstbredde& bredde);

// Which way the paper is turned: chosen in the print window, or what fits.
enum class Papirretning { Automatisk, Staaende, Liggende };

struct Papirvalg {
    bool liggende = false;
    // The list is drawn this much smaller (1 = full size) so that its widest line fits the
    // page instead of wrapping onto a second line.
    double skala = 1.0;
};

// The smallest the print is made to fit a page; a list wider still wraps.
inline constexpr double MinsteUtskriftsskala = 0.4;

// What fits: portrait when the list is no wider than a portrait page, else landscape; a list
// too wide for the page it is printed on is scaled down to its width. Widths in twips.
Papirvalg VelgPapir(double listebredde, double staaendeBredde, double liggendeBredde, Papirretning retning);
