/*
 * Tests for the competition record: the defaults StandardKonkurranse loads, which fields the
 * Sjekksum fingerprint follows, how TekstSum weighs a text, what NyKonkurranse clears and keeps,
 * the line-break coding, and the name-line and class lookup helpers. Every test starts from
 * fresh(), so each one begins from the loaded defaults and never from another test's changes. The
 * English test switches the language back to Norwegian before checking, so later tests still load
 * Norwegian defaults.
 */
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/Language.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns a new competition with the standard defaults loaded, so every call is independent of any
// earlier change.
std::unique_ptr<Competition> fresh()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    return k;
}

TEST(Competition, LoadDefaults)
{
    auto k = fresh();
    // Row 0 of Deltaker holds the competition's own texts (name, date and the settings in cells 3,
    // 4 and 24), so participant rows start at 1.
    EXPECT_EQ(k->AntallDeltakere, 1);
    EXPECT_EQ(k->AktivDeltaker, 1);
    EXPECT_EQ(k->AntallPoster, 1);
    EXPECT_EQ(k->Deltaker[0][1], QStringLiteral("Konkurranse Navn"));
    EXPECT_EQ(k->Deltaker[0][2], QStringLiteral("Konkurranse Dato"));
    EXPECT_EQ(k->Deltaker[0][3], QStringLiteral("15"));
    EXPECT_EQ(k->Deltaker[0][4], QStringLiteral("12.00.00"));
    EXPECT_EQ(k->Deltaker[0][24], QStringLiteral("5"));
    EXPECT_EQ(k->Postnavn[0], QStringLiteral("Start"));
    EXPECT_EQ(k->Postnavn[1], QStringLiteral("Mål"));
    // A freshly loaded competition counts as saved, because its stored fingerprint equals the
    // computed one.
    EXPECT_EQ(Sjekksum(*k), k->LagretSjekksum);
}

TEST(Competition, FingerprintFollowsWhatIsSavedButNotClassesOrSetupTexts)
{
    auto k = fresh();
    const double base = Sjekksum(*k);

    k->Klasser[0][0] = QStringLiteral("H10");
    k->AntallKlasser = 1;
    k->Intervall = QStringLiteral("30");
    // Classes, the class count and the interval all lie outside the fingerprint, so it stays at
    // base.
    EXPECT_EQ(Sjekksum(*k), base);

    struct Change {
        const char* what;
        std::function<void(Competition&)> apply;
    };
    const Change changes[] = {
        {"AktivDeltaker", [](Competition& c) { c.AktivDeltaker = 2; }},
        {"cell", [](Competition& c) { c.Deltaker[1][1] = QStringLiteral("Ola"); }},
        {"header", [](Competition& c) { c.Deltaker[0][1] = QStringLiteral("Skirenn"); }},
        {"point name", [](Competition& c) { c.Postnavn[1] = QStringLiteral("Mål2"); }},
        {"tab stop", [](Competition& c) { c.Tabulator[1][1] = 1000; }},
        {"window", [](Competition& c) { c.Vindusplass[3][1] = QStringLiteral("12"); }},
    };
    // Each change starts from its own fresh competition, so exactly one field differs from the
    // base, and a failure names that field through ch.what.
    for (const Change& ch : changes) {
        auto c = fresh();
        ch.apply(*c);
        EXPECT_NE(Sjekksum(*c), base) << ch.what;
    }

}

TEST(Competition, TekstSumWeighsPositionsAndCodes)
{
    // An empty text sums to 0 whatever the weight.
    EXPECT_EQ(TekstSum(QString(), 5), 0);
    // "A" at weight 2: 1 + 2 + 65.
    EXPECT_EQ(TekstSum(QStringLiteral("A"), 2), 68);
    // Code page codes, not Unicode: 'ø' is 248 in both, '€' is 128 in the code page.
    EXPECT_EQ(TekstSum(QStringLiteral("€"), 0), 1 + 128);
}

TEST(Competition, NewClearsParticipantsAndPointNamesOnly)
{
    auto k = fresh();
    k->AntallDeltakere = 3;
    k->AntallPoster = 3;
    k->Postnavn[2] = QStringLiteral("Mellom");
    k->Postnavn[3] = QStringLiteral("Mål");
    k->Deltaker[2][1] = QStringLiteral("Kari");
    k->Klasser[0][0] = QStringLiteral("H10");
    k->Tabulator[0][1] = 1000;
    k->Filnavn = QStringLiteral("/tmp/x.kon");
    // After this, the point count stays 3 but names 1 to 3 are emptied, including the finish name
    // put in point 3. Point 0 keeps "Start", classes and tab stops survive, the file name is
    // cleared, and the record again counts as saved.
    NyKonkurranse(*k);
    EXPECT_EQ(k->AntallDeltakere, 1);
    EXPECT_TRUE(k->Deltaker[2][1].isEmpty());
    EXPECT_EQ(k->AntallPoster, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(k->Postnavn[i].isEmpty());
    EXPECT_EQ(k->Postnavn[0], QStringLiteral("Start"));
    EXPECT_EQ(k->Klasser[0][0], QStringLiteral("H10"));
    EXPECT_EQ(k->Tabulator[0][1], 1000);
    EXPECT_TRUE(k->Filnavn.isEmpty());
    EXPECT_EQ(Sjekksum(*k), k->LagretSjekksum);
}

TEST(Competition, LineBreakCoding)
{
    const QString text = QStringLiteral("a\r\nb\r\nc");
    // Each CR LF pair becomes the marker "&lf;", and decoding turns the marker back, so a round
    // trip returns the text.
    EXPECT_EQ(KodLinjeskift(text), QStringLiteral("a&lf;b&lf;c"));
    EXPECT_EQ(DekodLinjeskift(KodLinjeskift(text)), text);
    EXPECT_EQ(DekodLinjeskift(QStringLiteral("x&LF;y")), QStringLiteral("x&LF;y"));  // case-sensitive
    EXPECT_EQ(KodLinjeskift(QStringLiteral("a\nb")), QStringLiteral("a\nb"));        // only CR LF pairs
}

TEST(Competition, NameLineAndClassNumber)
{
    auto k = fresh();
    k->Deltaker[1][Kol::Startnr] = QStringLiteral(" 7");
    k->Deltaker[1][Kol::Fornavn] = QStringLiteral("Ola");
    k->Deltaker[1][Kol::Etternavn] = QStringLiteral("Nordmann");
    // The start number " 7" is right-aligned to three characters and followed by a tab, first and
    // last name, and CR LF.
    EXPECT_EQ(NavnLinje(*k, 1), QStringLiteral("  7\tOla Nordmann\r\n"));

    k->AntallKlasser = 2;
    k->Klasser[0][0] = QStringLiteral("H10");
    k->Klasser[1][0] = QStringLiteral("D10");
    QStringList unknown;
    // A known class gives its zero-based index; "D10" is entry 1.
    EXPECT_EQ(KlasseNummer(*k, QStringLiteral("D10"), &unknown), 1);
    // An empty class gives index AntallKlasser, here 2.
    EXPECT_EQ(KlasseNummer(*k, QString(), &unknown), 2);  // the spare entry
    EXPECT_EQ(KlasseNummer(*k, QStringLiteral("X"), &unknown), 0);
    EXPECT_EQ(KlasseNummer(*k, QStringLiteral("X"), &unknown), 0);
    // An unknown class gives 0 and is listed once, even though it was asked for twice.
    EXPECT_EQ(unknown, QStringList{QStringLiteral("X")});
    EXPECT_EQ(UkjentKlasseMelding(QStringLiteral("X")), QStringLiteral("Klasse: X finnes ikke ?**"));
}

TEST(Competition, EnglishDefaults)
{
    SettEngelsk();
    auto k = fresh();
    // k keeps the English defaults it was loaded with after the language is set back to Norwegian.
    SettNorsk();
    EXPECT_EQ(k->Deltaker[0][1], QStringLiteral("Competition Name"));
    EXPECT_EQ(k->Postnavn[1], QStringLiteral("Finish"));
}

}
