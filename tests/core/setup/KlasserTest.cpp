/*
 * Tests for the class-table routines. They cover how the distribution of used classes is found
 * (FinnKlassefordeling, FinnNyeKlasser, InitKlasse), adding, renaming, deleting and dragging table
 * entries, and the duplicate lookups. Each test builds a fresh Competition with lagKonkurranse,
 * calls one routine and compares the Klasser table, the participants' class column and the
 * KlasseData lists it fills. In every expectation the table ends with a spare entry with the empty
 * name at index AntallKlasser. Messages go into an optional QStringList, and nullptr is passed
 * where a test does not look at them.
 */
#include "SetupFixture.h"
#include "data/Messages.h"
#include "setup/Klasser.h"

#include <gtest/gtest.h>

namespace {
// Reads entries 0 through AntallKlasser inclusive, so the result always carries the spare entry
// after the last class. For example, AntallKlasser 2 gives three names, the last one empty.
QStringList tabell(const Competition& k)
{
    QStringList ut;
    for (int i = 0; i <= k.AntallKlasser; ++i)
        ut << k.Klasser[i][0];
    return ut;
}
}

// A default competition has no classes, so its one participant belongs to the empty class. That
// class is expected as a single row that is both used and in the table (status "3") at table
// position 0 and found index 1.
TEST(SetupKlasser, NewCompetitionShowsTheSpareEntryWithOneParticipant)
{
    Competition k;
    StandardKonkurranse(k);
    QStringList meld;
    const KlasseData d = InitKlasse(k, &meld);
    EXPECT_TRUE(meld.isEmpty());
    EXPECT_EQ(d.lstKlasser, QStringList{"   1 "});
    EXPECT_EQ(d.cboKlasse, QStringList{""});
    ASSERT_EQ(d.Klassefordeling.size(), 1);
    const Klassefordelingsrad& r = d.Klassefordeling[0];
    EXPECT_EQ(r.status, "3");
    EXPECT_EQ(r.posisjon, " 0");
    EXPECT_EQ(r.indeks, " 1");
    EXPECT_EQ(r.antall, " 1");
    EXPECT_EQ(d.AntallKlasseOversikt, 1);
}

// In the expected rows, status "3" marks a class that is used and in the table, "2" one that is
// used but missing, and "1" one that is in the table but unused. posisjon is the 0-based table
// index or -1 when missing. indeks is the 1-based place among the found classes or -1 when unused.
TEST(SetupKlasser, DistributionRowsAndStatuses)
{
    // G10 used twice and in the table, J10 used but missing, G12 in the table but unused.
    auto k = lagKonkurranse({{"A", "", "", "G10"}, {"B", "", "", "J10"}, {"C", "", "", "G10"}, {"D", "", "", ""}},
                            {"G12", "G10"});
    KlasseData d;
    FinnKlassefordeling(*k, d);
    // Found classes keep the order of their first participant (A gives G10, B gives J10, D gives
    // the empty class), and the counts follow the same order.
    EXPECT_EQ(d.FunnetKlasse, (QStringList{"G10", "J10", ""}));
    EXPECT_EQ(d.FunnetAntall, (QList<int>{2, 1, 1}));
    int hvor = 0;
    // The third argument bounds how many found entries are searched. J10 is the second one, so a
    // bound of 3 finds it and writes its 1-based place 2 into hvor, while a bound of 1 does not
    // find it. The lowercase "g10" also fails, so names compare case-sensitively.
    EXPECT_TRUE(ErFraFor(d, "J10", 3, &hvor));
    EXPECT_EQ(hvor, 2);
    EXPECT_FALSE(ErFraFor(d, "J10", 1));
    EXPECT_FALSE(ErFraFor(d, "g10", 3));
    // The used classes come first in found order, then the table classes nobody uses, here only
    // G12.
    FinnNyeKlasser(*k, d);
    ASSERT_EQ(d.Klassefordeling.size(), 4);
    auto rad = [&](int i) {
        const auto& r = d.Klassefordeling[i];
        return QStringList{r.navn, r.status, r.posisjon, r.indeks, r.antall};
    };
    EXPECT_EQ(rad(0), (QStringList{"G10", "3", " 1", " 1", " 2"}));
    EXPECT_EQ(rad(1), (QStringList{"J10", "2", "-1", " 2", " 1"}));
    EXPECT_EQ(rad(2), (QStringList{"", "3", " 2", " 3", " 1"}));
    EXPECT_EQ(rad(3), (QStringList{"G12", "1", " 0", "-1", "0"}));
}

TEST(SetupKlasser, InitKlasseTakesUsedClassesIntoTheTableAtAktivKlasse)
{
    // The table starts as G12, G10 and the spare, and only J10 is used but missing from it.
    auto k = lagKonkurranse({{"A", "", "", "G10"}, {"B", "", "", "J10"}, {"C", "", "", "G10"}}, {"G12", "G10"});
    // AktivKlasse 1 is where the missing class is inserted, which pushes G10 and the spare one
    // place down.
    k->AktivKlasse = 1;
    k->Klasseverdi = 2;
    QStringList meld;
    const KlasseData d = InitKlasse(*k, &meld);
    EXPECT_TRUE(meld.isEmpty());
    EXPECT_EQ(tabell(*k), (QStringList{"G12", "J10", "G10", ""}));
    // With Klasseverdi set to 2, the inserted entry's sequence reads " 3", in line with the
    // one-step increase per added class checked in NewClassCommand.
    EXPECT_EQ(k->Klasser[1][1], " 3");
    EXPECT_EQ(d.lstKlasser, (QStringList{"   0 G12", "   1 J10", "   2 G10", "   0 "}));
    EXPECT_EQ(d.cboKlasse, (QStringList{"G12", "J10", "G10", ""}));
    EXPECT_EQ(d.KlasseOversikt[2][0], "G10");
    EXPECT_EQ(d.KlasseOversikt[2][1], " 2");
}

// Each case starts from a table of the given names plus the spare. The new name goes in at
// AktivKlasse. AktivKlasse equal to AntallKlasser puts it before the spare, AntallKlasser+1 puts
// it after the spare, and a larger value falls back to before the spare.
TEST(SetupKlasser, NewClassCommand)
{
    struct Case {
        const char* hva;
        QStringList klasser;
        int aktiv;
        QString tekst;
        NyKlasseSvar svar;
        QStringList etter;
        QString melding;
    };
    // K0 to K49 fill the table to 50 classes, so one more is refused with MaksKlasser.
    QStringList femti;
    for (int i = 0; i < 50; ++i)
        femti << QStringLiteral("K%1").arg(i);
    const Case cases[] = {
        {"insert at AktivKlasse", {"A", "B"}, 1, "N", NyKlasseSvar::LagtTil, {"A", "N", "B", ""}, ""},
        {"insert in front of the spare", {"A"}, 1, "N", NyKlasseSvar::LagtTil, {"A", "N", ""}, ""},
        {"AktivKlasse just past the spare", {"A"}, 2, "N", NyKlasseSvar::LagtTil, {"A", "", "N"}, ""},
        {"AktivKlasse beyond the table", {"A"}, 7, "N", NyKlasseSvar::LagtTil, {"A", "N", ""}, ""},
        {"duplicate after trimming", {"A", "B"}, 0, " B ", NyKlasseSvar::Finnes, {"A", "B", ""},
         Melding::KlassenFinnes()},
        {"empty name matches the spare", {"A"}, 0, "  ", NyKlasseSvar::Finnes, {"A", ""}, Melding::KlassenFinnes()},
        {"51st class", femti, 0, "Ny", NyKlasseSvar::ForMange, femti + QStringList{""}, Melding::MaksKlasser()},
    };
    for (const Case& c : cases) {
        // A new competition for each case, so no table, AktivKlasse or Klasseverdi carries over
        // between cases.
        auto k = lagKonkurranse({{"A", "", "", ""}}, c.klasser);
        k->AktivKlasse = c.aktiv;
        const float verdi = k->Klasseverdi;
        KlasseData d;
        QStringList meld;
        EXPECT_EQ(NyKlasse(*k, c.tekst, d, &meld), c.svar) << c.hva;
        EXPECT_EQ(tabell(*k), c.etter) << c.hva;
        EXPECT_EQ(meld, c.melding.isEmpty() ? QStringList{} : QStringList{c.melding}) << c.hva;
        // Klasseverdi rises by exactly one on an add and is left alone when the add is refused.
        EXPECT_EQ(k->Klasseverdi, c.svar == NyKlasseSvar::LagtTil ? verdi + 1 : verdi) << c.hva;
    }
}

TEST(SetupKlasser, DuplicateLookups)
{
    // "A" sits at indices 0 and 2, so the lookups can show which duplicate is returned.
    auto k = lagKonkurranse({{"A", "", "", ""}}, {"A", "B", "A", "C"});
    // The name is trimmed before comparing, and -1 means no entry has that name.
    EXPECT_EQ(Dublikatklasse(*k, "A"), 2); // the last one
    EXPECT_EQ(Dublikatklasse(*k, " C "), 3);
    EXPECT_EQ(Dublikatklasse(*k, "Z"), -1);
    // For a table with a repeated name, the expected result is 0, the index of the first "A". A
    // table without repeats gives -1.
    EXPECT_EQ(Dublikatklasse2(*k), 0);
    auto unik = lagKonkurranse({{"A", "", "", ""}}, {"A", "B"});
    EXPECT_EQ(Dublikatklasse2(*unik), -1);
    // The empty name is found because the spare entry at index AntallKlasser has it, while "a" is
    // not found because names compare case-sensitively.
    EXPECT_TRUE(DenneKlasseFinnes(*unik, ""));
    EXPECT_FALSE(DenneKlasseFinnes(*unik, "a"));
}

TEST(SetupKlasser, RenameToAnExistingClassMerges)
{
    auto k = lagKonkurranse({{"P1", "", "", "A"}, {"P2", "", "", "B"}, {"P3", "", "", "A"}, {"P4", "", "", "C"}},
                            {"A", "B", "C"});
    KlasseData d;
    // Renaming entry 0 to B, which already exists, drops the A entry instead of keeping two B
    // entries. P1 and P3 move to B, and AntallKlasser falls from 3 to 2.
    ASSERT_TRUE(ErstattKlasse(*k, 0, "B", d, nullptr));
    EXPECT_EQ(tabell(*k), (QStringList{"B", "C", ""}));
    EXPECT_EQ(k->AntallKlasser, 2);
    for (int r : {1, 2, 3})
        EXPECT_EQ(k->Deltaker[r][Kol::Klasse], "B");
    // The list line shows the merged count: P1, P2 and P3 now all belong to B.
    EXPECT_EQ(d.lstKlasser.first(), "   3 B");
}

TEST(SetupKlasser, RenameToANewNameKeepsTheOthersInPlace)
{
    auto k = lagKonkurranse({{"P1", "", "", "A"}, {"P2", "", "", "B"}}, {"A", "B", "C"});
    KlasseData d;
    ASSERT_TRUE(ErstattKlasse(*k, 1, "B2", d, nullptr));
    EXPECT_EQ(tabell(*k), (QStringList{"A", "B2", "C", ""}));
    EXPECT_EQ(k->Deltaker[2][Kol::Klasse], "B2");
    // Both -1 and 9 are outside 0..AntallKlasser, so the rename is refused and the table is left
    // as it was.
    EXPECT_FALSE(ErstattKlasse(*k, -1, "X", d, nullptr));
    EXPECT_FALSE(ErstattKlasse(*k, 9, "X", d, nullptr));
    EXPECT_EQ(tabell(*k), (QStringList{"A", "B2", "C", ""}));
}

TEST(SetupKlasser, DeleteClassEmptiesItsParticipants)
{
    auto k = lagKonkurranse({{"P1", "", "", "A"}, {"P2", "", "", "B"}}, {"A", "B", "C"});
    KlasseData d;
    // Deleting B empties P2's class, and AktivKlasse is left at the deleted position 1. The
    // rebuilt list then counts P2 under the empty class and C with 0.
    ASSERT_TRUE(SlettKlasse(*k, 1, d, nullptr));
    EXPECT_EQ(tabell(*k), (QStringList{"A", "C", ""}));
    EXPECT_EQ(k->Deltaker[2][Kol::Klasse], "");
    EXPECT_EQ(k->AktivKlasse, 1);
    EXPECT_EQ(d.lstKlasser, (QStringList{"   1 A", "   0 C", "   1 "}));
    EXPECT_FALSE(SlettKlasse(*k, -1, d, nullptr));
    EXPECT_EQ(k->AntallKlasser, 2);
    // With only the spare entry left nothing more goes.
    auto tom = lagKonkurranse({{"P1", "", "", ""}});
    // AntallKlasser 0 leaves only the spare at index 0, and deleting it is refused.
    EXPECT_FALSE(SlettKlasse(*tom, 0, d, nullptr));
    EXPECT_EQ(tom->AntallKlasser, 0);
}

// The empty class of the spare entry can be deleted like any other line; the participants
// without a class bring it back, at the end where it was, on the rebuild.
TEST(SetupKlasser, DeletingTheSpareEntryPutsTheEmptyClassBackAtTheEnd)
{
    auto k = lagKonkurranse({{"P1", "", "", "A"}, {"P2", "", "", ""}, {"P3", "", "", "B"}}, {"A", "B"});
    KlasseData d;
    QStringList meld;
    // Index 2 is the spare here because AntallKlasser is 2.
    ASSERT_TRUE(SlettKlasse(*k, 2, d, &meld));
    EXPECT_TRUE(meld.isEmpty());
    EXPECT_EQ(tabell(*k), (QStringList{"A", "B", ""}));
    EXPECT_EQ(d.lstKlasser, (QStringList{"   1 A", "   1 B", "   1 "}));
}

TEST(SetupKlasser, DeleteAllClasses)
{
    auto k = lagKonkurranse({{"P1", "", "", "A"}, {"P2", "", "", "B"}}, {"A", "B"});
    // Non-default Klasseverdi and AktivKlasse values show that both are reset.
    k->Klasseverdi = 9;
    k->AktivKlasse = 2;
    KlasseData d;
    FjernAlleKlasser(*k, d, nullptr);
    EXPECT_EQ(k->AntallKlasser, 0);
    EXPECT_EQ(k->AktivKlasse, 0);
    EXPECT_EQ(k->Klasseverdi, 1);
    for (const auto& e : k->Klasser)
        EXPECT_TRUE(e[0].isEmpty());
    EXPECT_EQ(k->Deltaker[1][Kol::Klasse], "");
    // Both participants lost their class, so the only line is the empty class with a count of 2.
    EXPECT_EQ(d.lstKlasser, QStringList{"   2 "});
}

// FlyttKlasse(a, b) takes entry a out and puts it in at b, shifting the entries between them by
// one. For 0 to 2, A moves behind B and C. Moving 1 to 1 changes nothing.
TEST(SetupKlasser, DragMovesAnEntryWithItsSequence)
{
    struct Case {
        int a, b;
        QStringList etter;
    };
    const Case cases[] = {
        {0, 2, {"B", "C", "A", "D", ""}},
        {3, 1, {"A", "D", "B", "C", ""}},
        {1, 1, {"A", "B", "C", "D", ""}},
    };
    for (const Case& c : cases) {
        auto k = lagKonkurranse({{"P", "", "", ""}}, {"A", "B", "C", "D"});
        // The sequence column [1] is saved before the move to check that it travels with the name.
        const QString sekvens = k->Klasser[c.a][1];
        KlasseData d;
        FlyttKlasse(*k, c.a, c.b, d, nullptr);
        EXPECT_EQ(tabell(*k), c.etter) << c.a << "->" << c.b;
        EXPECT_EQ(k->Klasser[c.b][1], sekvens);
    }
}

TEST(SetupKlasser, UsedClassWithBlanksIsReportedAsDuplicate)
{
    // The trimmed name is in the table already: the class stays out, with the message.
    auto k = lagKonkurranse({{"P1", "", "", "A "}}, {"A"});
    QStringList meld;
    const KlasseData d = InitKlasse(*k, &meld);
    EXPECT_EQ(tabell(*k), (QStringList{"A", ""}));
    EXPECT_TRUE(meld.contains(Melding::KlassenFinnes()));
    // The table keeps two entries while the list is expected to have three lines.
    EXPECT_EQ(d.lstKlasser.size(), 3);
}
