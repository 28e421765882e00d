#pragma once
#include <QString>

#include <functional>

struct Competition;

// Times are seconds since midnight.

inline constexpr float IngenBesteTid = 90000.0f; // "no best time": more than a day

// Where the program clock reads the platform's time of day (seconds since midnight with
// fraction). Tests put a clock of their own here; an empty function restores the system clock.
void settKlokkekilde(std::function<double()> kilde);
double systemtidSidenMidnatt();

// The local time of day in milliseconds at the instant utcMs (milliseconds since 1970 UTC), as
// QDateTime gives it; the offset from UTC is looked up once per UTC minute and kept in minne.
struct Lokaltidsminne {
    qint64 minutt = 0;
    qint64 forskyvningMs = 0;
    bool gyldig = false;
};
qint64 LokaleMsSidenMidnatt(qint64 utcMs, Lokaltidsminne& minne);

// The program clock: the time of day minus the clock correction.
float Klokketid(float klokkejustering);

// One two-digit field of a time text: empty for 0 unless alltid, else the digits with a
// leading "0" below 10, followed by suffix.
QString TidsDel(qint64 verdi, bool alltid, const QString& suffix);

// Seconds -> "1:02:03,45" and friends. Rounds to hundredths first; negative times give
// the no-time text unless allowed; a time of a day or more is shown one day earlier.
QString TidTilTekst(float t, bool medHundredeler, bool ledendeNull, bool tillatNegativ);

// "TT:MM:SS,hh" read by character positions -> seconds.
float TekstTilTid(const QString& text, bool medHundredeler);

// True when the text has the form TT:MM:SS (any single separators, digits where digits belong).
bool ErKlokkeformat(const QString& text);

// The time shown for a registered time t under display mode 1 (elapsed from start),
// 2 (time of day) or 3 (behind the best).
// Inline: the lists call it for every time they show.
inline float VisningsTid(float t, float start, float best, int tidsvisning)
{
    switch (tidsvisning) {
    case 1:
        return t - start;
    case 2:
        return t == 0.0f ? -0.1f : t;
    case 3:
        return t - start - best;
    default:
        return 0.0f;
    }
}
float VisningsTidTekst(const QString& tidCelle, const QString& startCelle, float best, int tidsvisning);

// Whether a participant's time in column c counts for the best time there: a time was taken
// and, after the start, it lies after the participant's own start (a result above 0), so a
// runner registered at a place before starting is not the leader.
inline bool TellerForBesteTid(int kolonne, float tid, float start)
{
    if (tid == 0.0f)
        return false;
    // At the start everybody's time is their own start: 0 behind it, and that is the best.
    constexpr int kolonneStart = 15;
    return kolonne == kolonneStart || tid - start > 0.0f;
}

// Least (time in column c - start time) over the participants whose time counts
// (TellerForBesteTid); 90000 if none.
float BesteTid(const Competition& k, int kolonne);
// As BesteTid, only over row r's class when perKlasse.
float BesteTidKlasse(const Competition& k, int kolonne, int rad, bool perKlasse);
// Row of the participant with the least (time in c - start time) among those whose time counts
// and is at least 0.01 from zero; 0 if none.
int Leder(const Competition& k, int kolonne);
