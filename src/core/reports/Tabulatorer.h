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
