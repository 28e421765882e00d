#include "Numbers.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>

double rundAv(double value) { return std::nearbyint(value); }

namespace {
constexpr double tierpotens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t maksMantisse = std::uint64_t(1) << 53;

// The form nearly every cell holds: blanks, an optional minus, digits with at most one point,
// nothing after. The digits as a whole number divided by a power of ten are both exact doubles
// when there are at most 15 digits, so the one rounding of the division gives the correctly
// rounded value, the same as the full reading. False for anything else.
bool lesEnkeltTall(const QString& text, double& v)
{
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
                return false;
            m = m * 10 + std::uint64_t(c - '0');
            sifre = true;
            if (punkt && ++desimaler > 22)
                return false;
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            return false;
        }
    }
    if (!sifre) {
        v = 0.0;
        return true;
    }
    v = double(m) / tierpotens[desimaler];
    if (minus)
        v = -v;
    return true;
}
}

double LesTall(const QString& text)
{
    double enkelt = 0.0;
    if (lesEnkeltTall(text, enkelt))
        return enkelt;

    // Every list rebuild and every registration reads thousands of cells, so the characters
    // that make up the number are gathered on the stack (they are never more than the text's
    // own characters); only a text longer than any cell holds takes the heap.
    constexpr qsizetype stakkStorrelse = 64;
    char stakk[stakkStorrelse];
    std::unique_ptr<char[]> hop;
    char* num = stakk;
    if (text.size() > stakkStorrelse) {
        hop.reset(new char[size_t(text.size())]);
        num = hop.get();
    }
    qsizetype lengde = 0;
    bool begynt = false, digits = false, point = false, exponent = false, expDigits = false;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if ((c == '-' || c == '+') && !begynt) {
            // from_chars takes no plus sign in front; the number is the same without it.
            if (c == '-')
                num[lengde++] = '-';
        } else if (c >= '0' && c <= '9') {
            num[lengde++] = char(c);
            if (exponent)
                expDigits = true;
            else
                digits = true;
        } else if (c == '.' && !point && !exponent) {
            num[lengde++] = '.';
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
            num[lengde++] = 'e';
            exponent = true;
        } else if ((c == '-' || c == '+') && exponent && num[lengde - 1] == 'e') {
            num[lengde++] = char(c);
        } else {
            break;
        }
        begynt = true;
    }
    if (!digits)
        return 0.0;
    if (exponent && !expDigits) {
        // "12e" or "12e-": the exponent part is incomplete and ignored.
        while (lengde > 0 && (num[lengde - 1] == 'e' || num[lengde - 1] == '-' || num[lengde - 1] == '+'))
            --lengde;
    }
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(num, num + lengde, v);
    // Out of range (1e400) reads as no number, as does anything not finite.
    if (r.ec != std::errc() || r.ptr != num + lengde || !std::isfinite(v))
        return 0.0;
    return v;
}

int LesHeltall(const QString& text)
{
    const double v = rundAv(LesTall(text));
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

QString TallformUtenBlank(double value, int significantDigits)
{
    if (significantDigits <= 7)
        value = double(float(value));
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', significantDigits);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0)
        s[e] = QLatin1Char('E');
    return s;
}

QString Tallform(double value, int significantDigits)
{
    const QString digits = TallformUtenBlank(value, significantDigits);
    return digits.startsWith(QLatin1Char('-')) ? digits : QLatin1Char(' ') + digits;
}

QString HeltallLinje(int value)
{
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value) + QLatin1Char(' ');
}

QString Nullfyll(const QString& text, int width, bool medNuller)
{
    const double n = rundAv(LesTall(text.trimmed()));
    // Beyond 18 digits a number cell holds nonsense; keep it at the largest key rather than
    // overflowing the conversion.
    constexpr qint64 limit = 999999999999999999;
    const qint64 whole = n >= double(limit) ? limit : n <= -double(limit) ? -limit : qint64(n);
    const QString digits = QString::number(whole);
    const qsizetype fill = width - digits.size();
    if (fill <= 0)
        return digits;
    return QString(fill, medNuller ? QLatin1Char('0') : QLatin1Char(' ')) + digits;
}

QString Hoyrejuster(float value, int width)
{
    const QString digits = TallformUtenBlank(value);
    const qsizetype d = width - digits.size();
    if (d == 0)
        return digits;
    if (d > 0)
        return QString(d, QLatin1Char(' ')) + digits;
    return digits.right(width);
}
