// Questions before a deletion or a reset name what goes in their caption, and Enter answers No.
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "app/frmSvarboks.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "setup/frmNyKonkurranse.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fixture with three participants, Ola1 to Ola3 Nordmann, with start numbers 1 to 3, the same
// start time and the one class H10. The main window shows the setup window, so every action in
// kSporsmal has something to delete or reset.
class DestructiveQuestion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode is on before the windows are built, so nothing asked during setup can block;
        // each test turns it off only around the action whose real box it inspects.
        DialogService::setTestMode(true);
        DialogService::clearLog();
        SettNorsk();
        k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        // Participant rows are filled from 1 upwards, and AntallDeltakere is then set to match the
        // three rows written.
        for (int r = 1; r <= 3; ++r) {
            k->Deltaker[r][Kol::Fornavn] = QStringLiteral("Ola%1").arg(r);
            k->Deltaker[r][Kol::Etternavn] = QStringLiteral("Nordmann");
            k->Deltaker[r][Kol::Startnr] = QString::number(r);
            k->Deltaker[r][Kol::Framdrift] = QStringLiteral("1");
            k->Deltaker[r][Kol::Starttid] = QStringLiteral(" 36000");
            k->Deltaker[r][Kol::Klasse] = QStringLiteral("H10");
        }
        k->AntallDeltakere = 3;
        // The only class is the one every participant is in, so deleting it or removing all
        // classes would also touch the participant rows that uendret reads.
        k->Klasser[0] = {QStringLiteral("H10"), QStringLiteral(" 1")};
        k->AntallKlasser = 1;
        hoved = std::make_unique<StoppeKlokke>(*k, s);
        hoved->resize(1366, 740);
        hoved->show();
        QApplication::setActiveWindow(hoved.get());
        hoved->visOppsett();
        w = hoved->vindu<frmNyKonkurranse>();
    }
    void TearDown() override
    {
        // Test mode is switched back on before the window is destroyed, so an expectation that
        // failed while it was off cannot leave a real box to open and block during teardown.
        DialogService::setTestMode(true);
        hoved.reset();
    }

    // What a real box shows when it opens, then Enter on it.
    struct Sett {
        // Caption of the modal widget found when the timer fired.
        QString tittel;
        // True only when No, not Yes, is the button Enter presses.
        bool neiForvalgt = false;
        // Set only when a modal widget was open, so an action that asked nothing fails here
        // instead of passing with an empty caption.
        bool apnet = false;
    };
    // The check runs from a zero timer because the box runs its own modal loop: the action that
    // opens it does not return until the box is answered, and the queued timer fires inside that
    // loop while the box is the active modal widget. sett is captured by reference, so it must
    // outlive that loop.
    static void trykkEnterPaBoksen(Sett& sett)
    {
        QTimer::singleShot(0, qApp, [&sett] {
            QWidget* boks = QApplication::activeModalWidget();
            // With no modal widget open, nothing is recorded and no key is sent.
            if (!boks)
                return;
            sett.apnet = true;
            sett.tittel = boks->windowTitle();
            // The null check stops a box with neither a default nor a No button from counting,
            // since both calls would then return null and compare equal. The answer box instead
            // needs comNei as its default and comJa not.
            if (auto* mb = qobject_cast<QMessageBox*>(boks))
                sett.neiForvalgt = mb->defaultButton() && mb->defaultButton() == mb->button(QMessageBox::No);
            else if (auto* sb = qobject_cast<frmSvarboks*>(boks))
                sett.neiForvalgt = sb->comNei->isDefault() && !sb->comJa->isDefault();
            // Enter presses the default button, so a No default declines the deletion, and uendret
            // can then check that nothing changed.
            QTest::keyClick(boks, Qt::Key_Return);
        });
    }

    Settings s;
    std::unique_ptr<Competition> k;
    std::unique_ptr<StoppeKlokke> hoved;
    frmNyKonkurranse* w = nullptr;
};

// One destructive action: a name for the trace, how to trigger it on the setup window, the caption
// expected, and a check that the fixture data is intact.
struct Sporsmal {
    const char* navn;
    std::function<void(frmNyKonkurranse*)> gjor;
    const char* tittel;                                // the caption the question has
    std::function<bool(const Competition&)> uendret;   // nothing was deleted or reset
};

// Each uendret reads a value the action would change if answered Yes. For a deletion, that is the
// count of 3 with Ola1 still in row 1; for the reset, row 2's start time and progress; for the
// classes, the class count and the participants' class.
const Sporsmal kSporsmal[] = {
    {"DeleteParticipant", [](frmNyKonkurranse* w) { w->comSlett->click(); }, "Slett deltaker: Ola1 Nordmann",
     [](const Competition& k) { return k.AntallDeltakere == 3 && k.Deltaker[1][Kol::Fornavn] == "Ola1"; }},
    {"ResetCompetition", [](frmNyKonkurranse* w) { w->comJa->click(); }, "Resett konkurransen: alle tider slettes",
     [](const Competition& k) { return k.Deltaker[2][Kol::Starttid] == " 36000" && k.framdrift(2) == 1; }},
    {"DeleteClass",
     [](frmNyKonkurranse* w) {
         // The class tab is shown and its only class selected before the delete button is pressed.
         w->SSTab1->setCurrentIndex(1);
         w->lstKlasser->setCurrentRow(0);
         w->comSlettKlasse->click();
     },
     "Slett klasse: H10",
     [](const Competition& k) { return k.AntallKlasser == 1 && k.Deltaker[1][Kol::Klasse] == "H10"; }},
    {"RemoveAllClasses",
     [](frmNyKonkurranse* w) {
         w->SSTab1->setCurrentIndex(1);
         w->comFjernAlleKlasser->click();
     },
     "Fjern alle klasser",
     [](const Competition& k) { return k.AntallKlasser == 1 && k.Deltaker[3][Kol::Klasse] == "H10"; }},
};

}

// The real boxes: the caption says what goes, No is the default button, Enter keeps everything.
TEST_F(DestructiveQuestion, EnterOnTheRealBoxAnswersNoUnderACaptionThatNamesIt)
{
    // Every action is answered No, so the competition stays as the fixture made it, and each
    // uendret is checked against the same data.
    for (const Sporsmal& sp : kSporsmal) {
        SCOPED_TRACE(sp.navn);
        // The timer is scheduled before gjor because gjor does not return until the box has been
        // answered.
        DialogService::setTestMode(false);
        Sett sett;
        trykkEnterPaBoksen(sett);
        sp.gjor(w);
        // Test mode is restored before the expectations, so a failed one cannot leave later code
        // opening real boxes.
        DialogService::setTestMode(true);
        EXPECT_TRUE(sett.apnet);
        EXPECT_EQ(sett.tittel, QString::fromUtf8(sp.tittel));
        EXPECT_TRUE(sett.neiForvalgt);
        EXPECT_TRUE(sp.uendret(*k));
        // Back to the participant tab, where the participant actions work; the class actions pick
        // tab 1 themselves.
        w->SSTab1->setCurrentIndex(0);
    }
    // The box asks its ordinary questions afterwards as before: caption "?" and Ja the default.
    DialogService::setTestMode(false);
    // An ordinary question through the same box afterwards must keep Yes as the default: Enter
    // gives true and the caption is "?".
    Sett sett;
    trykkEnterPaBoksen(sett);
    EXPECT_TRUE(VisSporsmal(QStringLiteral("Spørsmål"), 2, 4));
    EXPECT_EQ(sett.tittel, "?");
    EXPECT_FALSE(sett.neiForvalgt);
}

// A Yes still deletes and resets, under the same captions.
TEST_F(DestructiveQuestion, YesStillDeletesAndResets)
{
    // The answer box is answered with a bool, the reset question with a QMessageBox button as an
    // int, the same two kinds of box inspected above.
    DialogService::queueAnswer(true);
    w->comSlett->click();
    EXPECT_EQ(k->AntallDeltakere, 2);
    // Deleting row 1 moves Ola2 up into it.
    EXPECT_EQ(k->Deltaker[1][Kol::Fornavn], "Ola2");
    DialogService::queueAnswer(int(QMessageBox::Yes));
    w->comJa->click();
    EXPECT_TRUE(k->Deltaker[1][Kol::Starttid].isEmpty());
    const QStringList logg = DialogService::log();
    // Each question adds one log entry made of the caption, then ": " and the text, so two
    // questions give exactly two entries.
    ASSERT_EQ(logg.size(), 2);
    EXPECT_TRUE(logg[0].startsWith("Slett deltaker: Ola1 Nordmann: Er du sikker"));
    EXPECT_TRUE(logg[1].startsWith("Resett konkurransen: alle tider slettes: "));
}

// In English the captions are translated.
TEST_F(DestructiveQuestion, CaptionsInEnglish)
{
    SettEngelsk();
    // Delivers the posted language-change events now, so the windows are retranslated before the
    // buttons are clicked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // No answers are queued, so both questions go unanswered; the checks at the end expect that to
    // change nothing, the same as Enter.
    w->comSlett->click();
    w->comJa->click();
    // Norwegian is restored before the log is checked, so an ASSERT that returns early still
    // leaves Norwegian for later tests.
    SettNorsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList logg = DialogService::log();
    ASSERT_EQ(logg.size(), 2);
    EXPECT_TRUE(logg[0].startsWith("Delete participant: Ola1 Nordmann: ")) << logg[0].toStdString();
    EXPECT_TRUE(logg[1].startsWith("Reset the competition: all times are deleted: ")) << logg[1].toStdString();
    // Unanswered, as Enter would: nothing deleted or reset.
    EXPECT_EQ(k->AntallDeltakere, 3);
    EXPECT_EQ(k->framdrift(1), 1);
}
