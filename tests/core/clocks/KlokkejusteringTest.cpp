/*
 * Tests the clock-adjust helpers: reading a typed time of day, working out, storing and showing
 * the correction, finding registered times, and sizing the clock-only digits. ClockAdjustAt sets a
 * fixed system time through settKlokkekilde and gives every test its own settings file in a
 * temporary folder. In TearDown it sets an empty source again, so later tests no longer see the
 * fixed time.
 */
#include "TestUtil.h"
#include "clocks/Klokkejustering.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/TimeText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ClockAdjust, AcceptsOnlyATimeOfDay)
{
    struct Case {
        const char* tekst;
        std::optional<float> tid;
    };
    // Worked example: "07:05.09" is 7 * 3600 + 5 * 60 + 9 = 25509 seconds. Both ':' and '.' work
    // as separators, and blanks around the text are dropped.
    const Case cases[] = {
        {"12:00:00", 43200.0f},
        {"09.00.00", 32400.0f},
        {"00:00:00", 0.0f},
        {"23:59:59", 86399.0f},
        {"07:05.09", 25509.0f},
        {" 08:30:00 ", 30600.0f},  // blanks around what was typed
        {"9:00:00", std::nullopt}, // seven characters
        {"ab:cd:ef", std::nullopt},
        {"24:00:00", std::nullopt},
        {"12:60:00", std::nullopt},
        {"12:00:60", std::nullopt},
        {"12-00-00", std::nullopt},
        {"1 :00:00", std::nullopt},
        {"+1:00:00", std::nullopt},
        {"12:00:000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        const std::optional<float> t = LesKlokkeslett(QString::fromLatin1(c.tekst));
        // ASSERT ends the case when only one side has a value, so *c.tid is never read from an
        // empty optional.
        ASSERT_EQ(t.has_value(), c.tid.has_value());
        if (t)
            EXPECT_FLOAT_EQ(*t, *c.tid);
    }
}

class ClockAdjustAt : public ::testing::Test {
protected:
    void TearDown() override { settKlokkekilde({}); }
    void systemtid(double sekunder)
    {
        settKlokkekilde([sekunder] { return sekunder; });
    }
    QTemporaryDir dir;
    QString initfil() const { return dir.filePath(QStringLiteral("Initfil.txt")); }
};

TEST_F(ClockAdjustAt, SettingTheClockMovesTheCorrectionTheHeaderAndTheFile)
{
    struct Case {
        double system;
        const char* tekst;
        float justering;
        const char* vises;
        const char* endring;
    };
    // The correction is the system time minus the typed time: 43170 - 43200 = -30 and 43200.4 -
    // 43140 = 60.4. The program clock then shows the system time minus the correction.
    const Case cases[] = {
        {11 * 3600 + 59 * 60 + 30, "12:00:00", -30.0f, "12:00:00", "+00:00:30"},
        {12 * 3600 + 0.4, "11:59:00", 60.4f, "11:59:00", "-00:01:00"},
        // Just after midnight, to a reference clock still in yesterday: almost minus one day.
        {10.0, "23:59:59", 10.0f - 86399.0f, "23:59:59", "+23:59:49"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        systemtid(c.system);
        Competition k;
        Settings s;
        const float t = *LesKlokkeslett(QString::fromLatin1(c.tekst));
        const float ny = JusteringFor(t);
        EXPECT_EQ(EndringsTekst(s.Klokkejustering, ny), QString::fromLatin1(c.endring));
        // StillKlokka puts the new correction into the settings, into header cell
        // Hode::Klokkejustering as Tallform text, and into the settings file that is read back
        // below.
        ASSERT_TRUE(StillKlokka(k, s, ny, initfil()));
        EXPECT_NEAR(s.Klokkejustering, c.justering, 0.01);
        EXPECT_EQ(TidTilTekst(Klokketid(s.Klokkejustering), false, true, false), QString::fromLatin1(c.vises));
        EXPECT_EQ(k.Deltaker[0][Hode::Klokkejustering], Tallform(s.Klokkejustering));
        Settings fraFil;
        LesInitfil(initfil(), fraFil);
        EXPECT_NEAR(fraFil.Klokkejustering, c.justering, 0.01);
    }
    // Past midnight of the adjusted clock the displays wrap to 00:00:00 and on.
    systemtid(12.0);
    // 12 - (10 - 86399) = 86401 seconds, which wraps to 1 second past midnight.
    Settings s;
    s.Klokkejustering = 10.0f - 86399.0f;
    EXPECT_EQ(TidTilTekst(Klokketid(s.Klokkejustering), false, true, false), QStringLiteral("00:00:01"));
}

TEST(ClockAdjust, RegisteredTimesAreAnyStartOrPointTime)
{
    Competition k;
    k.AntallDeltakere = 3;
    k.Deltaker[2][Kol::Planlagt] = QStringLiteral(" 36000");
    EXPECT_FALSE(HarRegistrerteTider(k)); // a planned start is no registration
    // The range is inclusive, so the start time column and each of the MaksPoster columns after it
    // count, while " 0" counts as no time.
    for (int c = Kol::Starttid; c <= Kol::Starttid + MaksPoster; ++c) {
        SCOPED_TRACE(c);
        k.Deltaker[3][c] = QStringLiteral(" 36001.5");
        EXPECT_TRUE(HarRegistrerteTider(k));
        k.Deltaker[3][c] = QStringLiteral(" 0");
        EXPECT_FALSE(HarRegistrerteTider(k));
    }
    // Rows past the participants do not count.
    k.Deltaker[4][Kol::Starttid] = QStringLiteral(" 36001.5");
    EXPECT_FALSE(HarRegistrerteTider(k));
}

TEST(ClockAdjust, ClockOnlyDigitsGrowWithTheWindow)
{
    // The size is the width divided by 100, rounded half to even.
    EXPECT_EQ(KunKlokkeFontstorrelse(6000), 60);
    EXPECT_EQ(KunKlokkeFontstorrelse(2050), 20); // 20.5 to the even 20
    EXPECT_EQ(KunKlokkeFontstorrelse(2150), 22); // 21.5 to the even 22
    EXPECT_EQ(KunKlokkeFontstorrelse(20490), 205);
}

}
