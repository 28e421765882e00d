/*
 * Tests for participant sorting. Adjust turns a cell into a comparable key for its column, and
 * Prosent rounds a progress fraction to a percentage. SorterDeltakere sorts rows
 * 1..AntallDeltakere by one of the SorteringsValg key triples. It reports progress through an
 * optional callback, lists unknown classes, and returns a finished label. referanseSort is the
 * exchange sort that larger runs are checked against, row by row, so any change to how equal keys
 * end up must match it.
 */
#include "SetupFixture.h"
#include "setup/Sortering.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {
// The sort exactly as the sort window has always done it: every key rebuilt at every
// comparison, the rows exchanged in the order index, then rewritten. Kept here literally as
// the reference for the order of equal keys.
void referanseSort(Competition& k, int k1, int k2, int k3)
{
    const int n = k.AntallDeltakere;
    std::vector<float> indeks(size_t(n) + 1);
    for (int i = 1; i <= n; ++i)
        indeks[size_t(i)] = float(i);
    // A row's key is its three Adjust keys joined together. Keys are compared as QStrings, so by
    // UTF-16 code unit.
    auto key = [&](float rad) {
        const int r = int(rad);
        return Adjust(k, k.Deltaker[r][k1], k1) + Adjust(k, k.Deltaker[r][k2], k2) + Adjust(k, k.Deltaker[r][k3], k3);
    };
    // The row at i is exchanged with any later row whose key is strictly smaller. Equal keys are
    // never exchanged directly, but earlier exchanges can still reorder them, so the result is not
    // a stable sort.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (key(indeks[size_t(j)]) < key(indeks[size_t(i)])) {
                const float t = indeks[size_t(i)];
                indeks[size_t(i)] = indeks[size_t(j)];
                indeks[size_t(j)] = t;
            }
    // Only columns 1 to 30 are copied back, so column 0 stays at its row index and row 0 is never
    // touched.
    std::vector<std::array<QString, AntallKolonner>> tekst(size_t(n) + 1);
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= 30; ++c)
            tekst[size_t(i)][c] = k.Deltaker[int(indeks[size_t(i)])][c];
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= 30; ++c)
            k.Deltaker[i][c] = tekst[size_t(i)][c];
}
}

TEST(SetupSortering, AdjustKeys)
{
    auto k = lagKonkurranse({{"A", "", "", ""}}, {"G10", "J10"});
    struct Case {
        QString tekst;
        int kolonne;
        QString nokkel;
    };
    // Text columns keep their spaces, and only a cell that is blank after trimming becomes "___".
    // Start numbers become eight zero-padded digits with halves going to the even neighbour (2.5
    // to 2, 3.5 to 4), and non-numeric text counts as 0. A class becomes its three-digit table
    // index: the empty class gives 002, the spare's index when AntallKlasser is 2.
    const Case cases[] = {
        {"Ola", Kol::Fornavn, "Ola"},
        {"  ", Kol::Fornavn, "___"},
        {"", Kol::Etternavn, "___"},
        {" Ola ", Kol::Fornavn, " Ola "},
        {"2", Kol::Startnr, "00000002"},
        {"10", Kol::Startnr, "00000010"},
        {"2.5", Kol::Startnr, "00000002"},
        {"3.5", Kol::Startnr, "00000004"},
        {"", Kol::Startnr, "00000000"},
        {"x1", Kol::Startnr, "00000000"},
        {"J10", Kol::Klasse, "001"},
        {"", Kol::Klasse, "002"},
        {"", 0, "___"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Adjust(*k, c.tekst, c.kolonne), c.nokkel) << c.tekst.toStdString() << " col " << c.kolonne;
}

TEST(SetupSortering, Prosent)
{
    // 1/8 is expected as 12 and 3/8 as 38, and 99/100 already gives 100.
    const std::pair<std::pair<double, double>, int> cases[] = {
        {{2, 3}, 67}, {{29, 30}, 97}, {{0, 3}, 0}, {{1, 8}, 12}, {{3, 8}, 38}, {{98, 100}, 98}, {{99, 100}, 100},
        {{298, 300}, 100}, {{2999, 3000}, 100},
    };
    for (const auto& [arg, svar] : cases)
        EXPECT_EQ(Prosent(arg.first, arg.second), svar) << arg.first << "/" << arg.second;
}

TEST(SetupSortering, StartNumbersNumerically)
{
    auto k = lagKonkurranse({{"ti", "", "10", ""}, {"to", "", "2", ""}, {"toOgHalv", "", "2.5", ""},
                             {"tom", "", "", ""}, {"en", "", "1", ""}});
    // Choice 3 orders these rows by start number, with the empty one first as key 00000000.
    SorterDeltakere(*k, 3);
    // 2.5 counts as 2 and the exchange sort then leaves it behind "to".
    EXPECT_EQ(fornavn(*k), (QStringList{"tom", "en", "to", "toOgHalv", "ti"}));
}

TEST(SetupSortering, LastNamesByCharacterCode)
{
    auto k = lagKonkurranse({{"1", "de Vries", "", ""}, {"2", "Ås", "", ""}, {"3", "", "", ""},
                             {"4", "Berg", "", ""}, {"5", "Zahl", "", ""}, {"6", "Øye", "", ""}, {"7", "aas", "", ""}});
    // Last names order by character code: capitals come before the "___" key of the empty name,
    // which comes before lowercase, and Å and Ø come last.
    SorterDeltakere(*k, 4);
    QStringList etternavn;
    for (int r = 1; r <= k->AntallDeltakere; ++r)
        etternavn << k->Deltaker[r][Kol::Etternavn];
    // "Ås" (0xC5) lands after "de Vries" and before "Øye" (0xD8).
    EXPECT_EQ(etternavn, (QStringList{"Berg", "Zahl", "", "aas", "de Vries", "Ås", "Øye"}));
}

TEST(SetupSortering, ClassesInTableOrderWithoutClassLast)
{
    auto k = lagKonkurranse({{"a", "", "3", ""}, {"b", "", "2", "J10"}, {"c", "", "1", "G10"}, {"d", "", "1", "J10"}},
                            {"J10", "G10"});
    QStringList ukjente;
    SorterDeltakere(*k, 0, &ukjente);
    // J10 is table index 0, so its rows come first, and the empty class takes index AntallKlasser
    // and comes last. Within J10, start number 1 puts d before b.
    EXPECT_EQ(fornavn(*k), (QStringList{"d", "b", "c", "a"}));
    EXPECT_TRUE(ukjente.isEmpty());
}

TEST(SetupSortering, UnknownClassesReportedOnceAndCountAsFirst)
{
    auto k = lagKonkurranse({{"a", "", "4", "G10"}, {"b", "", "3", "X"}, {"c", "", "2", "Y"}, {"d", "", "1", "X"},
                             {"e", "", "5", "X"}},
                            {"G10"});
    QStringList ukjente;
    const QString etikett = SorterDeltakere(*k, 0, &ukjente);
    // X and Y are each reported once, in the order first met.
    EXPECT_EQ(ukjente, (QStringList{"X", "Y"}));
    // Unknown classes share the first class's key with G10, so these rows order purely by start
    // number 1 to 5.
    EXPECT_EQ(fornavn(*k), (QStringList{"d", "c", "b", "a", "e"}));
    EXPECT_EQ(etikett, " 93% Sort Finished");
}

TEST(SetupSortering, OneParticipant)
{
    auto k = lagKonkurranse({{"Eneste", "E", "1", ""}});
    // Column 0 is given a value to show that the sort keeps it in place.
    k->Deltaker[1][0] = QStringLiteral("null");
    const auto vorher = k->Deltaker[1];
    QList<std::pair<int, int>> steg;
    const QString etikett = SorterDeltakere(*k, 1, nullptr, [&](int p, int m) { steg << std::pair{p, m}; });
    EXPECT_EQ(etikett, " 67% Sort Finished");
    EXPECT_EQ(k->Deltaker[1], vorher);
    // The callback receives (step, total) pairs. The label's 67% matches Prosent(2, 3).
    EXPECT_EQ(steg, (QList<std::pair<int, int>>{{1, 3}, {2, 3}}));
}

TEST(SetupSortering, ColumnZeroStaysWithItsRowAndHeaderUntouched)
{
    auto k = lagKonkurranse({{"C", "", "3", ""}, {"A", "", "1", ""}, {"B", "", "2", ""}});
    for (int r = 1; r <= 3; ++r)
        k->Deltaker[r][0] = QStringLiteral("rad%1").arg(r);
    k->AktivDeltaker = 2;
    // A copy of the header row is taken to check that the sort never writes row 0.
    const auto hode = k->Deltaker[0];
    const QString etikett = SorterDeltakere(*k, 3);
    EXPECT_EQ(fornavn(*k), (QStringList{"A", "B", "C"}));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(k->Deltaker[r][0], QStringLiteral("rad%1").arg(r));
    EXPECT_EQ(k->Deltaker[0], hode);
    EXPECT_EQ(k->AktivDeltaker, 2);
    EXPECT_EQ(k->AntallDeltakere, 3);
    EXPECT_EQ(etikett, " 89% Sort Finished");
}

TEST(SetupSortering, ThousandRowsWithManyEqualKeysMatchTheReference)
{
    // A fixed seed keeps the thousand rows the same on every run.
    QRandomGenerator rng(20261212);
    const QStringList klasser{"G10", "J10", "G12"};
    for (int valg = 0; valg < 6; ++valg) {
        Competition a;
        StandardKonkurranse(a);
        a.AntallDeltakere = 1000;
        a.AntallKlasser = 3;
        for (int i = 0; i < 3; ++i)
            a.Klasser[i][0] = klasser[i];
        for (int r = 1; r <= 1000; ++r) {
            // Few distinct values so that most keys are equal.
            a.Deltaker[r][Kol::Fornavn] = QStringList{"Ola", "Kari", "", "ola"}[rng.bounded(4)];
            a.Deltaker[r][Kol::Etternavn] = QStringList{"Berg", "Dal", "  "}[rng.bounded(3)];
            a.Deltaker[r][Kol::Startnr] = QString::number(rng.bounded(5));
            a.Deltaker[r][Kol::Klasse] = rng.bounded(5) == 0 ? QString() : klasser[rng.bounded(3)];
            // The age column is used here only to identify each row after sorting, since the keys
            // repeat so much.
            a.Deltaker[r][Kol::Alder] = QString::number(r); // tells the rows apart afterwards
            a.Deltaker[r][0] = QStringLiteral("c0 %1").arg(r);
        }
        // The copy is made before either sort, so the routine and the reference start from
        // identical rows.
        auto b = std::make_unique<Competition>(a);
        const SortNokler& s = SorteringsValg[size_t(valg)];
        SorterDeltakere(a, valg);
        referanseSort(*b, s.k1, s.k2, s.k3);
        for (int r = 1; r <= 1000; ++r)
            ASSERT_EQ(a.Deltaker[r], b->Deltaker[r]) << "choice " << valg << " row " << r;
    }
}
