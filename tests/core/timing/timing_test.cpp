#include <gtest/gtest.h>

#include "data/Competition.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "journal/Journal.h"
#include "timing/Timing.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <tuple>

namespace {
// A competition of n participants with start numbers 1..n, names "F<i> E<i>", planned
// starts every 30 s from 10:00:00, start, one intermediate point and the finish, and a
// program clock the test moves by hand.
class TimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StandardKonkurranse(k);
        settKlokkekilde([this] { return klokke; });
    }
    void TearDown() override { settKlokkekilde({}); }

    void lag(int n, int poster = 2)
    {
        k.AntallDeltakere = n;
        k.AntallPoster = poster;
        for (int i = 1; i <= n; ++i) {
            k.celle(i, Kol::Startnr) = QString::number(i);
            k.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
            k.celle(i, Kol::Etternavn) = QStringLiteral("E%1").arg(i);
            k.celle(i, Kol::Planlagt) = Tallform(36000 + 30 * (i - 1));
        }
    }
    void settTid(int rad, int sted, double t, int framdrift)
    {
        k.celle(rad, StedKolonne(sted)) = Tallform(t);
        k.celle(rad, Kol::Framdrift) = QString::number(framdrift);
    }

    Competition k;
    double klokke = 36000;
};

TEST_F(TimingTest, DueListHoldsAtMostSixteenLines)
{
    lag(10);
    auto f = ForfalteVedSted(k, 1, 1);
    EXPECT_EQ(f.linjer.size(), 10);
    EXPECT_EQ(f.linjer.front(), QStringLiteral("1 - F1 E1"));
    lag(40);
    f = ForfalteVedSted(k, 1, 1);
    ASSERT_EQ(f.LinjeRad.size(), 16u);
    EXPECT_EQ(f.LinjeRad.front(), 1);
    EXPECT_EQ(f.LinjeRad.back(), 16);
    // The vertical scroll bar chooses the first row examined.
    f = ForfalteVedSted(k, 1, 30);
    ASSERT_EQ(f.LinjeRad.size(), 11u);
    EXPECT_EQ(f.LinjeRad.front(), 30);
}

TEST_F(TimingTest, SpaceOnLineZeroStartsTheDueRowsInOrderEachWithItsOwnReading)
{
    lag(5);
    k.Endret = false;
    const double lesninger[] = {36001.25, 36002.5, 36004.75};
    for (double t : lesninger) {
        const auto f = ForfalteVedSted(k, 1, 1);
        RegistrerTid(k, f.LinjeRad[0], 1, Klokketid(0));
        klokke = t; // the next press comes later
    }
    EXPECT_TRUE(k.Endret);
    EXPECT_EQ(k.celle(1, Kol::Starttid), QStringLiteral(" 36000"));
    EXPECT_EQ(k.celle(2, Kol::Starttid), QStringLiteral(" 36001.25"));
    EXPECT_EQ(k.celle(3, Kol::Starttid), QStringLiteral(" 36002.5"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(k.celle(r, Kol::Framdrift), QStringLiteral("1"));
    EXPECT_EQ(k.framdrift(4), 0);
    EXPECT_EQ(ForfalteVedSted(k, 1, 1).LinjeRad, (std::vector<int>{4, 5}));
}

TEST_F(TimingTest, LaterPlacesListStartedParticipantsUntilTheyPass)
{
    lag(4);
    settTid(1, 1, 36000, 1);
    settTid(2, 1, 36030, 1);
    settTid(3, 1, 36060, 1);
    EXPECT_EQ(ForfalteVedSted(k, 2, 1).LinjeRad, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ForfalteVedSted(k, 3, 1).LinjeRad == (std::vector<int>{1, 2, 3}));

    RegistrerTid(k, 2, 2, 36500);
    EXPECT_EQ(k.celle(2, StedKolonne(2)), QStringLiteral(" 36500"));
    EXPECT_EQ(k.framdrift(2), 2);
    EXPECT_EQ(ForfalteVedSted(k, 2, 1).LinjeRad, (std::vector<int>{1, 3}));
    EXPECT_EQ(ForfalteVedSted(k, 3, 1).LinjeRad, (std::vector<int>{1, 2, 3}));

    // Registered at the finish directly: gone from the intermediate place too.
    RegistrerTid(k, 3, 3, 37000);
    EXPECT_EQ(ForfalteVedSted(k, 2, 1).LinjeRad, (std::vector<int>{1}));
    EXPECT_EQ(ForfalteVedSted(k, 3, 1).LinjeRad, (std::vector<int>{1, 2}));
    // Only the participant not started is due at the start.
    EXPECT_EQ(ForfalteVedSted(k, 1, 1).LinjeRad, (std::vector<int>{4}));
}

TEST_F(TimingTest, RegistrationOutsideTheTableChangesNothing)
{
    lag(3);
    k.Endret = false;
    const double before = Sjekksum(k);
    RegistrerTid(k, 0, 1, 36000);
    RegistrerTid(k, 4, 1, 36000);
    RegistrerTid(k, 1, 12, 36000);
    EXPECT_EQ(Sjekksum(k), before);
    EXPECT_FALSE(k.Endret);
}

TEST_F(TimingTest, IntervalStartOnTheFirstTickAfterThePlannedTime)
{
    lag(3);
    k.celle(0, Hode::Startmodus) = Melding::IntervallStart();
    k.celle(0, Hode::NesteStart) = QStringLiteral(" 1");
    klokke = 35999.95;
    EXPECT_FALSE(AutomatiskStart(k, true, 0).oppdater);
    klokke = 36000; // exactly at the planned time: not yet
    EXPECT_FALSE(AutomatiskStart(k, true, 0).oppdater);
    EXPECT_EQ(k.framdrift(1), 0);
    klokke = 36000.05;
    k.Endret = false;
    const AutoStart a = AutomatiskStart(k, true, 0);
    EXPECT_TRUE(a.oppdater);
    EXPECT_FALSE(a.massestart);
    EXPECT_TRUE(k.Endret);
    EXPECT_EQ(k.framdrift(1), 1);
    EXPECT_FLOAT_EQ(float(k.tall(1, Kol::Starttid)), 36000.05f);
    EXPECT_EQ(k.celle(0, Hode::NesteStart), QStringLiteral(" 2"));
    EXPECT_EQ(k.framdrift(2), 0);
}

TEST_F(TimingTest, AutomaticStartOffOnlySkipsPastStartedRows)
{
    lag(3);
    k.celle(0, Hode::Startmodus) = Melding::IntervallStart();
    k.celle(0, Hode::NesteStart) = QStringLiteral(" 1");
    settTid(1, 1, 35990, 1);
    klokke = 40000;
    EXPECT_FALSE(AutomatiskStart(k, false, 0).oppdater);
    EXPECT_EQ(k.celle(0, Hode::NesteStart), QStringLiteral(" 2")); // one row per tick
    EXPECT_FALSE(AutomatiskStart(k, false, 0).oppdater);
    EXPECT_EQ(k.celle(0, Hode::NesteStart), QStringLiteral(" 2"));
    EXPECT_EQ(k.framdrift(2), 0);
}

TEST_F(TimingTest, UnsetNextToStartNeverTouchesTheHeaderRow)
{
    lag(2);
    k.celle(0, Hode::Startmodus) = Melding::IntervallStart();
    const Competition::Rad hode = k.Deltaker[0];
    klokke = 36000.5;
    EXPECT_TRUE(AutomatiskStart(k, true, 0).oppdater);
    EXPECT_EQ(k.framdrift(1), 1);
    for (int c = 0; c < AntallKolonner; ++c) {
        if (c != Hode::NesteStart) {
            EXPECT_EQ(k.Deltaker[0][c], hode[c]) << c;
        }
    }
    EXPECT_EQ(k.celle(0, Hode::NesteStart), QStringLiteral(" 2"));
}

TEST_F(TimingTest, MassStartStartsEveryoneWithFreshReadings)
{
    lag(4);
    for (int i = 1; i <= 4; ++i)
        k.celle(i, Kol::Planlagt) = Tallform(36000);
    k.celle(0, Hode::Startmodus) = Melding::SammeStarttid();
    k.celle(0, Hode::NesteStart) = QStringLiteral(" 1");
    settTid(3, 1, 35000, 2); // already started and past point 1: started again
    double lest = 36000.1;
    settKlokkekilde([&] { return lest += 0.01; });
    const AutoStart a = AutomatiskStart(k, true, 0);
    EXPECT_TRUE(a.massestart);
    EXPECT_TRUE(a.oppdater);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(k.framdrift(i), 1) << i;
    EXPECT_LT(k.tall(1, Kol::Starttid), k.tall(4, Kol::Starttid));
    EXPECT_GT(k.tall(3, Kol::Starttid), 36000);
}

TEST_F(TimingTest, LanguageDecidesWhatCountsAsAMassStart)
{
    lag(3);
    k.celle(0, Hode::Startmodus) = QStringLiteral("Samme starttid");
    k.celle(0, Hode::NesteStart) = QStringLiteral(" 1");
    EXPECT_TRUE(ErMassestart(k));
    SettEngelsk();
    EXPECT_FALSE(ErMassestart(k));
    klokke = 36000.5;
    const AutoStart a = AutomatiskStart(k, true, 0);
    SettNorsk();
    EXPECT_FALSE(a.massestart);
    EXPECT_EQ(k.framdrift(1), 1);
    EXPECT_EQ(k.framdrift(2), 0);
}

TEST_F(TimingTest, CountdownFigure)
{
    // seconds left -> figure, green, bold
    const std::tuple<float, const char*, bool, bool> cases[] = {
        {10.0f, "11", false, false}, {9.5f, "10", false, false}, {9.3f, "10", false, false},
        {4.3f, "5", false, false},   {1.7f, "2", false, true},   {0.3f, "1", false, false},
        {0.0f, "0", true, false},    {-0.3f, "0", true, true},   {-1.5f, "-1", true, false},
        {-9.9f, "-9", true, false},
    };
    for (const auto& [left, text, green, bold] : cases) {
        const Nedtelling n = NedtellingsFigur(left);
        EXPECT_EQ(n.tekst, QLatin1String(text)) << left;
        EXPECT_EQ(n.gronn, green) << left;
        EXPECT_EQ(n.fet, bold) << left;
    }
}

TEST_F(TimingTest, CountdownShownWithinItsLengthForTheFirstLine)
{
    lag(2);
    k.celle(0, Hode::Nedtelling) = QStringLiteral("10");
    klokke = 36000 - 10.5;
    EXPECT_EQ(BeregnNedtelling(k, 1, Klokketid(0)).tilstand, Nedtelling::Skjult);
    klokke = 36000 - 9.5;
    Nedtelling n = BeregnNedtelling(k, 1, Klokketid(0));
    EXPECT_EQ(n.tilstand, Nedtelling::Vist);
    EXPECT_EQ(n.tekst, QStringLiteral("10"));
    EXPECT_FALSE(n.gronn);
    klokke = 36000;
    n = BeregnNedtelling(k, 1, Klokketid(0));
    EXPECT_EQ(n.tekst, QStringLiteral("0"));
    EXPECT_TRUE(n.gronn);
    klokke = 36005.2;
    EXPECT_EQ(BeregnNedtelling(k, 1, Klokketid(0)).tekst, QStringLiteral("-5"));
    klokke = 36010.5;
    EXPECT_EQ(BeregnNedtelling(k, 1, Klokketid(0)).tilstand, Nedtelling::Skjult);
    // A started participant on line 0, or no line at all, leaves the figure as it is.
    settTid(1, 1, 36000, 1);
    klokke = 36000;
    EXPECT_EQ(BeregnNedtelling(k, 1, Klokketid(0)).tilstand, Nedtelling::Uendret);
    EXPECT_EQ(BeregnNedtelling(k, 0, Klokketid(0)).tilstand, Nedtelling::Uendret);
}

TEST_F(TimingTest, RunningTimes)
{
    lag(2);
    settTid(1, 1, 36000, 1);
    const QStringList t = LopendeTider(k, {1, 2}, 36125.5f);
    EXPECT_EQ(t, (QStringList{QStringLiteral("00:02:05"), QStringLiteral("00:01:35,50")}));
    EXPECT_EQ(LopendeTider(k, {2}, 36020.25f), QStringList{QStringLiteral("-00:00:09,75")});
}

// ---- ranking ----

class RangeringTest : public TimingTest {
protected:
    void SetUp() override
    {
        TimingTest::SetUp();
        lag(5, 2);
        // Start times 10:00:00, 10:00:30, ...; place 2 = point 1.
        for (int i = 1; i <= 5; ++i)
            settTid(i, 1, 36000 + 30 * (i - 1), 1);
        settTid(1, 2, 36000 + 300, 2);   // 5:00
        settTid(2, 2, 36030 + 280.5, 2); // 4:40.5
        settTid(3, 2, 36060 + 310, 2);   // 5:10
        k.celle(4, Kol::Framdrift) = QStringLiteral("3"); // at the finish without a place-2 time
        k.celle(4, StedKolonne(3)) = Tallform(36090 + 600);
    }
    std::vector<int> rader(const RangeringTabell& r)
    {
        std::vector<int> v;
        for (int i = 1; i <= AntallRangert(r); ++i)
            v.push_back(r[i].rad);
        return v;
    }
};

TEST_F(RangeringTest, ElapsedTimeModeOrdersByTimeFromOwnStart)
{
    RangeringTabell r = Rangering(k, 2, 1);
    EXPECT_EQ(rader(r), (std::vector<int>{2, 1, 3, 4}));
    Tidslinjer l = VisRangering(k, r, 1);
    EXPECT_EQ(l.navn.front(), QStringLiteral("2 - F2 E2"));
    EXPECT_EQ(l.tider, (QStringList{QStringLiteral("00:04:40,50"), QStringLiteral("00:05:00,00"),
                                    QStringLiteral("00:05:10,00"), QStringLiteral("-10:01:30,00")}));
    // The shown entry got its negative key back.
    EXPECT_FLOAT_EQ(r[4].nokkel, -36090.0f);
}

TEST_F(RangeringTest, TimeOfDayModeOrdersByPassingTime)
{
    RangeringTabell r = Rangering(k, 2, 2);
    EXPECT_EQ(rader(r), (std::vector<int>{1, 2, 3, 4}));
    const Tidslinjer l = VisRangering(k, r, 1);
    EXPECT_EQ(l.tider.front(), QStringLiteral("10:05:00,00"));
    // No time at the place reads as -0.1 s; the single-precision shift and back blurs the
    // last digit, but the entry stays last and negative.
    EXPECT_TRUE(l.tider.back().startsWith(QStringLiteral("-00:00:00,1"))) << l.tider.back().toStdString();
}

TEST_F(RangeringTest, LeaderModeShowsTheDistanceToTheBest)
{
    RangeringTabell r = Rangering(k, 2, 3);
    EXPECT_EQ(rader(r), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_FLOAT_EQ(r[1].nokkel, 0.001f); // the leader
    const Tidslinjer l = VisRangering(k, r, 1);
    EXPECT_EQ(l.tider.mid(0, 3), (QStringList{QStringLiteral("00:00:00,00"), QStringLiteral("00:00:19,50"),
                                              QStringLiteral("00:00:29,50")}));
    EXPECT_TRUE(l.tider.back().startsWith(QLatin1Char('-')));
}

TEST_F(RangeringTest, StartPlaceGivesEveryStartedParticipantTheSameKey)
{
    k.celle(5, Kol::Framdrift) = QStringLiteral("0");
    RangeringTabell r = Rangering(k, 1, 1);
    // Equal keys: the exchange sort leaves row order here.
    EXPECT_EQ(rader(r), (std::vector<int>{1, 2, 3, 4}));
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(r[i].nokkel, 0.001f);
    EXPECT_EQ(VisRangering(k, r, 1).tider.front(), QStringLiteral("00:00:00,00"));
}

TEST(SortLoperTest, ExchangeOrderOfEqualKeys)
{
    // Equal keys are not exchanged with each other, but an exchange with a smaller key can
    // carry one past its equal: 5a 5b 1 -> 1 5b 5a.
    RangeringTabell r{{0, 0}, {5, 1}, {5, 2}, {1, 3}};
    SortLoper(r, 3);
    EXPECT_EQ(r[1].rad, 3);
    EXPECT_EQ(r[2].rad, 2);
    EXPECT_EQ(r[3].rad, 1);
    RangeringTabell ett{{0, 0}, {7, 9}};
    SortLoper(ett, 1);
    EXPECT_EQ(ett[1].rad, 9);
}

// The ranking as it was first written: the best time in every mode, and the exchange sort
// itself. The reference for the order the faster ranking must leave, ties included.
void SortLoperReferanse(RangeringTabell& r, int n)
{
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (r[i].nokkel > r[j].nokkel)
                std::swap(r[i], r[j]);
}

RangeringTabell RangeringReferanse(const Competition& k, int sted, int tidsvisning)
{
    RangeringTabell r(1);
    const int kol = StedKolonne(sted);
    const float best = BesteTid(k, kol);
    for (int rad = 1; rad <= k.AntallDeltakere; ++rad) {
        const int p = k.framdrift(rad);
        if (p == 0 || p < sted)
            continue;
        float v = VisningsTid(float(k.tall(rad, kol)), float(k.tall(rad, Kol::Starttid)), best, tidsvisning);
        if (std::fabs(v) < 0.02f)
            v = 0.001f;
        if (v < 0)
            v += 900000.0f;
        r.push_back({v, rad});
    }
    SortLoperReferanse(r, AntallRangert(r));
    return r;
}

bool sammeRangering(const RangeringTabell& a, const RangeringTabell& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 1; i < a.size(); ++i)
        if (a[i].rad != b[i].rad || std::memcmp(&a[i].nokkel, &b[i].nokkel, sizeof(float)) != 0)
            return false;
    return true;
}

TEST(SortLoperTest, SameOrderAsTheExchangesOnRandomKeys)
{
    // Few distinct values, so that most keys have equals; lengths from 0 to a full field.
    QRandomGenerator rng(22);
    for (int runde = 0; runde < 3000; ++runde) {
        const int n = runde < 2900 ? int(rng.bounded(40)) : int(rng.bounded(900, 1001));
        const int verdier = 1 + int(rng.bounded(n + 1));
        RangeringTabell r(1);
        for (int i = 1; i <= n; ++i)
            r.push_back({float(rng.bounded(verdier)) * 0.25f - 2.0f, i});
        RangeringTabell ventet = r;
        SortLoperReferanse(ventet, n);
        SortLoper(r, n);
        ASSERT_TRUE(sammeRangering(r, ventet)) << "round " << runde << ", " << n << " keys";
    }
    // A key that compares with nothing, and infinities, still leave what the exchanges leave.
    RangeringTabell r{{0, 0}, {3, 1}, {std::nanf(""), 2}, {1, 3}, {-INFINITY, 4}, {1, 5}, {INFINITY, 6}, {0, 7}};
    RangeringTabell ventet = r;
    SortLoperReferanse(ventet, 7);
    SortLoper(r, 7);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(r[i].rad, ventet[i].rad) << i;
}

TEST_F(TimingTest, RankingOfRandomRacesAsTheExchangeSortLeavesIt)
{
    // Races where many runners share a start time and a passing time (whole seconds on a
    // coarse clock), some have skipped the place, some not started, in every display mode.
    QRandomGenerator rng(2026);
    for (int runde = 0; runde < 60; ++runde) {
        const int n = runde < 50 ? int(rng.bounded(1, 120)) : 1000;
        lag(n, 3);
        for (int i = 1; i <= n; ++i) {
            for (int kol = Kol::Starttid; kol <= StedKolonne(4); ++kol)
                k.celle(i, kol).clear();
            const int framdrift = int(rng.bounded(5));
            k.celle(i, Kol::Framdrift) = QString::number(framdrift);
            const double start = 36000 + 30 * int(rng.bounded(4));
            if (framdrift >= 1)
                k.celle(i, Kol::Starttid) = Tallform(start);
            for (int sted = 2; sted <= framdrift; ++sted)
                if (rng.bounded(8) != 0)
                    k.celle(i, StedKolonne(sted)) = Tallform(start + 60 * (sted - 1) + int(rng.bounded(6)));
        }
        for (int sted = 1; sted <= 4; ++sted)
            for (int modus = 1; modus <= 3; ++modus)
                ASSERT_TRUE(sammeRangering(Rangering(k, sted, modus), RangeringReferanse(k, sted, modus)))
                    << "round " << runde << ", place " << sted << ", mode " << modus;
    }
}

TEST_F(TimingTest, TwentyEntriesScrolled)
{
    lag(20);
    for (int i = 1; i <= 20; ++i)
        settTid(i, 1, 36000 + i, 1);
    RangeringTabell r = Rangering(k, 1, 2);
    Tidslinjer l = VisRangering(k, r, 5);
    ASSERT_EQ(l.navn.size(), 16);
    EXPECT_EQ(l.navn.front(), QStringLiteral("5 - F5 E5"));
    EXPECT_EQ(l.navn.back(), QStringLiteral("20 - F20 E20"));
    l = VisRangering(k, r, 10);
    ASSERT_EQ(l.navn.size(), 11);
    EXPECT_EQ(l.navn.front(), QStringLiteral("10 - F10 E10"));
    l = VisRangering(k, r, 1);
    EXPECT_EQ(l.navn.size(), 16);
    EXPECT_EQ(l.navn.back(), QStringLiteral("16 - F16 E16"));
}

TEST_F(TimingTest, EarlyRunningTimesOfTheTimeList)
{
    lag(20);
    settTid(2, 1, 36000, 1);
    settTid(18, 1, 36100, 1);
    EXPECT_EQ(TidslisteLopendeTider(k, 1, 36200), (QStringList{QStringLiteral("00:03:20,00")}));
    EXPECT_EQ(TidslisteLopendeTider(k, 3, 36200),
              (QStringList{QStringLiteral("00:01:40,00")}));
}

// ---- corrections ----

namespace {
// The changes reported to the journal, in order.
struct Opptak : EndringsMottaker {
    std::vector<CelleEndring> endringer;
    void endring(const Competition&, const CelleEndring& e) override { endringer.push_back(e); }
};
}

TEST_F(RangeringTest, UndoShowsTheLastPlacePassedLowersTheProgressAndEmptiesTheTime)
{
    EXPECT_EQ(AngreTekst(k, 4), QStringLiteral("Angre registrering av tiden kl: \n10:11:30,00\n for F4 E4"));
    const QString tid = k.celle(4, StedKolonne(3));
    ASSERT_FALSE(tid.isEmpty());
    Opptak opptak;
    SettEndringsMottaker(&opptak);
    EXPECT_TRUE(AngreRegistrering(k, 4));
    SettEndringsMottaker(nullptr);
    EXPECT_EQ(k.celle(4, Kol::Framdrift), QStringLiteral("2"));
    // The time taken back counts nowhere any more; the journal keeps it.
    EXPECT_TRUE(k.celle(4, StedKolonne(3)).isEmpty());
    ASSERT_EQ(opptak.endringer.size(), 2u);
    EXPECT_EQ(opptak.endringer[0].kol, Kol::Framdrift);
    EXPECT_EQ(opptak.endringer[1].hva, QStringLiteral("undo"));
    EXPECT_EQ(opptak.endringer[1].kol, StedKolonne(3));
    EXPECT_EQ(opptak.endringer[1].sted, 3);
    EXPECT_EQ(opptak.endringer[1].gammel, tid);
    EXPECT_EQ(opptak.endringer[1].ny, QString());
    EXPECT_EQ(ForfalteVedSted(k, 3, 1).LinjeRad, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(TimingTest, UndoOnANotStartedParticipantDoesNothing)
{
    lag(2);
    settTid(1, 1, 36000, 1);
    EXPECT_TRUE(AngreRegistrering(k, 1));
    EXPECT_EQ(k.celle(1, Kol::Framdrift), QStringLiteral("0"));
    EXPECT_FALSE(AngreRegistrering(k, 1)); // the same stale entry again
    EXPECT_EQ(k.celle(1, Kol::Framdrift), QStringLiteral("0"));
    EXPECT_FALSE(AngreRegistrering(k, 2));
    EXPECT_TRUE(k.celle(2, Kol::Framdrift).isEmpty());
    EXPECT_EQ(ForfalteVedSted(k, 1, 1).LinjeRad, (std::vector<int>{1, 2}));
}

TEST(EditorDigits, PositionsCaptionsAndSteps)
{
    SettNorsk();
    const std::tuple<int, int, double, const char*> cases[] = {
        {1, 0, 36000, "Timer * 10"}, {2, 1, 3600, "Timer"},    {3, 3, 600, "Minutter * 10"},
        {4, 4, 60, "Minutter"},      {5, 6, 10, "Sekunder * 10"}, {6, 7, 1, "Sekunder"},
        {7, 9, 0.1, "Tiendeler"},    {8, 10, 0.01, "Hundredeler"},
    };
    for (const auto& [pos, off, steg, enhet] : cases) {
        EXPECT_EQ(SifferOffset(pos), off);
        EXPECT_DOUBLE_EQ(SifferSteg(pos), steg);
        EXPECT_EQ(SifferEnhet(pos), QString::fromUtf8(enhet));
        EXPECT_EQ(PosisjonForTegn(off), pos); // the digit itself selects its position
    }
    EXPECT_EQ(SifferOffset(0), -1);
    EXPECT_EQ(SifferOffset(9), -1);
    EXPECT_EQ(PosisjonForTegn(2), 2); // a separator's left half belongs to the digit on its left
    EXPECT_EQ(PosisjonForTegn(8), 6);
    // ... and its right half to the digit on its right, as the nearer one.
    EXPECT_EQ(PosisjonForTegn(2, true), 3);
    EXPECT_EQ(PosisjonForTegn(5, true), 5);
    EXPECT_EQ(PosisjonForTegn(8, true), 7);
    EXPECT_EQ(PosisjonForTegn(0, true), 1);
    EXPECT_EQ(PosisjonForTegn(10, true), 8);
    EXPECT_EQ(PosisjonForTegn(11), 0);
    EXPECT_EQ(PosisjonForTegn(-1), 0);
    SettEngelsk();
    EXPECT_EQ(SifferEnhet(1), QStringLiteral("Hour * 10"));
    EXPECT_EQ(SifferEnhet(8), QStringLiteral("Hundred parts"));
    SettNorsk();
}

TEST(EditorDigits, ClicksAddAndSubtractTheStep)
{
    EXPECT_EQ(EndreTidTekst(QStringLiteral("00:25:30,50"), SifferSteg(1)), QStringLiteral("10:25:30,50"));
    EXPECT_EQ(EndreTidTekst(QStringLiteral("10:25:30,50"), -SifferSteg(1)), QStringLiteral("00:25:30,50"));
    EXPECT_EQ(EndreTidTekst(QStringLiteral("00:00:59,99"), SifferSteg(8)), QStringLiteral("00:01:00,00"));
    EXPECT_EQ(EndreTidTekst(QStringLiteral("00:00:05,00"), -SifferSteg(5)), Melding::IkkeTid());
    EXPECT_EQ(EditorTekst(-5), QStringLiteral("00:00:00,00"));
    EXPECT_EQ(EditorTekst(0.001f), QStringLiteral("00:00:00,00"));
    EXPECT_EQ(EditorTekst(1530.5f), QStringLiteral("00:25:30,50"));
}

TEST_F(TimingTest, WriteBackInTheThreeModes)
{
    lag(3, 3);
    settTid(1, 1, 36000, 1);
    settTid(2, 1, 36030, 1);
    settTid(2, 3, 36030 + 1200, 3); // leader at place 3: 20:00
    // mode 1: the text is the elapsed time from the own start
    EXPECT_EQ(OppdaterTid(k, 1, 3, QStringLiteral("00:25:30,50"), 1), Tilbakeskriving::Skrevet);
    EXPECT_EQ(k.celle(1, StedKolonne(3)), QStringLiteral(" 37530.5"));
    EXPECT_EQ(TidTilTekst(float(k.tall(1, StedKolonne(3))), true, true, false), QStringLiteral("10:25:30,50"));
    EXPECT_EQ(k.framdrift(1), 1); // progress untouched
    // mode 2: the time of day
    EXPECT_EQ(OppdaterTid(k, 1, 3, QStringLiteral("10:40:00,25"), 2), Tilbakeskriving::Skrevet);
    EXPECT_EQ(k.celle(1, StedKolonne(3)), QStringLiteral(" 38400.25"));
    // mode 3: the distance behind the leader (row 2 with 20:00)
    EXPECT_EQ(OppdaterTid(k, 1, 3, QStringLiteral("00:01:00,00"), 3), Tilbakeskriving::Skrevet);
    EXPECT_EQ(k.celle(1, StedKolonne(3)), Tallform(36000 + 21 * 60));
    // other modes store nothing
    EXPECT_EQ(OppdaterTid(k, 1, 3, QStringLiteral("00:01:00,00"), 4), Tilbakeskriving::IngenEndring);
    EXPECT_EQ(k.celle(1, StedKolonne(3)), Tallform(36000 + 21 * 60));
}

TEST_F(TimingTest, WriteBackBehindALeaderWhenNobodyHasATime)
{
    lag(2, 2);
    settTid(1, 1, 36000, 1);
    k.celle(1, Kol::Framdrift) = QStringLiteral("2");
    // No time at place 2: the leader's distance counts as 0, the header row is never read.
    k.celle(0, StedKolonne(2)) = QStringLiteral(" 99999");
    EXPECT_EQ(OppdaterTid(k, 1, 2, QStringLiteral("00:03:00,00"), 3), Tilbakeskriving::Skrevet);
    EXPECT_EQ(k.celle(1, StedKolonne(2)), Tallform(36000 + 180));
}

TEST_F(TimingTest, WriteBackAtTheStartAndOfZero)
{
    lag(2, 2);
    settTid(1, 1, 36000, 1);
    const Competition::Rad before = k.Deltaker[1];
    EXPECT_EQ(OppdaterTid(k, 1, 1, QStringLiteral("10:00:05,00"), 1), Tilbakeskriving::KunStarttid);
    EXPECT_EQ(OppdaterTid(k, 1, 1, QStringLiteral("10:00:05,00"), 3), Tilbakeskriving::KunStarttid);
    EXPECT_EQ(k.Deltaker[1], before);
    for (int mode = 1; mode <= 3; ++mode)
        for (int sted : {1, 2})
            EXPECT_EQ(OppdaterTid(k, 1, sted, QStringLiteral("00:00:00,00"), mode), Tilbakeskriving::IngenEndring);
    EXPECT_EQ(k.Deltaker[1], before);
    EXPECT_EQ(OppdaterTid(k, 1, 1, QStringLiteral("10:00:05,00"), 2), Tilbakeskriving::Skrevet);
    EXPECT_EQ(k.celle(1, Kol::Starttid), QStringLiteral(" 36005"));
}

TEST(FlyttOppNedTest, KeepsTheSelectionBetweenLinesSixAndTen)
{
    // s, i, d -> s', i'
    const std::tuple<int, int, int, int, int>
        cases[] = {
            {1, 9, 1, 1, 10},   // down on line 9: next line, no scrolling
            {1, 10, 1, 2, 10},  // down on line 10: the list scrolls
            {5, 6, -1, 5, 5},   // up on line 6: previous line
            {5, 5, -1, 4, 5},   // up on line 5: scrolls up
            {1, 3, -1, 1, 2},   // at the top: moves the line only
            {1, 0, -1, 1, 0},   // the first line of the first entry stays
            {15, 12, 1, 15, 13}, // past 15 the list no longer scrolls
            {15, 14, 1, 15, 14},
        };
    for (const auto& [s, i, d, s2, i2] : cases) {
        const FlyttMaal m = FlyttOppNed(s, i, d, 100);
        EXPECT_EQ(m.s, s2) << s << " " << i << " " << d;
        EXPECT_EQ(m.i, i2) << s << " " << i << " " << d;
        EXPECT_TRUE(m.gyldig);
    }
    EXPECT_FALSE(FlyttOppNed(1, 4, 1, 5).gyldig); // entry 6 of 5 participants
    EXPECT_TRUE(FlyttOppNed(1, 3, 1, 5).gyldig);
}
// A start number typed in a timing window. Rows 1..7 carry the start numbers below (row 1 as
// the files write it, with a leading blank; row 7 has none); rows 1, 2, 4 and 5 are the
// candidates unless a case names others.
struct StartnrTilfelle {
    const char* tastet;
    bool ferdig;
    std::vector<int> kandidater;
    StartnrTreff::Utfall utfall;
    int indeks;
    int rad;
};
void PrintTo(const StartnrTilfelle& t, std::ostream* os)
{
    *os << (*t.tastet ? t.tastet : "nothing") << (t.ferdig ? " complete" : "") << " among " << t.kandidater.size();
}

class StartnrTest : public ::testing::TestWithParam<StartnrTilfelle> {};

TEST_P(StartnrTest, FindsExactlyTheTypedNumber)
{
    Competition k;
    StandardKonkurranse(k);
    const char* nummer[] = {" 1", "2", "3", "10", "13", "7", ""};
    k.AntallDeltakere = 7;
    for (int r = 1; r <= 7; ++r)
        k.celle(r, Kol::Startnr) = QString::fromLatin1(nummer[r - 1]);
    const StartnrTilfelle& t = GetParam();
    const StartnrTreff treff = FinnStartnr(k, t.kandidater, QString::fromLatin1(t.tastet), t.ferdig);
    EXPECT_EQ(treff.utfall, t.utfall);
    EXPECT_EQ(treff.indeks, t.indeks);
    EXPECT_EQ(treff.rad, t.rad);
}

const std::vector<int> kandidater{1, 2, 4, 5};
INSTANTIATE_TEST_SUITE_P(
    Table, StartnrTest,
    ::testing::Values(
        StartnrTilfelle{"", false, kandidater, StartnrTreff::Tom, -1, 0},
        // "1" is a number of its own, not the beginning of "10" or "13".
        StartnrTilfelle{"1", false, kandidater, StartnrTreff::Funnet, 0, 1},
        StartnrTilfelle{"1", true, kandidater, StartnrTreff::Funnet, 0, 1},
        StartnrTilfelle{"10", false, kandidater, StartnrTreff::Funnet, 2, 4},
        StartnrTilfelle{"13", true, kandidater, StartnrTreff::Funnet, 3, 5},
        StartnrTilfelle{"2", false, kandidater, StartnrTreff::Funnet, 1, 2},
        // Rows 3 and 6 are not due: a participant has the number, but not here.
        StartnrTilfelle{"3", false, kandidater, StartnrTreff::IkkeHer, -1, 3},
        StartnrTilfelle{"7", true, kandidater, StartnrTreff::IkkeHer, -1, 6},
        StartnrTilfelle{"9", false, kandidater, StartnrTreff::Ukjent, -1, 0},
        StartnrTilfelle{"130", false, kandidater, StartnrTreff::Ukjent, -1, 0},
        // Only the number as written counts; a leading zero makes another number.
        StartnrTilfelle{"01", false, kandidater, StartnrTreff::Ukjent, -1, 0},
        // Without row 1 among the candidates "1" is only the beginning of "10" and "13" ...
        StartnrTilfelle{"1", false, {4, 5}, StartnrTreff::Ufullstendig, -1, 0},
        // ... until Space or Enter says the number is complete.
        StartnrTilfelle{"1", true, {4, 5}, StartnrTreff::IkkeHer, -1, 1},
        StartnrTilfelle{"1", false, {}, StartnrTreff::IkkeHer, -1, 1}));

TEST_F(TimingTest, EveryDueRowNotOnlyTheShownLines)
{
    lag(40);
    for (int r = 1; r <= 40; r += 2)
        settTid(r, 1, 36000, 1);
    const std::vector<int> start = AlleForfalte(k, 1);
    ASSERT_EQ(start.size(), 20u);
    EXPECT_EQ(start.front(), 2);
    EXPECT_EQ(start.back(), 40);
    EXPECT_EQ(AlleForfalte(k, 2).size(), 20u);
    EXPECT_EQ(AlleForfalte(k, 2).back(), 39);
}
} // namespace
