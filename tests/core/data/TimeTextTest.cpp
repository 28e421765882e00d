#include "TestUtil.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/TimeText.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTime>

#include <cmath>
#include <ctime>

namespace {

TEST(TidTilTekst, WorkedExamplesAndEdges)
{
    struct Case {
        float t;
        bool hundredths, leadingZero, negative;
        const char* expected;
    };
    const Case cases[] = {
        {3723.45f, true, false, false, "1:02:03,45"},
        {3723.45f, false, true, false, "01:02:03"},
        {45.5f, true, false, false, "0:45,50"},
        {600, false, false, false, "10:00"},
        {43200, false, true, false, "12:00:00"},
        {90000, false, true, false, "01:00:00"},
        {-5, false, false, true, "-0:05"},
        {-5, false, false, false, "Ikke Tid"},
        {0, true, true, false, "00:00:00,00"},
        {86400, false, false, false, "0:00"},
        {86400, false, true, false, "00:00:00"},
        {172799, false, true, false, "23:59:59"},
        // Rounded before the fields are taken: never 60 seconds or 100 hundredths.
        {59.999f, true, true, false, "00:01:00,00"},
        {12.995f, true, false, false, "0:12,99"},
        {3599.996f, true, true, false, "01:00:00,00"},
        {-0.004f, true, true, false, "00:00:00,00"},
        {-3723.45f, true, true, true, "-01:02:03,45"},
        {36000, false, false, false, "10:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TidTilTekst(c.t, c.hundredths, c.leadingZero, c.negative), QString::fromUtf8(c.expected))
            << c.t << " " << c.hundredths << c.leadingZero << c.negative;
    // Nonsense in a time cell shows as no time.
    EXPECT_EQ(TidTilTekst(float(LesTall(QStringLiteral("1E+39"))), true, true, true), QStringLiteral("Ikke Tid"));
    EXPECT_EQ(TidTilTekst(1e30f, true, true, true), QStringLiteral("Ikke Tid"));
    EXPECT_EQ(TidsDel(0, false, QStringLiteral(":")), QString());
    EXPECT_EQ(TidsDel(0, true, QStringLiteral(":")), QStringLiteral("00:"));
    EXPECT_EQ(TidsDel(12, false, QString()), QStringLiteral("12"));
}

TEST(TekstTilTid, ReadsByFixedPositions)
{
    struct Case {
        const char* text;
        bool hundredths;
        float expected;
    };
    const Case cases[] = {
        {"01:02:03,45", true, 3723.45f},
        {"01:02:03,45", false, 3723.0f},
        {"12.00.00", true, 43200.0f},
        {"10:00:00", false, 36000.0f},
        {"00:00:00,00", true, 0.0f},
        {"23:59:59,99", true, 86399.99f},
        // A one-digit hour is misread by the fixed positions; windows check the form first.
        {"9:05:30", false, float(9 * 3600 + 5 * 60 + 0)},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TekstTilTid(QString::fromUtf8(c.text), c.hundredths), c.expected) << c.text;
    EXPECT_TRUE(ErKlokkeformat(QStringLiteral("10:00:00")));
    EXPECT_TRUE(ErKlokkeformat(QStringLiteral("10.00.00")));
    EXPECT_FALSE(ErKlokkeformat(QStringLiteral("9:05:30")));
    EXPECT_FALSE(ErKlokkeformat(QStringLiteral("1a:00:00")));
}

TEST(TidTilTekst, RoundTripsThroughTekstTilTid)
{
    for (float t : {0.0f, 0.01f, 59.99f, 3723.45f, 43200.52f, 86399.99f}) {
        const QString text = TidTilTekst(t, true, true, false);
        EXPECT_FLOAT_EQ(TekstTilTid(text, true), t) << text.toStdString();
    }
}

TEST(Klokketid, SubtractsTheCorrectionFromTheInjectedClock)
{
    settKlokkekilde([] { return 36000.25; });
    EXPECT_FLOAT_EQ(Klokketid(0), 36000.25f);
    EXPECT_FLOAT_EQ(Klokketid(-12.34f), 36012.59f);
    EXPECT_FLOAT_EQ(Klokketid(0.25f), 36000.0f);
    settKlokkekilde({});
    const double now = systemtidSidenMidnatt();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86400.0);
}

// Four runners at the finish (column 16): start, finish.
class BestTimeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        k = std::make_unique<Competition>();
        k->AntallDeltakere = 5;
        set(1, "36000", "36125.3", "H");  // 125.30
        set(2, "36030", "36154.7", "D");  // 124.70: best overall
        set(3, "36060", "", "H");          // no time
        set(4, "36090", "36200", "D");     // 110 behind... 110.00 is best? no: 36200-36090 = 110
        set(5, "", "0.005", "H");          // magnitude below 0.01: ignored by Leder
    }
    void set(int r, const char* start, const char* finish, const char* klasse)
    {
        k->Deltaker[r][Kol::Starttid] = QString::fromUtf8(start);
        k->Deltaker[r][16] = QString::fromUtf8(finish);
        k->Deltaker[r][Kol::Klasse] = QString::fromUtf8(klasse);
    }
    std::unique_ptr<Competition> k;
};

TEST_F(BestTimeFixture, BestTimeAndLeader)
{
    EXPECT_NEAR(BesteTid(*k, 16), 0.005f, 1e-4);   // row 5: start 0, a non-zero time
    EXPECT_EQ(Leder(*k, 16), 4);                    // row 5 is ignored by the leader search
    EXPECT_NEAR(BesteTidKlasse(*k, 16, 1, true), 0.005f, 1e-4);
    EXPECT_FLOAT_EQ(BesteTidKlasse(*k, 16, 2, true), 110.0f);
    k->Deltaker[5][16].clear();
    EXPECT_NEAR(BesteTidKlasse(*k, 16, 1, true), 125.3f, 0.01);
    EXPECT_FLOAT_EQ(BesteTid(*k, 16), 110.0f);
    // No times at a column: the sentinel, and no leader.
    EXPECT_FLOAT_EQ(BesteTid(*k, 17), 90000.0f);
    EXPECT_EQ(Leder(*k, 17), 0);
}

TEST_F(BestTimeFixture, LeaderTieGoesToTheFirstRow)
{
    k->Deltaker[1][16] = QStringLiteral("36110");  // 110, same as row 4
    EXPECT_EQ(Leder(*k, 16), 1);
}

TEST(VisningsTid, ThreeDisplayModes)
{
    EXPECT_FLOAT_EQ(VisningsTid(36125.5f, 36000, 100, 1), 125.5f);
    EXPECT_FLOAT_EQ(VisningsTid(36125.5f, 36000, 100, 2), 36125.5f);
    EXPECT_FLOAT_EQ(VisningsTid(0, 36000, 100, 2), -0.1f);
    EXPECT_FLOAT_EQ(VisningsTid(36125.5f, 36000, 100, 3), 25.5f);
    EXPECT_FLOAT_EQ(VisningsTid(36125.5f, 36000, 100, 7), 0);
    EXPECT_EQ(TidTilTekst(VisningsTid(0, 36000, 100, 2), true, false, false), QStringLiteral("Ikke Tid"));
    // No best time at the column: mode 3 gives a large negative value, shown as no time.
    EXPECT_EQ(TidTilTekst(VisningsTidTekst(QStringLiteral("36100"), QStringLiteral("36000"), IngenBesteTid, 3),
                          true, false, false),
              QStringLiteral("Ikke Tid"));
}

}

// The time of day read with the offset kept per minute is what QDateTime gives at every second
// around the switches to and from summer time (Oslo: 2026-03-29 01:00 UTC and 2026-10-25
// 01:00 UTC), around midnight, and before 1970; read in order as the clock reads it.
TEST(Klokketid, LocalTimeOfDayWithTheOffsetKeptPerMinute)
{
    const QByteArray gammel = qgetenv("TZ");
    qputenv("TZ", "Europe/Oslo");
    tzset();
    const qint64 sommer = QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 vinter = QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 midnatt = QDateTime(QDate(2026, 12, 13), QTime(23, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 for1970 = QDateTime(QDate(1969, 12, 31), QTime(22, 58), Qt::UTC).toMSecsSinceEpoch();
    for (const qint64 midt : {sommer, vinter, midnatt, for1970}) {
        Lokaltidsminne minne;
        for (qint64 t = midt - 150000; t <= midt + 150000; t += 997) {
            const QDateTime ventet = QDateTime::fromMSecsSinceEpoch(t, Qt::LocalTime);
            ASSERT_EQ(LokaleMsSidenMidnatt(t, minne), ventet.time().msecsSinceStartOfDay())
                << ventet.toString(Qt::ISODateWithMs).toStdString();
        }
    }
    if (gammel.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", gammel);
    tzset();
    // The system clock itself agrees with QTime within the moment between the two readings.
    settKlokkekilde({});
    const double a = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    const double b = systemtidSidenMidnatt();
    EXPECT_NEAR(std::fmod(b - a + 86400 + 43200, 86400) - 43200, 0.0, 0.5); // midnight between them
}
