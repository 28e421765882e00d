/*
 * Tests three option conversions: scroll bar to hand divisor, thickness text to a value, and
 * colour fractions to one packed colour.
 */
#include "TestUtil.h"
#include "clocks/Alternativer.h"

#include <gtest/gtest.h>

namespace {

TEST(Alternativer, ThicknessFromTheScrollBar)
{
    struct {
        int rulle, viserbredde;
    } const tilfeller[] = {{100, 10}, {0, 110}, {70, 40}, {30, 80}};
    // The divisor is 110 minus the scroll position, so 70 gives 40.
    for (const auto& c : tilfeller)
        EXPECT_EQ(ViserbreddeFraRulle(c.rulle), c.viserbredde) << c.rulle;
}

TEST(Alternativer, ThicknessTextThatTheScrollBarTakes)
{
    struct {
        const char* tekst;
        std::optional<int> verdi;
    } const tilfeller[] = {{"150", std::nullopt}, {"30", 30},  {"100", 100}, {"0", 0},
                           {"-1", std::nullopt},  {"29.5", 30}, {" 7 ", 7},   {"abc", 0}};
    // Values out of range are refused, surrounding blanks are dropped, "29.5" rounds to 30, and
    // text with no number gives 0.
    for (const auto& c : tilfeller)
        EXPECT_EQ(TykkelseFraTekst(QString::fromLatin1(c.tekst)), c.verdi) << c.tekst;
}

TEST(Alternativer, RandomColourComponentsStayBelow255)
{
    struct {
        double r, g, b;
        int farge;
    } const tilfeller[] = {
        {0.0, 0.0, 0.0, 0},
        {0.999999, 0.999999, 0.999999, 254 * 65536 + 254 * 256 + 254},
        {1.0, 0.5, 0.0, 127 * 256 + 254}, // a generator that reaches 1.0 still gives 254
        {0.2, 0.0, 0.9, 229 * 65536 + 51},
    };
    // Each fraction times 255 is cut to a whole number, with 1.0 held at 254. The first fraction
    // goes to the lowest byte: (0.2, 0, 0.9) gives 51 + 229 * 65536.
    for (const auto& c : tilfeller)
        EXPECT_EQ(TilfeldigFarge(c.r, c.g, c.b), c.farge) << c.r << ' ' << c.g << ' ' << c.b;
}

} // namespace
