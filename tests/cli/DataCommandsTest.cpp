/*
 * Checks the data commands check, convert and import-names by running the tool in-process and
 * reading the files it wrote back with LesKonkurranse. Expected output is taken from the same file
 * through the library, such as the Sjekksum fingerprint, so the command and the library must
 * agree. cli sets Norwegian after each run, which is why refusals without --lang are expected in
 * Norwegian.
 */
#include "Cli.h"
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int rc;
    QString out, err;
};

// Runs the tool with args. Both streams are flushed before the return so the strings are complete,
// and Norwegian is set back because --lang holds for the whole process.
CliRun cli(const QStringList& args)
{
    CliRun r;
    QTextStream out(&r.out), err(&r.err);
    r.rc = runCli(args, out, err);
    out.flush();
    err.flush();
    SettNorsk();
    return r;
}

TEST(CliCheck, PrintsFormatCountsAndFingerprint)
{
    const CliRun r = cli({QStringLiteral("check"), testData(QStringLiteral("sample.kon"))});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    Competition k;
    // Defaults first, then the file read over them, before comparing with the command's own
    // reading.
    StandardKonkurranse(k);
    ASSERT_TRUE(LesKonkurranse(testData(QStringLiteral("sample.kon")), k).ok());
    // The output is exact: format, name, date, participant, point and class counts, and the
    // fingerprint printed as a signed 64-bit number.
    EXPECT_EQ(r.out, QStringLiteral("format: 2.0\nname: Skolerennet 2026\ndate: 12. mars 2026\nparticipants: 4\n"
                                    "points: 1\nclasses: 2\nfingerprint: %1\n")
                         .arg(qint64(Sjekksum(k))));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(CliCheck, RefusedFilesAndBadArguments)
{
    // A file that is not a competition file is refused with the wrong-file message in Norwegian,
    // and nothing goes to stdout.
    const CliRun wrong = cli({QStringLiteral("check"), testData(QStringLiteral("../CMakeLists.txt"))});
    EXPECT_EQ(wrong.rc, 1);
    EXPECT_TRUE(wrong.err.startsWith(QStringLiteral("Dette er feil fil. Forsøk igjen")));
    EXPECT_TRUE(wrong.out.isEmpty());

    const CliRun missing = cli({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("check"), QStringLiteral("/no/such.kon")});
    EXPECT_EQ(missing.rc, 1);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("An error was raised")));

    EXPECT_EQ(cli({QStringLiteral("check")}).rc, 1);
    EXPECT_EQ(cli({QStringLiteral("frobnicate")}).rc, 1);
    EXPECT_EQ(cli({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("check"), testData(QStringLiteral("sample.kon"))}).rc, 1);
    // No arguments at all is a usage error, too.
    EXPECT_EQ(cli({}).rc, 1);
}

TEST(CliConvert, VersionOneBecomesVersionTwoWithTheSameParticipants)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("new.kon"));
    const CliRun r = cli({QStringLiteral("convert"), testData(QStringLiteral("old-v1.kon")), out});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    // The converted file starts with the version-2 header line, ended by CRLF.
    EXPECT_TRUE(readBytes(out).startsWith("Stoppeklokkelog v2.0\r\n"));
    const CliRun check = cli({QStringLiteral("check"), out});
    EXPECT_TRUE(check.out.startsWith(QStringLiteral("format: 2.0\n")));
    EXPECT_TRUE(check.out.contains(QStringLiteral("participants: 3\n")));

    Competition a, b;
    StandardKonkurranse(a);
    StandardKonkurranse(b);
    ASSERT_TRUE(LesKonkurranse(testData(QStringLiteral("old-v1.kon")), a).ok());
    ASSERT_TRUE(LesKonkurranse(out, b).ok());
    // Row 0 and the three participant rows must be equal field by field in the old file and in the
    // converted one.
    for (int r2 = 0; r2 <= 3; ++r2)
        for (int c = 0; c < 27; ++c)
            EXPECT_EQ(a.Deltaker[r2][c], b.Deltaker[r2][c]);

    // A failed write leaves nothing behind and says so.
    const CliRun bad = cli({QStringLiteral("convert"), testData(QStringLiteral("old-v1.kon")), dir.filePath(QStringLiteral("no/dir.kon"))});
    EXPECT_EQ(bad.rc, 1);
    // The target's folder does not exist, so the save fails, and the command reports it with
    // status 1.
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("Det oppsto en feil Save!")));
}

TEST(CliImportNames, AppendsTheOtherFilesParticipants)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("merged.kon"));
    const CliRun r = cli({QStringLiteral("import-names"), testData(QStringLiteral("sample.kon")),
                       testData(QStringLiteral("old-v1.kon")), out});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    Competition k;
    StandardKonkurranse(k);
    ASSERT_TRUE(LesKonkurranse(out, k).ok());
    // The four participants of sample.kon plus the three of the old file make 7. Row 5 is the
    // first appended one.
    EXPECT_EQ(k.AntallDeltakere, 7);
    EXPECT_EQ(k.Deltaker[5][Kol::Fornavn], QStringLiteral("Ola"));
    // Only names are taken over; the appended runner has no start time.
    EXPECT_TRUE(k.Deltaker[5][Kol::Starttid].isEmpty());

    const CliRun bad = cli({QStringLiteral("import-names"), testData(QStringLiteral("sample.kon")),
                         testData(QStringLiteral("../CMakeLists.txt")), dir.filePath(QStringLiteral("x.kon"))});
    EXPECT_EQ(bad.rc, 1);
    // A refused source file means the output file is never created.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.kon"))));
}

}
