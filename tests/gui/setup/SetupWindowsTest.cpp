/*
 * Drives the setup window and the windows it opens (class and place lists, sort, start numbers,
 * search) through their widgets, over a main window showing a fixture competition. Each test fills
 * the competition directly, opens the setup window, then acts on widgets and checks both the
 * competition and what is shown. DialogService runs in test mode, so questions take answers queued
 * beforehand and are recorded in its log. Only a few tests turn it off to inspect a real box.
 * Modal windows are handled by naarApen, whose callback runs inside their event loop.
 */
#include "app/Hurtigtaster.h"
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "app/frmSvarboks.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "data/Settings.h"
#include "setup/frmGenererStartnr.h"
#include "setup/frmNyKonkurranse.h"
#include "setup/frmSok.h"
#include "setup/frmSorter.h"
#include "setup/Starttider.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>


namespace {
class SetupWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        // Every answer a failed earlier test left in the queue is used up by asking a question, so
        // it cannot answer one of this test's questions.
        while (DialogService::pendingAnswers() > 0)
            DialogService::question(nullptr, {}, {}, QMessageBox::Yes);
        SettNorsk();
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
        // Some tests switch to English; Norwegian is restored even when they stop early.
        SettNorsk();
    }

    frmNyKonkurranse* apneOppsett()
    {
        hoved->visOppsett();
        return hoved->vindu<frmNyKonkurranse>();
    }

    // AntallDeltakere only grows to the highest row written, so writing rows 1, 2, 3 in turn gives
    // a count of 3, and rewriting row 1 keeps it.
    void leggInn(int rad, const QString& fornavn, const QString& etternavn, const QString& klasse = {})
    {
        k->Deltaker[rad][Kol::Fornavn] = fornavn;
        k->Deltaker[rad][Kol::Etternavn] = etternavn;
        k->Deltaker[rad][Kol::Klasse] = klasse;
        k->AntallDeltakere = std::max(k->AntallDeltakere, rad);
    }

    Settings s;
    std::unique_ptr<Competition> k;
    std::unique_ptr<StoppeKlokke> hoved;
};

// Runs f on the modal window as soon as it is open.
void naarApen(std::function<void()> f)
{
    // A zero timer queued before the modal window opens fires inside that window's own event loop,
    // while the call that opened it is still waiting.
    QTimer::singleShot(0, qApp, std::move(f));
}
}

TEST_F(SetupWindows, MenuOpensTheSetupWindowOnce)
{
    hoved->mnuDeltakerliste->trigger();
    auto* w = hoved->vindu<frmNyKonkurranse>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    auto* ramme = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(ramme, nullptr);
    EXPECT_EQ(hoved->mdiArea->activeSubWindow(), ramme);
    // Asking again must reuse the one setup window, not make a second.
    hoved->visOppsett();
    EXPECT_EQ(hoved->vindu<frmNyKonkurranse>(), w);
    EXPECT_EQ(w->windowTitle(), "Konkurranseopplysninger");
    EXPECT_EQ(w->SSTab1->count(), 5);
}

TEST_F(SetupWindows, KeyingAParticipantAndNavigatingAwayStoresTheRow)
{
    leggInn(1, "Ola", "Nordmann");
    leggInn(2, "Kari", "Olsen");
    auto* w = apneOppsett();
    EXPECT_EQ(w->texDeltaker[0]->text(), "Ola");
    EXPECT_EQ(w->labTittel->text(), "Deltaker 1 av 2");
    // Eight participant fields in order. "  Per " is stored trimmed as "Per", and the empty fourth
    // field is left out of the checks.
    const QString verdier[] = {"  Per ", "Berg", "Veien 1", "", "1234", "Byen", "12", "17"};
    for (int i = 0; i < 8; ++i) {
        w->texDeltaker[size_t(i)]->clear();
        QTest::keyClicks(w->texDeltaker[size_t(i)], verdier[i]);
    }
    w->comKjonn->setEditText("Mann");
    // Lines typed with "\n" are stored with "\r\n" and shown with "\n" again.
    w->texOpplysninger->setPlainText("linje 1\nlinje 2");
    // Page Down from the keyboard moves to the next row.
    w->texDeltaker[0]->setFocus();
    QTest::keyClick(w->texDeltaker[0], Qt::Key_PageDown);
    // Page Down stores the shown row before moving on, so row 1 holds what was typed.
    EXPECT_EQ(k->AktivDeltaker, 2);
    EXPECT_EQ(w->texDeltaker[0]->text(), "Kari");
    const Competition::Rad& r = k->Deltaker[1];
    EXPECT_EQ(r[Kol::Fornavn], "Per");
    EXPECT_EQ(r[Kol::Etternavn], "Berg");
    EXPECT_EQ(r[Kol::Adresse1], "Veien 1");
    EXPECT_EQ(r[Kol::Postnr], "1234");
    EXPECT_EQ(r[Kol::Sted], "Byen");
    EXPECT_EQ(r[Kol::Alder], "12");
    EXPECT_EQ(r[Kol::Startnr], "17");
    EXPECT_EQ(r[Kol::Kjonn], "Mann");
    EXPECT_EQ(r[Kol::Andre], "linje 1\r\nlinje 2");
    // A row whose gender was never chosen shows the prompt and stores it.
    EXPECT_EQ(w->comKjonn->currentText(), "Velg Kjønn");
    // Going back from row 2 stores row 2, whose gender was never chosen, with the prompt text.
    w->hscNaviger->setValue(1);
    EXPECT_EQ(k->Deltaker[2][Kol::Kjonn], "Velg Kjønn");
    EXPECT_EQ(w->texOpplysninger->toPlainText(), "linje 1\nlinje 2");
}

TEST_F(SetupWindows, EnterInAFieldMakesANewParticipantInFront)
{
    leggInn(1, "Ola", "Nordmann", "");
    k->Deltaker[1][Kol::Startnr] = "5";
    auto* w = apneOppsett();
    w->texDeltaker[1]->setFocus();
    // Enter in the surname field inserts a new empty participant in front of the shown one. The
    // count becomes 2, row 1 stays active with focus in the first name, Ola moves to row 2, and
    // the start number shown is 6, one above Ola's 5.
    QTest::keyClick(w->texDeltaker[1], Qt::Key_Return);
    EXPECT_EQ(k->AntallDeltakere, 2);
    EXPECT_EQ(k->AktivDeltaker, 1);
    EXPECT_EQ(w->texDeltaker[0]->text(), "");
    EXPECT_EQ(w->texDeltaker[7]->text(), "6");
    EXPECT_TRUE(w->texDeltaker[0]->hasFocus());
    EXPECT_EQ(k->Deltaker[2][Kol::Fornavn], "Ola");
    EXPECT_EQ(w->hscNaviger->maximum(), 2);
    EXPECT_EQ(w->labTittel->text(), "Deltaker 1 av 2");
}

// The main window's menu does not take the activation from the setup window, so a save or
// the unsaved-changes question must first store what is typed in the participant fields.
TEST_F(SetupWindows, SaveAndTheUnsavedQuestionTakeWhatIsTyped)
{
    leggInn(1, "Ola", "Nordmann");
    auto* w = apneOppsett();
    // The saved checksum is set to match the competition, so only the typing can make it differ.
    k->LagretSjekksum = Sjekksum(*k);
    w->texDeltaker[0]->clear();
    QTest::keyClicks(w->texDeltaker[0], "Per");
    DialogService::queueAnswer(QMessageBox::No);
    // The fields are stored before the question is asked, so "Per" is in the competition
    // afterwards.
    EXPECT_EQ(hoved->SporOmLagring(), 7);
    EXPECT_EQ(k->Deltaker[1][Kol::Fornavn], "Per");

    const QString fil = QDir(QDir::tempPath()).filePath(QStringLiteral("rennteller-setup-save.kon"));
    // Typing "sen" after "Nordmann" gives "Nordmannsen", which must survive a save and a reread.
    QTest::keyClicks(w->texDeltaker[1], "sen");
    ASSERT_TRUE(hoved->lagreTil(fil));
    ASSERT_TRUE(hoved->lesKonkurranse(fil));
    EXPECT_EQ(k->Deltaker[1][Kol::Etternavn], "Nordmannsen");
    QFile::remove(fil);

    // Closing the program asks for what is only typed, too.
    QTest::keyClicks(w->texDeltaker[0], "r");
    DialogService::clearLog();
    // Cancel keeps the program open, so close() returns false; the log shows the question was
    // asked, and "r" typed after "Per" is already stored as "Perr".
    DialogService::queueAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(hoved->close());
    EXPECT_EQ(k->Deltaker[1][Kol::Fornavn], "Perr");
    EXPECT_FALSE(DialogService::log().isEmpty());
}

TEST_F(SetupWindows, TabOrderFollowsTheParticipantRow)
{
    auto* w = apneOppsett();
    hoved->activateWindow();
    QWidget* forventet[] = {w->texDeltaker[0], w->texDeltaker[1], w->texDeltaker[2], w->texDeltaker[3],
                            w->texDeltaker[4], w->texDeltaker[5], w->texDeltaker[6], w->texDeltaker[7],
                            w->comKjonn, w->texOpplysninger, w->cboKlasse, w->hscNaviger, w->comNy};
    w->texDeltaker[0]->setFocus();
    // Tab is pressed from wherever the focus now is, so one step out of order is reported with the
    // widget before it and the one reached.
    for (size_t i = 1; i < std::size(forventet); ++i) {
        QWidget* fra = QApplication::focusWidget();
        ASSERT_NE(fra, nullptr);
        QTest::keyClick(fra, Qt::Key_Tab);
        QWidget* naa = QApplication::focusWidget();
        // An editable combo box takes the focus in its line edit.
        const bool treff = naa == forventet[i] || (naa && naa->parentWidget() == forventet[i]);
        EXPECT_TRUE(treff) << "after " << forventet[i - 1]->objectName().toStdString() << " came "
                           << (naa ? naa->objectName().toStdString() : std::string("nothing"));
    }
}

// What is keyed into the class and gender boxes is what is stored or searched for: a class
// that begins another one ("G1" and "G10") is not completed into the longer name.
TEST_F(SetupWindows, TypedComboTextsAreNotCompleted)
{
    // One class G10; the empty entry after it ends the list.
    k->AntallKlasser = 1;
    k->Klasser[0] = {"G10", " 1"};
    k->Klasser[1] = {"", ""};
    leggInn(1, "Ola", "Nordmann", "G10");
    leggInn(2, "Kari", "Olsen", "G10");
    auto* w = apneOppsett();
    w->cboKlasse->setFocus();
    w->cboKlasse->lineEdit()->clear();
    // Lower-case "g1" must be stored as typed, not completed to G10 and not changed in case.
    QTest::keyClicks(w->cboKlasse->lineEdit(), "g1");
    w->comKjonn->setFocus();
    w->comKjonn->lineEdit()->clear();
    QTest::keyClicks(w->comKjonn->lineEdit(), "M");
    QTest::keyClick(w->texDeltaker[0], Qt::Key_PageDown);
    EXPECT_EQ(k->Deltaker[1][Kol::Klasse], "g1");
    EXPECT_EQ(k->Deltaker[1][Kol::Kjonn], "M");

    // The search window's combos must also keep "G" and "K" as typed.
    w->comSok->click();
    auto* sok = hoved->vindu<frmSok>();
    ASSERT_NE(sok, nullptr);
    sok->cboKlasse->setFocus();
    QTest::keyClicks(sok->cboKlasse->lineEdit(), "G");
    sok->comKjonn->setFocus();
    QTest::keyClicks(sok->comKjonn->lineEdit(), "K");
    EXPECT_EQ(sok->cboKlasse->currentText(), "G");
    EXPECT_EQ(sok->comKjonn->currentText(), "K");
}

TEST_F(SetupWindows, NewCompetitionClassListShowsTheSpareEntry)
{
    auto* w = apneOppsett();
    w->SSTab1->setCurrentIndex(1);
    // A new competition: one spare class entry, and two places, start and finish.
    ASSERT_EQ(w->lstKlasser->count(), 1);
    EXPECT_EQ(w->lstKlasser->item(0)->text(), "   1 ");
    EXPECT_EQ(w->labKlasser->text(), "Ant  -  Klasser");
    ASSERT_EQ(w->lisMelomtidsliste->count(), 2);
    EXPECT_EQ(w->lisMelomtidsliste->item(0)->text(), " 1 - Start");
    EXPECT_EQ(w->lisMelomtidsliste->item(1)->text(), " 2 - Mål");
}

TEST_F(SetupWindows, TypingAnUnknownClassAddsItAtAktivKlasse)
{
    k->AntallKlasser = 2;
    k->Klasser[0] = {"G10", " 1"};
    k->Klasser[1] = {"J10", " 2"};
    k->Klasser[2] = {"", ""};
    k->Klasseverdi = 2;
    leggInn(1, "Ola", "Nordmann", "G10");
    leggInn(2, "Kari", "Olsen", "J10");
    auto* w = apneOppsett();
    w->SSTab1->setCurrentIndex(1);
    // Selecting class row 1 makes it AktivKlasse, where an unknown class is then inserted.
    w->lstKlasser->setCurrentRow(1);
    EXPECT_EQ(k->AktivKlasse, 1);
    w->SSTab1->setCurrentIndex(0);
    w->cboKlasse->setEditText("G12");
    // Navigating away stores the row: G12 goes in at index 1, J10 moves down to index 2, and the
    // count becomes 3. Nothing is asked, as the empty log shows.
    w->hscNaviger->setValue(2);
    EXPECT_EQ(k->Deltaker[1][Kol::Klasse], "G12");
    EXPECT_EQ(k->AntallKlasser, 3);
    EXPECT_EQ(k->Klasser[1][0], "G12");
    EXPECT_EQ(k->Klasser[1][1], " 3");
    EXPECT_EQ(k->Klasser[2][0], "J10");
    ASSERT_EQ(w->lstKlasser->count(), 4);
    EXPECT_EQ(w->lstKlasser->item(1)->text(), "   1 G12");
    EXPECT_TRUE(DialogService::log().isEmpty());
}

TEST_F(SetupWindows, LukkOnlyWithAnEightCharacterStartTime)
{
    auto* w = apneOppsett();
    w->SSTab1->setCurrentIndex(2);
    struct Case {
        QString tekst;
        bool aktiv;
    };
    // Only the length counts, spaces around the text not included: " 10:00:00 " and "abcdefgh"
    // enable OK, while "10:00" and the nine-character "10:00:001" do not.
    const Case cases[] = {{"", false}, {"10:00", false}, {"10:00:00", true}, {" 10:00:00 ", true},
                          {"10:00:001", false}, {"abcdefgh", true}};
    for (const Case& c : cases) {
        w->texStarttidspunkt->setText(c.tekst);
        EXPECT_EQ(w->comOK->isEnabled(), c.aktiv) << c.tekst.toStdString();
    }
    // The field is written to the competition on each change, so the last text set is stored.
    EXPECT_EQ(k->Starttidspunkt, "abcdefgh");
}

TEST_F(SetupWindows, LukkSetsPlannedStartTimesAndHides)
{
    leggInn(1, "A", "a");
    leggInn(2, "B", "b");
    leggInn(3, "C", "c");
    auto* w = apneOppsett();
    w->SSTab1->setCurrentIndex(2);
    QTest::keyClicks(w->texIntervall, "30");
    QTest::keyClicks(w->texNedtell, "10");
    QTest::keyClicks(w->texStarttidspunkt, "10:00:00");
    w->SSTab1->setCurrentIndex(4);
    w->texKonkurransenavn->setText(QString());
    QTest::keyClicks(w->texKonkurransenavn, "Skolerennet");
    // The main window's title follows the name while it is typed, before OK.
    EXPECT_EQ(hoved->labLopstitel->text(), "Skolerennet");
    ASSERT_TRUE(w->comOK->isEnabled());
    w->comOK->click();
    EXPECT_FALSE(w->isVisible());
    // 10:00:00 gives 36000 seconds; row 3 starts two intervals later, 36000 + 2 × 30 = 36060.
    EXPECT_EQ(k->Deltaker[1][Kol::Planlagt], " 36000");
    EXPECT_EQ(k->Deltaker[3][Kol::Planlagt], " 36060");
    EXPECT_EQ(k->Deltaker[0][Hode::Startmodus], "Intervall start");
    EXPECT_EQ(k->Deltaker[0][Hode::Nedtelling], "10");
    EXPECT_EQ(k->Deltaker[0][Hode::Navn], "Skolerennet");
    EXPECT_EQ(k->Intervall, "30");
    ASSERT_EQ(w->lisIntervall->count(), 3);
    EXPECT_EQ(w->lisIntervall->item(1)->text(), "10:00:30");
    EXPECT_EQ(w->lisNavn->item(2)->text(), " - C c");
}

TEST_F(SetupWindows, StartIntervalListsScrollWithMoreThanFifteen)
{
    // 20 participants are more than the 15 lines shown, so the scroll bar is visible.
    for (int r = 1; r <= 20; ++r)
        leggInn(r, QStringLiteral("F%1").arg(r), "E");
    auto* w = apneOppsett();
    w->SSTab1->setCurrentIndex(2);
    EXPECT_FALSE(w->VScroll1->isHidden());
    // Scrolled to 6, the 15 lines show F6 to F20 (6 + 14 = 20).
    w->VScroll1->setValue(6);
    ASSERT_EQ(w->lisNavn->count(), 15);
    EXPECT_EQ(w->lisNavn->item(0)->text(), " - F6 E");
    EXPECT_EQ(w->lisNavn->item(14)->text(), " - F20 E");
}

TEST_F(SetupWindows, ResetAnsweredNoChangesNothingYesClearsTimes)
{
    leggInn(1, "A", "a");
    k->Deltaker[1][Kol::Starttid] = " 36000";
    k->Endret = true;
    int resatt = 0;
    QObject::connect(hoved.get(), &StoppeKlokke::konkurranseResatt, [&] { ++resatt; });
    auto* w = apneOppsett();
    // No and Cancel both leave the start time, Endret and the signal count untouched.
    for (auto svar : {QMessageBox::No, QMessageBox::Cancel}) {
        DialogService::queueAnswer(QVariant::fromValue(svar));
        w->comJa->click();
        EXPECT_EQ(k->Deltaker[1][Kol::Starttid], " 36000");
        EXPECT_TRUE(k->Endret);
    }
    EXPECT_EQ(resatt, 0);
    // Yes empties the start times but keeps the names, clears Endret and emits konkurranseResatt
    // once.
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::Yes));
    w->comJa->click();
    EXPECT_EQ(k->Deltaker[1][Kol::Starttid], "");
    EXPECT_EQ(k->Deltaker[1][Kol::Fornavn], "A");
    EXPECT_FALSE(k->Endret);
    EXPECT_EQ(resatt, 1);
    EXPECT_TRUE(DialogService::log().last().startsWith(
        "Resett konkurransen: alle tider slettes: Er du sikker på at du ønsker å resette"));
}

TEST_F(SetupWindows, DeleteAsksWithTheAnswerBox)
{
    leggInn(1, "Ola", "Nordmann");
    leggInn(2, "Kari", "Olsen");
    auto* w = apneOppsett();
    // The answer box is answered with a bool; false keeps both participants, and the log entry is
    // the caption, ": ", then the question.
    DialogService::queueAnswer(false);
    w->comSlett->click();
    EXPECT_EQ(k->AntallDeltakere, 2);
    EXPECT_EQ(DialogService::log().last(), "Slett deltaker: Ola Nordmann: Er du sikker på at du vil slette Ola Nordmann");
    DialogService::queueAnswer(true);
    w->comSlett->click();
    EXPECT_EQ(k->AntallDeltakere, 1);
    EXPECT_EQ(w->texDeltaker[0]->text(), "Kari");
}

TEST_F(SetupWindows, CutAndPaste)
{
    leggInn(1, "A", "a");
    leggInn(2, "B", "b");
    leggInn(3, "C", "c");
    auto* w = apneOppsett();
    // Paste is disabled until something has been cut.
    EXPECT_FALSE(w->comLimInn->isEnabled());
    w->hscNaviger->setValue(1);
    // Cutting A from row 1 leaves B and C in rows 1 and 2.
    w->comKlippUt->click();
    EXPECT_TRUE(w->comLimInn->isEnabled());
    w->hscNaviger->setValue(2); // C
    // Pasting in front of C puts A in row 2 and moves C to row 3, and the window shows A.
    w->comLimInn->click();
    EXPECT_EQ(k->Deltaker[2][Kol::Fornavn], "A");
    EXPECT_EQ(k->Deltaker[3][Kol::Fornavn], "C");
    EXPECT_EQ(w->texDeltaker[0]->text(), "A");
}

TEST_F(SetupWindows, TimingPlacesThroughTheWindow)
{
    int endret = 0;
    QObject::connect(hoved.get(), &StoppeKlokke::posterEndret, [&] { ++endret; });
    auto* w = apneOppsett();
    w->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(w->texNyMelomtid->text(), "Skriv inn nye mellomtidsteder her");
    w->texNyMelomtid->setText("Toppen");
    w->comLeggTil->click();
    // Adding a place emits posterEndret once; the refused delete of the start and the replace emit
    // nothing, and the final delete brings the count to 2.
    EXPECT_EQ(endret, 1);
    ASSERT_EQ(w->lisMelomtidsliste->count(), 3);
    EXPECT_EQ(w->lisMelomtidsliste->item(1)->text(), " 2 - Toppen");
    w->lisMelomtidsliste->setCurrentRow(0);
    // Row 0, the start, cannot be deleted, so the count stays 3.
    w->comSlettMellom->click(); // the start stays
    EXPECT_EQ(w->lisMelomtidsliste->count(), 3);
    w->lisMelomtidsliste->setCurrentRow(1);
    w->texNyMelomtid->setText("Bunnen");
    w->comErstatt->click();
    EXPECT_EQ(k->Postnavn[1], "Bunnen");
    w->lisMelomtidsliste->setCurrentRow(1);
    w->comSlettMellom->click();
    EXPECT_EQ(k->AntallPoster, 1);
    EXPECT_EQ(endret, 2);
}

TEST_F(SetupWindows, SortWindowSortsAndTheSetupWindowShowsTheSameRowNumber)
{
    leggInn(1, "Cecilie", "c");
    leggInn(2, "Anna", "a");
    leggInn(3, "Berit", "b");
    auto* w = apneOppsett();
    w->hscNaviger->setValue(2);
    QString etikett;
    // The sort window is modal, so its work is queued before the button that opens it.
    naarApen([&] {
        auto* d = hoved->vindu<frmSorter>();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->Label1->text(), "0% Sorted");
        d->Option1[5]->setChecked(true);
        d->comStartnrSort->click();
        etikett = d->Label1->text();
        EXPECT_TRUE(d->comOK->isEnabled());
        d->comOK->click();
    });
    w->comSort->click();
    // After sorting, Anna is in row 1 but the active row number stays 2, so the setup window now
    // shows Berit.
    EXPECT_EQ(etikett, " 89% Sort Finished");
    EXPECT_EQ(k->Deltaker[1][Kol::Fornavn], "Anna");
    EXPECT_EQ(k->AktivDeltaker, 2);
    EXPECT_EQ(w->texDeltaker[0]->text(), "Berit");
}

TEST_F(SetupWindows, SortReportsEachUnknownClassOnce)
{
    leggInn(1, "A", "a", "X");
    leggInn(2, "B", "b", "X");
    leggInn(3, "C", "c", "Y");
    auto d = std::make_unique<frmSorter>(*k, s);
    d->comStartnrSort_Click();
    // X appears in two rows but is reported once, and Y once.
    EXPECT_EQ(DialogService::log(), (QStringList{"Rennteller: Klasse: X finnes ikke ?**",
                                                 "Rennteller: Klasse: Y finnes ikke ?**"}));
}

TEST_F(SetupWindows, GenerateStartNumbersWindow)
{
    // Six rows; row 6 already has start number 105.
    for (int r = 1; r <= 6; ++r)
        leggInn(r, QStringLiteral("P%1").arg(r), "x");
    k->Deltaker[6][Kol::Startnr] = "105";
    auto* w = apneOppsett();
    naarApen([&] {
        auto* d = hoved->vindu<frmGenererStartnr>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->texTilDeltakerNr->text(), "6");
        d->texTilDeltakerNr->setText("5");
        d->texStartMedNr->setText("101");
        d->texOkMed->setText("2");
        // Start numbers from 101 in steps of 2 for rows 1 to 5 give 101, 103, 105, 107, 109; row
        // 3's 105 duplicates row 6's, which the report lists as "3, 6".
        d->comGenerer->click();
        d->comLukk->click();
    });
    w->comGenererStartnr->click();
    EXPECT_EQ(k->Deltaker[5][Kol::Startnr], "109");
    EXPECT_EQ(k->Deltaker[6][Kol::Startnr], "105");
    EXPECT_EQ(DialogService::log(),
              QStringList{"Rennteller: Det er registrert like startnr for Løpernr.:\r\n 3, 6\r\n"});
    EXPECT_EQ(w->texDeltaker[7]->text(), "101"); // shown at once
}

// Participants without start numbers all share one: the report lists every pair, far more
// lines than a screen holds. The box showing it must still fit, with all of the report.
TEST_F(SetupWindows, ALongStartNumberReportFitsOnTheScreen)
{
    // Sixty participants with no start numbers all share the empty one, so the report lists every
    // pair.
    for (int r = 1; r <= 60; ++r)
        leggInn(r, QStringLiteral("P%1").arg(r), "x");
    const QString rapport = Sjekk(*k);
    frmGenererStartnr d(*k, s);
    // The real box is needed here, because its size on screen is what is checked.
    DialogService::setTestMode(false);
    bool sett = false;
    naarApen([&] {
        QWidget* boks = QApplication::activeModalWidget();
        ASSERT_NE(boks, nullptr);
        sett = true;
        const QRect skjerm = boks->screen()->availableGeometry();
        EXPECT_LE(boks->frameGeometry().height(), skjerm.height());
        EXPECT_LE(boks->frameGeometry().width(), skjerm.width());
        QString vist;
        for (QLabel* l : boks->findChildren<QLabel*>())
            vist += l->text();
        for (QPlainTextEdit* t : boks->findChildren<QPlainTextEdit*>())
            vist += t->toPlainText();
        // The report is found in either line-ending form in the box's labels and plain text
        // editors.
        EXPECT_TRUE(vist.contains(QString(rapport).replace("\r\n", "\n")) || vist.contains(rapport));
        // Closing the box ends its modal loop, so the button click returns.
        boks->close();
    });
    d.comStartnr->click();
    DialogService::setTestMode(true);
    EXPECT_TRUE(sett);
}

TEST_F(SetupWindows, SearchWindowFindsAParticipantAndTheSetupWindowShowsIt)
{
    leggInn(1, "Ola", "Nordmann", "");
    leggInn(2, "Kari", "Olsen", "");
    leggInn(3, "Øystein", "Ås", "");
    auto* w = apneOppsett();
    w->comSok->click();
    auto* sok = hoved->vindu<frmSok>();
    ASSERT_NE(sok, nullptr);
    EXPECT_TRUE(sok->isVisible());
    EXPECT_EQ(sok->labTittel->text(), "Fyll inn en eller flere felter å søke etter");
    // "øy" finds "Øystein", so the search ignores case for non-ASCII letters too.
    QTest::keyClicks(sok->texDeltaker[0], "øy");
    sok->comSok->click();
    EXPECT_EQ(k->AktivDeltaker, 3);
    EXPECT_EQ(w->texDeltaker[0]->text(), "Øystein");
    EXPECT_EQ(sok->labTittel->text(), "Deltaker 3 av 3");
    // Nothing more after row 3: wraps round to row 1 and finds row 3 again.
    sok->comNeste->click();
    EXPECT_EQ(k->AktivDeltaker, 3);
    sok->comRensSkjerm->click();
    sok->comSok->click();
    // Searching with every field empty gives this message instead of a search.
    EXPECT_EQ(DialogService::log().last(), "Rennteller: Du må skrive inn minst ett søkerord eller deler av ordet");
    QTest::keyClicks(sok->texDeltaker[1], "Zz");
    sok->comSok->click();
    EXPECT_EQ(sok->labTittel->text(), "Fant ikke søket");
    EXPECT_TRUE(sok->Timer1->isActive());
    EXPECT_EQ(sok->Timer1->interval(), 3000);
    sok->Timer1->stop();
    // Invoking the timeout signal directly emits it at once, instead of waiting the 3000 ms.
    ASSERT_TRUE(QMetaObject::invokeMethod(sok->Timer1, "timeout", Qt::DirectConnection));
    EXPECT_EQ(sok->labTittel->text(), "Fyll inn en eller flere felter å søke etter");
}

TEST_F(SetupWindows, SearchClassListFollowsTheCompetition)
{
    auto* w = apneOppsett();
    w->comSok->click();
    auto* sok = hoved->vindu<frmSok>();
    ASSERT_NE(sok, nullptr);
    EXPECT_EQ(sok->cboKlasse->count(), 1);
    // Text typed into the class combo must survive OppdaterForm rebuilding the list from the two
    // new classes.
    sok->cboKlasse->setEditText("G");
    k->AntallKlasser = 2;
    k->Klasser[0] = {"G10", " 1"};
    k->Klasser[1] = {"G12", " 2"};
    k->Klasser[2] = {"", ""};
    hoved->OppdaterForm();
    EXPECT_EQ(sok->cboKlasse->count(), 3);
    EXPECT_EQ(sok->cboKlasse->itemText(1), "G12");
    EXPECT_EQ(sok->cboKlasse->currentText(), "G");
}

TEST_F(SetupWindows, OppdatertReloadsAReplacedCompetition)
{
    leggInn(1, "Ola", "Nordmann");
    auto* w = apneOppsett();
    // Typing not yet stored survives a refresh that changed nothing.
    w->texDeltaker[1]->setText("Nordmann-Hansen");
    hoved->OppdaterForm();
    EXPECT_EQ(w->texDeltaker[1]->text(), "Nordmann-Hansen");
    // The save question is answered No before New replaces the competition, and the window then
    // shows the empty one.
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::No)); // do not save first
    hoved->mnuNy_Click();
    EXPECT_EQ(k->Deltaker[1][Kol::Fornavn], "");
    EXPECT_EQ(w->texDeltaker[0]->text(), "");
    EXPECT_EQ(w->texKonkurransenavn->text(), k->Deltaker[0][Hode::Navn]);
}

TEST_F(SetupWindows, EnglishCaptionsAndBack)
{
    auto* w = apneOppsett();
    w->comSok->click();
    auto d = std::make_unique<frmSorter>(*k, s);
    auto g = std::make_unique<frmGenererStartnr>(*k, s);
    // Retranslation is checked in both directions, including the gender prompt of an empty row and
    // windows not shown.
    SettEngelsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    auto* sok = hoved->vindu<frmSok>();
    EXPECT_EQ(w->windowTitle(), "Competition Setup");
    EXPECT_EQ(w->SSTab1->tabText(0), "Partitipations");
    EXPECT_EQ(w->labFelt[9]->text(), "Clas");
    EXPECT_EQ(Hurtigtaster::utenTast(w->comGenererStartnr->text()), "Generate startno");
    EXPECT_EQ(Hurtigtaster::utenTast(w->comNyKlasse->text()), "New clas");
    EXPECT_EQ(w->texNyMelomtid->text(), "Write new interval time Place here");
    EXPECT_EQ(w->comKjonn->itemText(1), "Female");
    EXPECT_EQ(w->comKjonn->currentText(), "Sex"); // the prompt of an empty gender
    EXPECT_EQ(d->windowTitle(), "Sort the competitors");
    EXPECT_EQ(d->Option1[1]->text(), "Clas + Lastnavn + Firstname");
    EXPECT_EQ(g->labOkMed->text(), "Increes with");
    EXPECT_EQ(Hurtigtaster::utenTast(sok->comForrige->text()), "< Preveus");
    EXPECT_EQ(sok->labTittel->text(), "Write in one or more categories to find");
    SettNorsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(w->windowTitle(), "Konkurranseopplysninger");
    EXPECT_EQ(w->SSTab1->tabText(0), "Deltakere");
    EXPECT_EQ(w->texNyMelomtid->text(), "Skriv inn nye mellomtidsteder her");
    EXPECT_EQ(w->comKjonn->itemText(1), "Kvinne");
    EXPECT_EQ(w->comKjonn->currentText(), "Velg Kjønn");
    EXPECT_EQ(d->Option1[1]->text(), "Klasse + Etternavn + Fornavn");
    EXPECT_EQ(g->labOkMed->text(), "Øk med");
    EXPECT_EQ(Hurtigtaster::utenTast(sok->comForrige->text()), "< Forrige");
}

TEST_F(SetupWindows, LeavingForTheSearchWindowStoresTheFieldsAndComingBackReloads)
{
    leggInn(1, "Ola", "Nordmann");
    leggInn(2, "Kari", "Olsen");
    auto* w = apneOppsett();
    w->comSok->click();
    auto* sok = hoved->vindu<frmSok>();
    ASSERT_NE(sok, nullptr);
    auto* oppsettRamme = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    auto* sokRamme = qobject_cast<QMdiSubWindow*>(sok->parentWidget());
    ASSERT_NE(sokRamme, nullptr);
    EXPECT_EQ(hoved->mdiArea->activeSubWindow(), sokRamme);
    // The search window sits beside the setup window.
    EXPECT_GE(sokRamme->x(), oppsettRamme->x() + oppsettRamme->width() - 1);

    hoved->mdiArea->setActiveSubWindow(oppsettRamme);
    w->texDeltaker[1]->setText("Nordmann-Hansen");
    // A class made in the setup window is in the search window's list when it is activated.
    w->SSTab1->setCurrentIndex(1);
    w->texKlasseEdit->setText("H21");
    w->comNyKlasse->click();
    // The new class is not yet in the search list; it appears only when the search window is
    // activated.
    EXPECT_EQ(sok->cboKlasse->findText("H21"), -1);
    w->SSTab1->setCurrentIndex(2);
    w->texStarttidspunkt->setText("09:00:00");
    // Leaving the setup window stores its fields and runs Set, so row 2 is planned from 09:00:00.
    hoved->mdiArea->setActiveSubWindow(sokRamme);
    EXPECT_EQ(k->Deltaker[1][Kol::Etternavn], "Nordmann-Hansen");
    EXPECT_EQ(k->Deltaker[2][Kol::Planlagt], " 32400"); // "Set" runs on leaving
    EXPECT_EQ(sok->cboKlasse->findText("H21"), 0);

    k->Deltaker[1][Kol::Etternavn] = "Endret utenfra";
    // Coming back reloads from the competition, so the outside change replaces the field.
    hoved->mdiArea->setActiveSubWindow(oppsettRamme);
    EXPECT_EQ(w->texDeltaker[1]->text(), "Endret utenfra");
}

TEST_F(SetupWindows, DragInThePlaceAndClassLists)
{
    k->AntallKlasser = 2;
    k->Klasser[0] = {"A", " 1"};
    k->Klasser[1] = {"B", " 2"};
    k->Klasser[2] = {"", ""};
    k->AntallPoster = 2;
    k->Postnavn[1] = "Topp";
    k->Postnavn[2] = "Mål";
    auto* w = apneOppsett();
    // A press on one entry and a release on another with no moves between must move the pressed
    // entry: Topp moves from place 1 to place 2, and A from class 0 to class 1.
    auto dra = [](QListWidget* liste, int fra, int til) {
        QWidget* vp = liste->viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, liste->visualItemRect(liste->item(fra)).center());
        QTest::mouseRelease(vp, Qt::LeftButton, {}, liste->visualItemRect(liste->item(til)).center());
    };
    w->SSTab1->setCurrentIndex(3);
    dra(w->lisMelomtidsliste, 1, 2);
    EXPECT_EQ(k->Postnavn[1], "Mål");
    EXPECT_EQ(k->Postnavn[2], "Topp");
    EXPECT_EQ(w->lisMelomtidsliste->item(2)->text(), " 3 - Topp");
    w->SSTab1->setCurrentIndex(1);
    dra(w->lstKlasser, 0, 1);
    EXPECT_EQ(k->Klasser[0][0], "B");
    EXPECT_EQ(k->Klasser[1][0], "A");
    EXPECT_EQ(w->lstKlasser->item(1)->text(), "   0 A");
}

// A real drag passes over the lines between, and the list follows the pointer with its
// current line; the entry pressed is still the one that moves.
TEST_F(SetupWindows, DragWithThePointerMovingOverTheList)
{
    k->AntallKlasser = 2;
    k->Klasser[0] = {"A", " 1"};
    k->Klasser[1] = {"B", " 2"};
    k->Klasser[2] = {"", ""};
    k->AntallPoster = 3;
    k->Postnavn[1] = "Topp";
    k->Postnavn[2] = "Bro";
    k->Postnavn[3] = "Mål";
    auto* w = apneOppsett();
    auto dra = [](QListWidget* liste, int fra, int til) {
        QWidget* vp = liste->viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, liste->visualItemRect(liste->item(fra)).center());
        // Moves over each line on the way, as a real drag does; moving place 1 to place 3 shifts
        // Bro and Mål up one each.
        for (int r = fra + 1; r <= til; ++r) {
            const QPointF p = liste->visualItemRect(liste->item(r)).center();
            QMouseEvent flytt(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &flytt);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, {}, liste->visualItemRect(liste->item(til)).center());
    };
    w->SSTab1->setCurrentIndex(3);
    dra(w->lisMelomtidsliste, 1, 3);
    EXPECT_EQ(k->Postnavn[1], "Bro");
    EXPECT_EQ(k->Postnavn[2], "Mål");
    EXPECT_EQ(k->Postnavn[3], "Topp");
    w->SSTab1->setCurrentIndex(1);
    dra(w->lstKlasser, 0, 1);
    EXPECT_EQ(k->Klasser[0][0], "B");
    EXPECT_EQ(k->Klasser[1][0], "A");
}

TEST_F(SetupWindows, AnsweringItsOwnQuestionKeepsWhatIsTyped)
{
    leggInn(1, "Ola", "Nordmann");
    auto* w = apneOppsett();
    w->texDeltaker[2]->setText("Veien 9");
    auto* ramme = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // The real answer box takes the activation from the work area while it is open, and gives
    // it back when answered No.
    DialogService::setTestMode(false);
    // The real box is answered with its No button from inside its own loop, after the work area's
    // activation has been cleared.
    QTimer::singleShot(0, qApp, [this] {
        hoved->mdiArea->setActiveSubWindow(nullptr);
        svarboks()->comNei->click();
    });
    w->comSlett->click();
    DialogService::setTestMode(true);
    // The activation stays cleared after the answer.
    EXPECT_EQ(hoved->mdiArea->activeSubWindow(), nullptr);
    // Reactivating the setup window must not reload "Veien 9" away, and the participant must still
    // be there.
    hoved->mdiArea->setActiveSubWindow(ramme);
    EXPECT_EQ(k->AntallDeltakere, 1);
    EXPECT_EQ(w->texDeltaker[2]->text(), "Veien 9");
}
