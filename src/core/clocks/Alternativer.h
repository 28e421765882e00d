#pragma once
#include <QString>

#include <optional>

// The arithmetic behind the clock controls of the options window.

// The hand-thickness scroll bar runs from 0 to this.
inline constexpr int TykkelseMaks = 100;

// The analog clock's thickness divisor for a scroll bar value: 110 at 0 (thinnest) down to 10
// at the maximum (thickest).
int ViserbreddeFraRulle(int rulle);

// What the thickness text box hands the scroll bar when Enter is pressed or it loses the focus:
// the number read from the text (leniently, to the nearest whole number), when it lies on the
// scroll bar; nothing otherwise (the box then shows the scroll bar's value again).
std::optional<int> TykkelseFraTekst(const QString& tekst);

// A random colour from three numbers in [0, 1): each component the whole part of the number
// times 255, so 0 to 254. As blue * 65536 + green * 256 + red.
int TilfeldigFarge(double rod, double gronn, double bla);
