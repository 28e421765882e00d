#pragma once
#include <QString>

// Number reading and time text for the list rebuild, which reads and writes some ten thousand
// cells on every click in the print window. Both give exactly what the general routines give
// (LesTall, TidTilTekst); they only take a shorter road for the plain forms cells hold.

// LesTall(text).
double LesCelletall(const QString& text);

// Appends TidTilTekst(t, medHundredeler, false, false) to ut; ikkeTid is the no-time text.
void LeggTilTid(QString& ut, float t, bool medHundredeler, const QString& ikkeTid);
