/*
 * Exercises editing of participant rows and of the place list: inserting, deleting, cutting and
 * pasting rows, picking the next start number, resetting race columns, exact class renaming, and
 * adding, deleting, replacing and moving places. Each test builds its own competition, with the
 * setup fixture's helpers or directly, and checks the rows or place names that result, so no state
 * is shared between tests.
 */
#include "SetupFixture.h"
#include "setup/Deltakere.h"
#include "setup/Poster.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Five rows with start numbers 3, 7, 12, empty and "4x", plus values in column 0, gender, address,
// age, race columns and column 29, so each test can see which columns an operation clears, keeps
// or moves.
std::unique_ptr<Competition> femDeltakere()
{
    auto k = lagKonkurranse({{"A", "a", "3", "K1"}, {"B", "b", "7", "K2"}, {"C", "c", "12", "K3"},
                             {"D", "d", "", ""}, {"E", "e", "4x", "K1"}});
    for (int r = 1; r <= 5; ++r) {
        k->Deltaker[r][0] = QStringLiteral("c0-%1").arg(r);
        // Odd rows get "Mann" and even rows "Kvinne", so row 3, the insert point below, has
        // "Mann".
        k->Deltaker[r][Kol::Kjonn] = r % 2 ? QStringLiteral("Mann") : QStringLiteral("Kvinne");
        k->Deltaker[r][Kol::Adresse1] = QStringLiteral("adr%1").arg(r);
        k->Deltaker[r][Kol::Alder] = QStringLiteral("1%1").arg(r);
        k->Deltaker[r][Kol::Andre] = QStringLiteral("line\r\nline");
        k->Deltaker[r][Kol::Planlagt] = QStringLiteral(" 36000");
        k->Deltaker[r][Kol::Framdrift] = QStringLiteral("2");
        k->Deltaker[r][Kol::Starttid] = QStringLiteral(" 36001.5");
        k->Deltaker[r][Kol::Resultat] = QStringLiteral(" 99");
        k->Deltaker[r][29] = QStringLiteral("x%1").arg(r);
    }
    return k;
}
}

TEST(SetupDeltakere, NyOnRow3Of5InsertsInFrontWithGenderClassAndNextNumber)
{
    auto k = femDeltakere();
    // The old row 3 is copied before the insert, so both the shifted row and the new row's
    // inherited columns can be compared with it.
    const Competition::Rad gammel3 = k->Deltaker[3];
    k->AktivDeltaker = 3;
    ASSERT_TRUE(NyDeltaker(*k));
    EXPECT_EQ(k->AntallDeltakere, 6);
    EXPECT_EQ(k->AktivDeltaker, 3);
    EXPECT_EQ(fornavn(*k), (QStringList{"A", "B", "", "C", "D", "E"}));
    const Competition::Rad& ny = k->Deltaker[3];
    EXPECT_EQ(ny[Kol::Startnr], "13"); // largest of 3, 7, 12, 0, 4 plus one
    EXPECT_EQ(ny[Kol::Kjonn], gammel3[Kol::Kjonn]);
    // K3 is the class of the row the new one is inserted in front of, not of the row before it.
    EXPECT_EQ(ny[Kol::Klasse], "K3");
    for (int c : {1, 2, 3, 4, 5, 6, 10, 12, 13, 15, 16, 25, 26})
        EXPECT_TRUE(ny[c].isEmpty()) << "column " << c;
    // Columns the insert leaves alone stay as copied from the old row 3.
    for (int c : {0, 7, 11, 28, 29, 30})
        EXPECT_EQ(ny[c], gammel3[c]) << "column " << c;
    // The row that was shown moves down one place whole, column 0 included.
    EXPECT_EQ(k->Deltaker[4], gammel3);
}

TEST(SetupDeltakere, NyRefusedAtTheLimit)
{
    auto k = lagKonkurranse({{"A", "a", "1", ""}});
    // At the limit both an insert and a paste return false, and the count and row 10 stay as they
    // were.
    k->AntallDeltakere = MaksDeltakere;
    k->AktivDeltaker = 10;
    k->Deltaker[10][Kol::Fornavn] = QStringLiteral("Ti");
    Competition::Rad utklipp;
    utklipp[Kol::Fornavn] = QStringLiteral("Klippet");
    EXPECT_FALSE(NyDeltaker(*k));
    EXPECT_FALSE(LimInn(*k, utklipp));
    EXPECT_EQ(k->AntallDeltakere, MaksDeltakere);
    EXPECT_EQ(k->Deltaker[10][Kol::Fornavn], "Ti");
}

TEST(SetupDeltakere, NextStartNumber)
{
    struct Case {
        QStringList numre;
        QString neste;
    };
    // Blank gives 1; "x" is skipped and " 9 " counts as 9, giving 10; "-4" still gives 1; and
    // "2.5" gives "3.5", so fractional numbers are kept rather than rounded.
    const Case cases[] = {
        {{""}, "1"},
        {{"5", "x", " 9 "}, "10"},
        {{"-4"}, "1"},
        {{"2.5"}, "3.5"},
    };
    for (const Case& c : cases) {
        Competition k;
        k.AntallDeltakere = int(c.numre.size());
        for (int i = 0; i < c.numre.size(); ++i)
            k.Deltaker[i + 1][Kol::Startnr] = c.numre[i];
        EXPECT_EQ(NesteStartnr(k), c.neste) << c.numre.join('|').toStdString();
    }
}

TEST(SetupDeltakere, DeleteMovesRowsUpAndEmptiesTheLast)
{
    auto k = femDeltakere();
    k->AktivDeltaker = 2;
    SlettDeltaker(*k, 2);
    EXPECT_EQ(fornavn(*k), (QStringList{"A", "C", "D", "E"}));
    // Deleting the shown row 2 makes row 1 the active one.
    EXPECT_EQ(k->AktivDeltaker, 1);
    EXPECT_EQ(k->Deltaker[2][0], "c0-3"); // whole rows move, column 0 included
    EXPECT_EQ(k->Deltaker[5][0], "c0-5"); // the emptied row keeps column 0
    for (int c = 1; c < AntallKolonner; ++c)
        EXPECT_TRUE(k->Deltaker[5][c].isEmpty());
}

TEST(SetupDeltakere, DeletingTheOnlyParticipantLeavesOneEmptyRow)
{
    auto k = lagKonkurranse({{"Eneste", "Deltaker", "1", "K"}});
    // A single participant is not removed: the count stays 1 and that row is emptied past column
    // 0.
    SlettDeltaker(*k, 1);
    EXPECT_EQ(k->AntallDeltakere, 1);
    EXPECT_EQ(k->AktivDeltaker, 1);
    for (int c = 1; c < AntallKolonner; ++c)
        EXPECT_TRUE(k->Deltaker[1][c].isEmpty());
}

TEST(SetupDeltakere, CutThenPasteReappearsInFrontOfTheRowShown)
{
    auto k = femDeltakere();
    const Competition::Rad b = k->Deltaker[2];
    Competition::Rad utklipp;
    k->AktivDeltaker = 2;
    KlippUt(*k, utklipp);
    EXPECT_EQ(utklipp, b);
    EXPECT_EQ(fornavn(*k), (QStringList{"A", "C", "D", "E"}));
    k->AktivDeltaker = 4; // E shown
    // The paste goes in front of active row 4, so B becomes row 4, E moves to row 5, and the
    // active row, still 4, now shows B.
    ASSERT_TRUE(LimInn(*k, utklipp));
    EXPECT_EQ(fornavn(*k), (QStringList{"A", "C", "D", "B", "E"}));
    EXPECT_EQ(k->AktivDeltaker, 4);
    EXPECT_EQ(k->Deltaker[4], b); // every cell, race data and column 0 included
}

TEST(SetupDeltakere, ResetClearsRaceColumnsOnly)
{
    auto k = femDeltakere();
    k->Endret = true;
    // NesteStart is set to " 4" so the reset can be seen putting it back to " 1".
    k->Deltaker[0][Hode::NesteStart] = QStringLiteral(" 4");
    const auto vorher = k->Deltaker;
    ResettKonkurranse(*k);
    EXPECT_EQ(k->Deltaker[0][Hode::NesteStart], " 1");
    EXPECT_FALSE(k->Endret);
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < AntallKolonner; ++c) {
            // Columns 12 to 26 hold race data and must be emptied; every other cell, names and
            // column 0 included, must be unchanged.
            if (c >= 12 && c <= 26)
                EXPECT_TRUE(k->Deltaker[r][c].isEmpty());
            else
                EXPECT_EQ(k->Deltaker[r][c], vorher[r][c]);
        }
}

TEST(SetupDeltakere, ErstattILoperIsExact)
{
    // Only the two exact "G10" values are renamed; "G10 " with a trailing space and lower-case
    // "g10" are left alone.
    auto k = lagKonkurranse({{"A", "", "", "G10"}, {"B", "", "", "G10 "}, {"C", "", "", "g10"}, {"D", "", "", "G10"}});
    ErstattILoper(*k, "G10", "G11");
    EXPECT_EQ(k->Deltaker[1][Kol::Klasse], "G11");
    EXPECT_EQ(k->Deltaker[2][Kol::Klasse], "G10 ");
    EXPECT_EQ(k->Deltaker[3][Kol::Klasse], "g10");
    EXPECT_EQ(k->Deltaker[4][Kol::Klasse], "G11");
}

TEST(SetupPoster, NewCompetitionList)
{
    Competition k;
    StandardKonkurranse(k);
    // A new competition has just start and finish, shown numbered from 1 with a leading space.
    EXPECT_EQ(Mellomtidsliste(k), (QStringList{" 1 - Start", " 2 - Mål"}));
}

TEST(SetupPoster, AddInsertsBeforeTheFinishUpToTenEntries)
{
    Competition k;
    StandardKonkurranse(k);
    // Adding at index AntallPoster puts the new place just before the finish; starting from 1,
    // eight adds reach 9, so indices 0 to 9 hold ten names.
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(LeggTil(k, k.AntallPoster, QStringLiteral("P%1").arg(i)));
    EXPECT_EQ(k.AntallPoster, 9);
    EXPECT_EQ(k.Postnavn[8], "P8");
    EXPECT_EQ(k.Postnavn[9], "Mål");
    // The eleventh is ignored without a word.
    EXPECT_FALSE(LeggTil(k, k.AntallPoster, QStringLiteral("P9")));
    EXPECT_EQ(k.AntallPoster, 9);
    EXPECT_EQ(k.Postnavn[9], "Mål");
    // Index -1, no selection, is refused.
    EXPECT_FALSE(LeggTil(k, -1, QStringLiteral("x")));
}

TEST(SetupPoster, AFileWithTenPlacesKeepsItsFinish)
{
    Competition k;
    // AntallPoster 10 means names at indices 0 to 10, already past the ten-entry limit, so the add
    // is refused and the finish stays at index 10.
    k.AntallPoster = 10;
    for (int i = 0; i <= 10; ++i)
        k.Postnavn[i] = QString::number(i);
    EXPECT_FALSE(LeggTil(k, 10, QStringLiteral("new")));
    EXPECT_EQ(k.AntallPoster, 10);
    EXPECT_EQ(k.Postnavn[10], "10");
}

TEST(SetupPoster, DeleteReplaceMove)
{
    struct Case {
        const char* hva;
        std::function<bool(Competition&)> gjor;
        bool endret;
        QStringList etter;
    };
    const QStringList start{"Start", "P1", "P2", "Mål"};
    // Each case starts from Start, P1, P2, Mål with AntallPoster 3; index 0 cannot be deleted or
    // replaced, and a move onto its own index reports no change.
    const Case cases[] = {
        {"delete middle", [](Competition& k) { return Slett1(k, 1); }, true, {"Start", "P2", "Mål"}},
        {"delete finish", [](Competition& k) { return Slett1(k, 3); }, true, {"Start", "P1", "P2"}},
        {"delete start refused", [](Competition& k) { return Slett1(k, 0); }, false, start},
        {"replace", [](Competition& k) { return ErstattPost(k, 2, "Topp"); }, true, {"Start", "P1", "Topp", "Mål"}},
        {"replace start refused", [](Competition& k) { return ErstattPost(k, 0, "X"); }, false, start},
        {"replace no selection", [](Competition& k) { return ErstattPost(k, -1, "X"); }, false, start},
        {"move down", [](Competition& k) { return FlyttPost(k, 1, 3); }, true, {"Start", "P2", "Mål", "P1"}},
        {"move up", [](Competition& k) { return FlyttPost(k, 3, 1); }, true, {"Start", "Mål", "P1", "P2"}},
        {"move onto itself", [](Competition& k) { return FlyttPost(k, 2, 2); }, false, start},
    };
    for (const Case& c : cases) {
        Competition k;
        k.AntallPoster = 3;
        for (int i = 0; i < start.size(); ++i)
            k.Postnavn[i] = start[i];
        EXPECT_EQ(c.gjor(k), c.endret) << c.hva;
        QStringList etter;
        // AntallPoster is the finish's index, so AntallPoster + 1 names are read.
        for (int i = 0; i <= k.AntallPoster; ++i)
            etter << k.Postnavn[i];
        EXPECT_EQ(etter, c.etter) << c.hva;
    }
}

TEST(SetupPoster, StartAndFinishAlwaysRemain)
{
    Competition k;
    StandardKonkurranse(k);
    // Deleting the only middle place leaves AntallPoster at 1, so the list still shows start and
    // finish.
    Slett1(k, 1);
    EXPECT_EQ(k.AntallPoster, 1);
    EXPECT_EQ(Mellomtidsliste(k).size(), 2);
}
