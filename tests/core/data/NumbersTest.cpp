/*
 * Tests of the number helpers: LesTall's lenient reading, against fixed expectations and bit for
 * bit against a reference reading; Tallform's signed form and its round trip; Nullfyll's padding;
 * and Hoyrejuster's alignment. The reference here spells out the rules. Whitespace anywhere is
 * skipped, a sign counts only first or right after the exponent mark, and d and D act as exponent
 * marks. Any other character ends the number. Random texts and random numbers from a fixed seed
 * make up most of the comparison.
 */
#include "TestUtil.h"
#include "data/Numbers.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <cmath>
#include <cstring>

namespace {

// The reading as it was first written (characters gathered into a QByteArray, read by Qt):
// the reference the stack-buffer reading must match bit for bit.
double LesTallReferanse(const QString& text)
{
    QByteArray num;
    num.reserve(text.size());
    bool digits = false, point = false, exponent = false, expDigits = false;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // Whitespace is skipped wherever it stands, so "1 2 3" reads as 123 and "- 4" as -4.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        // A sign counts only as the first kept character; in "+-5" the second sign ends the text
        // before any digit, giving 0.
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
    // No mantissa digit, as in ".e5", "-" or "e5", reads as 0.
    if (!digits)
        return 0.0;
    if (exponent && !expDigits) {
        // A dangling exponent is cut back to the mantissa: "12e-" becomes "12e" and then "12".
        while (!num.isEmpty() && (num.endsWith('e') || num.endsWith('-') || num.endsWith('+')))
            num.chop(1);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    // A text Qt cannot read, or one that becomes infinite such as "1e400", reads as 0.
    if (!ok || !std::isfinite(v))
        return 0.0;
    return v;
}

// Compares bit patterns, so 0 and -0 count as different, which is stricter than ==.
bool sammeBiter(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(LesTall, ReadsLeniently)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12.5", 12.5},   {"12,5", 12},     {"", 0},         {"abc", 0},      {" 5 ", 5},
        {"5", 5},         {"-1.5", -1.5},   {" 43200.52", 43200.52},          {"1 2 3", 123},
        {"\t7\n", 7},     {"1.2.3", 1.2},   {"3x4", 3},      {"1E3", 1000},   {"2e", 2},
        {"- 4", -4},      {".5", 0.5},      {"+8", 8},       {"12.00.00", 12},
    };
    // A comma ends the number, so "12,5" reads 12, and the time text "12.00.00" reads 12.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LesTall(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_EQ(LesHeltall(QStringLiteral(" 5 ")), LesHeltall(QStringLiteral("5")));
    EXPECT_EQ(LesHeltall(QStringLiteral("2.5")), 2);  // halves to even
    EXPECT_EQ(LesHeltall(QStringLiteral("3.5")), 4);
}

TEST(LesTall, SameBitsAsTheReferenceReading)
{
    // Signs, exponents, overflow and underflow, subnormals, rounding boundaries, and texts
    // longer than the stack buffer.
    QStringList faste = {
        {}, QStringLiteral("+-5"), QStringLiteral("-+5"), QStringLiteral("++5"), QStringLiteral("--5"),
        QStringLiteral("+.5"), QStringLiteral("-."), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("-0"),
        QStringLiteral("+0"), QStringLiteral("1e+5"), QStringLiteral("1e+-5"), QStringLiteral("12e-"),
        QStringLiteral("12e+"), QStringLiteral("1."), QStringLiteral(".e5"), QStringLiteral("1.e5"),
        QStringLiteral("1d3"), QStringLiteral("1D-3"), QStringLiteral("1 e 5"), QStringLiteral("1e5.5"),
        QStringLiteral("1ee5"), QStringLiteral("e5"), QStringLiteral("1e400"), QStringLiteral("-1e400"),
        QStringLiteral("1e-400"), QStringLiteral("-1e-400"), QStringLiteral("4.9e-324"), QStringLiteral("1e-310"),
        QStringLiteral("-2.2250738585072011e-308"), QStringLiteral("1.7976931348623157e308"),
        QStringLiteral("1.7976931348623159e308"), QStringLiteral("9007199254740993"),
        QStringLiteral("0.30000000000000004"), QStringLiteral("1e0400"), QStringLiteral("00012"),
        QStringLiteral(" 43200.52"), QStringLiteral("12,5"), QStringLiteral("\t-\r\n3"), QStringLiteral("7\u00A0"),
        QStringLiteral("\u0663"), QStringLiteral("1\u20AC"),
    };
    // Each length makes five long texts: all nines, nines after a point, a tiny fraction, many
    // leading blanks before -12.5, and a long mantissa cancelled by an equal exponent, so "1" with
    // 63 zeros and "e-63" is 1.
    for (int n : {63, 64, 65, 100, 800, 5000}) {
        faste << QString(n, QLatin1Char('9')) << QStringLiteral("9.") + QString(n, QLatin1Char('9'))
              << QStringLiteral("0.") + QString(n, QLatin1Char('0')) + QStringLiteral("1")
              << QString(n, QLatin1Char(' ')) + QStringLiteral("-12.5")
              << QStringLiteral("1") + QString(n, QLatin1Char('0')) + QStringLiteral("e-") + QString::number(n);
    }
    for (const QString& t : faste)
        EXPECT_TRUE(sammeBiter(LesTall(t), LesTallReferanse(t))) << t.toStdString();

    // Random texts over the characters the reading cares about, and numbers in every written form.
    QRandomGenerator rng(22);
    const char tegn[] = "0123456789.-+eEdD \t\n,x";
    for (int i = 0; i < 200000; ++i) {
        QString t;
        const int lengde = int(rng.bounded(1, 25));
        for (int j = 0; j < lengde; ++j)
            t += QLatin1Char(rng.bounded(100) < 55 ? char('0' + rng.bounded(10)) : tegn[rng.bounded(int(sizeof tegn) - 1)]);
        // ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_TRUE(sammeBiter(LesTall(t), LesTallReferanse(t))) << t.toStdString();
    }
    for (int i = 0; i < 50000; ++i) {
        // generateDouble gives [0, 1), so after the shift about 30 percent of values are negative;
        // the power spans 1e-20 to 1e19.
        const double v = (rng.generateDouble() - 0.3) * std::pow(10.0, int(rng.bounded(40)) - 20);
        quint64 biter = rng.generate64();
        double tilfeldig = 0;
        // Random bits read as a double reach subnormals, huge magnitudes and NaN; only finite ones
        // are written out below.
        std::memcpy(&tilfeldig, &biter, sizeof tilfeldig);
        QStringList former = {Tallform(v), Tallform(v, 15), QString::number(v, 'g', 17),
                              QString::number(v, 'e', int(rng.bounded(20))), QString::number(v, 'f', int(rng.bounded(9)))};
        if (std::isfinite(tilfeldig))
            former << QString::number(tilfeldig, 'g', 17);
        for (const QString& t : former)
            ASSERT_TRUE(sammeBiter(LesTall(t), LesTallReferanse(t))) << t.toStdString();
    }
}

TEST(Tallform, SignedDecimalForm)
{
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {43200.52f, " 43200.52"}, {3, " 3"},   {-1.5, "-1.5"},   {0, " 0"},      {-0.0, " 0"},
        {12.5, " 12.5"},          {1000, " 1000"}, {86399.99f, " 86399.99"}, {-1234, "-1234"},
    };
    // A positive value gets a blank where a minus would stand, and -0.0 is written as " 0". A
    // float such as 43200.52f is written in its short decimal form, not its full double expansion.
    for (const Case& c : cases)
        EXPECT_EQ(Tallform(c.value), QString::fromUtf8(c.expected)) << c.value;
    // TallformUtenBlank drops the sign blank; HeltallLinje keeps it and adds a trailing blank.
    EXPECT_EQ(TallformUtenBlank(7), QStringLiteral("7"));
    EXPECT_EQ(HeltallLinje(12), QStringLiteral(" 12 "));
    EXPECT_EQ(HeltallLinje(-3), QStringLiteral("-3 "));
    // A written number reads back as the same 32-bit value.
    for (float v : {43200.52f, 0.01f, 86400.5f, 12345.67f})
        EXPECT_EQ(float(LesTall(Tallform(v))), v);
}

TEST(Nullfyll, RightAlignsWholeNumbers)
{
    struct Case {
        const char* text;
        int width;
        bool zeros;
        const char* expected;
    };
    const Case cases[] = {
        {"  17 ", 6, true, "000017"}, {"abc", 3, false, "  0"}, {"", 6, true, "000000"},
        {"2.5", 3, true, "002"},      {"3.5", 3, true, "004"},  {"101", 3, true, "101"},
        {"12345", 3, true, "12345"},  {"7", 3, false, "  7"},
        // Nonsense beyond 18 digits stays at the largest key instead of overflowing.
        {"1e30", 6, true, "999999999999999999"}, {"-1e30", 6, true, "-999999999999999999"},
    };
    // The text is read as a number, rounded with halves to even ("2.5" gives 2, "3.5" gives 4) and
    // padded to the width with zeros or blanks; a longer number such as "12345" is never cut.
    for (const Case& c : cases)
        EXPECT_EQ(Nullfyll(QString::fromUtf8(c.text), c.width, c.zeros), QString::fromUtf8(c.expected)) << c.text;
}

TEST(Hoyrejuster, RightAlignsOrKeepsTheLastCharacters)
{
    EXPECT_EQ(Hoyrejuster(7, 3), QStringLiteral("  7"));
    // When the number is wider than the width, only its last characters are kept: 12345 at width 3
    // gives "345".
    EXPECT_EQ(Hoyrejuster(12345, 3), QStringLiteral("345"));
    EXPECT_EQ(Hoyrejuster(123, 3), QStringLiteral("123"));
    EXPECT_EQ(Hoyrejuster(0, 2), QStringLiteral(" 0"));
    EXPECT_EQ(Hoyrejuster(2.5f, 4), QStringLiteral(" 2.5"));
}

}
