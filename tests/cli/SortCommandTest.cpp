/*
 * Runs the sort command of runCli on a small competition file and checks the row order it writes,
 * its message on standard error and its failures. lagFil saves four participants in the test's
 * temporary folder, and kjor runs one command line with both streams caught in strings. fornavn
 * reads a saved file back as "first name/column 0" entries. Each test makes its own folder and
 * input, so no output file exists before the command runs.
 */
#include "Cli.h"
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>


#include <memory>

namespace {
// What one run leaves behind: the exit status and the text written to each stream.
struct Kjoring {
    int status;
    QString ut, feil;
};

Kjoring kjor(const QStringList& args)
{
    QString ut, feil;
    QTextStream o(&ut), e(&feil);
    const int status = runCli(args, o, e);
    // QTextStream buffers its text, so both streams are flushed before the strings are copied into
    // the result.
    o.flush();
    e.flush();
    return {status, ut, feil};
}

// A competition file with four participants (first name, last name, start number, class).
QString lagFil(const QTemporaryDir& dir)
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    const char* rader[][4] = {{"Per", "Berg", "10", "G10"}, {"Anna", "de Vries", "2", "J10"},
                              {"Ola", "Ås", "7", "G10"}, {"Kari", "", "3", "X"}};
    // The table's columns map as follows: c 0 and 1 go to cells 1 and 2, c 2 goes to Kol::Startnr,
    // and c 3 goes to Kol::Klasse.
    for (int r = 1; r <= 4; ++r) {
        for (int c = 0; c < 4; ++c)
            k->Deltaker[r][c == 3 ? Kol::Klasse : c == 2 ? Kol::Startnr : c + 1] = QString::fromUtf8(rader[r - 1][c]);
        // Column 0 is marked null1..null4 by the row it starts in, so the expectations can show
        // that it does not move with the sorted cells.
        k->Deltaker[r][0] = QStringLiteral("null%1").arg(r);
    }
    k->AntallDeltakere = 4;
    k->AntallKlasser = 2;
    k->Klasser[0] = {"J10", " 1"};
    k->Klasser[1] = {"G10", " 2"};
    const QString sti = dir.filePath("inn.kon");
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions that
    // return void; the same holds in fornavn.
    EXPECT_TRUE(SkrivKonkurranse(sti, *k));
    return sti;
}

QStringList fornavn(const QString& sti)
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    EXPECT_TRUE(LesKonkurranse(sti, *k).ok());
    QStringList ut;
    for (int r = 1; r <= k->AntallDeltakere; ++r)
        ut << k->Deltaker[r][Kol::Fornavn] + "/" + k->Deltaker[r][0];
    return ut;
}
}

TEST(SortCommand, EachChoiceWritesTheSortedCompetition)
{
    QTemporaryDir dir;
    const QString inn = lagFil(dir);
    const QString ut = dir.filePath("ut.kon");
    struct Case {
        QString valg;
        QStringList rekkefolge;
    };
    // Column 0 stays with the row position.
    const Case cases[] = {
        // The unknown class X counts as the first class (J10): Kari goes with Anna.
        {"0", {"Anna/null1", "Kari/null2", "Ola/null3", "Per/null4"}},
        {"1", {"Kari/null1", "Anna/null2", "Per/null3", "Ola/null4"}}, // "___" before "de Vries"
        {"3", {"Anna/null1", "Kari/null2", "Ola/null3", "Per/null4"}},
        {"4", {"Per/null1", "Kari/null2", "Anna/null3", "Ola/null4"}},
        {"5", {"Anna/null1", "Kari/null2", "Ola/null3", "Per/null4"}},
    };
    // Every choice writes to the same ut.kon, replacing the file before. Traced for "3": Anna 2,
    // Kari 3, Ola 7, Per 10, so the rows come out in rising start number.
    for (const Case& c : cases) {
        const Kjoring k = kjor({"sort", inn, ut, "--by", c.valg});
        EXPECT_EQ(k.status, 0) << c.valg.toStdString() << k.feil.toStdString();
        EXPECT_EQ(fornavn(ut), c.rekkefolge) << c.valg.toStdString();
    }
}

TEST(SortCommand, UnknownClassReportedOnceOnStderr)
{
    QTemporaryDir dir;
    const QString inn = lagFil(dir);
    const Kjoring k = kjor({"sort", inn, dir.filePath("ut.kon"), "--by=1"});
    EXPECT_EQ(k.status, 0);
    EXPECT_EQ(k.feil, "Klasse: X finnes ikke ?**\n");
    EXPECT_TRUE(k.ut.isEmpty());
}

TEST(SortCommand, BadArgumentsAndFilesWriteNothing)
{
    QTemporaryDir dir;
    const QString inn = lagFil(dir);
    const QString ut = dir.filePath("ut.kon");
    // The cases are no --by, a choice of 6, a choice that is no number, no output path, and an
    // input file that does not exist.
    const QStringList cases[] = {
        {"sort", inn, ut},
        {"sort", inn, ut, "--by", "6"},
        {"sort", inn, ut, "--by", "x"},
        {"sort", inn, "--by", "1"},
        {"sort", dir.filePath("mangler.kon"), ut, "--by", "1"},
    };
    for (const QStringList& args : cases) {
        const Kjoring k = kjor(args);
        EXPECT_EQ(k.status, 1) << args.join(' ').toStdString();
        EXPECT_FALSE(k.feil.isEmpty());
        // Nothing earlier in this test makes ut.kon, so if it exists, a failing run still wrote
        // it.
        EXPECT_FALSE(QFile::exists(ut)) << args.join(' ').toStdString();
    }
}
