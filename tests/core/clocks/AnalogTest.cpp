#include "TestUtil.h"
#include "clocks/Analog.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalogClock, GeometryFromTheWindowSize)
{
    struct Case {
        double w, h;
        int viserbredde;
        int senterX, senterY;
        double enhet;
        int strek;
    };
    const Case cases[] = {
        {3000, 2500, 40, 1450, 850, 850 / 6.0, 7},      // 6.54 rounds to 7
        {3000, 2500, 110, 1450, 850, 850 / 6.0, 4},     // 4.29 -> 4
        {3000, 2500, 10, 1450, 850, 850 / 6.0, 17},     // the thickest hands
        {6000, 9000, 40, 2950, 4100, 2950 / 6.0, 15},   // wider than high: the width sets the unit
        {3000, 800, 40, 1450, 350, 350 / 6.0, 4},       // a height below 1500 counts as 1500
        {600, 600, 110, 250, 350, 250 / 6.0, 4},        // tiny: the pen never drops below 4
        {3101, 2500, 40, 1500, 850, 850 / 6.0, 7},      // 1500.5 rounds to the even 1500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " / " << c.viserbredde);
        const AnalogGeometri g = BeregnAnalogGeometri(c.w, c.h, c.viserbredde);
        EXPECT_EQ(g.SenterX, c.senterX);
        EXPECT_EQ(g.SenterY, c.senterY);
        EXPECT_NEAR(g.Enhet, c.enhet, 1e-9);
        EXPECT_EQ(g.Strek, c.strek);
    }
    // A broken settings file with a divisor of 0 gives thick hands, not a division by zero.
    EXPECT_GT(BeregnAnalogGeometri(3000, 2500, 0).Strek, 100);
}

TEST(AnalogClock, PenWidthsFromThePenUnit)
{
    // Strek 7: dots 3.75 -> 4 and 9; hands 7, 4.67 -> 5, 1.75 -> 2; centre 10.5 -> 10 (to even).
    const AnalogPenner p = Pennebredder(7);
    EXPECT_EQ(p.minuttprikk, 4);
    EXPECT_EQ(p.timeprikk, 9);
    EXPECT_EQ(p.timeviser, 7);
    EXPECT_EQ(p.minuttviser, 5);
    EXPECT_EQ(p.sekundviser, 2);
    EXPECT_EQ(p.senterprikk, 10);
    const AnalogPenner q = Pennebredder(4);
    EXPECT_EQ(q.minuttprikk, 3);
    EXPECT_EQ(q.sekundviser, 1);
    EXPECT_EQ(q.senterprikk, 6);
}

TEST(AnalogClock, HandAnglesFromTheClockText)
{
    struct Case {
        const char* tekst;
        bool flytende;
        int time, minutt, sekund;
        double timeGrader, minuttGrader, sekundGrader;
    };
    const Case cases[] = {
        {"03:00:00,00", false, 180, 0, 0, 90, 0, 0},
        {"10:15:30,25", false, 615, 930, 30, 307.5, 93, 180},
        {"10:15:30,25", true, 615, 930, 3025, 307.5, 93, 3025 / 16.67},
        {"00:00:12,50", true, 0, 12, 1250, 0, 1.2, 1250 / 16.67},
        {"23:59:59,99", false, 1439, 3599, 59, 719.5, 359.9, 354},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        const AnalogVerdier v = LesAnalogTid(QString::fromLatin1(c.tekst), c.flytende);
        EXPECT_EQ(v.time, c.time);
        EXPECT_EQ(v.minutt, c.minutt);
        EXPECT_EQ(v.sekund, c.sekund);
        EXPECT_DOUBLE_EQ(ViserVinkel(Viser::Time, v.time, c.flytende), c.timeGrader);
        EXPECT_DOUBLE_EQ(ViserVinkel(Viser::Minutt, v.minutt, c.flytende), c.minuttGrader);
        EXPECT_DOUBLE_EQ(ViserVinkel(Viser::Sekund, v.sekund, c.flytende), c.sekundGrader);
    }
    // The floating hand at 12.50 s stands at about 75 degrees instead of 72.
    EXPECT_NEAR(ViserVinkel(Viser::Sekund, 1250, true), 75.0, 0.02);
}

TEST(AnalogClock, HandEndsAndDotsOnTheDial)
{
    const AnalogGeometri g = BeregnAnalogGeometri(3000, 2500, 40);
    // 03:00: the hour hand points right, the minute hand straight up; y grows downwards.
    EXPECT_EQ(PunktVed(g, 90, TimeviserLengde), QPoint(1450 + 397, 850));   // 2.8 * 141.67 = 396.7
    EXPECT_EQ(PunktVed(g, 0, MinuttviserLengde), QPoint(1450, 850 - 567));  // 4.0 * 141.67 = 566.7
    EXPECT_EQ(PunktVed(g, 180, SekundviserLengde), QPoint(1450, 850 + 680)); // 4.8 * 141.67 = 680
    // The twelfth hour dot and the sixtieth minute dot are both at twelve o'clock.
    const Punktf d12 = Prikk(g, 12, 12);
    const Punktf d60 = Prikk(g, 60, 60);
    EXPECT_NEAR(d12.x, 1450, 1e-6);
    EXPECT_NEAR(d12.y, 850 - 5.3 * g.Enhet, 1e-6);
    EXPECT_NEAR(d60.x, d12.x, 1e-6);
    EXPECT_NEAR(d60.y, d12.y, 1e-6);
    const Punktf d3 = Prikk(g, 3, 12);
    EXPECT_NEAR(d3.x, 1450 + 5.3 * g.Enhet, 1e-6);
    EXPECT_NEAR(d3.y, 850, 1e-6);
}

}
