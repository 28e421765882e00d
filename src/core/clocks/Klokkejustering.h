#pragma once
#include <QString>

#include <optional>

struct Competition;
struct Settings;

// Setting the program clock against a reference clock.

// The typed time of day in seconds: exactly "TT:MM:SS" with hours 0-23, minutes and seconds
// 0-59 and ":" or "." as separators ("09.00.00" too); anything else is no time.
std::optional<float> LesKlokkeslett(const QString& tekst);

// The correction that makes the program clock read t now.
float JusteringFor(float t);

// How far the program clock moves when the correction changes, as "+00:00:30" / "-00:01:05"
// (to the nearest second).
QString EndringsTekst(float gammelJustering, float nyJustering);

// The correction in force as the program clock's lead on the system clock: "+00:00:30" when
// the program clock runs 30 s ahead, "-01:05:00" behind; hundredths ("+00:00:00,40") where
// whole seconds would hide a correction. Empty when there is none.
QString KorreksjonsTekst(float justering);

// True when any participant has a start time or a time at a timing point: setting the clock
// then shifts every later registration against these.
bool HarRegistrerteTider(const Competition& k);

// Puts a new correction in force: in the settings and in the competition's header row, and
// the settings file written (false when it could not be).
bool StillKlokka(Competition& k, Settings& s, float justering, const QString& initfil);

// The clock-only window's digits: the window's outer width in twips / 100 points.
int KunKlokkeFontstorrelse(double breddeTwips);
