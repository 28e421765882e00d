/*
 * Tests the building of start, result, timing-point and name lists from a Competition. lag fills a
 * competition from Rad rows and a class table, and valg assembles a ListeValg. The tests call
 * ByggListe, or its parts Sorter, SkrivTilRTF, BeregnResultater, NummererPlasser, Bytesorter and
 * SjNr. They check the list text and format runs, the row order left in ListeTilstand::Rekkefolge,
 * and the Resultat and Plass cells written back into the participants. Random tests hold the fast
 * paths to simple references: Bytesorter to a plain exchange sort, numeric sort keys to joined
 * text keys, and a kept ListeTilstand to a fresh one. The fixture sets Norwegian because the
 * expected texts are Norwegian.
 */
#include <gtest/gtest.h>

#include "data/Competition.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "reports/Resultatliste.h"

#include <QRandomGenerator>

#include <memory>

namespace {

struct Rad {
    // start and maal go to the start column and the one after it. kol0 goes to column 0, which the
    // ranking tests use to break ties.
    QString startnr, fornavn, etternavn, klasse, start, maal, kol0;
};

// A competition with the given participants (start and finish as seconds text) and classes.
std::unique_ptr<Competition> lag(const std::vector<Rad>& rader, const QStringList& klasser = {})
{
    auto k = std::make_unique<Competition>();
    // Defaults are set first, and the header fields written afterwards so they are not replaced.
    StandardKonkurranse(*k);
    k->Deltaker[0][Hode::Navn] = QStringLiteral("Skolerenn");
    k->Deltaker[0][Hode::Dato] = QStringLiteral("12.12.2026");
    // Participants fill rows 1 to n, and row 0 holds the competition header.
    k->AntallDeltakere = int(rader.size());
    for (size_t i = 0; i < rader.size(); ++i) {
        auto& c = k->Deltaker[i + 1];
        c[0] = rader[i].kol0;
        c[Kol::Startnr] = rader[i].startnr;
        c[Kol::Fornavn] = rader[i].fornavn;
        c[Kol::Etternavn] = rader[i].etternavn;
        c[Kol::Klasse] = rader[i].klasse;
        c[Kol::Starttid] = rader[i].start;
        c[Kol::Starttid + 1] = rader[i].maal;
    }
    k->AntallKlasser = int(klasser.size());
    for (int i = 0; i < klasser.size(); ++i)
        k->Klasser[size_t(i)][0] = klasser[i];
    // The entry just after the last class is cleared, so the class table ends in an empty name.
    // SortKeys shows that an empty class name keys after every real class.
    k->Klasser[size_t(klasser.size())][0].clear();
    return k;
}

ListeValg valg(int art, int sortering, bool klasser, int tidsvisning = 1)
{
    ListeValg v;
    v.art = art;
    v.sortering = sortering;
    v.klasserForst = klasser;
    v.tidsvisning = tidsvisning;
    return v;
}

// The three title lines every list starts with, for tidsvisning 1 in Norwegian.
const QString Tittel = QStringLiteral("\tSkolerenn\r\n\t12.12.2026\r\n\tNormal (medgått tid fra start)\r\n");

// The rows in list order.
std::vector<int> orden(const ListeTilstand& t)
{
    // Rekkefolge is indexed from 1 like the rows, so slot 0 is dropped.
    return std::vector<int>(t.Rekkefolge.begin() + 1, t.Rekkefolge.end());
}

} // namespace

class Resultatliste : public ::testing::Test {
protected:
    void SetUp() override { SettNorsk(); }
};

TEST_F(Resultatliste, OneParticipantWithoutTimes)
{
    auto k = lag({{QStringLiteral("1"), QStringLiteral("Ola"), QStringLiteral("Nordmann"), {}, {}, {}, {}}});
    ListeTilstand t;
    const Liste l = ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, false));
    // No start and no finish still give a result text of zero. Its sort key is all zeros.
    EXPECT_EQ(k->Deltaker[1][Kol::Resultat], QStringLiteral(" 0"));
    EXPECT_EQ(SjNr(*k, k->Deltaker[1][Kol::Resultat], Kol::Resultat), QStringLiteral("000000"));
    // No result, so no place; the result column still shows the time text of 0.
    EXPECT_EQ(k->Deltaker[1][Kol::Plass], QString());
    EXPECT_EQ(l.tekst, Tittel + QStringLiteral("\n\tResultat\tStartnr\tNavn\tTid\r\n\t\t1\tOla Nordmann\t0:00,00"));
}

TEST_F(Resultatliste, ResultTextIsTheShortestDifference)
{
    auto k = lag({{{}, {}, {}, {}, QStringLiteral(" 43200"), QStringLiteral(" 43325.5")},
                  {{}, {}, {}, {}, QStringLiteral(" 36000"), {}},
                  {{}, {}, {}, {}, {}, QStringLiteral(" 125.37")}});
    BeregnResultater(*k);
    // 43325.5 - 43200 = 125.5, written with a leading space for a positive value.
    EXPECT_EQ(k->Deltaker[1][Kol::Resultat], QStringLiteral(" 125.5"));
    // A missing finish leaves the negated start as the result, while a missing start leaves the
    // finish as it is.
    EXPECT_EQ(k->Deltaker[2][Kol::Resultat], QStringLiteral("-36000"));
    EXPECT_EQ(k->Deltaker[3][Kol::Resultat], QStringLiteral(" 125.37"));
}

TEST_F(Resultatliste, SortKeys)
{
    auto k = lag({}, {QStringLiteral("Gutter"), QStringLiteral("Jenter")});
    struct Case {
        QString tekst;
        int kolonne;
        QString nokkel;
    };
    // Result keys round to whole seconds, half to even (124.7 gives 125, 124.5 gives 124), and are
    // padded with leading zeros to six characters, even ahead of a minus sign. Class keys are the
    // index in the class table as three digits.
    const Case cases[] = {
        {QStringLiteral(" 125.3"), Kol::Resultat, QStringLiteral("000125")},
        {QStringLiteral(" 124.7"), Kol::Resultat, QStringLiteral("000125")},
        {QStringLiteral(" 124.5"), Kol::Resultat, QStringLiteral("000124")}, // halves to even
        {QStringLiteral("-125"), Kol::Resultat, QStringLiteral("00-125")},
        {QStringLiteral("-36000"), Kol::Resultat, QStringLiteral("-36000")},
        {QStringLiteral("Gutter"), Kol::Klasse, QStringLiteral("000")},
        {QStringLiteral("Jenter"), Kol::Klasse, QStringLiteral("001")},
        {QString(), Kol::Klasse, QStringLiteral("002")}, // the spare entry: after every class
        {QStringLiteral("Ola"), Kol::Fornavn, QStringLiteral("Ola")},
        {QStringLiteral("   "), Kol::Fornavn, QStringLiteral("___")},
        {QString(), Kol::Etternavn, QStringLiteral("___")},
        {QStringLiteral("\t"), Kol::Etternavn, QStringLiteral("\t")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SjNr(*k, c.tekst, c.kolonne), c.nokkel) << c.tekst.toStdString() << " col " << c.kolonne;

    QStringList ukjente;
    // An unknown class keys as the first class and is reported, but only once however often it is
    // keyed.
    EXPECT_EQ(SjNr(*k, QStringLiteral("Veteran"), Kol::Klasse, &ukjente), QStringLiteral("000"));
    EXPECT_EQ(SjNr(*k, QStringLiteral("Veteran"), Kol::Klasse, &ukjente), QStringLiteral("000"));
    EXPECT_EQ(ukjente, QStringList{QStringLiteral("Veteran")});
}

// Results rank to the hundredth: 124.70 before 125.30 whatever column 0 holds; only equal
// hundredths leave the order to column 0, and they share the place.
TEST_F(Resultatliste, ResultsRankToTheHundredth)
{
    // Pal (row 2) is faster, but Per's column 0 ("A") sorts before Pal's ("B"), so only the time
    // can put Pal first.
    auto k = lag({{QStringLiteral("1"), QStringLiteral("Per"), {}, {}, QStringLiteral("0"), QStringLiteral("125.3"), QStringLiteral("A")},
                  {QStringLiteral("2"), QStringLiteral("Pal"), {}, {}, QStringLiteral("0"), QStringLiteral("124.7"), QStringLiteral("B")}});
    ListeTilstand t;
    const Liste l = ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, false));
    EXPECT_EQ(orden(t), (std::vector<int>{2, 1}));
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QStringLiteral(" 1"));
    EXPECT_EQ(k->Deltaker[1][Kol::Plass], QStringLiteral(" 2"));
    EXPECT_TRUE(l.tekst.endsWith(QStringLiteral("\r\n\t 1\t2\tPal \t2:04,70\r\n\t 2\t1\tPer \t2:05,30")));

    // Column 0 changes while the results differ, and the order must not move.
    k->Deltaker[1][0] = QStringLiteral("C");
    t = {};
    ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, false));
    EXPECT_EQ(orden(t), (std::vector<int>{2, 1}));

    // An equal result: column 0 orders them, the place is shared.
    k->Deltaker[1][Kol::Starttid + 1] = QStringLiteral("124.7");
    t = {};
    ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, false));
    EXPECT_EQ(orden(t), (std::vector<int>{2, 1}));
    EXPECT_EQ(k->Deltaker[1][Kol::Plass], QStringLiteral(" 1"));
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QStringLiteral(" 1"));
    // With "A" for Per the tie goes the other way, while the shared place stays.
    k->Deltaker[1][0] = QStringLiteral("A");
    t = {};
    ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, false));
    EXPECT_EQ(orden(t), (std::vector<int>{1, 2}));
}

TEST_F(Resultatliste, ParticipantsWithoutResultComeLastWithoutPlace)
{
    auto k = lag({{QStringLiteral("1"), QStringLiteral("Kari"), QStringLiteral("Li"), {}, QStringLiteral("36000"), QStringLiteral("36100.25")},
                  {QStringLiteral("2"), QStringLiteral("Ola"), QStringLiteral("Bø"), {}, QStringLiteral("36030"), {}},
                  {QStringLiteral("3"), QStringLiteral("Per"), QStringLiteral("Ås"), {}, {}, {}}});
    ListeTilstand t;
    const Liste l = ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, false));
    // The finisher first; then those without a result by their whole-second keys:
    // "-36030" < "000000".
    EXPECT_EQ(orden(t), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(k->Deltaker[1][Kol::Plass], QStringLiteral(" 1"));
    // A result of start without finish is negative and gets no place, and neither does a zero
    // result.
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QString());
    EXPECT_EQ(k->Deltaker[3][Kol::Plass], QString());
    EXPECT_EQ(l.tekst, Tittel
                  + QStringLiteral("\n\tResultat\tStartnr\tNavn\tTid"
                                   "\r\n\t 1\t1\tKari Li\t1:40,25"
                                   "\r\n\t\t2\tOla Bø\tIkke Tid"
                                   "\r\n\t\t3\tPer Ås\t0:00,00"));
}

TEST_F(Resultatliste, ClassDivisionGroupsInClassTableOrder)
{
    // Class table order: Jenter before Gutter. "Veteran" is not in the table.
    auto k = lag({{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("Gutter"), {}, {}},
                  {QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("b"), {}, {}, {}},
                  {QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("Jenter"), {}, {}},
                  {QStringLiteral("4"), QStringLiteral("D"), QStringLiteral("d"), QStringLiteral("Gutter"), {}, {}},
                  {QStringLiteral("5"), QStringLiteral("E"), QStringLiteral("e"), QStringLiteral("Jenter"), {}, {}}},
                 {QStringLiteral("Jenter"), QStringLiteral("Gutter")});
    // Planned start times 36030, 36060 and so on appear as 10:00:30, 10:01:00 and so on in the
    // list.
    for (int r = 1; r <= 5; ++r)
        k->Deltaker[r][Kol::Planlagt] = QString::number(36000 + 30 * r);
    ListeTilstand t;
    const Liste l = ByggListe(*k, t, valg(Listeart::Startliste, Sortering::Startnr, true));
    // Within a class the order is what the exchange sort leaves.
    EXPECT_EQ(orden(t), (std::vector<int>{3, 5, 4, 1, 2}));
    EXPECT_EQ(l.tekst, Tittel
                  + QStringLiteral("\n\n\tJenter\n\tStartnr\tNavn\tStarttidspunkt"
                                   "\r\n\t3\tC c\t10:01:30"
                                   "\r\n\t5\tE e\t10:02:30"
                                   "\n\n\tGutter\n\tStartnr\tNavn\tStarttidspunkt"
                                   "\r\n\t4\tD d\t10:02:00"
                                   "\r\n\t1\tA a\t10:00:30"
                                   "\n\n\t\n\tStartnr\tNavn\tStarttidspunkt"
                                   "\r\n\t2\tB b\t10:01:00"));
    EXPECT_TRUE(l.ukjenteKlasser.isEmpty());

    // One format run per class heading, each covering the class line and the column heading.
    ASSERT_EQ(l.format.size(), size_t(5));
    for (size_t e = 2; e < 5; ++e) {
        const QString run = l.tekst.mid(l.format[e].start, l.format[e].lengde);
        EXPECT_TRUE(run.startsWith(QStringLiteral("\n\n\t")));
        EXPECT_TRUE(run.endsWith(QStringLiteral("\n\tStartnr\tNavn\tStarttidspunkt")));
        EXPECT_TRUE(l.format[e].fet);
        EXPECT_EQ(l.format[e].farge, 0);
    }
}

TEST_F(Resultatliste, PlacesCountWithinClasses)
{
    auto k = lag({{QStringLiteral("1"), {}, {}, QStringLiteral("G"), QStringLiteral("0"), QStringLiteral("50")},
                  {QStringLiteral("2"), {}, {}, QStringLiteral("J"), QStringLiteral("0"), QStringLiteral("40")},
                  {QStringLiteral("3"), {}, {}, QStringLiteral("G"), QStringLiteral("0"), QStringLiteral("30")},
                  {QStringLiteral("4"), {}, {}, QStringLiteral("J"), QStringLiteral("0"), QStringLiteral("20")}},
                 {QStringLiteral("G"), QStringLiteral("J")});
    ListeTilstand t;
    // Sorting by start number still numbers places by result. In class G, row 3 (30) is 1 and row
    // 1 (50) is 2, and in class J, row 4 (20) is 1 and row 2 (40) is 2.
    Sorter(*k, t, Sortering::Startnr, true, nullptr);
    EXPECT_EQ(k->Deltaker[3][Kol::Plass], QStringLiteral(" 1"));
    EXPECT_EQ(k->Deltaker[1][Kol::Plass], QStringLiteral(" 2"));
    EXPECT_EQ(k->Deltaker[4][Kol::Plass], QStringLiteral(" 1"));
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QStringLiteral(" 2"));

    // Without class division the places run over everybody.
    t = {};
    Sorter(*k, t, Sortering::Startnr, false, nullptr);
    // Over everybody: 20, 30, 40, 50 are rows 4, 3, 2, 1.
    EXPECT_EQ(k->Deltaker[4][Kol::Plass], QStringLiteral(" 1"));
    EXPECT_EQ(k->Deltaker[3][Kol::Plass], QStringLiteral(" 2"));
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QStringLiteral(" 3"));
    EXPECT_EQ(k->Deltaker[1][Kol::Plass], QStringLiteral(" 4"));
}

// Every rebuild numbers the places afresh, whatever the sort, so new times count at once.
TEST_F(Resultatliste, PlacesAreNumberedOnEveryRebuild)
{
    auto k = lag({{QStringLiteral("1"), {}, {}, {}, QStringLiteral("0"), QStringLiteral("50")},
                  {QStringLiteral("2"), {}, {}, {}, QStringLiteral("0"), QStringLiteral("40")}});
    ListeTilstand t;
    // 40 against 50, so row 2 is first.
    ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Startnr, false));
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QStringLiteral(" 1"));
    k->Deltaker[2][Kol::Starttid + 1] = QStringLiteral("60");
    // The same state t is rebuilt after row 2's finish changed to 60, and the place must follow at
    // once.
    ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Startnr, false));
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QStringLiteral(" 2"));
    EXPECT_EQ(k->Deltaker[1][Kol::Plass], QStringLiteral(" 1"));
    k->Deltaker[2][Kol::Starttid + 1] = QStringLiteral("10");
    ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Fornavn, false));
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QStringLiteral(" 1"));
    k->Deltaker[2][Kol::Starttid + 1].clear();
    // With its finish cleared, row 2 has no result and loses its place, even in a name list.
    ByggListe(*k, t, valg(Listeart::Navneliste, Sortering::Etternavn, false));
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QString());
}

TEST_F(Resultatliste, UnknownClassReportedOncePerRebuild)
{
    auto k = lag({{QStringLiteral("1"), {}, {}, QStringLiteral("X"), {}, {}},
                  {QStringLiteral("2"), {}, {}, QStringLiteral("Y"), {}, {}},
                  {QStringLiteral("3"), {}, {}, QStringLiteral("X"), {}, {}},
                  {QStringLiteral("4"), {}, {}, QStringLiteral("A"), {}, {}}},
                 {QStringLiteral("A")});
    ListeTilstand t;
    // Places are numbered and the list is sorted: three key passes, two names reported once.
    const Liste l = ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, true));
    EXPECT_EQ(l.ukjenteKlasser, (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));
    // Unknown classes sort with the first class and the list is still built.
    EXPECT_EQ(l.tekst.count(QStringLiteral("\r\n\t")), 2 + 4);
    // A second rebuild with another sort reports the same names again, not an empty list.
    const Liste igjen = ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Startnr, true));
    EXPECT_EQ(igjen.ukjenteKlasser, (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));
}

// Interleaved unknown classes make more class groups than the class table has entries; the
// heading runs are not limited to a fixed table.
TEST_F(Resultatliste, ManyHeadingGroupsFromUnknownClasses)
{
    std::vector<Rad> rader;
    for (int i = 0; i < 120; ++i)
        rader.push_back({QString::number(i + 1), {}, {}, i % 2 ? QStringLiteral("A") : QStringLiteral("Ukjent"), {}, {}});
    auto k = lag(rader, {QStringLiteral("A")});
    ListeTilstand t;
    const Liste l = ByggListe(*k, t, valg(Listeart::Startliste, Sortering::Startnr, true));
    // Far more heading runs than the one class in the table would give.
    EXPECT_GT(l.format.size(), size_t(56));
    EXPECT_EQ(l.tekst.count(QStringLiteral("\r\n\t")), 2 + 120);
}

TEST_F(Resultatliste, TimingPointLists)
{
    // Ola's result is 90.5 and Kari's is 70.00, the best, which puts Ola second.
    auto k = lag({{QStringLiteral("7"), QStringLiteral("Ola"), QStringLiteral("N"), {}, QStringLiteral("36000"), QStringLiteral("36090.5")},
                  {QStringLiteral("8"), QStringLiteral("Kari"), QStringLiteral("M"), {}, QStringLiteral("36030"), QStringLiteral("36100")}});
    struct Case {
        int tidsvisning;
        QString overskrift;
        QString linje1;
    };
    const Case cases[] = {
        // Elapsed: one time column, the finish as elapsed time, no separate result column.
        {1, QStringLiteral("\n\tStartnr\tResultat\tNavn\tMål"), QStringLiteral("\r\n\t7\t 2\tOla N\t1:30,50")},
        // Time of day: the start too, then the result.
        {2, QStringLiteral("\n\tStartnr\tResultat\tNavn\tStart\tMål\tTid"),
         QStringLiteral("\r\n\t7\t 2\tOla N\t10:00:00,00\t10:01:30,50\t1:30,50")},
        // Behind the best: the finish minus the best elapsed time (70.00), then the result.
        {3, QStringLiteral("\n\tStartnr\tResultat\tNavn\tMål\tTid"), QStringLiteral("\r\n\t7\t 2\tOla N\t0:20,50\t1:30,50")},
    };
    for (const Case& c : cases) {
        ListeTilstand t;
        const Liste l = ByggListe(*k, t, valg(Listeart::Mellomtider, Sortering::Startnr, false, c.tidsvisning));
        // Without class division, run 2 is the column heading.
        const QString heading = l.tekst.mid(l.format[2].start, l.format[2].lengde);
        EXPECT_EQ(heading, c.overskrift) << c.tidsvisning;
        EXPECT_TRUE(l.tekst.contains(c.overskrift + c.linje1)) << l.tekst.toStdString();
        EXPECT_EQ(l.oppsett, 5);
        // Time of day adds the start column, so that mode has one tab stop more.
        EXPECT_EQ(l.antallTabulatorer, c.tidsvisning == 2 ? 5 : 4);
    }
}

// The best times of the behind-the-best view come from the class when the list is divided.
TEST_F(Resultatliste, BehindTheBestMatchesBesteTidKlasse)
{
    QRandomGenerator rng(7);
    std::vector<Rad> rader;
    for (int i = 0; i < 60; ++i) {
        const int start = 36000 + 30 * i;
        // Every third participant has no class.
        const QString klasse = QStringList{QStringLiteral("A"), QStringLiteral("B"), QString()}[i % 3];
        // About one participant in five has no finish.
        const bool ferdig = rng.bounded(5) != 0;
        rader.push_back({QString::number(i + 1), QStringLiteral("N%1").arg(i), {}, klasse, QString::number(start),
                         ferdig ? Tallform(start + 200 + rng.bounded(20000) / 100.0) : QString()});
    }
    auto k = lag(rader, {QStringLiteral("A"), QStringLiteral("B")});
    k->AntallPoster = 2;
    k->Postnavn[1] = QStringLiteral("Topp");
    k->Postnavn[2] = QStringLiteral("Mål");
    for (int r = 1; r <= 60; ++r) {
        // The finish moves to the second timing point. Finishers get an intermediate time of start
        // + 100 + row at the first point, and non-finishers keep both points empty.
        k->Deltaker[r][Kol::Starttid + 2] = k->Deltaker[r][Kol::Starttid + 1];
        if (!k->Deltaker[r][Kol::Starttid + 2].isEmpty())
            k->Deltaker[r][Kol::Starttid + 1] = Tallform(k->tall(r, Kol::Starttid) + 100 + r);
    }
    for (bool klasser : {false, true}) {
        ListeTilstand t;
        const Liste l = ByggListe(*k, t, valg(Listeart::Mellomtider, Sortering::Startnr, klasser, 3));
        for (int r = 1; r <= 60; ++r) {
            QString forventet = QStringLiteral("\r\n\t") + k->Deltaker[r][Kol::Startnr] + QLatin1Char('\t')
                + k->Deltaker[r][Kol::Plass] + QLatin1Char('\t') + k->Deltaker[r][Kol::Fornavn] + QLatin1Char(' ');
            for (int p = 1; p <= 2; ++p) {
                // The best time for this column is taken within the row's class when the list is
                // divided, else over everybody.
                const float beste = BesteTidKlasse(*k, Kol::Starttid + p, r, klasser);
                forventet += QLatin1Char('\t')
                    + TidTilTekst(VisningsTidTekst(k->Deltaker[r][Kol::Starttid + p], k->Deltaker[r][Kol::Starttid], beste, 3),
                                  true, false, false);
            }
            forventet += QLatin1Char('\t') + TidTilTekst(float(k->tall(r, Kol::Resultat)), true, false, false);
            // The row may be followed by another row (\r), by a class heading (\n), or end the
            // text.
            EXPECT_TRUE(l.tekst.contains(forventet + QLatin1Char('\r')) || l.tekst.endsWith(forventet)
                        || l.tekst.contains(forventet + QLatin1Char('\n')))
                << "row " << r << " classes " << klasser;
        }
    }
}

TEST_F(Resultatliste, HeadingTableOfAllLayouts)
{
    auto k = lag({{QStringLiteral("1"), {}, {}, {}, {}, {}}});
    k->AntallPoster = 2;
    k->Postnavn[1] = QStringLiteral("Topp");
    k->Postnavn[2] = QStringLiteral("Mål");
    struct Case {
        int art, kode, oppsett, tabulatorer;
        QString overskrift;
    };
    const Case cases[] = {
        {1, 0, 1, 4, QStringLiteral("\n\tStartnr\tNavn\tStarttidspunkt")},
        {1, 1, 2, 4, QStringLiteral("\n\tStartnr\tFornavn\tEtternavn\tStarttidspunkt")},
        {1, 2, 3, 4, QStringLiteral("\n\tStartnr\tEtternavn\tFornavn\tStarttidspunkt")},
        {1, 3, 1, 4, QString()},
        {2, 0, 5, 5, QStringLiteral("\n\tStartnr\tResultat\tNavn\tTopp\tMål")},
        {2, 1, 6, 5, QStringLiteral("\n\tStartnr\tResultat\tNavn\tTopp\tMål")},
        {2, 2, 7, 5, QStringLiteral("\n\tStartnr\tResultat\tNavn\tTopp\tMål")},
        {2, 3, 8, 5, QStringLiteral("\n\tResultat\tStartnr\tNavn\tTopp\tMål")},
        {3, 0, 9, 4, QStringLiteral("\n\tStartnr\tNavn\tResultat\tTid")},
        {3, 1, 10, 4, QStringLiteral("\n\tNavn\tResultat\tTid")},
        {3, 2, 11, 4, QStringLiteral("\n\tNavn\tResultat\tTid")},
        {3, 3, 12, 4, QStringLiteral("\n\tResultat\tStartnr\tNavn\tTid")},
        {4, 0, 13, 4, QStringLiteral("\n\tStartnr\tNavn\tAdresse\tSted")},
        {4, 1, 14, 4, QStringLiteral("\n\tNavn\tStartnr\tAdresse\tSted")},
        {4, 2, 15, 4, QStringLiteral("\n\tNavn\tStartnr\tAdresse\tSted")},
        {4, 3, 16, 6, QStringLiteral("\n\tResultat\tStartnr\tNavn\tAdresse\tSted\tTid")},
    };
    for (const Case& c : cases) {
        ListeTilstand t;
        QStringList ukjente;
        // Sorter returns the code that SkrivTilRTF takes, and both are given the same kind and
        // sort.
        const int kode = Sorter(*k, t, c.kode, false, &ukjente);
        const Liste l = SkrivTilRTF(*k, t, kode, c.art, valg(c.art, c.kode, false));
        // The layout is 4 × (kind - 1) + sort + 1 (kind 3 with sort 2 gives 11), except for a
        // start list sorted by result, which keeps layout 1 and has no heading.
        EXPECT_EQ(l.oppsett, c.oppsett) << c.art << "/" << c.kode;
        EXPECT_EQ(l.antallTabulatorer, c.tabulatorer) << c.art << "/" << c.kode;
        EXPECT_EQ(l.tekst.mid(l.format[2].start, l.format[2].lengde), c.overskrift) << c.art << "/" << c.kode;
    }
}

TEST_F(Resultatliste, LinesOfEveryVariant)
{
    // 36075.5 - 36000 = 75.5, shown as 1:15,50.
    auto k = lag({{QStringLiteral("12"), QStringLiteral("Ola"), QStringLiteral("Nordmann"), {}, QStringLiteral("36000"), QStringLiteral("36075.5")}});
    auto& c = k->Deltaker[1];
    c[Kol::Adresse1] = QStringLiteral("Vei 1");
    c[Kol::Adresse2] = QStringLiteral("Postboks 2");
    c[Kol::Postnr] = QStringLiteral("0150");
    c[Kol::Sted] = QStringLiteral("Oslo");
    // The planned start, not the start column, is the time a start list shows.
    c[Kol::Planlagt] = QStringLiteral("36000");
    struct Case {
        int art, kode;
        QString linje;
    };
    const Case cases[] = {
        {1, 0, QStringLiteral("12\tOla Nordmann\t10:00:00")},
        {1, 1, QStringLiteral("12\tOla\tNordmann\t10:00:00")},
        {1, 2, QStringLiteral("12\tNordmann\tOla\t10:00:00")},
        {2, 0, QStringLiteral("12\t 1\tOla Nordmann\t1:15,50")},
        {2, 1, QStringLiteral("12\t 1\tOla Nordmann\t1:15,50")},
        {2, 2, QStringLiteral("12\t 1\tNordmann Ola\t1:15,50")},
        {2, 3, QStringLiteral(" 1\t12\tNordmann Ola\t1:15,50")},
        {3, 0, QStringLiteral("12\tOla Nordmann\t 1\t1:15,50")},
        {3, 1, QStringLiteral("Ola Nordmann\t 1\t1:15,50")},
        {3, 2, QStringLiteral("Nordmann Ola\t 1\t1:15,50")},
        {3, 3, QStringLiteral(" 1\t12\tOla Nordmann\t1:15,50")},
        {4, 0, QStringLiteral("12\tOla Nordmann\tVei 1, Postboks 2\t0150 Oslo")},
        {4, 1, QStringLiteral("Ola Nordmann\t12\tVei 1, Postboks 2\t0150 Oslo")},
        {4, 2, QStringLiteral("Nordmann Ola\t12\tVei 1, Postboks 2\t0150 Oslo")},
        {4, 3, QStringLiteral(" 1\t12\tOla Nordmann\tVei 1, Postboks 2\t0150 Oslo\t1:15,50")},
    };
    for (const Case& cs : cases) {
        ListeTilstand t;
        const Liste l = ByggListe(*k, t, valg(cs.art, cs.kode, false));
        EXPECT_TRUE(l.tekst.endsWith(QStringLiteral("\r\n\t") + cs.linje)) << cs.art << "/" << cs.kode << ": "
                                                                         << l.tekst.toStdString();
    }
    // A start list sorted by result has neither column heading nor lines.
    ListeTilstand t;
    // Nothing follows the title, as the heading table's empty case also shows.
    EXPECT_EQ(ByggListe(*k, t, valg(1, 3, false)).tekst, Tittel);
}

TEST_F(Resultatliste, NoParticipants)
{
    auto k = lag({});
    ListeTilstand t;
    const Liste l = ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, true));
    // With no participants, Rekkefolge still holds slot 0 and one more.
    EXPECT_EQ(t.Rekkefolge, (std::vector<int>{0, 0}));
    // Class division with no participants still writes one empty class heading.
    EXPECT_EQ(l.tekst, Tittel + QStringLiteral("\n\n\t\n\tResultat\tStartnr\tNavn\tTid"));
}

TEST_F(Resultatliste, FontSizes)
{
    struct Case {
        QString innstilling, etter;
        int grunn, tittel;
    };
    // A size below 8 or a non-number becomes " 8". A fractional setting is kept as text, but its
    // format size is the integer part.
    const Case cases[] = {
        {QStringLiteral("6"), QStringLiteral(" 8"), 8, 9},
        {QStringLiteral("tolv"), QStringLiteral(" 8"), 8, 9},
        {QStringLiteral("8"), QStringLiteral("8"), 8, 9},
        {QStringLiteral("10"), QStringLiteral("10"), 10, 12},
        {QStringLiteral("11"), QStringLiteral("11"), 11, 13},
        {QStringLiteral("10.5"), QStringLiteral("10.5"), 10, 12},
    };
    auto k = lag({{QStringLiteral("1"), {}, {}, {}, {}, {}}});
    for (const Case& c : cases) {
        ListeTilstand t;
        ListeValg v = valg(Listeart::Resultater, Sortering::Tid, false);
        v.skriftstorrelse = c.innstilling;
        const Liste l = ByggListe(*k, t, v);
        EXPECT_EQ(l.skriftstorrelse, c.etter) << c.innstilling.toStdString();
        ASSERT_GE(l.format.size(), size_t(3));
        EXPECT_EQ(l.format[0].storrelse, c.grunn);
        // Run 0 spans the whole text.
        EXPECT_EQ(l.format[0].lengde, l.tekst.size());
        EXPECT_EQ(l.format[1].storrelse, c.tittel);
        EXPECT_EQ(l.format[1].farge, TittelFarge);
        EXPECT_TRUE(l.format[1].fet);
        EXPECT_EQ(l.format[1].lengde, Tittel.size());
        EXPECT_EQ(l.format[2].storrelse, c.grunn);
    }
}

TEST_F(Resultatliste, EnglishTexts)
{
    // The time mode 3 title and the no-time text are both English here.
    SettEngelsk();
    auto k = lag({{QStringLiteral("1"), QStringLiteral("Ola"), {}, {}, QStringLiteral("100"), {}}});
    ListeTilstand t;
    const Liste l = ByggListe(*k, t, valg(Listeart::Resultater, Sortering::Tid, false, 3));
    // Norwegian is restored before the checks so that later tests see it even when this one fails.
    SettNorsk();
    EXPECT_EQ(l.tekst, QStringLiteral("\tSkolerenn\r\n\t12.12.2026\r\n\tTime after leader\r\n"
                                      "\n\tResult\tStartno\tName\tTime\r\n\t\t1\tOla \tNo Time"));
}

// The swaps of the rank-based exchange sort are those of the text comparison, also among
// the many equal keys where the order is not stable.
TEST_F(Resultatliste, ExchangeSortMatchesTextComparison)
{
    QRandomGenerator rng(42);
    for (int runde = 0; runde < 20; ++runde) {
        // 1 to 200 rows per round.
        const int n = 1 + int(rng.bounded(200));
        std::vector<QString> nokkel(size_t(n) + 1);
        for (int r = 1; r <= n; ++r)
            nokkel[size_t(r)] = QString::number(rng.bounded(runde % 2 ? 5 : 1000)).repeated(1 + int(rng.bounded(2)));
        std::vector<int> start(size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i)
            start[size_t(i)] = i;
        // Start from a shuffled order, as after an earlier sort.
        for (int i = n; i > 1; --i)
            std::swap(start[size_t(i)], start[size_t(1 + rng.bounded(i))]);

        std::vector<int> forventet = start;
        // The reference: each slot i swaps with every later slot holding a smaller text key. This
        // order is not stable among equal keys, and Bytesorter must match it exactly.
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j)
                if (nokkel[size_t(forventet[size_t(i)])] > nokkel[size_t(forventet[size_t(j)])])
                    std::swap(forventet[size_t(i)], forventet[size_t(j)]);

        std::vector<int> faktisk = start;
        Bytesorter(faktisk, n, nokkel);
        EXPECT_EQ(faktisk, forventet) << "round " << runde;
    }
}

namespace {
// The list order as it was found with whole text keys: the class key, then the key of each
// sort column, formatted and joined, sorted by the exchange sort over the texts.
std::vector<int> ordenMedTekstnokler(Competition& k, int k1, int k2, bool klasserForst)
{
    const int n = k.AntallDeltakere;
    std::vector<int> r(size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        r[size_t(i)] = i;
    // With no sort column and no class division, the rows stay in row order.
    if (k1 == 0 && !klasserForst)
        return r;
    std::vector<QString> nokkel(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const auto& rad = k.Deltaker[size_t(i)];
        QString key;
        if (klasserForst)
            key = SjNr(k, rad[Kol::Klasse], Kol::Klasse);
        if (k1 == Kol::Resultat)
            key += Resultatnokkel(rad[Kol::Resultat]) + SjNr(k, rad[k2], k2);
        else if (k1 > 0)
            key += SjNr(k, rad[k1], k1) + SjNr(k, rad[k2], k2);
        nokkel[size_t(i)] = key;
    }
    Bytesorter(r, n, nokkel);
    return r;
}
}

// The numeric keys give the order of the text keys they replace, also among many equal keys,
// and a rebuild that takes the last order again (nothing changed, another kind) gives it too.
TEST_F(Resultatliste, SortOrderMatchesTextKeys)
{
    QRandomGenerator rng(2027);
    const QStringList klasser = {QStringLiteral("Gutter"), QStringLiteral("Jenter"), QStringLiteral("Damer")};
    // Class names include two unknown names and an empty one.
    const QStringList klassenavn = klasser + QStringList{QStringLiteral("Ukjent"), QStringLiteral("Annen"), QString()};
    const QStringList navn = {QString(), QStringLiteral(" "), QStringLiteral("Ann"), QStringLiteral("Anna"),
                              QStringLiteral("AnnBerg"), QStringLiteral("Berg"), QStringLiteral("berg"),
                              QStringLiteral("Øye"), QStringLiteral("___"), QStringLiteral("Åsen")};
    // Finishes at hundredth boundaries, where 100.004 rounds to 100.00 and 100.006 rounds to
    // 100.01 like 100.01 itself. They also include a negative finish, a huge value and a text with
    // a fraction of a half.
    const QStringList maal = {QString(), QStringLiteral("100"), QStringLiteral("100.004"), QStringLiteral("100.006"),
                              QStringLiteral("100.01"), QStringLiteral("99"), QStringLiteral("-5"),
                              QStringLiteral("1E+30"), QStringLiteral("1234567.5"), QStringLiteral("0")};
    for (int runde = 0; runde < 40; ++runde) {
        // Every fourth round has up to 400 rows, the others up to 60.
        const int n = 1 + int(rng.bounded(runde % 4 == 0 ? 400 : 60));
        std::vector<Rad> rader;
        for (int i = 0; i < n; ++i) {
            Rad r;
            r.startnr = QString::number(i + 1);
            r.fornavn = navn[int(rng.bounded(navn.size()))];
            r.etternavn = navn[int(rng.bounded(navn.size()))];
            r.klasse = klassenavn[int(rng.bounded(klassenavn.size()))];
            r.start = rng.bounded(4) == 0 ? QString() : QStringLiteral("10");
            r.maal = maal[int(rng.bounded(maal.size()))];
            // Column 0 ties are drawn from three names only, one of them empty.
            r.kol0 = navn[int(rng.bounded(3))];
            rader.push_back(r);
        }
        auto k = lag(rader, klasser);
        ListeTilstand t;
        // The same state t runs through every sort twice, so the second pass may reuse orders kept
        // from the first.
        for (int gang = 0; gang < 2; ++gang) {
            for (int sortering = Sortering::Startnr; sortering <= Sortering::Tid; ++sortering) {
                for (bool klasserForst : {true, false}) {
                    // The sort columns that Sorter uses for each sort choice: Startnr has none,
                    // and Tid uses the result with no second column.
                    const int k1 = sortering == Sortering::Fornavn    ? Kol::Fornavn
                                   : sortering == Sortering::Etternavn ? Kol::Etternavn
                                   : sortering == Sortering::Tid       ? Kol::Resultat
                                                                       : 0;
                    const int k2 = sortering == Sortering::Fornavn    ? Kol::Etternavn
                                   : sortering == Sortering::Etternavn ? Kol::Fornavn
                                                                       : 0;
                    QStringList ukjente;
                    Sorter(*k, t, sortering, klasserForst, &ukjente);
                    const std::vector<int> faktisk = t.Rekkefolge;
                    EXPECT_EQ(faktisk, ordenMedTekstnokler(*k, k1, k2, klasserForst))
                        << "round " << runde << " sort " << sortering << " classes " << klasserForst;
                    // The places are those of the result order (ties broken by the sort's
                    // second column).
                    const std::vector<int> resultatorden = ordenMedTekstnokler(*k, Kol::Resultat, k2, klasserForst);
                    // A fresh copy gives the expected places from the reference order without
                    // sharing any state with k.
                    auto kopi = lag(rader, klasser);
                    BeregnResultater(*kopi);
                    NummererPlasser(*kopi, resultatorden, n, klasserForst);
                    for (int r = 1; r <= n; ++r)
                        EXPECT_EQ(k->Deltaker[size_t(r)][Kol::Plass], kopi->Deltaker[size_t(r)][Kol::Plass])
                            << "round " << runde << " row " << r;
                }
            }
        }
    }
}

// A list state kept from rebuild to rebuild (the print window's, the live HTML's) reuses what
// it read before: cell numbers, class numbers, result texts, the sort orders. Whatever changes
// between two rebuilds, the kept state must build exactly what a fresh one builds: every kind,
// sort, class division and display mode, after random changes of every sort of cell, made as
// new texts and in place, of the class table, the counts and the language.
TEST(ListeTilstand, KeptStateBuildsWhatAFreshOneBuilds)
{
    QRandomGenerator rng(2027);
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->Deltaker[0][Hode::Navn] = QStringLiteral("Skolerenn");
    k->AntallKlasser = 5;
    for (int c = 0; c < 5; ++c)
        k->Klasser[size_t(c)][0] = QStringLiteral("K%1").arg(c);
    k->AntallPoster = 4;
    for (int p = 1; p <= 4; ++p)
        k->Postnavn[size_t(p)] = QStringLiteral("P%1").arg(p);
    const QStringList klassenavn = {QStringLiteral("K0"), QStringLiteral("K1"), QStringLiteral("K2"),
                                    QStringLiteral("K3"), QStringLiteral("K4"), QStringLiteral("Ukjent")};
    // Empty, a whole start time, a non-number, or a quarter-second time from 36000 to 36999.75.
    auto tid = [&] {
        switch (rng.bounded(6)) {
        case 0: return QString();
        case 1: return QStringLiteral(" 36000");
        case 2: return QStringLiteral("x");
        default: return Tallform(36000 + rng.bounded(4000) / 4.0);
        }
    };
    constexpr int rader = 40;
    k->AntallDeltakere = rader;
    for (int r = 1; r <= rader; ++r) {
        auto& c = k->Deltaker[size_t(r)];
        c[Kol::Startnr] = QString::number(r);
        c[Kol::Fornavn] = QStringLiteral("F%1").arg(rng.bounded(5));
        c[Kol::Etternavn] = QStringLiteral("E%1").arg(rng.bounded(5));
        c[Kol::Klasse] = klassenavn[int(rng.bounded(klassenavn.size()))];
        // Start plus four timing-point columns, to match AntallPoster.
        for (int p = 0; p <= 4; ++p)
            c[size_t(Kol::Starttid + p)] = tid();
    }

    ListeTilstand kept;
    for (int steg = 0; steg < 400; ++steg) {
        const int r = 1 + int(rng.bounded(rader));
        auto& c = k->Deltaker[size_t(r)];
        // Nine kinds of change: a timing cell replaced or edited in place, the class replaced or
        // edited in place, the class table, a name, the participant count, a timing-point name, or
        // the language.
        switch (rng.bounded(9)) {
        case 0: c[size_t(Kol::Starttid + rng.bounded(5))] = tid(); break;
        case 1: { // in place: the same string object, its characters changed
            QString& celle = c[size_t(Kol::Starttid + rng.bounded(5))];
            if (!celle.isEmpty())
                celle[celle.size() - 1] = QChar(u'0' + char16_t(rng.bounded(10)));
            break;
        }
        case 2: c[Kol::Klasse] = klassenavn[int(rng.bounded(klassenavn.size()))]; break;
        // Every class name is non-empty, so indexing the first character is in range. "Ukjent"
        // becomes a name that is in no table.
        case 3: c[Kol::Klasse][0] = QChar(u'K'); break;
        case 4: k->Klasser[size_t(rng.bounded(5))][0] = klassenavn[int(rng.bounded(klassenavn.size()))]; break;
        case 5:
            if (rng.bounded(2))
                c[Kol::Etternavn] = QStringLiteral("E%1").arg(rng.bounded(5));
            else
                c[Kol::Fornavn][0] = QChar(u'A' + char16_t(rng.bounded(3)));
            break;
        // Drops up to two rows from the count, so kept state must cope with fewer rows than last
        // time.
        case 6: k->AntallDeltakere = rader - int(rng.bounded(3)); break;
        case 7: k->Postnavn[size_t(1 + rng.bounded(4))] = QStringLiteral("Q%1").arg(rng.bounded(9)); break;
        default: rng.bounded(2) ? SettEngelsk() : SettNorsk(); break;
        }
        ListeValg v;
        v.art = 1 + int(rng.bounded(4));
        v.sortering = int(rng.bounded(4));
        v.klasserForst = rng.bounded(3) != 0;
        v.tidsvisning = 1 + int(rng.bounded(3));
        // A copy taken before either build, so both builds start from the same cells.
        auto fresh = std::make_unique<Competition>(*k);
        ListeTilstand ny;
        const Liste a = ByggListe(*k, kept, v);
        const Liste b = ByggListe(*fresh, ny, v);
        ASSERT_EQ(a.tekst, b.tekst) << "step " << steg;
        ASSERT_EQ(a.ukjenteKlasser, b.ukjenteKlasser) << "step " << steg;
        ASSERT_EQ(a.oppsett, b.oppsett);
        ASSERT_EQ(a.antallTabulatorer, b.antallTabulatorer);
        ASSERT_EQ(a.format.size(), b.format.size());
        for (size_t i = 0; i < a.format.size(); ++i)
            ASSERT_TRUE(a.format[i].start == b.format[i].start && a.format[i].lengde == b.format[i].lengde)
                << "step " << steg << " run " << i;
        ASSERT_EQ(kept.Rekkefolge, ny.Rekkefolge) << "step " << steg;
        for (int rad = 1; rad <= rader; ++rad) {
            // Both builds write places and results back into their own competition, so these cells
            // are compared too.
            ASSERT_EQ(k->Deltaker[size_t(rad)][Kol::Plass], fresh->Deltaker[size_t(rad)][Kol::Plass]);
            ASSERT_EQ(k->Deltaker[size_t(rad)][Kol::Resultat], fresh->Deltaker[size_t(rad)][Kol::Resultat]);
        }
    }
    // Not a fixture test, so Norwegian is restored here for the tests that follow.
    SettNorsk();
}
