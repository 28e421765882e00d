/*
 * Checks how the command-line tool reads its arguments by calling runCli in the same process, with
 * standard output and error captured into strings. Each test builds an argument list, runs it
 * through kjor, and checks three things: the exit status, which stream got text, and what that
 * text names. The cases cover help and version output, usage errors, the language of the tool's
 * own messages, and whether the shell completion script lists every command and option from
 * kommandoer(). Since --lang changes the language the tool speaks, kjor sets Norwegian back after
 * each run, so no test inherits another's language.
 */
#include "Cli.h"
#include "TestUtil.h"
#include "data/Language.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One in-process run: the exit status and all text written to standard output (ut) and standard
// error (feil).
struct Kjoring {
    int status = 0;
    QString ut, feil;
};

// Both QTextStreams write into the returned strings. A QTextStream buffers its text, so both are
// flushed before the return; otherwise the copied strings could be cut short.
Kjoring kjor(const QStringList& args)
{
    Kjoring k;
    QTextStream ut(&k.ut), feil(&k.feil);
    k.status = runCli(args, ut, feil);
    ut.flush();
    feil.flush();
    // --lang switches the language for the whole process. Norwegian is set back so the next run,
    // and this test's own expected texts, start from the default.
    SettNorsk();
    return k;
}

TEST(CliParsing, HelpAndVersionAnswerOnStdout)
{
    // --help must exit 0, write nothing to stderr, and list each command on its own line: a
    // newline, two spaces, the name, then a space.
    Kjoring r = kjor({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.feil.isEmpty());
    for (const Kommando& k : kommandoer())
        EXPECT_TRUE(r.ut.contains(QStringLiteral("\n  ") + k.navn + u' ')) << k.navn.toStdString();
    r = kjor({"--version"});
    EXPECT_EQ(r.status, 0);
    // The version answer is exactly one line: the program name, the version given at build time
    // and a newline.
    EXPECT_EQ(r.ut, QStringLiteral("rennteller-cli " RENNTELLER_VERSION "\n"));
    // Every command must answer both spellings of help with its own usage. The usage starts with a
    // line built from the command's name and its k.bruk text, followed by every option's first
    // name.
    for (const Kommando& k : kommandoer())
        for (const QString& hjelp : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            r = kjor({k.navn, hjelp});
            EXPECT_EQ(r.status, 0) << k.navn.toStdString();
            EXPECT_TRUE(r.ut.startsWith(QStringLiteral("usage: rennteller-cli ") + k.navn + u' ' + k.bruk + u'\n'))
                << r.ut.toStdString();
            for (const QCommandLineOption& o : k.valg)
                EXPECT_TRUE(r.ut.contains(QStringLiteral("--") + o.names().first())) << r.ut.toStdString();
            EXPECT_TRUE(r.feil.isEmpty());
        }
}

TEST(CliParsing, UsageErrorsNameTheWrongArgumentAndWriteNothing)
{
    // The temporary folder makes ut a path that does not exist yet, so the check after each run
    // shows whether anything was written.
    QTemporaryDir dir;
    const QString fil = testData(QStringLiteral("sample.kon"));
    const QString ut = dir.filePath(QStringLiteral("ut"));
    // Each case pairs an argument list with a text fragment the error output must contain, such as
    // the wrong argument or the missing one.
    const struct {
        QStringList args;
        const char* nevner;
    } tilfeller[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--lang"}, "--lang"},
        {{"frobnicate"}, "unknown command: frobnicate"},
        {{"--lang", "de", "check", fil}, "unknown language: de"},
        {{"check"}, "missing argument FILE"},
        {{"convert", fil}, "missing argument OUT"},
        {{"convert", fil, ut, "extra"}, "unexpected argument 'extra'"},
        {{"sort", fil, ut}, "missing option --by"},
        {{"sort", fil, ut, "--by", "6"}, "'6'"},
        {{"sort", fil, ut, "--by"}, "--by"},
        {{"list", fil, "--kind", "results", "--sort", "result", "--classes"}, "unknown option --classes"},
        {{"list", fil, "--kind", "tider", "--sort", "result"}, "--kind takes start|points|results|names, not 'tider'"},
        {{"list", fil, "--sort", "result"}, "missing option --kind"},
        {{"import-times", fil, fil, ut, "--overwrit"}, "unknown option --overwrit"},
        {{"import-times", fil, fil, ut, "--places", "7"}, "'7'"},
        {{"export", fil, ut}, "missing option --format"},
        {{"export", fil, ut, "--format", "xml"}, "--format takes csv|iof, not 'xml'"},
        {{"export", fil, ut, "--format", "csv", "--delimiter", "\""}, "--delimiter takes one character"},
        {{"export", fil, ut, "--format", "csv", "--delimiter", ";;"}, "';;'"},
        {{"export", fil, ut, "--format", "iof", "--delimiter", ";"}, "--delimiter applies to --format csv only"},
    };
    for (const auto& t : tilfeller) {
        // The tool's own messages follow --lang; these are the English ones.
        const QStringList args = t.args.first().startsWith(QLatin1String("--lang"))
            ? t.args : QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + t.args;
        // Cases without a leading --lang get "--lang en" put in front, so all the expected
        // fragments can be in English.
        const Kjoring r = kjor(args);
        EXPECT_EQ(r.status, 1) << t.args.join(' ').toStdString();
        EXPECT_TRUE(r.ut.isEmpty());
        // Every usage error exits 1 and leaves stdout empty. Several cases hand over the same ut
        // path, and it must still not exist afterwards, so each refusal comes before any file is
        // opened for writing.
        EXPECT_TRUE(r.feil.contains(QString::fromUtf8(t.nevner))) << t.args.join(' ').toStdString() << "\n"
                                                                   << r.feil.toStdString();
        EXPECT_FALSE(QFileInfo::exists(ut)) << t.args.join(' ').toStdString();
    }
}

// Without --lang the tool speaks Norwegian, its own complaints about the line included; --lang
// after the command counts for them too.
TEST(CliParsing, OwnMessagesFollowTheLanguage)
{
    const QString fil = testData(QStringLiteral("sample.kon"));
    // The same kinds of error without --lang, expected in Norwegian. Two cases place "--lang en"
    // after the command or first, and expect English.
    const struct {
        QStringList args;
        const char* nevner;
    } tilfeller[] = {
        {{"check"}, "mangler argumentet FILE"},
        {{"--bogus"}, "ukjent valg --bogus"},
        {{"frobnicate"}, "ukjent kommando: frobnicate"},
        {{"list", fil, "--kind", "tider", "--sort", "result"}, "--kind tar start|points|results|names, ikke 'tider'"},
        {{"list", fil, "--kind", "results", "--lang", "en", "--bogus"}, "unknown option --bogus"},
        {{"--lang", "en", "check"}, "missing argument FILE"},
        {{"html", fil, "ut.htm", "--watch", "0"}, "--watch tar et helt antall sekunder fra 1, ikke '0'"},
    };
    for (const auto& t : tilfeller) {
        const Kjoring r = kjor(t.args);
        EXPECT_EQ(r.status, 1) << t.args.join(' ').toStdString();
        EXPECT_TRUE(r.feil.contains(QString::fromUtf8(t.nevner))) << r.feil.toStdString();
    }
}

TEST(CliParsing, LanguageMayFollowTheCommandAsBefore)
{
    // Appending "x" to the file name gives a path that does not exist. The command line parses, so
    // reading fails, and the general error comes in English because --lang stands after the
    // command.
    const Kjoring r = kjor({"check", "--lang", "en", testData(QStringLiteral("old-v1.kon")) + "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.feil.startsWith(QStringLiteral("An error was raised"))) << r.feil.toStdString();
}

// The completion file lists every command and option, so a new one is not forgotten there.
TEST(CliParsing, BashCompletionKnowsEveryCommandAndOption)
{
    // The completion script is read from the source tree, not from an installed copy.
    const QString tekst = QString::fromUtf8(readBytes(QStringLiteral(RENNTELLER_SOURCE_DIR "/src/cli/rennteller-cli.bash")));
    ASSERT_FALSE(tekst.isEmpty());
    for (const Kommando& k : kommandoer()) {
        // A command name must stand between whitespace or double quotes, so a name found only
        // inside a longer word does not count.
        EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("[\\s\"]%1[\\s\"]").arg(k.navn))))
            << k.navn.toStdString();
        for (const QCommandLineOption& o : k.valg)
            EXPECT_TRUE(tekst.contains(QStringLiteral("--") + o.names().first())) << o.names().first().toStdString();
    }
    // "bash -n" parses the script without running it; exit code 0 means the script has no syntax
    // error.
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    ASSERT_FALSE(bash.isEmpty());
    EXPECT_EQ(QProcess::execute(bash, {QStringLiteral("-n"), QStringLiteral(RENNTELLER_SOURCE_DIR "/src/cli/rennteller-cli.bash")}), 0);
}

} // namespace
