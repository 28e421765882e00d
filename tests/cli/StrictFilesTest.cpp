/*
 * Checks that the check and convert commands of runCli refuse damaged input and named pipes. Each
 * refusal gives exit status 1, a message naming the file and line, and no output file. Input files
 * are made from the sample.kon test data: sampleLines gives its lines without CRLF, a test edits
 * them, and join writes them back. kjor runs one command line with both streams caught in the
 * strings it returns.
 */
#include "Cli.h"
#include "TestUtil.h"
#include "data/Language.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

struct Kjoring {
    int rc;
    QString out, err;
};

Kjoring kjor(const QStringList& args)
{
    Kjoring r;
    QTextStream out(&r.out), err(&r.err);
    r.rc = runCli(args, out, err);
    out.flush();
    err.flush();
    // SettNorsk runs after every run, so a --lang chosen by one run does not carry over to the
    // next; the later tests without --lang expect Norwegian messages.
    SettNorsk();
    return r;
}

QStringList sampleLines()
{
    QString text = QString::fromLatin1(readBytes(testData(QStringLiteral("sample.kon"))));
    // The last CRLF is cut off first, so splitting gives no empty last line. Latin-1 maps each
    // byte to one character, so join's toLatin1 gives back the same bytes.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

QByteArray join(const QStringList& l, bool finalLineEnd = true)
{
    return (l.join(QStringLiteral("\r\n")) + (finalLineEnd ? QStringLiteral("\r\n") : QString())).toLatin1();
}

// A file with a line missing is refused, the message names the line on a second line, and
// nothing is written: it used to be converted with every later value shifted, status 0.
TEST(CliStrictFiles, ConvertRefusesAFileWithALineMissing)
{
    QTemporaryDir dir;
    QStringList l = sampleLines();
    // With this line gone, the reader finds a value past the last place the file may hold one, and
    // it reports that line with its text.
    l.removeAt(467 - 9); // the class count line
    const QString inn = dir.filePath(QStringLiteral("skadet.kon"));
    const QString ut = dir.filePath(QStringLiteral("ut.kon"));
    ASSERT_TRUE(writeBytes(inn, join(l)));
    const Kjoring r = kjor({QStringLiteral("convert"), inn, ut});
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.err, QStringLiteral("Det oppsto en feil\n%1: linje 464: \" 2\" står etter den siste verdien filen kan ha\n").arg(inn));
    EXPECT_FALSE(QFileInfo::exists(ut));
}

TEST(CliStrictFiles, MessagesFollowTheChosenLanguage)
{
    QTemporaryDir dir;
    QStringList l = sampleLines();
    l[3] = QStringLiteral("99999999999999999999");
    const QString inn = dir.filePath(QStringLiteral("stor.kon"));
    ASSERT_TRUE(writeBytes(inn, join(l)));
    const Kjoring en = kjor({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("check"), inn});
    EXPECT_EQ(en.rc, 1);
    EXPECT_EQ(en.err, QStringLiteral("An error was raised\n%1: line 4: participant count 99999999999999999999 is outside 1..1000\n").arg(inn));
    const Kjoring no = kjor({QStringLiteral("--lang"), QStringLiteral("no"), QStringLiteral("check"), inn});
    EXPECT_EQ(no.err, QStringLiteral("Det oppsto en feil\n%1: linje 4: antall deltakere 99999999999999999999 er utenfor 1..1000\n").arg(inn));
}

TEST(CliStrictFiles, AFileWithoutItsLastLineEndIsComplete)
{
    QTemporaryDir dir;
    const QString inn = dir.filePath(QStringLiteral("uten.kon"));
    ASSERT_TRUE(writeBytes(inn, join(sampleLines(), false)));
    const Kjoring r = kjor({QStringLiteral("check"), inn});
    EXPECT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("participants: 4\n")));
}

// A named pipe as OUT stays a pipe, and as input it is refused at once instead of waiting
// for a writer.
TEST(CliStrictFiles, PipesAreRefusedBothWays)
{
    QTemporaryDir dir;
    const QString ror = dir.filePath(QStringLiteral("ror.kon"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ror).constData(), 0600), 0);
    const Kjoring ut = kjor({QStringLiteral("convert"), testData(QStringLiteral("sample.kon")), ror});
    EXPECT_EQ(ut.rc, 1);
    EXPECT_EQ(ut.err, QStringLiteral("Det oppsto en feil Save!\n%1: dette er ikke en vanlig fil\n").arg(ror));
    struct stat st {};
    // lstat looks at the path itself, so this shows that convert left the pipe in place instead of
    // putting a regular file there.
    ASSERT_EQ(::lstat(QFile::encodeName(ror).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    const Kjoring inn = kjor({QStringLiteral("check"), ror});
    EXPECT_EQ(inn.rc, 1);
    EXPECT_EQ(inn.err, QStringLiteral("Det oppsto en feil\n%1: dette er ikke en vanlig fil\n").arg(ror));
}

}
