/*
 * Checks how failed file commands report. Each message, read from DialogService's log, keeps the
 * command's own first line and adds a second naming the file and the reason. The window title, the
 * saved checksum and the files on disk stay as they were. The fixture starts the program in a
 * temporary folder with test mode on, and marks the competition saved before destroying it so
 * closing asks nothing.
 */
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Filfeil.h"
#include "reports/Utskrift.h"
#include "reports/utskriftslister.h"
#include "data/Language.h"
#include "data/Settings.h"

#include <QApplication>
#include <QDir>
#include <functional>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileCommandFaults : public ::testing::Test {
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
        p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    QString sisteMelding() const { return DialogService::log().isEmpty() ? QString() : DialogService::log().last(); }
    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    StoppeKlokke* w = nullptr;
};

// Saving onto a folder cannot be a write of the file at all: the Save command reports its own
// fault, and nothing about the competition changes.
TEST_F(FileCommandFaults, SaveOntoAFolderIsAFaultOfTheSaveCommand)
{
    const QString fil = dir.filePath(QStringLiteral("god.kon"));
    DialogService::queueAnswer(fil);
    // A good save first gives the window a title and a saved checksum. The edit then makes the
    // competition differ from what was saved, so the failed save below must leave that checksum
    // where it was.
    ASSERT_TRUE(w->mnuLagreSom_Click());
    p->k->Deltaker[1][1] = QStringLiteral("Endret");
    const double lagret = p->k->LagretSjekksum;
    const QString mappe = dir.filePath(QStringLiteral("mappe.kon"));
    ASSERT_TRUE(QDir().mkpath(mappe));
    DialogService::queueAnswer(mappe);
    EXPECT_FALSE(w->mnuLagreSom_Click());
    EXPECT_TRUE(sisteMelding().contains(QStringLiteral("Feil i MenyLagre"))) << sisteMelding().toStdString();
    EXPECT_FALSE(sisteMelding().contains(QStringLiteral("Save!")));
    EXPECT_EQ(w->windowTitle(), fil);
    EXPECT_EQ(p->k->LagretSjekksum, lagret);
    EXPECT_TRUE(QFileInfo(mappe).isDir());
}


// Every file command keeps its message and says on a second line which file and why.
struct Kommandotilfelle {
    const char* hva;
    std::function<bool(StoppeKlokke*)> kommando;
    QString sti;    // the dialog's answer, relative to the test folder
    QString forste; // the message's first line
    // The second line: the file's name alone, not its folder, then the reason.
    QString grunn;
};

TEST_F(FileCommandFaults, EveryFileCommandNamesTheFileAndTheReason)
{
    // The program's own competition as file text, cut at the first CR LF from byte 200 on, so the
    // file stops partway through its lines.
    QByteArray avkortet = KonkurranseTekst(*p->k);
    avkortet.truncate(avkortet.indexOf("\r\n", 200));
    writeBytes(dir.filePath(QStringLiteral("kort.kon")), avkortet);
    const int linjer = int(avkortet.count('\n')) + (avkortet.endsWith('\n') ? 0 : 1);
    QDir().mkpath(dir.filePath(QStringLiteral("mappe.kon")));
    const Kommandotilfelle tilfeller[] = {
        {"open, missing file", &StoppeKlokke::mnuOpen_Click, QStringLiteral("klubb.kon"), QStringLiteral("Det oppsto en feil"),
         QStringLiteral("klubb.kon: filen finnes ikke")},
        {"open, truncated file", &StoppeKlokke::mnuOpen_Click, QStringLiteral("kort.kon"), QStringLiteral("Det oppsto en feil"),
         QStringLiteral("kort.kon: filen slutter etter linje %1; linje %2 skulle være deltaker 1, celle %3")
             .arg(linjer)
             .arg(linjer + 1)
             .arg(linjer + 1 - 38)},
        {"open, folder", &StoppeKlokke::mnuOpen_Click, QStringLiteral("mappe.kon"), QStringLiteral("Det oppsto en feil"),
         QStringLiteral("mappe.kon: dette er en mappe, ikke en fil")},
        {"import names, missing file", &StoppeKlokke::mnuImport_Click, QStringLiteral("klubb.kon"),
         QStringLiteral("Dette er feil fil. Forsøk igjen"), QStringLiteral("klubb.kon: filen finnes ikke")},
        {"save as, missing folder", &StoppeKlokke::mnuLagreSom_Click, QStringLiteral("borte/klubb.kon"),
         QStringLiteral("Det oppsto en feil Save!"), QStringLiteral("klubb.kon: mappen finnes ikke")},
        {"save, folder", &StoppeKlokke::mnuLagre_Click, QStringLiteral("mappe.kon"), QStringLiteral("Feil i MenyLagre"),
         QStringLiteral("mappe.kon: dette er en mappe, ikke en fil")},
    };
    for (const Kommandotilfelle& t : tilfeller) {
        DialogService::clearLog();
        DialogService::queueAnswer(dir.filePath(t.sti));
        // Each command takes its file from the queued answer and must report failure.
        EXPECT_FALSE(t.kommando(w)) << t.hva;
        // section drops the text up to the first ": " and keeps the rest, so a reason that itself
        // contains ": " stays whole. The message must then be exactly two lines.
        const QStringList linjer = sisteMelding().section(QStringLiteral(": "), 1).split(QLatin1Char('\n'));
        ASSERT_EQ(linjer.size(), 2) << t.hva << " " << sisteMelding().toStdString();
        EXPECT_EQ(linjer[0], t.forste) << t.hva;
        EXPECT_EQ(linjer[1], t.grunn) << t.hva;
    }
}

TEST_F(FileCommandFaults, PdfNamesTheFileAndTheReason)
{
    // Opens the print window and lets events run before looking it up. The test then tries a PDF
    // in a missing folder, and then onto a folder of the same name.
    w->visUtskrift();
    QApplication::processEvents();
    auto* forh = w->vindu<utskriftslister>();
    ASSERT_TRUE(forh);
    DialogService::queueAnswer(dir.filePath(QStringLiteral("borte/liste.pdf")));
    EXPECT_FALSE(forh->lagrePdf());
    EXPECT_TRUE(sisteMelding().endsWith(QStringLiteral("\nliste.pdf: mappen finnes ikke"))) << sisteMelding().toStdString();
    QDir().mkpath(dir.filePath(QStringLiteral("liste.pdf")));
    DialogService::queueAnswer(dir.filePath(QStringLiteral("liste.pdf")));
    EXPECT_FALSE(forh->lagrePdf());
    EXPECT_TRUE(sisteMelding().endsWith(QStringLiteral("\nliste.pdf: dette er en mappe, ikke en fil"))) << sisteMelding().toStdString();
}

}
