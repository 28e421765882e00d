/*
 * Drives the main StoppeKlokke window of a Program started on a settings file in a temporary
 * folder, with dialogs in test mode. Answers queued in DialogService stand in for file dialogs and
 * message boxes, and its log records each text shown, which the tests inspect. Whether closing,
 * New or Open asks to save depends on the live Sjekksum differing from LagretSjekksum. The tests
 * cover opening, saving, failed reads and writes, language switching, the about window, the clock
 * tick, window positions and characters the file cannot hold. TearDown marks the competition saved
 * so closing asks nothing, and restores Norwegian.
 */
#include "app/Hurtigtaster.h"
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "app/frmSvarboks.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/TimeText.h"

#include <QTest>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class MainWindow : public ::testing::Test {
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
        // Closing must not ask: leave the competition saved.
        p->k->LagretSjekksum = Sjekksum(*p->k);
        // The program is destroyed while test mode is still on, so no dialog can block. The
        // language is reset afterwards so the next test starts with Norwegian captions.
        p.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    QString label(const char* name) const { return w->findChild<QLabel*>(QLatin1String(name))->text(); }
    QAction* act(const char* name) const { return w->findChild<QAction*>(QLatin1String(name)); }
    // True once any logged dialog text holds the unsaved-changes question.
    bool askedToSave() const
    {
        for (const QString& l : DialogService::log())
            if (l.contains(QStringLiteral("Endringer er ikke lagret")))
                return true;
        return false;
    }

    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    StoppeKlokke* w = nullptr;
};

TEST_F(MainWindow, StartsWithDefaultsAndNorwegianCaptions)
{
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rennteller"));
    EXPECT_EQ(label("labLopstitel"), QStringLiteral("Konkurranse Navn"));
    EXPECT_EQ(label("labDato"), QStringLiteral("Konkurranse Dato"));
    // utenTast drops the keyboard shortcut marker, so the captions compare as plain text.
    EXPECT_EQ(Hurtigtaster::utenTast(w->findChild<QPushButton*>(QStringLiteral("Command4"))->text()), QStringLiteral("Registrere tid"));
    EXPECT_EQ(Hurtigtaster::utenTast(act("mnuUtskrifter")->text()), QStringLiteral("Urskrifter"));
    EXPECT_EQ(Hurtigtaster::utenTast(act("mnuImportTider")->text()), QStringLiteral("Impoerer tider"));
    // A fresh program asks nothing on New, Open (cancelled) or exit.
    w->mnuNy_Click();
    w->mnuOpen_Click();
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(askedToSave());
}

TEST_F(MainWindow, OpenSetsCaptionAndLabels)
{
    // The queued path is what the open dialog returns.
    DialogService::queueAnswer(testData(QStringLiteral("sample.kon")));
    ASSERT_TRUE(w->mnuOpen_Click());
    EXPECT_EQ(w->windowTitle(), testData(QStringLiteral("sample.kon")));
    EXPECT_EQ(label("labLopstitel"), QStringLiteral("Skolerennet 2026"));
    EXPECT_EQ(label("labDato"), QStringLiteral("12. mars 2026"));
    EXPECT_EQ(p->k->AntallDeltakere, 4);
}

TEST_F(MainWindow, OpenOfABadFileLeavesEverything)
{
    DialogService::queueAnswer(testData(QStringLiteral("sample.kon")));
    ASSERT_TRUE(w->mnuOpen_Click());
    // Fingerprint of the good competition, which both failed opens must leave untouched.
    const double fp = Sjekksum(*p->k);

    const QString wrong = dir.filePath(QStringLiteral("wrong.kon"));
    writeBytes(wrong, "Not a competition\r\n");
    DialogService::queueAnswer(wrong);
    EXPECT_FALSE(w->mnuOpen_Click());
    EXPECT_TRUE(DialogService::log().last().endsWith(QStringLiteral("Dette er feil fil. Forsøk igjen")));

    QByteArray cut = readBytes(testData(QStringLiteral("sample.kon")));
    // Cutting at half the length, such as 1000 bytes down to 500, leaves a file that starts right
    // but ends early.
    cut.truncate(cut.size() / 2);
    const QString truncated = dir.filePath(QStringLiteral("cut.kon"));
    writeBytes(truncated, cut);
    DialogService::queueAnswer(truncated);
    EXPECT_FALSE(w->mnuOpen_Click());
    // Only the first line of the message is compared, because error details follow after a
    // newline.
    EXPECT_TRUE(DialogService::log().last().section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("Det oppsto en feil")));

    EXPECT_EQ(w->windowTitle(), testData(QStringLiteral("sample.kon")));
    EXPECT_EQ(Sjekksum(*p->k), fp);
    EXPECT_EQ(p->k->LagretSjekksum, fp);
    EXPECT_EQ(label("labLopstitel"), QStringLiteral("Skolerennet 2026"));
}

TEST_F(MainWindow, SaveAsThenOpenRoundTrips)
{
    // Row 0 holds the competition's own data; column 1 is the name shown in labLopstitel and used
    // for the proposed file name.
    p->k->Deltaker[0][1] = QStringLiteral("Klubbrenn");
    p->k->Deltaker[1][1] = QStringLiteral("Ola");
    // A value with an embedded line break must come back intact after the round trip.
    p->k->Deltaker[1][10] = QStringLiteral("a\r\nb");
    const QString file = dir.filePath(QStringLiteral("saved.kon"));
    DialogService::queueAnswer(file);
    ASSERT_TRUE(w->mnuLagreSom_Click());
    EXPECT_TRUE(DialogService::log().last().contains(QStringLiteral("Klubbrenn.kon")));  // proposed name
    EXPECT_EQ(w->windowTitle(), file);
    EXPECT_EQ(Sjekksum(*p->k), p->k->LagretSjekksum);

    w->mnuNy_Click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rennteller"));
    DialogService::queueAnswer(file);
    ASSERT_TRUE(w->mnuOpen_Click());
    EXPECT_EQ(p->k->Deltaker[1][1], QStringLiteral("Ola"));
    EXPECT_EQ(p->k->Deltaker[1][10], QStringLiteral("a\r\nb"));
    EXPECT_EQ(label("labLopstitel"), QStringLiteral("Klubbrenn"));

    // Save now goes to the file without a dialog.
    p->k->Deltaker[1][2] = QStringLiteral("Nordmann");
    // An unchanged count of pending answers shows that Save used no dialog.
    const int pending = DialogService::pendingAnswers();
    ASSERT_TRUE(w->mnuLagre_Click());
    EXPECT_EQ(DialogService::pendingAnswers(), pending);
    EXPECT_TRUE(readBytes(file).contains("Nordmann"));
}

TEST_F(MainWindow, FailedSaveReportsAndKeepsCaptionAndFingerprint)
{
    const QString file = dir.filePath(QStringLiteral("good.kon"));
    DialogService::queueAnswer(file);
    ASSERT_TRUE(w->mnuLagreSom_Click());
    p->k->Deltaker[1][1] = QStringLiteral("Changed");
    const double lagret = p->k->LagretSjekksum;
    // A path into a folder that does not exist makes the write fail.
    DialogService::queueAnswer(dir.filePath(QStringLiteral("missing/dir/x.kon")));
    EXPECT_FALSE(w->mnuLagreSom_Click());
    EXPECT_TRUE(DialogService::log().last().section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("Det oppsto en feil Save!")));
    EXPECT_EQ(w->windowTitle(), file);
    // The saved fingerprint stays the old one, so the change still counts as unsaved.
    EXPECT_EQ(p->k->LagretSjekksum, lagret);
}

TEST_F(MainWindow, ExitWithUnsavedChangesAsks)
{
    p->k->AktivDeltaker = 2;  // browsing is a change
    // Cancel on the save question keeps the program open and the change in place.
    DialogService::queueAnswer(int(QMessageBox::Cancel));
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(askedToSave());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p->k->AktivDeltaker, 2);

    // Yes, but the save dialog is cancelled: still running, nothing lost.
    DialogService::queueAnswer(int(QMessageBox::Yes));
    // An empty path answers the save dialog as cancelled, so closing is stopped again.
    DialogService::queueAnswer(QString());
    EXPECT_FALSE(w->close());

    // Yes and a file: saved, then closed.
    const QString file = dir.filePath(QStringLiteral("exit.kon"));
    DialogService::queueAnswer(int(QMessageBox::Yes));
    DialogService::queueAnswer(file);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(MainWindow, NewAfterCancelChangesNothing)
{
    p->k->Deltaker[1][1] = QStringLiteral("Ola");
    // Cancel leaves the data. No discards it and New then clears the table.
    DialogService::queueAnswer(int(QMessageBox::Cancel));
    w->mnuNy_Click();
    EXPECT_EQ(p->k->Deltaker[1][1], QStringLiteral("Ola"));
    DialogService::queueAnswer(int(QMessageBox::No));
    w->mnuNy_Click();
    EXPECT_TRUE(p->k->Deltaker[1][1].isEmpty());
}

TEST_F(MainWindow, ImportNamesKeepsCaption)
{
    DialogService::queueAnswer(testData(QStringLiteral("sample.kon")));
    ASSERT_TRUE(w->mnuImport_Click());
    // Import brings in the names without adopting the imported file as the competition's file, so
    // the caption stays the default.
    EXPECT_EQ(p->k->AntallDeltakere, 5);
    EXPECT_EQ(p->k->Deltaker[2][1], QStringLiteral("Ola"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rennteller"));
}

TEST_F(MainWindow, LanguageSwitchRecaptionsEverything)
{
    // The same action objects are read again after the switch back, so the two lists compare item
    // by item in the same order.
    const QList<QAction*> actions = w->findChildren<QAction*>();
    QStringList norwegian;
    for (QAction* a : actions)
        norwegian << a->text();
    for (QMenu* m : w->menuBar()->findChildren<QMenu*>())
        norwegian << m->title();

    SettEngelsk();
    EXPECT_EQ(Hurtigtaster::utenTast(act("mnuUtskrifter")->text()), QStringLiteral("Print lists"));
    EXPECT_EQ(Hurtigtaster::utenTast(act("mnuImportTider")->text()), QStringLiteral("Import other times taken"));
    EXPECT_EQ(Hurtigtaster::utenTast(w->findChild<QMenu*>(QStringLiteral("mnuFil"))->title()), QStringLiteral("File"));
    EXPECT_EQ(Hurtigtaster::utenTast(w->findChild<QPushButton*>(QStringLiteral("Command1"))->text()), QStringLiteral("Interval Times"));

    SettNorsk();
    QStringList back;
    for (QAction* a : actions)
        back << a->text();
    for (QMenu* m : w->menuBar()->findChildren<QMenu*>())
        back << m->title();
    EXPECT_EQ(back, norwegian);
}

TEST_F(MainWindow, AboutWindowOpensOnce)
{
    act("mnuOm")->trigger();
    QWidget* about = w->vindu(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    act("mnuOm")->trigger();
    EXPECT_EQ(w->vindu(QStringLiteral("frmAbout")), about);
    act("mnuHjelp")->trigger();
    EXPECT_TRUE(DialogService::log().last().contains(QStringLiteral("Download helpfile at ")));
}

TEST_F(MainWindow, ClockTickCarriesTheProgramClock)
{
    // A fixed clock source of 9 h 41 min 7.25 s lets the tick text be checked exactly, including
    // the comma before the hundredths.
    settKlokkekilde([] { return 9 * 3600 + 41 * 60 + 7.25; });
    QString tid, medHundredeler;
    QObject::connect(w, &StoppeKlokke::tikk, [&](const QString& a, const QString& b) {
        tid = a;
        medHundredeler = b;
    });
    // Waits up to 100 × 20 ms, two seconds, for the first tick to arrive.
    for (int i = 0; i < 100 && tid.isEmpty(); ++i)
        QTest::qWait(20);
    // An empty function clears the fixed source again.
    settKlokkekilde({});
    EXPECT_EQ(tid, QStringLiteral("09:41:07"));
    EXPECT_EQ(medHundredeler, QStringLiteral("09:41:07,25"));
}

// A settings file written with English and a clock adjustment of 1.5. Starting from it gives
// English captions, the English default competition name, the same adjustment, and a fresh
// competition that counts as saved.
TEST(StartUp, AppliesTheLanguageOfTheSettingsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Initfil.txt"));
    Settings s;
    s.Norsk = false;
    s.Engelsk = true;
    s.Klokkejustering = 1.5f;
    ASSERT_TRUE(SkrivInitfil(ini, s));
    DialogService::setTestMode(true);
    auto p = StartProgram(ini, false, false);
    EXPECT_EQ(Hurtigtaster::utenTast(p->hovedvindu->mnuUtskrifter->text()), QStringLiteral("Print lists"));
    EXPECT_EQ(p->k->Deltaker[0][1], QStringLiteral("Competition Name"));
    EXPECT_FLOAT_EQ(p->s->Klokkejustering, 1.5f);
    EXPECT_EQ(p->k->LagretSjekksum, Sjekksum(*p->k));
    p.reset();
    SettNorsk();
}

}

namespace {

// Positions are stored in twips at 15 per pixel. For the time window, left 1500 and top 750 give
// (100, 50). For the print window, top 300 and left 600 give (40, 20); note the column order
// differs from row 0.
TEST_F(MainWindow, WindowPositionsFollowTheCompetition)
{
    // Stored positions (twips) are applied to windows created after the read.
    p->k->Deltaker[0][8] = QStringLiteral(" 1500");   // left of the time registration window
    p->k->Deltaker[0][9] = QStringLiteral(" 750");    // top
    p->k->Vindusplass[2][1] = QStringLiteral(" 300"); // top of the print window
    p->k->Vindusplass[2][2] = QStringLiteral(" 600"); // left
    w->PlasserVinduer();
    auto* timing = new QWidget;
    w->leggTilVindu(QStringLiteral("TaTiden"), timing);
    w->visVindu(timing);
    // The time window sits in an MDI sub-window, so its position is the parent's. The print dialog
    // is a window of its own.
    EXPECT_EQ(timing->parentWidget()->pos(), QPoint(100, 50));
    auto* print = new QDialog(w);
    w->leggTilVindu(QStringLiteral("Utskrift"), print);
    EXPECT_EQ(print->pos(), QPoint(40, 20));

    // With the option on, a save stores where the windows are now.
    p->s->LagreVinduPos = 1;
    timing->parentWidget()->move(200, 30);
    // With the option on, moving to (200, 30) is stored as 200 × 15 = 3000 and 30 × 15 = 450
    // twips.
    ASSERT_TRUE(w->lagreTil(dir.filePath(QStringLiteral("pos.kon"))));
    EXPECT_EQ(p->k->Deltaker[0][8], QStringLiteral(" 3000"));
    EXPECT_EQ(p->k->Deltaker[0][9], QStringLiteral(" 450"));
}

TEST_F(MainWindow, WarnsBeforeSavingCharactersTheFileCannotHold)
{
    // The file cannot hold this character. Saving still succeeds, logs a warning naming '?', and
    // writes '?' in its place.
    p->k->Deltaker[1][1] = QStringLiteral("Ωmega");
    ASSERT_TRUE(w->lagreTil(dir.filePath(QStringLiteral("w.kon"))));
    EXPECT_TRUE(DialogService::log().join(QLatin1Char('\n')).contains(QStringLiteral("'?'")));
    EXPECT_TRUE(readBytes(dir.filePath(QStringLiteral("w.kon"))).contains("\r\n?mega\r\n"));
}

}
