#include "TestUtil.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "timing/Startpip.h"
#include "timing/Timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Pip {
    float klokke;
    Startpip pip;
};

// The beeps heard when the clock is read every step seconds from fra to til.
std::vector<Pip> lytt(const Competition& k, float fra, float til, float steg)
{
    std::vector<Pip> hort;
    float forrige = NAN;
    for (float t = fra; t <= til; t += steg) {
        const Startpip p = StartpipMellom(k, forrige, t);
        if (p != Startpip::Ingen)
            hort.push_back({t, p});
        forrige = t;
    }
    return hort;
}

Competition medPlanlagte(std::initializer_list<double> planlagte)
{
    Competition k;
    k.AntallDeltakere = int(planlagte.size());
    int r = 1;
    for (double p : planlagte)
        k.Deltaker[r++][Kol::Planlagt] = Tallform(p);
    return k;
}

TEST(StartBeeps, FiveShortAndOneLongAsTheFigureTurns)
{
    const Competition k = medPlanlagte({36000});
    for (float steg : {0.05f, 0.1f, 0.25f}) {
        SCOPED_TRACE(steg);
        const std::vector<Pip> hort = lytt(k, 35990.03f, 36004, steg);
        ASSERT_EQ(hort.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            const float sekunderFor = 5 - i;
            EXPECT_EQ(hort[size_t(i)].pip, i < 5 ? Startpip::Kort : Startpip::Lang);
            // Within one step after the figure turned, and the figure then shows it.
            EXPECT_GE(hort[size_t(i)].klokke, 36000 - sekunderFor);
            EXPECT_LT(hort[size_t(i)].klokke, 36000 - sekunderFor + steg + 0.01f);
            EXPECT_EQ(NedtellingsFigur(36000 - hort[size_t(i)].klokke).tekst, QString::number(5 - i));
        }
    }
}

TEST(StartBeeps, OnlyForParticipantsStillToStart)
{
    struct Case {
        const char* hva;
        std::initializer_list<double> planlagte;
        int startet; // row given a start, 0 none
        size_t pip;
    };
    const Case cases[] = {
        {"two at the same planned time beep once", {36000, 36000}, 0, 6},
        {"thirty seconds apart, each gets its countdown", {36000, 36030}, 0, 12},
        {"the first already started", {36000, 36030}, 1, 6},
        {"a row without a planned start is silent", {0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hva);
        Competition k = medPlanlagte(c.planlagte);
        if (c.startet)
            k.Deltaker[c.startet][Kol::Framdrift] = QStringLiteral("1");
        EXPECT_EQ(lytt(k, 35980, 36040, 0.1f).size(), c.pip);
    }
}

TEST(StartBeeps, NoBeepWithoutAnEarlierReadingOrWhenTheClockGoesBack)
{
    const Competition k = medPlanlagte({36000});
    EXPECT_EQ(StartpipMellom(k, NAN, 36000.02f), Startpip::Ingen);
    EXPECT_EQ(StartpipMellom(k, 36000.02f, 35999.9f), Startpip::Ingen);
    EXPECT_EQ(StartpipMellom(k, 35999.95f, 36000.02f), Startpip::Lang);
    // Started by the automatic start within the step that passes the planned start: still the
    // long beep; started before the step (by hand, early): silent.
    Competition startet = medPlanlagte({36000});
    startet.Deltaker[1][Kol::Framdrift] = QStringLiteral("1");
    startet.Deltaker[1][Kol::Starttid] = QStringLiteral(" 36000.01");
    EXPECT_EQ(StartpipMellom(startet, 35999.95f, 36000.02f), Startpip::Lang);
    startet.Deltaker[1][Kol::Starttid] = QStringLiteral(" 35990");
    EXPECT_EQ(StartpipMellom(startet, 35999.95f, 36000.02f), Startpip::Ingen);
    // A start and a countdown second in one step: the start's long beep.
    const Competition to = medPlanlagte({36000, 36003});
    EXPECT_EQ(StartpipMellom(to, 35999.95f, 36000.02f), Startpip::Lang);
}

}
