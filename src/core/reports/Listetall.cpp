#include "Listetall.h"

#include "data/Numbers.h"

#include <cstdint>

namespace {
void toSifre(QString& ut, qint64 v)
{
    ut += QLatin1Char(char('0' + v / 10));
    ut += QLatin1Char(char('0' + v % 10));
}
}

double LesCelletall(const QString& text) { return LesTall(text); }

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
