#include "Listetall.h"

#include "data/Numbers.h"

#include <cstdint>

namespace {
// Appends the digits of v >= 0 at p; returns the end.
QChar* sifre(QChar* p, qint64 v)
{
    QChar tmp[20];
    int n = 0;
    do {
        tmp[n++] = QLatin1Char(char('0' + v % 10));
        v /= 10;
    } while (v > 0);
    while (n > 0)
        *p++ = tmp[--n];
    return p;
}

QChar* toSifre(QChar* p, qint64 v)
{
    *p++ = QLatin1Char(char('0' + v / 10));
    *p++ = QLatin1Char(char('0' + v % 10));
    return p;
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
    // The first field loses its leading zero, the others always have two digits. The text
    // is put together on the stack and appended at once: the lists append ten thousand times.
    QChar buf[40];
    QChar* p = buf;
    if (timer > 0) {
        p = sifre(p, timer);
        *p++ = QLatin1Char(':');
        p = toSifre(p, minutter);
    } else {
        p = sifre(p, minutter);
    }
    *p++ = QLatin1Char(':');
    p = toSifre(p, sekunder);
    if (medHundredeler) {
        *p++ = QLatin1Char(',');
        p = toSifre(p, h100 % 100);
    }
    ut.append(buf, p - buf);
}
