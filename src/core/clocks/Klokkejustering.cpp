/*
 * Reads a typed time of day, works out the clock correction that makes the program clock show it,
 * formats corrections and changes as signed texts, and stores a new correction in both the
 * settings and the competition's header row. The program clock is the system time since midnight
 * minus the correction, and every sign and difference here follows from that rule.
 */
#include "Klokkejustering.h"

#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/TimeText.h"

#include <cmath>

namespace {
std::optional<int> toSifre(const QString& t, int fra, int maks)
{
    // Indexes fra and fra + 1 without a bounds check; LesKlokkeslett calls it only after
    // confirming the length is 8.
    const QChar a = t[fra];
    const QChar b = t[fra + 1];
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return std::nullopt;
    const int v = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    if (v > maks)
        return std::nullopt;
    return v;
}
bool skille(QChar c) { return c == QLatin1Char(':') || c == QLatin1Char('.'); }
}

std::optional<float> LesKlokkeslett(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // The length and separators are checked first, so the digit reads below stay inside the text.
    if (t.size() != 8 || !skille(t[2]) || !skille(t[5]))
        return std::nullopt;
    const auto h = toSifre(t, 0, 23);
    const auto m = toSifre(t, 3, 59);
    const auto s = toSifre(t, 6, 59);
    if (!h || !m || !s)
        return std::nullopt;
    // The same reading as every typed time, so the value is what the time text shows.
    return TekstTilTid(t + QStringLiteral(",00"), true);
}

// Example: a system time of 36000 s and a wanted time of 35970 s give a correction of 30, and
// 36000 − 30 reads 35970.
float JusteringFor(float t) { return float(systemtidSidenMidnatt() - double(t)); }

QString EndringsTekst(float gammelJustering, float nyJustering)
{
    // The clock reads system time minus the correction: a smaller correction moves it on.
    const double endring = double(gammelJustering) - double(nyJustering);
    // Rounded to whole seconds; the "-" sign appears only when the rounded amount is not zero, so
    // no "-00:00:00" is produced.
    const double sekunder = rundAv(std::fabs(double(endring)));
    const QString tegn = endring < 0 && sekunder > 0 ? QStringLiteral("-") : QStringLiteral("+");
    return tegn + TidTilTekst(float(sekunder), false, true, false);
}

QString KorreksjonsTekst(float justering)
{
    // The program clock reads the system clock minus the correction.
    const double hundredeler = rundAv(-double(justering) * 100.0);
    if (hundredeler == 0)
        return QString();
    const QString tegn = hundredeler < 0 ? QStringLiteral("-") : QStringLiteral("+");
    const double sekunder = std::fabs(hundredeler) / 100.0;
    const bool hele = std::fmod(std::fabs(hundredeler), 100.0) == 0;
    return tegn + TidTilTekst(float(sekunder), !hele, true, false);
}

bool HarRegistrerteTider(const Competition& k)
{
    // The participant count is clamped to 0..MaksDeltakere, and row 0 is skipped; it is the header
    // row written in StillKlokka. Values under 0.01 count as no time.
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int r = 1; r <= n; ++r)
        for (int c = Kol::Starttid; c <= Kol::Starttid + MaksPoster; ++c)
            if (std::fabs(k.tall(r, c)) >= 0.01)
                return true;
    return false;
}

bool StillKlokka(Competition& k, Settings& s, float justering, const QString& initfil)
{
    s.Klokkejustering = justering;
    // The header row keeps the correction as text in Tallform's form.
    k.Deltaker[0][Hode::Klokkejustering] = Tallform(s.Klokkejustering);
    return SkrivInitfil(initfil, s);
}

// Example: a width of 4500 twips gives 45 points.
int KunKlokkeFontstorrelse(double breddeTwips) { return int(rundAv(breddeTwips / 100.0)); }
