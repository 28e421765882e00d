/*
 * Tests the competition file reader and writer (SkrivKonkurranse, LesKonkurranse and ImporterNavn)
 * through round trips, format 1.0 files, the name import, lenient integer lines, values holding
 * line breaks, damaged files and failed saves. fresh gives a competition with
 * StandardKonkurranse's defaults and one participant. sample fills in three runners, two Postnavn
 * entries, two classes and other tables. fileLines splits a saved file at CRLF, and versionOneFile
 * builds a 1.0 file line by line. The fixture gives each test its own temporary folder.
 */
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Numbers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<Competition> fresh()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    return k;
}

// Three runners, a split point and two classes.
std::unique_ptr<Competition> sample()
{
    auto k = fresh();
    k->Deltaker[0][1] = QStringLiteral("Skolerennet");
    k->Deltaker[0][2] = QStringLiteral("12. mars");
    k->AntallDeltakere = 3;
    k->AktivDeltaker = 2;
    k->AntallPoster = 2;
    k->Postnavn[1] = QStringLiteral("Bakketopp");
    k->Postnavn[2] = QStringLiteral("Mål");
    const char* names[3][2] = {{"Ola", "Nordmann"}, {"Kari", "Ås"}, {"Per", "Ødegård"}};
    for (int r = 1; r <= 3; ++r) {
        k->Deltaker[r][Kol::Fornavn] = QString::fromUtf8(names[r - 1][0]);
        k->Deltaker[r][Kol::Etternavn] = QString::fromUtf8(names[r - 1][1]);
        k->Deltaker[r][Kol::Startnr] = Tallform(r);
        k->Deltaker[r][Kol::Starttid] = Tallform(36000 + 30 * r);
        k->Deltaker[r][Kol::Klasse] = r == 2 ? QStringLiteral("D10") : QStringLiteral("H10");
        // Cell 30 is the last of a row's 31 cells in a 2.0 file; 1.0 files have only 27, and the
        // version-one test relies on that.
        k->Deltaker[r][30] = QStringLiteral("x%1").arg(r);
    }
    // On disk this value is kept on one line with &lf; in place of each CRLF, as
    // SaveAndLoadKeepsEveryTable checks.
    k->Deltaker[2][Kol::Andre] = QStringLiteral("line one\r\nline two\r\nline three");
    k->AntallKlasser = 2;
    k->Klasser[0] = {QStringLiteral("H10"), QStringLiteral(" 1")};
    k->Klasser[1] = {QStringLiteral("D10"), QStringLiteral(" 2")};
    k->Klasseverdi = 2;
    k->AktivKlasse = 1;
    k->Tabulator[0][1] = 1000;
    k->Tabulator[3][16] = 4100;
    k->Intervall = QStringLiteral("30");
    k->Nedtell = QStringLiteral("10");
    k->Starttidspunkt = QStringLiteral("10:00:00");
    return k;
}

QStringList fileLines(const QString& path)
{
    QString text = QString::fromLatin1(readBytes(path));
    // Every saved file must end in CRLF; that ending is cut off before splitting, so no empty last
    // entry appears.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// A format 1.0 file: rows of 27 cells, no class table.
QByteArray versionOneFile(int n, int p)
{
    QStringList l;
    // After the first line come two text lines and then three integer lines: n, 1 and p.
    l << QStringLiteral("Stoppeklokkelog v1.0") << QStringLiteral("Gammelt renn") << QStringLiteral("1999")
      << HeltallLinje(n) << HeltallLinje(1) << HeltallLinje(p);
    // There are (n + 1) rows of 27 cells: row 0 repeats the two text lines in cells 1 and 2, and
    // participant r has "Navn r" in cell 1.
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c < 27; ++c)
            l << (r == 0 && c == 1 ? QStringLiteral("Gammelt renn")
                  : r == 0 && c == 2 ? QStringLiteral("1999")
                  : r > 0 && c == 1 ? QStringLiteral("Navn%1").arg(r)
                                     : QString());
    for (int i = 0; i <= p; ++i)
        l << QStringLiteral("Post%1").arg(i);
    // After the p + 1 Postnavn lines come 272 " 0" lines, 20 blanks and three last lines, with no
    // class table.
    for (int i = 0; i < 272; ++i)
        l << QStringLiteral(" 0");
    for (int i = 0; i < 20; ++i)
        l << QStringLiteral(" ");
    l << QStringLiteral("15") << QStringLiteral("5") << QStringLiteral("12.00.00");
    return l.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

class CompetitionFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(CompetitionFile, FreshCompetitionWrites370Lines)
{
    auto k = fresh();
    ASSERT_TRUE(SkrivKonkurranse(path("a.kon"), *k));
    const QStringList lines = fileLines(path("a.kon"));
    // Worked count for one participant: 6 opening lines, 2 rows of 31 cells, 2 Postnavn lines, 272
    // lines, 20 window entries, 3 + 3 lines and one class pair, so 6 + 62 + 2 + 272 + 20 + 3 + 3 +
    // 2 = 370.
    EXPECT_EQ(lines.size(), 370);
    EXPECT_EQ(lines[0], QStringLiteral("Stoppeklokkelog v2.0"));
    EXPECT_EQ(lines[3], QStringLiteral(" 1 "));  // integer line
    EXPECT_EQ(lines[6 + 62 + 2 + 272], QStringLiteral(" "));  // empty window entries are written as a blank
    EXPECT_EQ(k->Filnavn, path("a.kon"));
    // Saving records the file name and a fingerprint equal to Sjekksum, so afterwards the
    // competition shows no change to save.
    EXPECT_EQ(k->LagretSjekksum, Sjekksum(*k));
}

TEST_F(CompetitionFile, SaveAndLoadKeepsEveryTable)
{
    auto k = sample();
    ASSERT_TRUE(SkrivKonkurranse(path("s.kon"), *k));
    const QByteArray bytes = readBytes(path("s.kon"));
    EXPECT_TRUE(bytes.contains("line one&lf;line two&lf;line three\r\n"));
    // The literal is split in two so the hex escape \xD8 ends before "deg", whose first letters
    // would otherwise be read as more hex digits.
    EXPECT_TRUE(bytes.contains("\xD8" "deg\xE5rd"));  // code page 1252 on disk

    auto back = fresh();
    const LesResultat res = LesKonkurranse(path("s.kon"), *back);
    ASSERT_TRUE(res.ok()) << res.detalj.toStdString();
    EXPECT_EQ(res.format, QStringLiteral("2.0"));
    EXPECT_EQ(back->AntallDeltakere, 3);
    EXPECT_EQ(back->AktivDeltaker, 2);
    EXPECT_EQ(back->AntallPoster, 2);
    // Every cell of the header row and of the three participants must match.
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c < AntallKolonner; ++c)
            EXPECT_EQ(back->Deltaker[r][c], k->Deltaker[r][c]) << r << "," << c;
    EXPECT_EQ(back->Deltaker[2][Kol::Andre], QStringLiteral("line one\r\nline two\r\nline three"));
    EXPECT_EQ(back->Postnavn[2], QStringLiteral("Mål"));
    EXPECT_EQ(back->AntallKlasser, 2);
    EXPECT_EQ(back->Klasser[1][0], QStringLiteral("D10"));
    EXPECT_EQ(back->Klasseverdi, 2);
    EXPECT_EQ(back->AktivKlasse, 1);
    EXPECT_EQ(back->Tabulator, k->Tabulator);
    EXPECT_EQ(back->Vindusplass, k->Vindusplass);
    EXPECT_EQ(back->Starttidspunkt, QStringLiteral("10:00:00"));
    EXPECT_EQ(back->Filnavn, path("s.kon"));
    EXPECT_EQ(back->LagretSjekksum, Sjekksum(*back));
    // Both fingerprints agree, so whatever Sjekksum covers came back unchanged.
    EXPECT_EQ(Sjekksum(*back), Sjekksum(*k));

    // Saving what was read gives the same bytes.
    ASSERT_TRUE(SkrivKonkurranse(path("s2.kon"), *back));
    EXPECT_EQ(readBytes(path("s2.kon")), bytes);
}

// A format 1.0 file has no classes and no cells past 26: the competition open before must not
// lend it its own, row by row, nor its rows, places and classes past the file's counts.
TEST_F(CompetitionFile, VersionOneLoadsNothingOfTheCompetitionBeforeAndSavesAsVersionTwo)
{
    ASSERT_TRUE(writeBytes(path("old.kon"), versionOneFile(2, 1)));
    // The target already holds sample's three rows, its classes and cells past 26, and the
    // expectations below must see all of them cleared.
    auto k = sample();
    const LesResultat res = LesKonkurranse(path("old.kon"), *k);
    ASSERT_TRUE(res.ok()) << res.detalj.toStdString();
    EXPECT_EQ(res.format, QStringLiteral("1.0"));
    EXPECT_EQ(k->AntallDeltakere, 2);
    EXPECT_EQ(k->Deltaker[0][1], QStringLiteral("Gammelt renn"));
    EXPECT_EQ(k->Deltaker[2][1], QStringLiteral("Navn2"));
    EXPECT_EQ(k->Deltaker[1][Kol::Klasse], QString());
    EXPECT_EQ(k->Deltaker[2][30], QString());
    EXPECT_EQ(k->AntallKlasser, 0);
    EXPECT_EQ(k->Klasser[0][0], QString());
    EXPECT_EQ(k->Klasser[1][0], QString());
    EXPECT_EQ(k->Deltaker[3][Kol::Fornavn], QString()); // the third row of the one before
    EXPECT_EQ(k->Postnavn[2], QString());
    EXPECT_EQ(k->Deltaker[1][Kol::Starttid], QString());  // cells 0..26 come from the file

    ASSERT_TRUE(SkrivKonkurranse(path("new.kon"), *k));
    EXPECT_EQ(fileLines(path("new.kon"))[0], QStringLiteral("Stoppeklokkelog v2.0"));
}

TEST_F(CompetitionFile, OtherVersionRefusedByOpenButImportedAsVersionTwo)
{
    auto other = sample();
    ASSERT_TRUE(SkrivKonkurranse(path("o.kon"), *other));
    QByteArray bytes = readBytes(path("o.kon"));
    // Only the version in the first line changes: LesKonkurranse refuses the file with FeilFil,
    // while ImporterNavn still takes its names.
    bytes.replace("Stoppeklokkelog v2.0", "Stoppeklokkelog v2.5");
    ASSERT_TRUE(writeBytes(path("o.kon"), bytes));

    auto k = fresh();
    const double before = Sjekksum(*k);
    EXPECT_EQ(LesKonkurranse(path("o.kon"), *k).feil, Lesefeil::FeilFil);
    EXPECT_EQ(Sjekksum(*k), before);

    ASSERT_TRUE(ImporterNavn(path("o.kon"), *k).ok());
    // The three imported rows follow fresh's one row, so the file's row 2 (Kari) lands at row 3.
    EXPECT_EQ(k->AntallDeltakere, 4);
    EXPECT_EQ(k->Deltaker[3][Kol::Fornavn], QStringLiteral("Kari"));

    // Not a competition file at all: refused by both.
    ASSERT_TRUE(writeBytes(path("x.kon"), "hello\r\n"));
    EXPECT_EQ(LesKonkurranse(path("x.kon"), *k).feil, Lesefeil::FeilFil);
    EXPECT_EQ(ImporterNavn(path("x.kon"), *k).feil, Lesefeil::FeilFil);
    EXPECT_EQ(k->AntallDeltakere, 4);
}

TEST_F(CompetitionFile, ImportTakesNamesAndClassOnlyUpToTheLimit)
{
    auto other = sample();
    other->AntallDeltakere = 30;
    for (int r = 1; r <= 30; ++r) {
        other->Deltaker[r][Kol::Fornavn] = QStringLiteral("F%1").arg(r);
        other->Deltaker[r][Kol::Klasse] = QStringLiteral("H10");
        other->Deltaker[r][Kol::Starttid] = QStringLiteral(" 36000");
        other->Deltaker[r][Kol::Andre] = QStringLiteral("a\r\nb");
    }
    ASSERT_TRUE(SkrivKonkurranse(path("o.kon"), *other));

    auto k = fresh();
    // With 990 rows already and a limit of 1000, only the file's first 10 rows fit: F1 at row 991
    // up to F10 at row 1000.
    k->AntallDeltakere = 990;
    k->Filnavn = QStringLiteral("/somewhere/mine.kon");
    // Stale cells in row 991 show what the import does with a row: the name is overwritten, the
    // start time and cell 20 end up empty, and the class and multi-line Andre text are copied.
    k->Deltaker[991][Kol::Fornavn] = QStringLiteral("stale");
    k->Deltaker[991][20] = QStringLiteral("stale");
    ASSERT_TRUE(ImporterNavn(path("o.kon"), *k).ok());
    EXPECT_EQ(k->AntallDeltakere, 1000);
    EXPECT_EQ(k->Deltaker[991][Kol::Fornavn], QStringLiteral("F1"));
    EXPECT_EQ(k->Deltaker[1000][Kol::Fornavn], QStringLiteral("F10"));
    EXPECT_EQ(k->Deltaker[991][Kol::Klasse], QStringLiteral("H10"));
    EXPECT_EQ(k->Deltaker[991][Kol::Andre], QStringLiteral("a\r\nb"));
    EXPECT_TRUE(k->Deltaker[991][Kol::Starttid].isEmpty());
    EXPECT_TRUE(k->Deltaker[991][20].isEmpty());
    EXPECT_EQ(k->Filnavn, QStringLiteral("/somewhere/mine.kon"));
    // The names are not in the file yet: a change to save.
    EXPECT_NE(k->LagretSjekksum, Sjekksum(*k));
    EXPECT_TRUE(k->Endret);
}

TEST_F(CompetitionFile, ImportOfAVersionOneFile)
{
    ASSERT_TRUE(writeBytes(path("old.kon"), versionOneFile(3, 1)));
    auto k = fresh();
    ASSERT_TRUE(ImporterNavn(path("old.kon"), *k).ok());
    // One fresh row plus three from the file: the file's rows start at row 2, and there is no
    // class for them to bring.
    EXPECT_EQ(k->AntallDeltakere, 4);
    EXPECT_EQ(k->Deltaker[2][1], QStringLiteral("Navn1"));
    EXPECT_EQ(k->Deltaker[4][1], QStringLiteral("Navn3"));
    EXPECT_TRUE(k->Deltaker[4][Kol::Klasse].isEmpty());
}

TEST_F(CompetitionFile, IntegerLinesWithAndWithoutBlanksAndEmptyPositions)
{
    auto k = sample();
    ASSERT_TRUE(SkrivKonkurranse(path("s.kon"), *k));
    QStringList lines = fileLines(path("s.kon"));
    lines[3] = QStringLiteral("3");  // N without blanks
    lines[4] = QStringLiteral(" 5000 ");  // a shown row beyond the participants
    lines[5] = QStringLiteral("2 ");
    // Window positions never filled: header cells 6..23 empty, entries empty.
    const int row0 = 6;
    for (int c = 6; c <= 23; ++c)
        lines[row0 + c] = QString();
    // The first window entry follows 6 opening lines, 4 rows of 31 cells, 3 Postnavn lines and 272
    // lines.
    const int vindu = 6 + 4 * 31 + 3 + 272;
    for (int i = 0; i < 20; ++i)
        lines[vindu + i] = QString();
    ASSERT_TRUE(writeBytes(path("t.kon"), QString(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1()));
    auto back = fresh();
    ASSERT_TRUE(LesKonkurranse(path("t.kon"), *back).ok());
    EXPECT_EQ(back->AntallDeltakere, 3);
    EXPECT_EQ(back->AntallPoster, 2);
    EXPECT_EQ(back->AktivDeltaker, 3);
    EXPECT_EQ(back->Deltaker[3][Kol::Fornavn], QStringLiteral("Per"));
    EXPECT_TRUE(back->Vindusplass[1][1].isEmpty());
    // The class table still reads correctly, so the emptied lines moved nothing.
    EXPECT_EQ(back->Klasser[1][0], QStringLiteral("D10"));
}

TEST_F(CompetitionFile, LineBreaksInsideValuesNeverBreakTheFile)
{
    auto k = sample();
    // In the Andre text every lone LF or CR becomes CRLF. In a name or a Postnavn entry each
    // line-break character becomes one blank, so "\r\n" gives two.
    k->Deltaker[1][Kol::Andre] = QStringLiteral("a\nb\rc");
    k->Deltaker[1][Kol::Fornavn] = QStringLiteral("Ola\nPer");
    k->Postnavn[1] = QStringLiteral("Bakke\r\ntopp");
    ASSERT_TRUE(SkrivKonkurranse(path("b.kon"), *k));
    auto back = fresh();
    ASSERT_TRUE(LesKonkurranse(path("b.kon"), *back).ok());
    EXPECT_EQ(back->AntallDeltakere, 3);
    EXPECT_EQ(back->Deltaker[1][Kol::Andre], QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(back->Deltaker[1][Kol::Fornavn], QStringLiteral("Ola Per"));
    EXPECT_EQ(back->Postnavn[1], QStringLiteral("Bakke  topp"));
    // Later rows and the classes still read in place, so no value spilled onto an extra line.
    EXPECT_EQ(back->Deltaker[3][Kol::Fornavn], QStringLiteral("Per"));
    EXPECT_EQ(back->Klasser[1][0], QStringLiteral("D10"));
}

TEST_F(CompetitionFile, ReaderTakesLoneLineFeeds)
{
    auto k = sample();
    ASSERT_TRUE(SkrivKonkurranse(path("s.kon"), *k));
    QByteArray bytes = readBytes(path("s.kon"));
    bytes.replace("\r\n", "\n");
    ASSERT_TRUE(writeBytes(path("lf.kon"), bytes));
    auto back = fresh();
    ASSERT_TRUE(LesKonkurranse(path("lf.kon"), *back).ok());
    EXPECT_EQ(Sjekksum(*back), Sjekksum(*k));
}

TEST_F(CompetitionFile, FaultsLeaveTheCompetitionUntouched)
{
    auto good = sample();
    ASSERT_TRUE(SkrivKonkurranse(path("g.kon"), *good));
    const QStringList lines = fileLines(path("g.kon"));
    // Copies the good lines, applies one change, writes them as a new file and returns its path.
    auto variant = [&](const QString& name, const std::function<void(QStringList&)>& change) {
        QStringList l = lines;
        change(l);
        writeBytes(path(name), QString(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return path(name);
    };
    struct Case {
        const char* what;
        QString file;
    };
    const Case cases[] = {
        {"missing", path("nothere.kon")},
        {"ends in the participants", variant("t1.kon", [](QStringList& l) { l = l.mid(0, 40); })},
        // The last value is empty here: without its line alone the file is complete.
        {"ends in the classes", variant("t2.kon", [](QStringList& l) { l.removeLast(); l.removeLast(); })},
        {"N above 1000", variant("n.kon", [](QStringList& l) { l[3] = QStringLiteral(" 1001 "); })},
        {"N of 0", variant("n0.kon", [](QStringList& l) { l[3] = QStringLiteral(" 0 "); })},
        {"P above 10", variant("p.kon", [](QStringList& l) { l[5] = QStringLiteral(" 11 "); })},
        {"K above 50", variant("k.kon", [](QStringList& l) { l[l.size() - 9] = QStringLiteral(" 51"); })},
        {"empty", variant("e.kon", [](QStringList& l) { l = QStringList{QStringLiteral("Stoppeklokkelog v2.0")}; })},
    };
    for (const Case& c : cases) {
        auto k = fresh();
        // Marks set beforehand make any change by a failed read visible.
        k->Deltaker[1][1] = QStringLiteral("Mine");
        k->Filnavn = QStringLiteral("/my/own.kon");
        k->LagretSjekksum = 42;
        const double before = Sjekksum(*k);
        const LesResultat res = LesKonkurranse(c.file, *k);
        // Every fault, a missing file included, gives Lesefeil::Lesefeil rather than FeilFil.
        EXPECT_EQ(res.feil, Lesefeil::Lesefeil) << c.what;
        EXPECT_EQ(Sjekksum(*k), before) << c.what;
        EXPECT_EQ(k->Filnavn, QStringLiteral("/my/own.kon")) << c.what;
        EXPECT_EQ(k->LagretSjekksum, 42) << c.what;
        EXPECT_EQ(k->Deltaker[1][1], QStringLiteral("Mine")) << c.what;

        // The name import leaves the competition as it was, too.
        const LesResultat imp = ImporterNavn(c.file, *k);
        // The import may accept some of these files; only a failed import must leave the one row
        // and the fingerprint as they were.
        if (!imp.ok()) {
            EXPECT_EQ(k->AntallDeltakere, 1) << c.what;
            EXPECT_EQ(Sjekksum(*k), before) << c.what;
        }
    }
}

TEST_F(CompetitionFile, FailedSaveKeepsNameFingerprintAndOldFile)
{
    auto k = sample();
    ASSERT_TRUE(SkrivKonkurranse(path("keep.kon"), *k));
    const QByteArray saved = readBytes(path("keep.kon"));
    k->Deltaker[1][1] = QStringLiteral("Changed");
    const double lagret = k->LagretSjekksum;

    QString why;
    // A missing folder makes the save fail and fills in the reason through the optional pointer; a
    // path that is a folder fails too.
    EXPECT_FALSE(SkrivKonkurranse(path("no/such/dir/x.kon"), *k, &why));
    EXPECT_FALSE(why.isEmpty());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("adir")));
    EXPECT_FALSE(SkrivKonkurranse(path("adir"), *k));
    // Neither failure touches the file name, the fingerprint, the values in memory or the bytes of
    // the last good save.
    EXPECT_EQ(k->Filnavn, path("keep.kon"));
    EXPECT_EQ(k->LagretSjekksum, lagret);
    EXPECT_EQ(k->Deltaker[2][Kol::Andre], QStringLiteral("line one\r\nline two\r\nline three"));
    EXPECT_EQ(readBytes(path("keep.kon")), saved);
}

TEST_F(CompetitionFile, LargestCompetitionRoundTrips)
{
    auto k = fresh();
    // Each count is set to its highest, and every cell gets a distinct "row-column" text, so a
    // value read into the wrong cell would show.
    k->AntallDeltakere = 1000;
    k->AntallPoster = 10;
    k->AntallKlasser = 50;
    for (int r = 1; r <= 1000; ++r)
        for (int c = 0; c < AntallKolonner; ++c)
            k->Deltaker[r][c] = QStringLiteral("%1-%2").arg(r).arg(c);
    // Classes run from 0 to 50, so K = 50 means 51 pairs.
    for (int i = 0; i <= 50; ++i)
        k->Klasser[i] = {QStringLiteral("K%1").arg(i), Tallform(i + 1)};
    ASSERT_TRUE(SkrivKonkurranse(path("big.kon"), *k));
    // Besides the fixed lines, the file holds 1001 rows of 31 cells, 11 Postnavn lines and 51
    // class pairs.
    EXPECT_EQ(fileLines(path("big.kon")).size(), 1 + 2 + 3 + 1001 * 31 + 11 + 272 + 20 + 3 + 3 + 51 * 2);
    auto back = fresh();
    ASSERT_TRUE(LesKonkurranse(path("big.kon"), *back).ok());
    EXPECT_EQ(Sjekksum(*back), Sjekksum(*k));
    EXPECT_EQ(back->Klasser[50][0], QStringLiteral("K50"));
}

}
