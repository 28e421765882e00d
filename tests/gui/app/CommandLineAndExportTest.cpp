/*
 * Tests command-line reading on a table of argument lists. It then starts the whole program in a
 * temporary folder to open files as start-up does and to export results through both export menus.
 * Dialogs are answered from DialogService's queue and their messages are read from its log.
 * Teardown marks the competition as saved before the program goes, so leaving asks nothing, and
 * the export tests compare checksums to show that exporting changes nothing.
 */
#include "app/Hurtigtaster.h"
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, FileHelpVersionAndWrongArguments)
{
    // feil is a substring the error text must contain; an empty string means no error is expected.
    const struct {
        QStringList args;
        bool hjelp, versjon;
        QString fil;
        const char* feil;
    } tilfeller[] = {
        {{"rennteller"}, false, false, {}, ""},
        {{"rennteller", "lop.kon"}, false, false, QDir::current().absoluteFilePath("lop.kon"), ""},
        {{"rennteller", "/tmp/a b/lop.kon"}, false, false, "/tmp/a b/lop.kon", ""},
        {{"rennteller", "--help"}, true, false, {}, ""},
        {{"rennteller", "-h"}, true, false, {}, ""},
        {{"rennteller", "--version"}, false, true, {}, ""},
        {{"rennteller", "--bogus", "lop.kon"}, false, false, {}, "bogus"},
        {{"rennteller", "a.kon", "b.kon"}, false, false, {}, "'b.kon'"},
    };
    // Each case prints its joined arguments on failure. A relative name such as lop.kon comes back
    // absolute against the current folder. An unknown option or a second file gives an error
    // naming it, and with an error the file stays empty.
    for (const auto& t : tilfeller) {
        const Kommandolinje k = LesKommandolinje(t.args);
        const std::string hva = t.args.join(' ').toStdString();
        EXPECT_EQ(k.hjelp, t.hjelp) << hva;
        EXPECT_EQ(k.versjon, t.versjon) << hva;
        EXPECT_EQ(k.fil, t.fil) << hva;
        if (*t.feil)
            EXPECT_TRUE(k.feil.contains(QString::fromUtf8(t.feil))) << hva << ": " << k.feil.toStdString();
        else
            EXPECT_TRUE(k.feil.isEmpty()) << hva << ": " << k.feil.toStdString();
    }
    EXPECT_TRUE(LesKommandolinje({"rennteller", "--help"}).hjelpetekst.contains("FILE.kon"));
    // UtenQtValg removes the toolkit's own options: -platform with its value offscreen,
    // --style=fusion and -reverse. It keeps the file and the unknown --bogus in their order for
    // LesKommandolinje to judge.
    EXPECT_EQ(UtenQtValg({"rennteller", "-platform", "offscreen", "--style=fusion", "-reverse", "x.kon", "--bogus"}),
              (QStringList{"rennteller", "x.kon", "--bogus"}));
}

class StartOgEksport : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, true);
        w = p->hovedvindu.get();
    }
    void TearDown() override
    {
        // Setting the saved checksum to the current one makes the competition count as saved, so
        // no save question comes up while the program is destroyed.
        p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    QString sisteMelding() const { return DialogService::log().isEmpty() ? QString() : DialogService::log().last(); }
    void apne(const QString& fil)
    {
        ApneVedOppstart(*p, fil);
        // Lets queued events from the open run before the test looks at the title or the log.
        QApplication::processEvents();
    }
    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    StoppeKlokke* w = nullptr;
};

// A wrong file and a missing one each give their own message, and neither replaces the competition
// already open: the title still names sample.kon.
TEST_F(StartOgEksport, FileFromTheCommandLineOpensAsOpenDoes)
{
    apne(testData(QStringLiteral("sample.kon")));
    EXPECT_EQ(w->windowTitle(), testData(QStringLiteral("sample.kon")));
    EXPECT_EQ(p->k->AntallDeltakere, 4);

    const QString galt = dir.filePath(QStringLiteral("galt.kon"));
    ASSERT_TRUE(writeBytes(galt, "Noe helt annet\r\n"));
    apne(galt);
    EXPECT_TRUE(sisteMelding().endsWith(QStringLiteral("Dette er feil fil. Forsøk igjen"))) << sisteMelding().toStdString();
    apne(dir.filePath(QStringLiteral("finnes-ikke.kon")));
    EXPECT_TRUE(sisteMelding().section(u'\n', 0, 0).endsWith(QStringLiteral("Det oppsto en feil"))) << sisteMelding().toStdString();
    EXPECT_EQ(w->windowTitle(), testData(QStringLiteral("sample.kon")));
}

TEST_F(StartOgEksport, ExportMenuWritesCsvOrIofAndChangesNothing)
{
    QAction* meny = w->findChild<QAction*>(QStringLiteral("mnuEksporter"));
    ASSERT_NE(meny, nullptr);
    EXPECT_EQ(Hurtigtaster::utenTast(meny->text()), QStringLiteral("Eksporter resultater..."));
    SettEngelsk();
    EXPECT_EQ(Hurtigtaster::utenTast(meny->text()), QStringLiteral("Export results..."));
    SettNorsk();

    apne(testData(QStringLiteral("sample.kon")));
    // This is the checksum before exporting; it and the saved checksum must still match it after
    // every export, failed ones included.
    const double fp = Sjekksum(*p->k);
    const QString csv = dir.filePath(QStringLiteral("ut.csv"));
    // The file name's suffix picks the form: .csv writes a table whose header starts with Startnr,
    // and .xml below writes an IOF result list.
    DialogService::queueAnswer(csv);
    meny->trigger();
    const QString tekst = QString::fromUtf8(readBytes(csv));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Startnr"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Nordmann"))) << tekst.toStdString();

    const QString xml = dir.filePath(QStringLiteral("ut.xml"));
    DialogService::queueAnswer(xml);
    EXPECT_TRUE(w->mnuEksporter_Click());
    EXPECT_TRUE(readBytes(xml).contains("<ResultList"));
    EXPECT_TRUE(readBytes(xml).contains("<Date>2026-03-12</Date>"));

    EXPECT_FALSE(w->mnuEksporter_Click()); // cancelled
    DialogService::clearLog();
    // A folder as the answer cannot be written: the export fails and the message names the path.
    DialogService::queueAnswer(dir.path());
    EXPECT_FALSE(w->mnuEksporter_Click());
    EXPECT_TRUE(sisteMelding().contains(dir.path())) << sisteMelding().toStdString();
    EXPECT_EQ(Sjekksum(*p->k), fp);
    EXPECT_EQ(p->k->LagretSjekksum, fp);
}

// The file menu's second export writes the typed texts as they are; the first guards the ones
// a spreadsheet would run as formulas.
TEST_F(StartOgEksport, RawExportMenuLeavesFormulaNamesAsTheyAre)
{
    QAction* raa = w->findChild<QAction*>(QStringLiteral("mnuEksporterRaa"));
    ASSERT_NE(raa, nullptr);
    EXPECT_EQ(Hurtigtaster::utenTast(raa->text()), QStringLiteral("Eksporter resultater som rå CSV..."));
    SettEngelsk();
    EXPECT_EQ(Hurtigtaster::utenTast(raa->text()), QStringLiteral("Export results as raw CSV..."));
    SettNorsk();

    apne(testData(QStringLiteral("sample.kon")));
    // A first name that a spreadsheet would run as a formula, in row 1 of the opened race.
    p->k->Deltaker[1][Kol::Fornavn] = QStringLiteral("=HYPERLINK(\"x\")");
    const QString vernet = dir.filePath(QStringLiteral("vernet.csv"));
    DialogService::queueAnswer(vernet);
    EXPECT_TRUE(w->mnuEksporter_Click());
    const QString raaFil = dir.filePath(QStringLiteral("raa.csv"));
    DialogService::queueAnswer(raaFil);
    raa->trigger();
    // The guarded file has an apostrophe before the equals sign inside the quoted field; the raw
    // file has the text as typed. In both, the inner quotes are doubled.
    EXPECT_TRUE(QString::fromUtf8(readBytes(vernet)).contains(QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\"")));
    EXPECT_TRUE(QString::fromUtf8(readBytes(raaFil)).contains(QStringLiteral("\"=HYPERLINK(\"\"x\"\")\"")))
        << readBytes(raaFil).constData();
    // A .xml name in the raw export still writes CSV: it has no IOF form.
    const QString xml = dir.filePath(QStringLiteral("raa.xml"));
    DialogService::queueAnswer(xml);
    EXPECT_TRUE(w->mnuEksporterRaa_Click());
    EXPECT_FALSE(readBytes(xml).contains("<ResultList"));
    EXPECT_TRUE(readBytes(xml).startsWith("Startnr"));
}

} // namespace
