#include "Timing.h"

#include "data/Bytteorden.h"
#include "data/Competition.h"
#include "data/TimeText.h"

#include <cmath>
#include <utility>

namespace {
// Keys of participants without a time at the place are negative; shifted by this much they
// sort after every real time, and anything at or above the threshold is shifted back for showing.
constexpr float kForskyvning = 900000.0f;
constexpr float kTilbakeGrense = 700000.0f;
}

void SortLoper(RangeringTabell& r, int n)
{
    if (n < 2)
        return;
    n = qMin(n, AntallRangert(r));
    bool ordnbar = true;
    for (int i = 1; i <= n; ++i)
        ordnbar = ordnbar && !std::isnan(r[i].nokkel);
    if (!ordnbar) {
        // A key that compares with nothing (garbage in a time cell) leaves no order to compute
        // ahead: the exchanges themselves decide.
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (r[i].nokkel > r[j].nokkel)
                    std::swap(r[i], r[j]);
        return;
    }
    const std::vector<int> orden
        = Bytteorden(n, [&](int a, int b) { return r[size_t(a) + 1].nokkel < r[size_t(b) + 1].nokkel; });
    const RangeringTabell for_(r.begin() + 1, r.begin() + 1 + n);
    for (int i = 0; i < n; ++i)
        r[size_t(i) + 1] = for_[size_t(orden[size_t(i)])];
}

RangeringTabell Rangering(const Competition& k, int sted, int tidsvisning)
{
    RangeringTabell r;
    r.reserve(size_t(qBound(0, k.AntallDeltakere, MaksDeltakere)) + 1);
    r.push_back({});
    if (sted < 1 || sted > MaksPoster + 1)
        return r;
    const int kol = StedKolonne(sted);
    // Only the time behind the leader needs the best time; it costs a pass over every row.
    const float best = tidsvisning == 3 ? BesteTid(k, kol) : IngenBesteTid;
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int rad = 1; rad <= n; ++rad) {
        const int p = k.framdrift(rad);
        if (p == 0 || p < sted)
            continue;
        // The time of day needs no start time.
        const float start = tidsvisning == 2 ? 0.0f : float(k.tall(rad, Kol::Starttid));
        float v = VisningsTid(float(k.tall(rad, kol)), start, best, tidsvisning);
        if (std::fabs(v) < 0.02f)
            v = 0.001f;
        if (v < 0)
            v += kForskyvning;
        r.push_back({v, rad});
    }
    SortLoper(r, AntallRangert(r));
    return r;
}

Tidslinjer VisRangering(const Competition& k, RangeringTabell& r, int fraPost)
{
    Tidslinjer l;
    const int n = AntallRangert(r);
    const int s = qMax(1, fraPost);
    const int e = n - s >= MaksLinjer ? s + MaksLinjer - 1 : n;
    const int antall = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int i = s; i <= e && i <= antall; ++i) {
        l.navn << LoperLinje(k, r[i].rad);
        if (r[i].nokkel >= kTilbakeGrense)
            r[i].nokkel -= kForskyvning;
        l.tider << TidTilTekst(r[i].nokkel, true, true, true);
    }
    return l;
}

QStringList TidslisteLopendeTider(const Competition& k, int fraRad, float klokke)
{
    QStringList tider;
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int rad = qMax(1, fraRad); rad <= fraRad + MaksLinjer - 1 && rad <= n; ++rad)
        if (k.framdrift(rad) > 0)
            tider << TidTilTekst(klokke - float(k.tall(rad, Kol::Starttid)), true, true, true);
    return tider;
}
