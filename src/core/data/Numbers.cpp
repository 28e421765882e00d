#include "Numbers.h"

#include <cmath>
#include <limits>

double rundAv(double value) { return std::nearbyint(value); }

double LesTall(const QString& text)
{
    // Gather the characters that make up the number, skipping white space anywhere.
    QByteArray num;
    num.reserve(text.size());
    bool digits = false, point = false, exponent = false, expDigits = false;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if ((c == '-' || c == '+') && num.isEmpty()) {
            num.append(char(c));
        } else if (c >= '0' && c <= '9') {
            num.append(char(c));
            if (exponent)
                expDigits = true;
            else
                digits = true;
        } else if (c == '.' && !point && !exponent) {
            num.append('.');
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
            num.append('e');
            exponent = true;
        } else if ((c == '-' || c == '+') && exponent && num.endsWith('e')) {
            num.append(char(c));
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (exponent && !expDigits) {
        // "12e" or "12e-": the exponent part is incomplete and ignored.
        while (!num.isEmpty() && (num.endsWith('e') || num.endsWith('-') || num.endsWith('+')))
            num.chop(1);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    if (!ok || !std::isfinite(v))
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
