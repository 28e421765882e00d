/*
 * Tests for the start-time setup. KlanskjeKlokkeOgsa is tested as a clock-text parser,
 * SettStarttider writes planned starts plus start mode and countdown into the header row,
 * StartintervallLinjer builds listing lines from a scroll position, GenererStartnr numbers a range
 * of rows, and Sjekk reports equal start numbers. SettNorsk selects Norwegian texts before the
 * tests that compare messages.
 */
#include "SetupFixture.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "setup/Starttider.h"

#include <gtest/gtest.h>

TEST(SetupStarttider, KanskjeKlokkeOgsa)
{
    // A valid clock is hh:mm:ss with two-digit fields after trimming. A rejected text gives 0 and
    // clears lukkbar.
    struct Case {
        QString tekst;
        float sek;
        bool lukkbar;
    };
    const Case cases[] = {
        {"10:00:00", 36000, true},
        {"  10:00:30 ", 36030, true},
        {"1:00:00", 0, false},
        {"", 0, false},
        {"10:00:000", 0, false},
        {"1a:0b:0c", 3600, true}, // read field by field, no message
    };
    for (const Case& c : cases) {
        // The flag starts at the opposite of the expected value, so the test proves the call
        // writes it.
        bool lukkbar = !c.lukkbar;
        EXPECT_FLOAT_EQ(KanskjeKlokkeOgsa(c.tekst, &lukkbar), c.sek) << c.tekst.toStdString();
        EXPECT_EQ(lukkbar, c.lukkbar) << c.tekst.toStdString();
    }
}

TEST(SetupStarttider, SetComputesPlannedStartsAndMode)
{
    SettNorsk();
    struct Case {
        QString start, intervall, nedtell;
        QStringList planlagt;
        QString modus;
    };
    // Each planned start is the start time plus (row-1) times the interval, for example 36000 +
    // 2*30 = 36060 for row 3. An interval of 0 or one that is not a number means one common start
    // time. "10:00" is not a full clock and reads as 0.
    const Case cases[] = {
        {"10:00:00", "30", "10", {" 36000", " 36030", " 36060"}, Melding::IntervallStart()},
        {"10:00:00", "0", "5", {" 36000", " 36000", " 36000"}, Melding::SammeStarttid()},
        {"10:00:00", "abc", "", {" 36000", " 36000", " 36000"}, Melding::SammeStarttid()},
        {"10:00:00", "7.5", "", {" 36000", " 36007.5", " 36015"}, Melding::IntervallStart()},
        {"10:00", "60", "", {" 0", " 60", " 120"}, Melding::IntervallStart()},
    };
    for (const Case& c : cases) {
        auto k = lagKonkurranse({{"A", "", "", ""}, {"B", "", "", ""}, {"C", "", "", ""}});
        k->Starttidspunkt = c.start;
        k->Intervall = c.intervall;
        k->Nedtell = c.nedtell;
        SettStarttider(*k);
        QStringList planlagt;
        for (int r = 1; r <= 3; ++r)
            planlagt << k->Deltaker[r][Kol::Planlagt];
        EXPECT_EQ(planlagt, c.planlagt) << c.intervall.toStdString();
        EXPECT_EQ(k->Deltaker[0][Hode::Startmodus], c.modus);
        EXPECT_EQ(k->Deltaker[0][Hode::Nedtelling], c.nedtell);
    }
}

TEST(SetupStarttider, ListLinesFromTheScrollPosition)
{
    Competition k;
    StandardKonkurranse(k);
    k.AntallDeltakere = 20;
    for (int r = 1; r <= 20; ++r) {
        k.Deltaker[r][Kol::Startnr] = QString::number(100 + r);
        k.Deltaker[r][Kol::Fornavn] = QStringLiteral("F%1").arg(r);
        k.Deltaker[r][Kol::Etternavn] = QStringLiteral("E%1").arg(r);
        // Rows start 30 seconds apart, so row 6 plans 36000 + 150 = 36150, shown as 10:02:30.
        k.Deltaker[r][Kol::Planlagt] = Tallform(36000 + 30 * (r - 1));
    }
    const auto linjer = StartintervallLinjer(k, 6);
    // From scroll position 6 the lines run through row 20, which gives 15 lines. From row 1 the
    // list is also expected to stop at 15.
    ASSERT_EQ(linjer.size(), 15);
    EXPECT_EQ(linjer.first().navn, "106 - F6 E6");
    EXPECT_EQ(linjer.first().tid, "10:02:30");
    EXPECT_EQ(linjer.last().navn, "120 - F20 E20");
    EXPECT_EQ(StartintervallLinjer(k, 1).size(), 15);
    k.Deltaker[1][Kol::Planlagt].clear();
    // An empty planned start is shown as time 0.
    EXPECT_EQ(StartintervallLinjer(k, 1).first().tid, TidTilTekst(0, false, false, false));
}

TEST(SetupStarttider, GenerateNumbersTheRangeOnly)
{
    auto k = lagKonkurranse({{"1", "", "1", ""}, {"2", "", "", ""}, {"3", "", "", ""}, {"4", "", "", ""},
                             {"5", "", "", ""}, {"6", "", "42", ""}});
    // Rows 1 to 5 get 101 in steps of 2, and row 6, outside the range, keeps its 42.
    ASSERT_TRUE(GenererStartnr(*k, "1", "5", "101", "2"));
    QStringList numre;
    for (int r = 1; r <= 6; ++r)
        numre << k->Deltaker[r][Kol::Startnr];
    EXPECT_EQ(numre, (QStringList{"101", "103", "105", "107", "109", "42"}));
    // "0" is Sjekk's answer when no two start numbers are equal.
    EXPECT_EQ(Sjekk(*k), "0");
    // Negative numbers count as their absolute values.
    ASSERT_TRUE(GenererStartnr(*k, "-2", "3", "-7", "-1.5"));
    // The absolute values turn this into rows 2 to 3 from 7 in steps of 1.5, giving 7 and 8.5.
    EXPECT_EQ(k->Deltaker[2][Kol::Startnr], "7");
    EXPECT_EQ(k->Deltaker[3][Kol::Startnr], "8.5");
}

TEST(SetupStarttider, GenerateRefusesRowsBeyondTheTable)
{
    auto k = lagKonkurranse({{"A", "", "5", ""}, {"B", "", "6", ""}});
    const auto vorher = k->Deltaker;
    // Row 3 is past AntallDeltakere 2, so both calls are refused and nothing is written.
    EXPECT_FALSE(GenererStartnr(*k, "1", "3", "1", "1"));
    EXPECT_FALSE(GenererStartnr(*k, "3", "1", "1", "1"));
    EXPECT_EQ(k->Deltaker, vorher);
    // Row 0 is the header row and is never numbered; from > to numbers nothing.
    EXPECT_TRUE(GenererStartnr(*k, "0", "1", "9", "1"));
    EXPECT_EQ(k->Deltaker[0][Kol::Startnr], vorher[0][Kol::Startnr]);
    EXPECT_EQ(k->Deltaker[1][Kol::Startnr], "9");
    EXPECT_TRUE(GenererStartnr(*k, "2", "1", "50", "1"));
    EXPECT_EQ(k->Deltaker[1][Kol::Startnr], "9");
    EXPECT_EQ(k->Deltaker[2][Kol::Startnr], "6");
}

TEST(SetupStarttider, SjekkReport)
{
    const QString hode = QStringLiteral("Det er registrert like startnr for Løpernr.:\r\n");
    struct Case {
        QStringList numre;
        QString rapport;
    };
    const Case cases[] = {
        {{"1", "2", "3"}, "0"},
        {{"", "5", ""}, hode + " 1, 3\r\n"},                    // two empty numbers are equal
        {{"1", "7", "3", "x", "7.0", "2", "7"}, hode + " 2, 5, 7\r\n 5, 7\r\n"},
        {{"4", "4abc", " 4 "}, hode + " 1, 2, 3\r\n 2, 3\r\n"},
    };
    SettNorsk();
    for (const Case& c : cases) {
        Competition k;
        k.AntallDeltakere = int(c.numre.size());
        for (int i = 0; i < c.numre.size(); ++i)
            k.Deltaker[i + 1][Kol::Startnr] = c.numre[i];
        EXPECT_EQ(Sjekk(k), c.rapport) << c.numre.join('|').toStdString();
    }
}
