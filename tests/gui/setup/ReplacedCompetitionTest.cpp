// A competition that takes the place of another (Open, New, Import names) is what the windows
// show and what is saved: nothing the setup window showed of the one before is written into it.
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "setup/frmNyKonkurranse.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A competition file of n participants named after the file: "A1", "EtterA1", start no. 1, ...
QString lagFil(const QString& mappe, const QString& navn, int n)
{
    // Each file starts from a fresh default competition, so two files made by the same test share
    // nothing.
    auto c = std::make_unique<Competition>();
    StandardKonkurranse(*c);
    // Row 0 is the header row; the competition name becomes e.g. "A-rennet".
    c->Deltaker[0][Hode::Navn] = navn + QStringLiteral("-rennet");
    for (int r = 1; r <= n; ++r) {
        c->Deltaker[r][Kol::Fornavn] = navn + QString::number(r);
        c->Deltaker[r][Kol::Etternavn] = QStringLiteral("Etter") + navn + QString::number(r);
        c->Deltaker[r][Kol::Startnr] = QString::number(r);
        c->Deltaker[r][Kol::Kjonn] = QStringLiteral("Mann");
    }
    c->AntallDeltakere = n;
    // The start time has eight characters, so the setup window's OK button is enabled and lukk can
    // close it.
    c->Intervall = QStringLiteral("30");
    c->Nedtell = QStringLiteral("10");
    c->Starttidspunkt = QStringLiteral("10:00:00");
    const QString sti = mappe + QLatin1Char('/') + navn + QStringLiteral(".kon");
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in a function
    // returning void.
    EXPECT_TRUE(SkrivKonkurranse(sti, *c));
    return sti;
}

// Every answer left in the queue is used up by asking a question, so answers a failed test did not
// use never reach the next test. It is called in both SetUp and TearDown.
void tomSvar()
{
    while (DialogService::pendingAnswers() > 0)
        DialogService::question(nullptr, {}, {}, QMessageBox::Yes);
}

// One parameter set: participant counts of the two files, and whether the setup window stays open
// between the two opens.
struct Bytte {
    int forste;      // participants of the first file
    int andre;       // participants of the second
    bool holdtApent; // the setup window stays open over the second Open
};

class ReplacedCompetition : public ::testing::TestWithParam<Bytte> {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        tomSvar();
        SettNorsk();
        // The temporary folder is created with the fixture; the check comes before any file is
        // written into it.
        ASSERT_TRUE(dir.isValid());
        k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        hoved = std::make_unique<StoppeKlokke>(*k, s);
        hoved->resize(1366, 740);
        hoved->show();
        QApplication::setActiveWindow(hoved.get());
    }
    void TearDown() override
    {
        hoved.reset();
        tomSvar();
    }

    // Open as from the menu; a save question is answered No.
    void apne(const QString& sti)
    {
        // The fields are stored first, so the checksum compares what the setup window shows. Only
        // when it differs from the saved one is a save question expected, answered No. That answer
        // is queued before the file name because it is asked first.
        hoved->lagreOppsettsfelter();
        if (Sjekksum(*k) != k->LagretSjekksum)
            DialogService::queueAnswer(int(QMessageBox::No));
        DialogService::queueAnswer(sti);
        ASSERT_TRUE(hoved->mnuOpen_Click());
        // An empty queue shows that each expected question was asked and no extra answer was
        // needed.
        ASSERT_EQ(DialogService::pendingAnswers(), 0);
    }

    frmNyKonkurranse* visOppsett()
    {
        // Opened through the menu action, as a user does; processEvents runs the queued events
        // before the window is looked up.
        hoved->mnuDeltakerliste->trigger();
        QApplication::processEvents();
        return hoved->vindu<frmNyKonkurranse>();
    }

    void lukk(frmNyKonkurranse* w)
    {
        // A click on a disabled button does nothing, so this assertion keeps a silent no-op from
        // passing as a close.
        ASSERT_TRUE(w->comOK->isEnabled());
        QTest::mouseClick(w->comOK, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The second file's participants, exactly: the count, row 1 and row 9 (empty past the count).
    static void sjekkAndre(const Competition& c, int n, const char* naar)
    {
        // Row 9 separates the cases: with 8 participants it must be empty, which catches rows left
        // over from a 25-participant first file; with 25 it must hold B9 with start number 9.
        SCOPED_TRACE(naar);
        EXPECT_EQ(c.AntallDeltakere, n);
        EXPECT_EQ(c.Deltaker[1][Kol::Fornavn], "B1");
        EXPECT_EQ(c.Deltaker[1][Kol::Etternavn], "EtterB1");
        EXPECT_EQ(c.Deltaker[9][Kol::Fornavn], n >= 9 ? QStringLiteral("B9") : QString());
        EXPECT_EQ(c.Deltaker[9][Kol::Startnr], n >= 9 ? QStringLiteral("9") : QString());
    }

    QTemporaryDir dir;
    Settings s;
    std::unique_ptr<Competition> k;
    std::unique_ptr<StoppeKlokke> hoved;
};

}

TEST_P(ReplacedCompetition, TheSetupWindowShowsAndSavesOnlyTheCompetitionOpenNow)
{
    const Bytte b = GetParam();
    // Both files go into the test's own temporary folder and are named after the letter passed:
    // A.kon and B.kon.
    const QString a = lagFil(dir.path(), QStringLiteral("A"), b.forste);
    const QString andre = lagFil(dir.path(), QStringLiteral("B"), b.andre);

    apne(a);
    frmNyKonkurranse* w = visOppsett();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->labTittel->text(), QStringLiteral("Deltaker 1 av %1").arg(b.forste));
    EXPECT_EQ(w->texDeltaker[0]->text(), "A1");
    // The window is either closed first or left open over the second Open; both paths must end
    // showing only B.
    if (!b.holdtApent)
        lukk(w);

    apne(andre);
    // Checked at once, before the setup window has had any chance to write its fields into the new
    // competition.
    sjekkAndre(*k, b.andre, "after the second Open");
    if (b.holdtApent) {
        EXPECT_EQ(w->labTittel->text(), QStringLiteral("Deltaker 1 av %1").arg(b.andre));
        EXPECT_EQ(w->texDeltaker[0]->text(), "B1");
    }

    // Shown again through the menu, then closed with OK, which stores its fields; the count and
    // rows must still be B's.
    w = visOppsett();
    EXPECT_EQ(w->labTittel->text(), QStringLiteral("Deltaker 1 av %1").arg(b.andre));
    EXPECT_EQ(w->texDeltaker[0]->text(), "B1");
    EXPECT_EQ(w->texDeltaker[1]->text(), "EtterB1");
    lukk(w);
    sjekkAndre(*k, b.andre, "after the setup window was shown and closed");

    // Save As to a new file, then read it into a fresh competition, so the check covers what is
    // actually on disk.
    const QString lagret = dir.filePath(QStringLiteral("lagret.kon"));
    DialogService::queueAnswer(lagret);
    ASSERT_TRUE(hoved->mnuLagreSom_Click());
    auto igjen = std::make_unique<Competition>();
    StandardKonkurranse(*igjen);
    ASSERT_TRUE(LesKonkurranse(lagret, *igjen).ok());
    sjekkAndre(*igjen, b.andre, "after Save As and reopening");
}

// Fewer, more and the same number of participants the second time, each with the window open and
// closed. The name generator gives names such as "25then8Open".
INSTANTIATE_TEST_SUITE_P(FirstSecondWindow, ReplacedCompetition,
                         ::testing::Values(Bytte{25, 8, false}, Bytte{25, 8, true}, Bytte{8, 25, false},
                                           Bytte{8, 25, true}, Bytte{25, 25, false}, Bytte{25, 25, true}),
                         [](const ::testing::TestParamInfo<Bytte>& i) {
                             return std::to_string(i.param.forste) + "then" + std::to_string(i.param.andre)
                                 + (i.param.holdtApent ? "Open" : "Closed");
                         });

// New and Import names replace what the setup window shows in the same way.
TEST_F(ReplacedCompetition, NewAndImportNamesReloadTheHiddenSetupWindow)
{
    const QString a = lagFil(dir.path(), QStringLiteral("A"), 25);
    const QString b = lagFil(dir.path(), QStringLiteral("B"), 8);
    apne(a);
    frmNyKonkurranse* w = visOppsett();
    // Participant 20 of A is shown when the window is closed; New has no such row, so row 20 must
    // stay empty afterwards.
    w->hscNaviger->setValue(20);
    EXPECT_EQ(w->texDeltaker[0]->text(), "A20");
    lukk(w);

    // Same save-question handling as apne, before New replaces the competition.
    hoved->lagreOppsettsfelter();
    if (Sjekksum(*k) != k->LagretSjekksum)
        DialogService::queueAnswer(int(QMessageBox::No));
    hoved->mnuNy_Click();
    ASSERT_EQ(DialogService::pendingAnswers(), 0);
    EXPECT_EQ(k->AntallDeltakere, 1);
    DialogService::queueAnswer(b);
    ASSERT_TRUE(hoved->mnuImport_Click());
    // Import appends after what is there: 1 + 8 = 9, so B1 lands in row 2 and B8 in row 9.
    ASSERT_EQ(k->AntallDeltakere, 9); // the empty row of New, then B's eight

    w = visOppsett();
    EXPECT_EQ(w->labTittel->text(), QStringLiteral("Deltaker 1 av 9"));
    lukk(w);
    EXPECT_EQ(k->AntallDeltakere, 9);
    EXPECT_EQ(k->Deltaker[2][Kol::Fornavn], "B1");
    EXPECT_EQ(k->Deltaker[9][Kol::Fornavn], "B8");
    // Rows 10 and 20 are empty: nothing of A's, including the shown row 20, is written back when
    // the window is closed.
    EXPECT_EQ(k->Deltaker[10][Kol::Fornavn], QString());
    EXPECT_EQ(k->Deltaker[20][Kol::Fornavn], QString());
}
