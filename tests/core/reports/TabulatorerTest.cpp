#include <gtest/gtest.h>

#include "data/Competition.h"
#include "reports/Tabulatorer.h"

#include <memory>

namespace {
std::unique_ptr<Competition> fersk()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    return k;
}

std::vector<float> stopp(const Competition& k, int oppsett, int fra, int til)
{
    std::vector<float> v;
    for (int s = fra; s <= til; ++s)
        v.push_back(k.Tabulator[size_t(s)][size_t(oppsett)]);
    return v;
}

using V = std::vector<float>;
}

TEST(Tabulatorer, DefaultsFillUnsetStopsUpToTheCount)
{
    auto k = fersk();
    // A count of 0 (before any list was built) gives nothing but stop 0.
    StandardTabulatorer(*k, 0);
    EXPECT_EQ(stopp(*k, 1, 0, 4), (V{0, 0, 0, 0, 0}));
    StandardTabulatorer(*k, 4);
    for (int l = 1; l <= 16; ++l)
        EXPECT_EQ(stopp(*k, l, 0, 5), (V{0, 1000, 2000, 3000, 4000, 0})) << l;
    EXPECT_EQ(k->Tabulator[1][0], 0.0f); // layout 0 is not used

    // Stops already set keep their place.
    k->Tabulator[2][9] = 2500;
    StandardTabulatorer(*k, 6);
    EXPECT_EQ(stopp(*k, 9, 1, 6), (V{1000, 2500, 3000, 4000, 5000, 6000}));
    // A count beyond the table stops at its last stop.
    StandardTabulatorer(*k, 40);
    EXPECT_EQ(k->Tabulator[15][3], 15000.0f);
}

TEST(Tabulatorer, ResetPutsTheLayoutsStopsBackEvenly)
{
    auto k = fersk();
    StandardTabulatorer(*k, 4);
    k->Tabulator[3][1] = 9999;
    ResettTabulatorer(*k, 1, 4);
    EXPECT_EQ(stopp(*k, 1, 0, 5), (V{0, 1100, 2100, 3100, 4100, 0}));
    EXPECT_EQ(stopp(*k, 2, 1, 4), (V{1000, 2000, 3000, 4000})); // other layouts untouched
}

TEST(Tabulatorer, NearestStop)
{
    auto k = fersk();
    StandardTabulatorer(*k, 4);
    struct Case {
        double x;
        int stopp;
    };
    const Case cases[] = {
        {1700, 2}, {1400, 1}, {1500, 1}, // equally near: the lower stop
        {2500, 2}, {5200, 4},            {200, 0}, // nearer to the left edge than to stop 1
        {499, 0},  {501, 1},  {-30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FinNermest(*k, 1, 4, c.x), c.stopp) << c.x;
    // Only the stops in use count.
    EXPECT_EQ(FinNermest(*k, 1, 2, 3900), 2);
}

TEST(Tabulatorer, DraggingMovesTheGrabbedStopAndAllAfterIt)
{
    auto k = fersk();
    StandardTabulatorer(*k, 4);
    // The second of four marks to the left by 300.
    DraTabulator(*k, 1, 4, 1700);
    EXPECT_EQ(stopp(*k, 1, 0, 5), (V{0, 1000, 1700, 2700, 3700, 0}));
    // Further to the left of the first mark's reach the same stop is still the nearest.
    DraTabulator(*k, 1, 4, 1600);
    EXPECT_EQ(stopp(*k, 1, 1, 4), (V{1000, 1600, 2600, 3600}));

    // Grabbing left of the first mark takes stop 0 and shifts the whole layout.
    auto g = fersk();
    StandardTabulatorer(*g, 4);
    DraTabulator(*g, 1, 4, 200);
    EXPECT_EQ(stopp(*g, 1, 0, 4), (V{200, 1200, 2200, 3200, 4200}));
    DraTabulator(*g, 1, 4, 350);
    EXPECT_EQ(stopp(*g, 1, 0, 4), (V{350, 1350, 2350, 3350, 4350}));

    // Moving a stop is a change the user is asked to save.
    const double forrige = Sjekksum(*g);
    DraTabulator(*g, 1, 4, 3000);
    EXPECT_NE(Sjekksum(*g), forrige);
}
