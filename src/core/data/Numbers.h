#pragma once
#include <QString>

// Number text as every cell and file holds it.

// Rounds halves to the even neighbour (the rounding of the file formats and time text).
double rundAv(double value);

// Lenient number reading: blanks, tabs and line feeds anywhere are skipped, an optional
// sign, digits with at most one decimal point and an optional exponent are taken, and
// reading stops at the first other character. No number reads as 0.
double LesTall(const QString& text);

// LesTall taken to the nearest whole number (halves to even), limited to the int range.
int LesHeltall(const QString& text);

// Signed decimal form: a blank before values of 0 and above, '-' before negative ones,
// a point as decimal separator and as many digits as the value needs (7 significant
// digits for a 32-bit value, 15 for a 64-bit one). 43200.52 -> " 43200.52".
QString Tallform(double value, int significantDigits = 7);

// Tallform without the leading blank.
QString TallformUtenBlank(double value, int significantDigits = 7);

// An integer line of the competition file: " 12 " or "-3 ".
QString HeltallLinje(int value);

// The text's number rounded to a whole number and right-aligned in width characters,
// filled with '0' (medNuller) or blanks. Nullfyll("  17 ", 6, true) -> "000017".
QString Nullfyll(const QString& text, int width, bool medNuller);

// The value's digits right-aligned in width characters; too long a text keeps its
// last width characters. Hoyrejuster(12345, 3) -> "345".
QString Hoyrejuster(float value, int width);
