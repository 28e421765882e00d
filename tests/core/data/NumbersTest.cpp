#include "TestUtil.h"
#include "data/Numbers.h"

#include <gtest/gtest.h>

namespace {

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
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LesTall(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_EQ(LesHeltall(QStringLiteral(" 5 ")), LesHeltall(QStringLiteral("5")));
    EXPECT_EQ(LesHeltall(QStringLiteral("2.5")), 2);  // halves to even
    EXPECT_EQ(LesHeltall(QStringLiteral("3.5")), 4);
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
    for (const Case& c : cases)
        EXPECT_EQ(Tallform(c.value), QString::fromUtf8(c.expected)) << c.value;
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
    for (const Case& c : cases)
        EXPECT_EQ(Nullfyll(QString::fromUtf8(c.text), c.width, c.zeros), QString::fromUtf8(c.expected)) << c.text;
}

TEST(Hoyrejuster, RightAlignsOrKeepsTheLastCharacters)
{
    EXPECT_EQ(Hoyrejuster(7, 3), QStringLiteral("  7"));
    EXPECT_EQ(Hoyrejuster(12345, 3), QStringLiteral("345"));
    EXPECT_EQ(Hoyrejuster(123, 3), QStringLiteral("123"));
    EXPECT_EQ(Hoyrejuster(0, 2), QStringLiteral(" 0"));
    EXPECT_EQ(Hoyrejuster(2.5f, 4), QStringLiteral(" 2.5"));
}

}
