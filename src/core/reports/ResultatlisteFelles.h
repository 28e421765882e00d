#pragma once
#include "Resultatliste.h"

#include "data/Competition.h"
#include "data/Numbers.h"

#include <numeric>
#include <vector>

// What the two parts of the list share: Resultatliste.cpp computes the results and sorts,
// Listetekst.cpp writes the list text.
namespace Resultatlistedel {
inline int antallRader(const Competition& k) { return qBound(0, k.AntallDeltakere, MaksDeltakere); }
inline int antallPoster(const Competition& k) { return qBound(0, k.AntallPoster, MaksPoster); }

// The list order 1..n.
inline void identitet(std::vector<int>& r, int n)
{
    r.assign(size_t(n) + 1, 0);
    std::iota(r.begin() + 1, r.end(), 1);
}

inline double fontstorrelse(const QString& tekst) { return LesTall(tekst); }
} // namespace Resultatlistedel
