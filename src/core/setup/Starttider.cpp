/*
 * Fills in planned start times and start numbers and checks start numbers for duplicates.
 * KanskjeKlokkeOgsa reads the first start time, which SettStarttider spreads over the rows using
 * the interval. StartintervallLinjer shows a window of up to 15 rows of the result. GenererStartnr
 * writes an arithmetic run of start numbers into a range of rows, and Sjekk reports rows that
 * share a number.
 */
#include "Starttider.h"

#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/TimeText.h"

#include <QCoreApplication>

#include <cmath>
#include <vector>

float KanskjeKlokkeOgsa(const QString& tekst, bool* lukkbar)
{
    const QString t = tekst.trimmed();
    // Text of any length other than 8 after trimming is never parsed.
    const bool ok = t.size() == 8;
    if (lukkbar)
        *lukkbar = ok;
    return ok ? TekstTilTid(t, false) : 0.0f;
}

void SettStarttider(Competition& k)
{
    const float t0 = KanskjeKlokkeOgsa(k.Starttidspunkt);
    const float intervall = float(LesTall(k.Intervall));
    // Row i gets t0 + interval × (i - 1): with t0 36000 and interval 30, row 3 gets 36060. An
    // interval of exactly 0 gives every row the same time.
    for (int i = 1; i <= k.AntallDeltakere; ++i)
        k.Deltaker[i][Kol::Planlagt] = Tallform(t0 + intervall * float(i - 1));
    k.Deltaker[0][Hode::Nedtelling] = k.Nedtell;
    k.Deltaker[0][Hode::Startmodus] = intervall == 0.0f ? Melding::SammeStarttid() : Melding::IntervallStart();
}

QList<StartintervallLinje> StartintervallLinjer(const Competition& k, int forste)
{
    QList<StartintervallLinje> linjer;
    const int fra = std::max(1, forste);
    // From max(1, forste) the window holds at most 15 rows. A start beyond the last row gives an
    // empty list.
    const int til = std::min(fra + 14, k.AntallDeltakere);
    for (int r = fra; r <= til; ++r) {
        const Competition::Rad& rad = k.Deltaker[r];
        linjer << StartintervallLinje{
            rad[Kol::Startnr] + QStringLiteral(" - ") + rad[Kol::Fornavn] + QLatin1Char(' ') + rad[Kol::Etternavn],
            TidTilTekst(float(LesTall(rad[Kol::Planlagt])), false, false, false)};
    }
    return linjer;
}

bool GenererStartnr(Competition& k, const QString& fra, const QString& til, const QString& forste,
                    const QString& okning)
{
    const double fraRad = std::fabs(LesTall(fra));
    const double tilRad = std::fabs(LesTall(til));
    double nummer = std::fabs(LesTall(forste));
    const double steg = std::fabs(LesTall(okning));
    // Bounds are checked before rounding, so a fra of 10.4 with 10 participants is refused. A fra
    // of 0 starts at row 1, and a til below fra numbers nothing but still returns true.
    if (fraRad > k.AntallDeltakere || tilRad > k.AntallDeltakere)
        return false;
    // Row numbers are whole numbers; a fraction is rounded as everywhere else.
    const int forsteRad = std::max(1, int(rundAv(fraRad)));
    const int sisteRad = int(rundAv(tilRad));
    for (int r = forsteRad; r <= sisteRad; ++r) {
        // With forste 100 and okning 2, rows 3..5 get 100, 102 and 104.
        k.Deltaker[r][Kol::Startnr] = TallformUtenBlank(nummer, 15);
        nummer += steg;
    }
    return true;
}

QString Sjekk(const Competition& k)
{
    const int n = k.AntallDeltakere;
    std::vector<double> nummer(size_t(n) + 1);
    for (int r = 1; r <= n; ++r)
        nummer[size_t(r)] = LesTall(k.Deltaker[r][Kol::Startnr]);
    QString rapport = QCoreApplication::translate("Startnummer", "Det er registrert like startnr for Løpernr.:")
        + QStringLiteral("\r\n");
    bool noen = false;
    for (int i = 1; i <= n; ++i) {
        bool linje = false;
        for (int j = i + 1; j <= n; ++j) {
            if (nummer[size_t(j)] != nummer[size_t(i)])
                continue;
            if (!linje)
                rapport += Tallform(i) + QLatin1Char(',') + Tallform(j);
            else
                rapport += QLatin1Char(',') + Tallform(j);
            linje = true;
            noen = true;
        }
        if (linje)
            rapport += QStringLiteral("\r\n");
    }
    return noen ? rapport : QStringLiteral("0");
}
