#include "Alternativer.h"

#include "data/Numbers.h"

#include <algorithm>

int ViserbreddeFraRulle(int rulle) { return TykkelseMaks - rulle + 10; }

std::optional<int> TykkelseFraTekst(const QString& tekst)
{
    const int n = LesHeltall(tekst);
    if (n < 0 || n > TykkelseMaks)
        return std::nullopt;
    return n;
}

int TilfeldigFarge(double rod, double gronn, double bla)
{
    // A generator that reaches 1.0 (or a caller's rounding) must still stay below 255.
    auto del = [](double v) { return std::clamp(int(v * 255.0), 0, 254); };
    return del(bla) * 65536 + del(gronn) * 256 + del(rod);
}
