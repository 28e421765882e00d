#include "Listetall.h"

#include "data/Numbers.h"

#include <cstdint>

namespace {
constexpr double tierpotens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t maksMantisse = std::uint64_t(1) << 53;

void toSifre(QString& ut, qint64 v)
{
    ut += QLatin1Char(char('0' + v / 10));
    ut += QLatin1Char(char('0' + v % 10));
}
}

double LesCelletall(const QString& text)
{
    // Blanks, an optional minus, digits, an optional point and digits, nothing after: the
    // digits as a whole number divided by a power of ten. Both are exact doubles when the
    // number has at most 15 digits, so the one rounding of the division gives the correctly
    // rounded value, the same as the full reading. Everything else takes the full reading.
    const QChar* p = text.constData();
    const QChar* const slutt = p + text.size();
    while (p < slutt && *p == QLatin1Char(' '))
        ++p;
    bool minus = false;
    if (p < slutt && *p == QLatin1Char('-')) {
        minus = true;
        ++p;
    }
    std::uint64_t m = 0;
    int desimaler = 0;
    bool punkt = false, sifre = false;
    for (; p < slutt; ++p) {
        const char16_t c = p->unicode();
        if (c >= '0' && c <= '9') {
            if (m >= maksMantisse / 10)
                return LesTall(text);
            m = m * 10 + std::uint64_t(c - '0');
            sifre = true;
            if (punkt && ++desimaler > 22)
                return LesTall(text);
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            return LesTall(text);
        }
    }
    if (!sifre)
        return 0.0;
    const double v = double(m) / tierpotens[desimaler];
    return minus ? -v : v;
}

void LeggTilTid(QString& ut, float t, bool medHundredeler, const QString& ikkeTid)
{
    const double hundredths100 = rundAv(double(t) * 100.0);
    // Negative, and nonsense such as 1E+30 in a time cell: no time.
    if (!(hundredths100 >= 0) || hundredths100 > 1e15) {
        ut += ikkeTid;
        return;
    }
    qint64 h100 = qint64(hundredths100);
    if (h100 >= 8640000)
        h100 -= 8640000;
    const qint64 timer = h100 / 360000;
    const qint64 minutter = (h100 - timer * 360000) / 6000;
    const qint64 sekunder = (h100 - timer * 360000 - minutter * 6000) / 100;
    // The first field loses its leading zero, the others always have two digits.
    if (timer > 0) {
        ut += QString::number(timer);
        ut += QLatin1Char(':');
        toSifre(ut, minutter);
    } else {
        ut += QString::number(minutter);
    }
    ut += QLatin1Char(':');
    toSifre(ut, sekunder);
    if (medHundredeler) {
        ut += QLatin1Char(',');
        toSifre(ut, h100 % 100);
    }
}
