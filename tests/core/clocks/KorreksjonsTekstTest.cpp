#include "clocks/Klokkejustering.h"

#include <gtest/gtest.h>

namespace {

// The correction shown beside the program clock: how far it runs ahead of the system clock.
// Klokkejustering is what the program clock runs behind, so the sign turns round.
TEST(ClockCorrectionText, LeadOnTheSystemClock)
{
    struct Tilfelle {
        float justering;
        const char* tekst;
    };
    const Tilfelle tilfeller[] = {
        {0.0f, ""},
        {0.004f, ""},                       // less than a hundredth is no correction
        {-30.0f, "+00:00:30"},
        {30.0f, "-00:00:30"},
        {-20220.0f, "+05:37:00"},           // yesterday's correction, 5 h 37 min
        {3905.0f, "-01:05:05"},
        {-29.87f, "+00:00:29,87"},          // set against a typed time: hundredths are kept
        {0.4f, "-00:00:00,40"},             // a fraction of a second is still shown
        {-86399.0f, "+23:59:59"},           // set just after midnight
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.justering);
        EXPECT_EQ(KorreksjonsTekst(t.justering), QString::fromLatin1(t.tekst));
    }
}

}
