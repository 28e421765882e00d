#include "Startpip.h"

#include "Timing.h"
#include "data/Competition.h"

#include <cmath>

int Nedtellingstall(float gjenstar)
{
    // The same figure the time registration window shows, so the beep and the figure turn together.
    return NedtellingsFigur(gjenstar).tekst.toInt();
}

namespace {
Startpip pipFor(int tall)
{
    if (tall == 0)
        return Startpip::Lang;
    if (tall >= 1 && tall <= 5)
        return Startpip::Kort;
    return Startpip::Ingen;
}
}

Startpip StartpipMellom(const Competition& k, float forrige, float naa)
{
    if (!(naa > forrige) || !std::isfinite(forrige) || !std::isfinite(naa))
        return Startpip::Ingen;
    Startpip pip = Startpip::Ingen;
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int r = 1; r <= n; ++r) {
        // The automatic start starts a runner in the same step as the start beep is due, so
        // a runner started within this step still counts; one started earlier does not.
        if (k.framdrift(r) != 0 && float(k.tall(r, Kol::Starttid)) < forrige)
            continue;
        const float planlagt = float(k.tall(r, Kol::Planlagt));
        // Only starts close ahead matter; this also skips rows without a planned start.
        if (planlagt <= 0 || planlagt - naa > 6 || naa - planlagt > 1)
            continue;
        const int fra = Nedtellingstall(planlagt - forrige);
        const int til = Nedtellingstall(planlagt - naa);
        if (fra == til)
            continue;
        const Startpip p = pipFor(til);
        if (p == Startpip::Lang)
            return p;
        if (p == Startpip::Kort)
            pip = p;
    }
    return pip;
}
