#include "Listetall.h"

#include "Tekstskriver.h"

#include "data/Competition.h"
#include "data/SammeStreng.h"
#include "data/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {
QChar siffer(unsigned v) { return QChar(char16_t(u'0' + v)); }

// Appends the digits of v at p; returns the end.
QChar* sifre(QChar* p, std::uint64_t v)
{
    char16_t tmp[20];
    int n = 0;
    do {
        tmp[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v > 0);
    while (n > 0)
        *p++ = QChar(tmp[--n]);
    return p;
}

// "00" to "99", two characters each.
constexpr auto sifferpar = [] {
    std::array<char16_t, 200> t{};
    for (unsigned v = 0; v < 100; ++v) {
        t[2 * v] = char16_t(u'0' + v / 10);
        t[2 * v + 1] = char16_t(u'0' + v % 10);
    }
    return t;
}();

// Two digits, v < 100.
QChar* toSifre(QChar* p, unsigned v)
{
    std::memcpy(static_cast<void*>(p), &sifferpar[2 * v], 2 * sizeof(char16_t));
    return p + 2;
}

// One or two digits, v < 100.
QChar* ettEllerToSifre(QChar* p, unsigned v)
{
    if (v < 10) {
        *p = siffer(v);
        return p + 1;
    }
    return toSifre(p, v);
}

// rundAv (round half to even) for the values a time cell gives, without the library call:
// below 2^52, adding 2^52 leaves no bits below the units, so the one rounding of the sum is
// the rounding to a whole number in the current mode, and taking 2^52 away again is exact.
double rundHeltall(double x)
{
    constexpr double to52 = 4503599627370496.0;
    if (x >= 0 && x < to52)
        return (x + to52) - to52;
    return rundAv(x);
}
}

double LesCelletall(const QString& text) { return LesTall(text); }

namespace {
// The text of LeggTilTid at p (room for 40 characters); the number written, or -1 for no time.
qsizetype skrivTid(QChar* buf, float t, bool medHundredeler)
{
    const double hundredths100 = rundHeltall(double(t) * 100.0);
    // Negative, and nonsense such as 1E+30 in a time cell: no time.
    if (!(hundredths100 >= 0) || hundredths100 > 1e15)
        return -1;
    std::uint64_t h100 = std::uint64_t(hundredths100);
    if (h100 >= 8640000)
        h100 -= 8640000;
    const std::uint64_t timer = h100 / 360000;
    // What is left below the hour fits in 32 bits, where the divisions are cheap.
    const unsigned rest = unsigned(h100 - timer * 360000);
    const unsigned minutter = rest / 6000;
    const unsigned hundredeler = rest - minutter * 6000;
    const unsigned sekunder = hundredeler / 100;
    // The first field loses its leading zero, the others always have two digits.
    QChar* p = buf;
    if (timer > 0) {
        p = timer < 100 ? ettEllerToSifre(p, unsigned(timer)) : sifre(p, timer);
        *p++ = QLatin1Char(':');
        p = toSifre(p, minutter);
    } else {
        p = ettEllerToSifre(p, minutter);
    }
    *p++ = QLatin1Char(':');
    p = toSifre(p, sekunder);
    if (medHundredeler) {
        *p++ = QLatin1Char(',');
        p = toSifre(p, hundredeler - sekunder * 100);
    }
    return p - buf;
}
}

void LeggTilTid(QString& ut, float t, bool medHundredeler, const QString& ikkeTid)
{
    // Put together on the stack and appended at once.
    QChar buf[40];
    const qsizetype n = skrivTid(buf, t, medHundredeler);
    if (n < 0)
        ut += ikkeTid;
    else
        ut.append(buf, n);
}

void LeggTilTid(Tekstskriver& ut, float t, bool medHundredeler, const QString& ikkeTid)
{
    const qsizetype n = skrivTid(ut.plass(40), t, medHundredeler);
    if (n < 0)
        ut += ikkeTid;
    else
        ut.skrevet(n);
}

static_assert(Celletall::Rader == MaksDeltakere + 1 && Celletall::Kolonner == AntallKolonner);

double Celletall::lesPaNytt(int rad, int kolonne, const QString& celle)
{
    if (unsigned(rad) >= Rader || unsigned(kolonne) >= Kolonner)
        return LesCelletall(celle);
    if (poster_.empty())
        poster_.resize(size_t(Rader) * Kolonner);
    Post& p = poster_[size_t(rad) * Kolonner + size_t(kolonne)];
    p.verdi = LesCelletall(celle);
    p.tekst = celle;
    p.lest = true;
    return p.verdi;
}

void Klassenumre::begynn(const Competition& k)
{
    const int antall = qBound(0, k.AntallKlasser, MaksKlasser);
    bool samme = tabell_.size() == size_t(antall) + 1;
    for (int i = 0; samme && i <= antall; ++i) {
        const QString& navn = k.Klasser[size_t(i)][0];
        samme = SammeStreng(navn, tabell_[size_t(i)]);
    }
    if (samme)
        return;
    tabell_.clear();
    for (int i = 0; i <= antall; ++i)
        tabell_.push_back(k.Klasser[size_t(i)][0]);
    for (Post& p : poster_)
        p.satt = false;
}

int Klassenumre::nummer(const Competition& k, int rad, QStringList* ukjente)
{
    if (unsigned(rad) > unsigned(MaksDeltakere))
        return 0; // no such row
    const QString& celle = k.Deltaker[size_t(rad)][Kol::Klasse];
    if (poster_.empty())
        poster_.resize(size_t(MaksDeltakere) + 1);
    Post& p = poster_[size_t(rad)];
    if (!p.satt || !SammeStreng(p.tekst, celle)) {
        const int i = k.klasseIndeks(celle);
        p.tekst = celle;
        p.ukjent = i < 0;
        p.nummer = std::max(i, 0);
        p.satt = true;
    }
    if (p.ukjent && ukjente && !ukjente->contains(celle))
        ukjente->append(celle);
    return p.nummer;
}
