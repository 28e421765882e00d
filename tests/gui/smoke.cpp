/*
 * Checks that TidTilTekst formats 3723.45 seconds as 1:02:03,45.
 */
#include <gtest/gtest.h>
#include "data/TimeText.h"
TEST(SmokeG, Time) { EXPECT_EQ(TidTilTekst(3723.45f, true, false, false), QStringLiteral("1:02:03,45")); }
