#include "Tabulatorer.h"

#include "data/Competition.h"

#include <cmath>

namespace {
// Stops and layouts outside the table are ignored rather than written out of bounds.
int stoppGrense(int antall) { return antall < 0 ? -1 : (antall < AntallTabStopp ? antall : AntallTabStopp - 1); }
bool gyldigOppsett(int oppsett) { return oppsett >= 1 && oppsett < AntallOppsett; }
}

void StandardTabulatorer(Competition& k, int antall)
{
    const int m = stoppGrense(antall);
    for (int s = 0; s <= m; ++s)
        for (int l = 1; l < AntallOppsett; ++l)
            if (k.Tabulator[size_t(s)][size_t(l)] == 0.0f)
                k.Tabulator[size_t(s)][size_t(l)] = float(s * 1000);
}

void ResettTabulatorer(Competition& k, int oppsett, int antall)
{
    if (!gyldigOppsett(oppsett))
        return;
    const int m = stoppGrense(antall);
    for (int s = 1; s <= m; ++s)
        k.Tabulator[size_t(s)][size_t(oppsett)] = float(s * 1000 + 100);
}

int FinNermest(const Competition& k, int oppsett, int antall, double x)
{
    if (!gyldigOppsett(oppsett))
        return 0;
    const int m = stoppGrense(antall);
    double best = x;
    int resultat = 0;
    for (int s = 1; s <= m; ++s) {
        const double d = std::fabs(x - double(k.Tabulator[size_t(s)][size_t(oppsett)]));
        if (d < best) {
            best = d;
            resultat = s;
        }
    }
    return resultat;
}

void DraTabulator(Competition& k, int oppsett, int antall, double x)
{
    if (!gyldigOppsett(oppsett))
        return;
    const int n = FinNermest(k, oppsett, antall, x);
    const float d = k.Tabulator[size_t(n)][size_t(oppsett)] - float(x);
    const int m = stoppGrense(antall);
    for (int s = n; s <= m; ++s)
        k.Tabulator[size_t(s)][size_t(oppsett)] -= d;
}
