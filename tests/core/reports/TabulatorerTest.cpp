#include <gtest/gtest.h>

#include "data/Competition.h"
#include "reports/Resultatliste.h"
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

namespace {
// 100 twips per character, bold text 120.
double fastBredde(const QString& t, bool fet, int) { return t.size() * (fet ? 120.0 : 100.0); }

Liste liste(const QString& tekst, int antall)
{
    Liste l;
    l.tekst = tekst;
    l.oppsett = 1;
    l.antallTabulatorer = antall;
    Formatpost hele;
    hele.lengde = int(tekst.size());
    hele.storrelse = 10;
    l.format.push_back(hele);
    return l;
}
}

// Where each program-placed stop goes for a list, from a table: stops 1..3 start at the
// values given (the defaults, a reset, or one the operator put), the columns hold texts of
// the given lengths.
TEST(TilpassTabulatorer, StopsMakeRoomForTheWidestTextOfTheColumnBefore)
{
    struct Tilfelle {
        const char* hva;
        QString tekst;
        std::array<float, 4> foer;
        std::array<float, 4> etter;
    };
    const Tilfelle tilfeller[] = {
        {"short texts keep the defaults", QStringLiteral("\t1\tOla Li\t10:00\r\n"), {0, 1000, 2000, 3000}, {0, 1000, 2000, 3000}},
        {"a long name moves the stop after it and the later ones along",
         QStringLiteral("\t1\tEirik Fjære Olsen\t10:00\r\n"), {0, 1000, 2000, 3000}, {0, 1000, 2000, 3850}},
        {"the widest line counts", QStringLiteral("\t1\tOla\t1\r\n\t2\tKari Nordmann Hansen\t2\r\n"), {0, 1000, 2000, 3000},
         {0, 1000, 2000, 4150}},
        {"reset positions are fitted too", QStringLiteral("\t1\tEirik Fjære Olsen\t10:00\r\n"), {0, 1100, 2100, 3100},
         {0, 1100, 2100, 3950}},
        {"an operator's stop stays", QStringLiteral("\t1\tEirik Fjære Olsen\t10:00\r\n"), {0, 1000, 2000, 2500},
         {0, 1000, 2000, 2500}},
        {"the last column of a line needs no room", QStringLiteral("\t1\tEirik Fjære Olsen Nordmann\r\n"),
         {0, 1000, 2000, 3000}, {0, 1000, 2000, 3000}},
        {"a column's text pushes the stops after a moved one", QStringLiteral("\t1234567890123\tA\tB\r\n"),
         {0, 1000, 2000, 3000}, {0, 1000, 2450, 3000}},
    };
    for (const Tilfelle& t : tilfeller) {
        Competition k;
        ListeTilstand tilstand;
        for (int s = 0; s < 4; ++s)
            k.Tabulator[size_t(s)][1] = t.foer[size_t(s)];
        TilpassTabulatorer(k, tilstand, liste(t.tekst, 3), fastBredde);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(k.Tabulator[size_t(s)][1], t.etter[size_t(s)]) << t.hva << ", stop " << s;
    }
}

// A stop the program moved comes back towards its default when the long text is gone.
TEST(TilpassTabulatorer, MovedStopFollowsTheTexts)
{
    Competition k;
    ListeTilstand t;
    for (int s = 0; s < 4; ++s)
        k.Tabulator[size_t(s)][1] = float(s * 1000);
    TilpassTabulatorer(k, t, liste(QStringLiteral("\t1\tEirik Fjære Olsen\t10:00\r\n"), 3), fastBredde);
    EXPECT_EQ(k.Tabulator[3][1], 3850.0f);
    TilpassTabulatorer(k, t, liste(QStringLiteral("\t1\tEirik Fjære\t10:00\r\n"), 3), fastBredde);
    EXPECT_EQ(k.Tabulator[3][1], 3250.0f);
    TilpassTabulatorer(k, t, liste(QStringLiteral("\t1\tOla\t10:00\r\n"), 3), fastBredde);
    EXPECT_EQ(k.Tabulator[3][1], 3000.0f);
}
