#include <gtest/gtest.h>

#include "app/Hurtigtaster.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "timing/StartnrFelt.h"
#include "timing/TaTiden.h"
#include "timing/TidsListe.h"
#include "timing/Timing.h"
#include "timing/frmAngreSP.h"
#include "timing/frmEditerTid.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <ostream>

#include <memory>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// The main window with a competition of n participants (start numbers 1..n, planned starts
// every 30 s from 10:00:00, one intermediate point) and a hand-moved program clock.
class TimingGui : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        settKlokkekilde([this] { return klokke; });
        StandardKonkurranse(k);
        sk = std::make_unique<StoppeKlokke>(k, s);
        sk->Timer2->stop();
    }
    void TearDown() override
    {
        sk.reset();
        settKlokkekilde({});
        DialogService::setTestMode(false);
    }
    void lag(int n, int poster = 2)
    {
        k.AntallDeltakere = n;
        k.AntallPoster = poster;
        k.Postnavn[1] = QStringLiteral("Mellomtid 1");
        k.Postnavn[2] = QStringLiteral("Mål");
        for (int i = 1; i <= n; ++i) {
            k.celle(i, Kol::Startnr) = QString::number(i);
            k.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
            k.celle(i, Kol::Etternavn) = QStringLiteral("E%1").arg(i);
            k.celle(i, Kol::Planlagt) = Tallform(36000 + 30 * (i - 1));
        }
    }
    void start(int rad, double t, int framdrift = 1)
    {
        k.celle(rad, Kol::Starttid) = Tallform(t);
        k.celle(rad, Kol::Framdrift) = QString::number(framdrift);
    }
    TaTiden* taTiden()
    {
        sk->visTaTiden();
        auto* t = sk->vindu<TaTiden>();
        t->Timer1->stop();
        t->Timer2->stop();
        return t;
    }
    TidsListe* tidsListe()
    {
        sk->visTidsListe();
        auto* l = sk->vindu<TidsListe>();
        l->Timer1->stop();
        return l;
    }
    static QStringList tekster(QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }

    Competition k;
    Settings s;
    double klokke = 36000;
    std::unique_ptr<StoppeKlokke> sk;
};

TEST_F(TimingGui, MainWindowButtonsOpenBothWindows)
{
    lag(3);
    sk->show();
    QApplication::setActiveWindow(sk.get());
    sk->Command4->click();
    // The operator can press the space bar at once.
    EXPECT_EQ(QApplication::focusWidget(), sk->vindu<TaTiden>()->lisNavn);
    sk->Command1->click();
    auto* t = sk->vindu<TaTiden>();
    auto* l = sk->vindu<TidsListe>();
    ASSERT_TRUE(t && l);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(t->lisNavn->count(), 3);
    // A refill by the automatic start leaves the keyboard in the window the operator uses.
    QWidget* fokus = QApplication::focusWidget();
    EXPECT_NE(fokus, t->lisNavn);
    t->OppdaterForm();
    EXPECT_EQ(QApplication::focusWidget(), fokus);
    // The registration window's own button opens the time list too.
    l->comOK->click();
    EXPECT_FALSE(l->isVisible());
    t->Command1->click();
    EXPECT_TRUE(l->isVisible());
}

TEST_F(TimingGui, ThePlaceIsChosenFromTheKeyboard)
{
    lag(3, 2);
    start(1, 36000);
    sk->show();
    QApplication::setActiveWindow(sk.get());
    sk->Command4->click();
    auto* t = sk->vindu<TaTiden>();
    ASSERT_EQ(QApplication::focusWidget(), t->lisNavn);
    // Back from the list to the place selector, one step on, and the list has the keys again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), t->HScroll1);
    QTest::keyClick(t->HScroll1, Qt::Key_Right);
    EXPECT_EQ(t->sted(), 2);
    EXPECT_EQ(t->Label1->text(), QStringLiteral("Mellomtid 1"));
    EXPECT_EQ(QApplication::focusWidget(), t->lisNavn);
    klokke = 36300;
    QTest::keyClick(t->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.framdrift(1), 2);

    sk->Command1->click();
    auto* l = sk->vindu<TidsListe>();
    l->lisNavn->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), l->lisNavn);
    QTest::keyClick(l->lisNavn, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), l->HScroll1);
    QTest::keyClick(l->HScroll1, Qt::Key_Right);
    EXPECT_EQ(l->sted(), 2);
    EXPECT_EQ(l->lisNavn->count(), 1);
    QTest::keyClick(l->HScroll1, Qt::Key_Left);
    EXPECT_EQ(l->sted(), 1);
}

TEST_F(TimingGui, TenParticipantsFitWithoutScrollBarFortyNeedIt)
{
    lag(10);
    TaTiden* t = taTiden();
    EXPECT_EQ(t->lisNavn->count(), 10);
    EXPECT_TRUE(t->VScroll1->isHidden());
    lag(40);
    t->Form_Activate();
    EXPECT_EQ(t->lisNavn->count(), 16);
    EXPECT_FALSE(t->VScroll1->isHidden());
    EXPECT_EQ(t->VScroll1->maximum(), 40);
    t->VScroll1->setValue(30);
    EXPECT_EQ(t->lisNavn->count(), 11);
    EXPECT_EQ(t->lisNavn->item(0)->text(), QStringLiteral("30 - F30 E30"));
    EXPECT_EQ(t->HScroll1->maximum(), 3);
}

TEST_F(TimingGui, SpaceBarRegistersEachPressAndRefreshesTheTimeList)
{
    lag(5);
    TaTiden* t = taTiden();
    TidsListe* l = tidsListe();
    EXPECT_EQ(l->lisNavn->count(), 0);
    t->lisNavn->setCurrentRow(0);
    const double lesninger[] = {36001.5, 36003.25, 36007};
    for (double tid : lesninger) {
        klokke = tid;
        QTest::keyClick(t->lisNavn, Qt::Key_Space);
    }
    EXPECT_EQ(k.celle(1, Kol::Starttid), QStringLiteral(" 36001.5"));
    EXPECT_EQ(k.celle(2, Kol::Starttid), QStringLiteral(" 36003.25"));
    EXPECT_EQ(k.celle(3, Kol::Starttid), QStringLiteral(" 36007"));
    EXPECT_EQ(k.framdrift(4), 0);
    EXPECT_EQ(tekster(t->lisNavn), (QStringList{QStringLiteral("4 - F4 E4"), QStringLiteral("5 - F5 E5")}));
    EXPECT_EQ(t->lisNavn->currentRow(), 0); // the same line, now the next participant
    EXPECT_EQ(l->lisNavn->count(), 3);
}

TEST_F(TimingGui, ARegistrationChangesTheLinesInPlace)
{
    // Twenty due at the start: after a press the first line shows the next runner and one line
    // fewer is hidden below, but the list keeps its line objects; the time list at the start
    // (equal keys, row order) gains its new entry at the end and keeps the others' lines.
    lag(20);
    TaTiden* t = taTiden();
    TidsListe* l = tidsListe();
    start(1, 36000);
    l->OppdaterForm();
    t->OppdaterForm();
    ASSERT_EQ(t->lisNavn->count(), 16);
    QList<QListWidgetItem*> linjer;
    for (int i = 0; i < 16; ++i)
        linjer << t->lisNavn->item(i);
    QListWidgetItem* forsteITidslisten = l->lisNavn->item(0);
    t->lisNavn->setCurrentRow(0);
    klokke = 36001;
    QTest::keyClick(t->lisNavn, Qt::Key_Space);
    ASSERT_EQ(t->lisNavn->count(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(t->lisNavn->item(i), linjer[i]) << i;
        EXPECT_EQ(t->lisNavn->item(i)->text(), QStringLiteral("%1 - F%1 E%1").arg(i + 3));
    }
    EXPECT_EQ(t->lisNavn->currentRow(), 0);
    EXPECT_EQ(tekster(l->lisNavn), (QStringList{QStringLiteral("1 - F1 E1"), QStringLiteral("2 - F2 E2")}));
    EXPECT_EQ(l->lisNavn->item(0), forsteITidslisten);
    // Down to three due: the lines beyond go, the first ones stay.
    for (int r = 3; r <= 19; ++r)
        start(r, 36002);
    t->OppdaterForm();
    EXPECT_EQ(tekster(t->lisNavn), QStringList{QStringLiteral("20 - F20 E20")});
    EXPECT_EQ(t->lisNavn->item(0), linjer[0]);
    EXPECT_EQ(t->lisNavn->currentRow(), 0);
}

TEST_F(TimingGui, AHeldSpaceBarStartsOnlyOne)
{
    lag(3);
    TaTiden* t = taTiden();
    t->lisNavn->setCurrentRow(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(t->lisNavn, &press);
    QApplication::sendEvent(t->lisNavn, &repeat);
    QApplication::sendEvent(t->lisNavn, &repeat);
    EXPECT_EQ(k.framdrift(1), 1);
    EXPECT_EQ(k.framdrift(2), 0);
}

TEST_F(TimingGui, TypedStartNumberSelectsTheLineAtAnIntermediatePlace)
{
    lag(15);
    for (int i = 1; i <= 15; ++i)
        start(i, 36000 + 30 * (i - 1));
    TaTiden* t = taTiden();
    t->settSted(2);
    EXPECT_EQ(t->Label1->text(), QStringLiteral("Mellomtid 1"));
    ASSERT_EQ(t->lisNavn->count(), 15);
    t->lisNavn->setFocus();
    QTest::keyClicks(t->lisNavn, QStringLiteral("12"));
    EXPECT_EQ(t->lisNavn->currentRow(), 11);
    klokke = 36900;
    QTest::keyClick(t->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.framdrift(12), 2);
    EXPECT_EQ(k.celle(12, StedKolonne(2)), QStringLiteral(" 36900"));
    EXPECT_EQ(t->lisNavn->count(), 14);
}

// Keys typed on the registration window's list at the intermediate place: ' ' Space, '\n'
// Enter, '\b' Backspace, 'e' Esc, 'v' the down arrow, digits themselves. Participants 1..15
// have started; 4 has passed the place already, so it is not due there.
// The language is the program's, not the test's: a test that switches it puts it back.
struct SprakTilbake {
    const bool engelsk = ErEngelsk();
    ~SprakTilbake()
    {
        if (engelsk)
            SettEngelsk();
        else
            SettNorsk();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

struct StartnrTaster {
    const char* taster;
    const char* felt;      // the field afterwards
    const char* valgt;     // the selected line afterwards, "" for none
    const char* melding;   // the notice afterwards
    int registrert;        // the row registered at the place, 0 for none
};
void PrintTo(const StartnrTaster& t, std::ostream* os)
{
    for (const char* c = t.taster; *c; ++c) {
        switch (*c) {
        case ' ': *os << " Space"; break;
        case '\n': *os << " Enter"; break;
        case '\b': *os << " Backspace"; break;
        case 'e': *os << " Esc"; break;
        case 'v': *os << " Down"; break;
        default: *os << *c; break;
        }
    }
}

class TypedStartNumber : public TimingGui, public ::testing::WithParamInterface<StartnrTaster> {
protected:
    static void trykk(QWidget* w, char c)
    {
        switch (c) {
        case ' ': QTest::keyClick(w, Qt::Key_Space, {}); break;
        case '\n': QTest::keyClick(w, Qt::Key_Return); break;
        case '\b': QTest::keyClick(w, Qt::Key_Backspace); break;
        case 'e': QTest::keyClick(w, Qt::Key_Escape); break;
        case 'v': QTest::keyClick(w, Qt::Key_Down); break;
        default: QTest::keyClick(w, c); break;
        }
    }
};

TEST_P(TypedStartNumber, SelectsExactlyThatNumberAndRegistersOnlyIt)
{
    SprakTilbake sprak;
    SettEngelsk();
    lag(15);
    for (int i = 1; i <= 15; ++i)
        start(i, 36000 + 30 * (i - 1));
    k.celle(4, StedKolonne(2)) = Tallform(36500);
    k.celle(4, Kol::Framdrift) = QStringLiteral("2");
    // The files write start numbers with a leading blank.
    k.celle(7, Kol::Startnr) = QStringLiteral(" 7");
    TaTiden* t = taTiden();
    t->settSted(2);
    t->lisNavn->setCurrentRow(0);
    klokke = 36900;
    const StartnrTaster& p = GetParam();
    for (const char* c = p.taster; *c; ++c)
        trykk(t->lisNavn, *c);
    EXPECT_EQ(t->Startnr->texStartnr->text(), QString::fromLatin1(p.felt));
    QListWidgetItem* valgt = t->lisNavn->currentItem();
    EXPECT_EQ(valgt ? valgt->text() : QString(), QString::fromLatin1(p.valgt));
    EXPECT_EQ(t->Startnr->melding(), QString::fromLatin1(p.melding));
    int registrert = 0;
    for (int i = 1; i <= 15; ++i)
        if (k.framdrift(i) == 2 && i != 4)
            registrert = i;
    EXPECT_EQ(registrert, p.registrert);
    if (registrert)
        EXPECT_EQ(k.celle(registrert, StedKolonne(2)), QStringLiteral(" 36900"));
    EXPECT_EQ(k.framdrift(4), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedStartNumber,
    ::testing::Values(
        // "1" on the line of 1 stays on 1 (no jump to 10), and "13" is 13 (not 1, then 3).
        StartnrTaster{"1", "1", "1 - F1 E1", "", 0}, StartnrTaster{"13", "13", "13 - F13 E13", "", 0},
        // After a registration by number the first due participant is selected again.
        StartnrTaster{"13 ", "", "1 - F1 E1", "", 13}, StartnrTaster{"13\n", "", "1 - F1 E1", "", 13},
        StartnrTaster{"7 ", "", "1 - F1 E1", "", 7}, StartnrTaster{"13\b", "1", "1 - F1 E1", "", 0},
        StartnrTaster{"13\b\b", "", "1 - F1 E1", "", 0}, StartnrTaster{"13e", "", "1 - F1 E1", "", 0},
        // Numbers nobody due has: a notice, the field emptied, nothing selected, and never a
        // registration, also not by the Space or Enter that follows.
        StartnrTaster{"99", "", "", "There is no start no. 99", 0},
        StartnrTaster{"99 ", "", "", "", 0},
        StartnrTaster{"99\n", "", "", "", 0},
        StartnrTaster{"4", "", "", "Start no. 4 is not due here", 0},
        StartnrTaster{"4 ", "", "", "", 0},
        // The next digit after a refused number begins a new one.
        StartnrTaster{"49", "9", "9 - F9 E9", "", 0}, StartnrTaster{"49 ", "", "1 - F1 E1", "", 9},
        StartnrTaster{"991 ", "", "2 - F2 E2", "", 1},
        // The next key takes the notice away; Esc brings the selection back.
        StartnrTaster{"99\b", "", "", "", 0}, StartnrTaster{"4e", "", "1 - F1 E1", "", 0},
        // The arrow keys move as before and give up the typed number.
        StartnrTaster{"13v", "", "14 - F14 E14", "", 0}, StartnrTaster{"13v ", "", "15 - F15 E15", "", 14},
        // Without a typed number Space takes the selected line and Enter does nothing.
        StartnrTaster{" ", "", "2 - F2 E2", "", 1}, StartnrTaster{"\n", "", "1 - F1 E1", "", 0}));

TEST_F(TimingGui, TypedStartNumberBeyondTheShownLinesIsScrolledIntoView)
{
    lag(40);
    for (int i = 1; i <= 40; ++i)
        start(i, 36000 + 30 * (i - 1));
    TaTiden* t = taTiden();
    t->settSted(2);
    t->lisNavn->setCurrentRow(0);
    ASSERT_EQ(t->lisNavn->count(), 16);
    QTest::keyClicks(t->lisNavn, QStringLiteral("35"));
    ASSERT_NE(t->lisNavn->currentItem(), nullptr);
    EXPECT_EQ(t->lisNavn->currentItem()->text(), QStringLiteral("35 - F35 E35"));
    klokke = 37000;
    QTest::keyClick(t->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.framdrift(35), 2);
    EXPECT_EQ(k.framdrift(3), 1);
}

TEST_F(TimingGui, TypedStartNumberInTheFieldAndAClickOnALine)
{
    lag(12);
    TaTiden* t = taTiden();
    t->lisNavn->setCurrentRow(0);
    // Typed into the field itself: digits, then Space registers at the key.
    QTest::keyClicks(t->Startnr->texStartnr, QStringLiteral("11"));
    EXPECT_EQ(t->lisNavn->currentItem()->text(), QStringLiteral("11 - F11 E11"));
    klokke = 36123;
    QTest::keyClick(t->Startnr->texStartnr, Qt::Key_Space);
    EXPECT_EQ(k.celle(11, Kol::Starttid), QStringLiteral(" 36123"));
    EXPECT_TRUE(t->Startnr->texStartnr->text().isEmpty());
    // A click on a line gives the typed number up: Space takes the line clicked.
    QTest::keyClicks(t->lisNavn, QStringLiteral("5"));
    EXPECT_EQ(t->lisNavn->currentItem()->text(), QStringLiteral("5 - F5 E5"));
    QTest::mouseClick(t->lisNavn->viewport(), Qt::LeftButton, {},
                      t->lisNavn->visualItemRect(t->lisNavn->item(1)).center());
    EXPECT_TRUE(t->Startnr->texStartnr->text().isEmpty());
    QTest::keyClick(t->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.framdrift(2), 1);
    EXPECT_EQ(k.framdrift(5), 0);
    // An automatic-start refill keeps the typed number's line selected.
    QTest::keyClicks(t->lisNavn, QStringLiteral("9"));
    t->OppdaterForm();
    EXPECT_EQ(t->lisNavn->currentItem()->text(), QStringLiteral("9 - F9 E9"));
    // The notice names the number in Norwegian too, and goes after a while.
    SprakTilbake sprak;
    SettNorsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(t->Startnr->labStartnr->text(), QStringLiteral("Startnr:"));
    QTest::keyClicks(t->lisNavn, QStringLiteral("9"));
    EXPECT_EQ(t->Startnr->melding(), QStringLiteral("Startnr 99 finnes ikke"));
    EXPECT_TRUE(t->Startnr->meldingTimer->isActive());
    QMetaObject::invokeMethod(t->Startnr->meldingTimer, "timeout");
    EXPECT_TRUE(t->Startnr->melding().isEmpty());
    SettEngelsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(t->Startnr->labStartnr->text(), QStringLiteral("Start no.:"));
}

TEST_F(TimingGui, TheTimeListOpensWithTheKeysOnItsNames)
{
    lag(3);
    for (int i = 1; i <= 3; ++i)
        start(i, 36000 + i);
    sk->show();
    QApplication::setActiveWindow(sk.get());
    sk->Command1->click();
    auto* l = sk->vindu<TidsListe>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), l->lisNavn);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    EXPECT_EQ(l->Startnr->texStartnr->text(), QStringLiteral("2"));
    EXPECT_EQ(l->lisNavn->currentRow(), 1);
    // Back to it after the time column was chosen, the keys stay where the operator put them.
    l->lisTid->setFocus();
    sk->Command1->click();
    EXPECT_EQ(QApplication::focusWidget(), l->lisTid);
}

TEST_F(TimingGui, TypedStartNumberPicksTheTimeListLine)
{
    SprakTilbake sprak;
    SettEngelsk();
    lag(30, 2);
    for (int i = 1; i <= 30; ++i) {
        start(i, 36000, 2);
        k.celle(i, StedKolonne(2)) = Tallform(36000 + 600 + i);
    }
    start(30, 36000, 1); // not past the place
    TidsListe* l = tidsListe();
    l->settSted(2);
    ASSERT_EQ(l->lisNavn->count(), 16);
    l->lisNavn->setCurrentRow(0);
    QTest::keyClicks(l->lisNavn, QStringLiteral("1"));
    EXPECT_EQ(l->lisNavn->currentItem()->text(), QStringLiteral("1 - F1 E1"));
    QTest::keyClicks(l->lisNavn, QStringLiteral("8"));
    // Entry 18 lies past the shown lines: the list scrolls to it.
    ASSERT_NE(l->lisNavn->currentItem(), nullptr);
    EXPECT_EQ(l->lisNavn->currentItem()->text(), QStringLiteral("18 - F18 E18"));
    EXPECT_EQ(l->lisTid->currentRow(), l->lisNavn->currentRow());
    // Enter on the name column asks to undo that participant's registration.
    DialogService::queueAnswer(true);
    QTest::keyClick(l->lisNavn, Qt::Key_Return);
    EXPECT_TRUE(DialogService::log().value(0).endsWith(QStringLiteral(" for F18 E18")));
    EXPECT_EQ(k.framdrift(18), 1);
    EXPECT_TRUE(l->Startnr->texStartnr->text().isEmpty());
    // On the time column the same keys open the editor for the number's entry.
    QTest::keyClicks(l->lisTid, QStringLiteral("7"));
    QTest::keyClick(l->lisTid, Qt::Key_Return);
    EXPECT_EQ(l->editor()->EditerPost.rad, 7);
    l->editor()->hide();
    // Not past this place, or nobody's number: a notice and nothing opened.
    DialogService::clearLog();
    for (const char* nr : {"30", "18", "77"}) {
        QTest::keyClick(l->lisNavn, Qt::Key_Escape);
        QTest::keyClicks(l->lisNavn, QString::fromLatin1(nr));
        QTest::keyClick(l->lisNavn, Qt::Key_Space);
        EXPECT_EQ(l->Startnr->melding(), QString::fromLatin1(nr) == QStringLiteral("77")
                                             ? QStringLiteral("There is no start no. 77")
                                             : QStringLiteral("Start no. %1 has not passed here").arg(QLatin1String(nr)));
        EXPECT_EQ(l->lisNavn->currentItem(), nullptr);
    }
    EXPECT_TRUE(DialogService::log().isEmpty());
}

TEST_F(TimingGui, SynchronisationCreatesTheTimeListAtThePlace)
{
    lag(3, 3);
    TaTiden* t = taTiden();
    ASSERT_EQ(sk->vindu<TidsListe>(), nullptr);
    t->Check1->setChecked(true);
    t->HScroll1->setValue(3);
    auto* l = sk->vindu<TidsListe>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->sted(), 3);
    EXPECT_EQ(l->Label1->text(), QStringLiteral("Mål"));
}

TEST_F(TimingGui, SynchronisedPlacesFollowEachOther)
{
    lag(3, 3);
    TaTiden* t = taTiden();
    TidsListe* l = tidsListe();
    t->HScroll1->setValue(2);
    EXPECT_EQ(l->sted(), 1); // not synchronised yet
    t->Check1->setChecked(true);
    t->HScroll1->setValue(3);
    EXPECT_EQ(l->sted(), 3);
    EXPECT_EQ(l->Label1->text(), QStringLiteral("Mål"));
    l->HScroll1->setValue(2);
    EXPECT_EQ(t->sted(), 2);
    EXPECT_EQ(t->Label1->text(), QStringLiteral("Mellomtid 1"));
}

TEST_F(TimingGui, AutomaticIntervalStartAndMassStart)
{
    lag(3);
    k.celle(0, Hode::Startmodus) = QStringLiteral("Intervall start");
    k.celle(0, Hode::NesteStart) = QStringLiteral(" 1");
    TaTiden* t = taTiden();
    klokke = 36000.04;
    t->Timer2_Timer();
    EXPECT_EQ(k.framdrift(1), 0); // automatic start is off
    t->Check2->setChecked(true);
    t->Timer2_Timer();
    EXPECT_EQ(k.framdrift(1), 1);
    EXPECT_EQ(t->lisNavn->count(), 2);

    k.celle(0, Hode::Startmodus) = QStringLiteral("Samme starttid");
    t->Timer2->start();
    klokke = 36030.5;
    t->Timer2_Timer();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(k.framdrift(i), 1);
    EXPECT_FALSE(t->Timer2->isActive());
    EXPECT_EQ(t->lisNavn->count(), 0);
}

TEST_F(TimingGui, CountdownFigureBeforeThePlannedStart)
{
    lag(2);
    k.celle(0, Hode::Nedtelling) = QStringLiteral("10");
    TaTiden* t = taTiden();
    klokke = 35980;
    t->Timer1_Timer();
    EXPECT_TRUE(t->labNedtell->isHidden());
    klokke = 35995.5;
    t->Timer1_Timer();
    EXPECT_FALSE(t->labNedtell->isHidden());
    EXPECT_EQ(t->labNedtell->text(), QStringLiteral("5"));
    EXPECT_EQ(t->labNedtell->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(t->lisTid->item(0)->text(), QStringLiteral("-00:00:04,50"));
    klokke = 36000;
    t->Timer1_Timer();
    EXPECT_EQ(t->labNedtell->text(), QStringLiteral("0"));
    EXPECT_EQ(t->labNedtell->palette().color(QPalette::Window), QColor(0, 255, 0));
    klokke = 36011;
    t->Timer1_Timer();
    EXPECT_TRUE(t->labNedtell->isHidden());
}

TEST_F(TimingGui, UndoFromTheTimeListAsksAndTakesBackTheLastPlace)
{
    lag(3, 2);
    start(1, 36000, 2);
    k.celle(1, StedKolonne(2)) = Tallform(36300);
    start(2, 36030, 3); // at the finish, no place-2 time
    k.celle(2, StedKolonne(3)) = Tallform(36630);
    TaTiden* t = taTiden();
    TidsListe* l = tidsListe();
    l->settSted(2);
    ASSERT_EQ(l->lisNavn->count(), 2);
    EXPECT_EQ(l->lisNavn->item(1)->text(), QStringLiteral("2 - F2 E2"));

    l->lisNavn->setCurrentRow(1);
    DialogService::queueAnswer(false);
    QTest::keyClick(l->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.framdrift(2), 3);
    ASSERT_EQ(DialogService::log().size(), 1);
    EXPECT_TRUE(DialogService::log().front().contains(QStringLiteral("10:10:30,00\n for F2 E2")));

    t->settSted(3);
    EXPECT_EQ(t->lisNavn->count(), 1);
    DialogService::queueAnswer(true);
    QTest::keyClick(l->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.framdrift(2), 2);
    // The registration window is refilled: the participant is due at the finish again.
    EXPECT_EQ(tekster(t->lisNavn), (QStringList{QStringLiteral("1 - F1 E1"), QStringLiteral("2 - F2 E2")}));
}

// The undo box shown for real (not answered by the test hooks) and answered with the mouse or
// the keyboard. A window manager takes the activation away from the box while OK is closing
// it; offscreen nothing does, so the box is told so at the same moment (when its window is
// asked to close, after the answer and before it is hidden).
class VinduslederDeaktiverer : public QObject {
public:
    VinduslederDeaktiverer(QWidget* boks, QWidget* hovedvindu)
        : boks_(boks)
        , hoved_(hovedvindu)
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close && boks_->isVisible())
            QApplication::setActiveWindow(hoved_);
        return false;
    }

private:
    QWidget* boks_;
    QWidget* hoved_;
};

enum class Svar { KlikkOK, EnterPaOK, KlikkAvbryt, Esc, AnnetVinduAktiveres };
struct AngreSvar {
    Svar svar;
    bool angret;
};
void PrintTo(const AngreSvar& a, std::ostream* os)
{
    static const char* navn[] = {"click OK", "Enter", "click Cancel", "Esc", "another window activated"};
    *os << navn[int(a.svar)];
}

class UndoBoxUnderAWindowManager : public TimingGui, public ::testing::WithParamInterface<AngreSvar> {};

TEST_P(UndoBoxUnderAWindowManager, OnlyOKTakesTheRegistrationBack)
{
    lag(3, 2);
    start(1, 36000, 1);
    start(2, 36030, 2);
    k.celle(2, StedKolonne(2)) = Tallform(36300);
    sk->show();
    QApplication::setActiveWindow(sk.get());
    TaTiden* t = taTiden();
    t->settSted(2);
    ASSERT_EQ(tekster(t->lisNavn), QStringList{QStringLiteral("1 - F1 E1")});
    TidsListe* l = tidsListe();
    l->settSted(2);
    ASSERT_EQ(tekster(l->lisNavn), QStringList{QStringLiteral("2 - F2 E2")});
    frmAngreSP* boks = l->angreboks();
    boks->winId(); // its window exists before it is first shown, so the filter can sit on it
    VinduslederDeaktiverer wm(boks, sk.get());
    boks->windowHandle()->installEventFilter(&wm);

    DialogService::setTestMode(false);
    bool vist = false;
    QTimer::singleShot(0, boks, [&] {
        vist = boks->isVisible();
        // The window manager gives the new box the activation.
        QApplication::setActiveWindow(boks);
        switch (GetParam().svar) {
        case Svar::KlikkOK: QTest::mouseClick(boks->comOK, Qt::LeftButton); break;
        case Svar::EnterPaOK: QTest::keyClick(boks, Qt::Key_Return); break;
        case Svar::KlikkAvbryt: QTest::mouseClick(boks->comAvbryt, Qt::LeftButton); break;
        case Svar::Esc: QTest::keyClick(boks, Qt::Key_Escape); break;
        case Svar::AnnetVinduAktiveres: QApplication::setActiveWindow(sk.get()); break;
        }
        // A box still open fails the test instead of hanging it.
        if (boks->isVisible())
            boks->done(QDialog::Rejected);
    });
    const QRect linje = l->lisNavn->visualItemRect(l->lisNavn->item(0));
    QTest::mouseClick(l->lisNavn->viewport(), Qt::RightButton, {}, linje.center());
    DialogService::setTestMode(true);

    EXPECT_TRUE(vist);
    EXPECT_FALSE(boks->isVisible());
    if (GetParam().angret) {
        EXPECT_EQ(k.framdrift(2), 1);
        // Due again where the registration was taken back, and gone from the time list there.
        EXPECT_EQ(tekster(t->lisNavn), (QStringList{QStringLiteral("1 - F1 E1"), QStringLiteral("2 - F2 E2")}));
        EXPECT_EQ(l->lisNavn->count(), 0);
    } else {
        EXPECT_EQ(k.framdrift(2), 2);
        EXPECT_EQ(tekster(t->lisNavn), QStringList{QStringLiteral("1 - F1 E1")});
        EXPECT_EQ(l->lisNavn->count(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, UndoBoxUnderAWindowManager,
                         ::testing::Values(AngreSvar{Svar::KlikkOK, true}, AngreSvar{Svar::EnterPaOK, true},
                                           AngreSvar{Svar::KlikkAvbryt, false}, AngreSvar{Svar::Esc, false},
                                           AngreSvar{Svar::AnnetVinduAktiveres, false}));

TEST_F(TimingGui, UndoOnAStaleEntryNeverGoesBelowNotStarted)
{
    lag(2);
    start(1, 36000);
    TidsListe* l = tidsListe();
    l->lisNavn->setCurrentRow(0);
    DialogService::queueAnswer(true);
    QTest::keyClick(l->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.celle(1, Kol::Framdrift), QStringLiteral("0"));
    // The list still shows the entry; a second undo does nothing and asks nothing.
    DialogService::clearLog();
    DialogService::queueAnswer(true);
    QTest::keyClick(l->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.celle(1, Kol::Framdrift), QStringLiteral("0"));
    EXPECT_TRUE(DialogService::log().isEmpty());
}

TEST_F(TimingGui, RightClicksOpenTheUndoAndTheEditorForTheLineUnderThePointer)
{
    lag(3);
    start(1, 36000);
    start(2, 36030);
    start(3, 36060);
    s.Tidsvisning = 2;
    TidsListe* l = tidsListe();
    ASSERT_EQ(l->lisNavn->count(), 3);
    const QRect linje2 = l->lisNavn->visualItemRect(l->lisNavn->item(1));
    DialogService::queueAnswer(false);
    QTest::mouseClick(l->lisNavn->viewport(), Qt::RightButton, {}, linje2.center());
    ASSERT_EQ(DialogService::log().size(), 1);
    EXPECT_TRUE(DialogService::log().front().endsWith(QStringLiteral("10:00:30,00\n for F2 E2")));
    EXPECT_EQ(k.framdrift(2), 1);

    const QRect tid3 = l->lisTid->visualItemRect(l->lisTid->item(2));
    QTest::mouseClick(l->lisTid->viewport(), Qt::RightButton, {}, tid3.center());
    EXPECT_EQ(l->editor()->EditerPost.rad, 3);
    EXPECT_EQ(l->editor()->texTid->text(), QStringLiteral("10:01:00,00"));
}

TEST_F(TimingGui, SpaceWithoutASelectedLineUndoesNothing)
{
    lag(20);
    for (int i = 1; i <= 20; ++i)
        start(i, 36000 + i);
    TidsListe* l = tidsListe();
    l->VScroll1->setValue(5);
    l->lisNavn->setCurrentRow(-1);
    DialogService::queueAnswer(true);
    QTest::keyClick(l->lisNavn, Qt::Key_Space);
    EXPECT_TRUE(DialogService::log().isEmpty());
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(k.framdrift(i), 1);
    // The third line, scrolled to entry 5, is entry 7 (row 7: start times rank in row order).
    l->lisNavn->setCurrentRow(2);
    DialogService::queueAnswer(true);
    QTest::keyClick(l->lisNavn, Qt::Key_Space);
    EXPECT_TRUE(DialogService::log().value(0).endsWith(QStringLiteral(" for F7 E7")));
    EXPECT_EQ(k.framdrift(7), 0);
    EXPECT_EQ(k.framdrift(6), 1);
}

TEST_F(TimingGui, EditorWritesTheEditedTimeBack)
{
    lag(3, 3);
    start(1, 36000, 3);
    start(2, 36030, 3);
    k.celle(1, StedKolonne(3)) = Tallform(36000 + 1500);
    k.celle(2, StedKolonne(3)) = Tallform(36030 + 1200);
    s.Tidsvisning = 1;
    TidsListe* l = tidsListe();
    l->settSted(3);
    ASSERT_EQ(tekster(l->lisTid), (QStringList{QStringLiteral("00:20:00,00"), QStringLiteral("00:25:00,00")}));
    l->lisTid->setCurrentRow(1);
    QTest::keyClick(l->lisTid, Qt::Key_Space);
    frmEditerTid* e = l->editor();
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->texTid->text(), QStringLiteral("00:25:00,00"));
    EXPECT_EQ(e->labNavn->text(), QStringLiteral("F1 E1"));
    EXPECT_EQ(e->EditerPost.rad, 1);
    e->texTid->setText(QStringLiteral("00:25:30,50"));
    e->comOK->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(k.celle(1, StedKolonne(3)), QStringLiteral(" 37530.5"));
    EXPECT_EQ(l->lisTid->item(1)->text(), QStringLiteral("00:25:30,50"));
    EXPECT_EQ(l->lisTid->currentRow(), 1);
    // Coming back to the main window refreshes the list; the line stays selected.
    sk->show();
    ASSERT_TRUE(l->isVisible());
    l->lisTid->item(1)->setText(QStringLiteral("stale"));
    Q_EMIT sk->oppdatert();
    EXPECT_EQ(l->lisTid->item(1)->text(), QStringLiteral("00:25:30,50"));
    EXPECT_EQ(l->lisTid->currentRow(), 1);

    // "00:00:00,00" writes nothing.
    QTest::keyClick(l->lisTid, Qt::Key_Space);
    e->texTid->setText(QStringLiteral("00:00:00,00"));
    e->comOK->click();
    EXPECT_EQ(k.celle(1, StedKolonne(3)), QStringLiteral(" 37530.5"));
}

TEST_F(TimingGui, EditorAtTheStartInElapsedModeOnlyWarns)
{
    lag(2);
    start(1, 36000);
    s.Tidsvisning = 1;
    TidsListe* l = tidsListe();
    l->lisTid->setCurrentRow(0);
    l->VisEditerTid(1, 800, 90);
    frmEditerTid* e = l->editor();
    e->texTid->setText(QStringLiteral("10:00:05,00"));
    e->OppdaterTid();
    EXPECT_EQ(k.celle(1, Kol::Starttid), QStringLiteral(" 36000"));
    ASSERT_EQ(DialogService::log().size(), 1);
    EXPECT_TRUE(DialogService::log().front().endsWith(QStringLiteral(
        "Kun Starttid kan endres. Velg Klokkeslett under Diverse flagget i Alternativer vinduet")));
    s.Tidsvisning = 2;
    e->OppdaterTid();
    EXPECT_EQ(k.celle(1, Kol::Starttid), QStringLiteral(" 36005"));
}

TEST_F(TimingGui, EditorDigitsFollowThePointerAndClicksStepThem)
{
    SettNorsk();
    lag(2, 2);
    start(1, 36000, 2);
    k.celle(1, StedKolonne(2)) = Tallform(36000 + 1530.5);
    TidsListe* l = tidsListe();
    l->settSted(2);
    l->lisTid->setCurrentRow(0);
    l->VisEditerTid(1, 800, 90);
    frmEditerTid* e = l->editor();
    QLineEdit* t = e->texTid;
    EXPECT_EQ(t->text(), QStringLiteral("00:25:30,50"));
    const int w = t->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Find the text's left edge: the cursor position nearest to x moves from 0 to 1.
    int x0 = 0;
    while (x0 < t->width() && t->cursorPositionAt(QPoint(x0, t->height() / 2)) == 0)
        ++x0;
    x0 -= w / 2; // now the left edge of the first character
    auto ueber = [&](int tegn) {
        const QPoint p(x0 + tegn * w + w / 2, t->height() / 2);
        QMouseEvent move(QEvent::MouseMove, p, t->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t, &move);
    };
    ueber(0);
    EXPECT_EQ(e->Posisjon, 1);
    EXPECT_EQ(e->Label1->text(), QStringLiteral("Timer * 10"));
    EXPECT_EQ(t->selectedText(), QStringLiteral("0"));
    EXPECT_EQ(t->selectionStart(), 0);
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(x0 + w / 2, t->height() / 2));
    EXPECT_EQ(t->text(), QStringLiteral("10:25:30,50"));
    QTest::mouseClick(t, Qt::RightButton, {}, QPoint(x0 + w / 2, t->height() / 2));
    EXPECT_EQ(t->text(), QStringLiteral("00:25:30,50"));
    ueber(10);
    EXPECT_EQ(e->Posisjon, 8);
    EXPECT_EQ(e->Label1->text(), QStringLiteral("Hundredeler"));
    // A separator goes to the nearer digit: ":" after the hours, left and right quarter.
    auto ved = [&](int px) {
        const QPoint p(px, t->height() / 2);
        QMouseEvent move(QEvent::MouseMove, p, t->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t, &move);
    };
    ved(x0 + 2 * w + w / 4);
    EXPECT_EQ(e->Posisjon, 2);
    ved(x0 + 2 * w + 3 * w / 4);
    EXPECT_EQ(e->Posisjon, 3);
    EXPECT_EQ(e->Label1->text(), QStringLiteral("Minutter * 10"));
    ved(x0 + 8 * w + 3 * w / 4);
    EXPECT_EQ(e->Posisjon, 7);
    ueber(4);
    EXPECT_EQ(e->Label1->text(), QStringLiteral("Minutter"));
    // Arrow keys move the selected digit; typing a digit replaces it and moves on.
    QTest::keyClick(t, Qt::Key_Left);
    EXPECT_EQ(e->Posisjon, 3);
    EXPECT_EQ(t->selectionStart(), 3);
    QTest::keyClick(t, Qt::Key_Right);
    EXPECT_EQ(e->Posisjon, 4);
    QTest::keyClick(t, Qt::Key_7);
    EXPECT_EQ(t->text(), QStringLiteral("00:27:30,50"));
    EXPECT_EQ(e->Posisjon, 5);
    EXPECT_EQ(t->selectionStart(), 6);
    // Nothing was written yet.
    EXPECT_EQ(k.celle(1, StedKolonne(2)), Tallform(36000 + 1530.5));
}

TEST_F(TimingGui, EditorDownArrowMovesToTheNextEntry)
{
    lag(30, 2);
    for (int i = 1; i <= 30; ++i) {
        start(i, 36000, 2);
        k.celle(i, StedKolonne(2)) = Tallform(36000 + 600 + i);
    }
    TidsListe* l = tidsListe();
    l->settSted(2);
    ASSERT_EQ(l->lisTid->count(), 16);
    l->lisTid->setCurrentRow(9);
    l->VisEditerTid(10, 800, 9 * 195 + 90);
    frmEditerTid* e = l->editor();
    EXPECT_EQ(e->EditerPost.rad, 10);
    QTest::keyClick(e->texTid, Qt::Key_Down);
    EXPECT_EQ(l->forstePost(), 1);
    EXPECT_EQ(l->lisTid->currentRow(), 10);
    EXPECT_EQ(e->EditerPost.rad, 11);
    QTest::keyClick(e->texTid, Qt::Key_Down);
    EXPECT_EQ(l->forstePost(), 2); // the list scrolls, the selection stays on line 10
    EXPECT_EQ(l->lisTid->currentRow(), 10);
    EXPECT_EQ(e->EditerPost.rad, 12);
    EXPECT_EQ(e->texTid->text(), QStringLiteral("00:10:12,00"));
    // The arrows wrote the unchanged texts back: the times are as they were.
    EXPECT_EQ(k.celle(10, StedKolonne(2)), Tallform(36000 + 610));
    EXPECT_EQ(k.celle(11, StedKolonne(2)), Tallform(36000 + 611));
}

TEST_F(TimingGui, TimeListShowsSixteenRankedLinesAndScrolls)
{
    lag(20);
    for (int i = 1; i <= 20; ++i)
        start(i, 36000 + i * 10);
    s.Tidsvisning = 2;
    TidsListe* l = tidsListe();
    EXPECT_EQ(l->lisNavn->count(), 16);
    EXPECT_FALSE(l->VScroll1->isHidden());
    l->VScroll1->setValue(5);
    EXPECT_EQ(l->lisNavn->count(), 16);
    EXPECT_EQ(l->lisNavn->item(0)->text(), QStringLiteral("5 - F5 E5"));
    l->VScroll1->setValue(10);
    EXPECT_EQ(l->lisNavn->count(), 11);
    EXPECT_EQ(l->lisTid->item(0)->text(), QStringLiteral("10:01:40,00"));
}

TEST_F(TimingGui, EarlyRefreshRunsOnlyUntilTheListIsBuilt)
{
    lag(3);
    start(2, 36000);
    auto* l = new TidsListe(k, s);
    std::unique_ptr<TidsListe> eier(l);
    EXPECT_TRUE(l->Timer1->isActive());
    klokke = 36065;
    k.Endret = false;
    l->Timer1_Timer();
    EXPECT_EQ(l->lisTid->count(), 0);
    k.Endret = true;
    l->Timer1_Timer();
    EXPECT_EQ(tekster(l->lisTid), QStringList{QStringLiteral("00:01:05,00")});
    l->OppdaterForm();
    EXPECT_FALSE(l->Timer1->isActive());
}

// A window manager centres the caption between the window icon on the left and three buttons
// on the right, and cuts it short in the middle when the window is narrower ("Edit
// tim...manually"). Whatever the language, the small correction windows leave the caption
// (in a bold type, as title bars use) room for those on both sides.
TEST_F(TimingGui, SmallWindowsAreWideEnoughForTheirCaptions)
{
    SprakTilbake sprak;
    lag(3);
    start(1, 36000);
    TidsListe* l = tidsListe();
    l->lisTid->setCurrentRow(0);
    QFont tittelfont = QApplication::font();
    tittelfont.setBold(true);
    const QFontMetrics fm(tittelfont);
    // The icon and the three buttons: four squares of about a line of text each.
    const int knapperOgIkon = 4 * fm.height();
    for (bool engelsk : {false, true}) {
        engelsk ? SettEngelsk() : SettNorsk();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        l->VisEditerTid(1, 800, 90);
        frmAngreSP* boks = l->angreboks();
        boks->settTekst(AngreTekst(k, 1));
        boks->show();
        for (QWidget* w : std::initializer_list<QWidget*>{l->editor(), boks}) {
            ASSERT_TRUE(w->isVisible());
            const QString tittel = w->windowTitle();
            EXPECT_GE(w->width(), fm.horizontalAdvance(tittel) + 2 * knapperOgIkon)
                << tittel.toStdString() << " in a window " << w->width() << " wide";
        }
        boks->hide();
        l->editor()->hide();
    }
    EXPECT_EQ(l->editor()->windowTitle(), QStringLiteral("Edit time manually"));
}

TEST_F(TimingGui, CaptionsInBothLanguages)
{
    lag(2);
    TaTiden* t = taTiden();
    TidsListe* l = tidsListe();
    SettNorsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Registrerer tid"));
    SettEngelsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Reg. time"));
    EXPECT_EQ(t->Check1->text(), QStringLiteral("Synchronise with interval list"));
    EXPECT_EQ(t->Check2->text(), QStringLiteral("Automatic start"));
    EXPECT_EQ(Hurtigtaster::utenTast(t->Command1->text()), QStringLiteral("Interval times"));
    EXPECT_EQ(Hurtigtaster::utenTast(l->comTidsvisning->text()), QStringLiteral("Other Time Types"));
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Normal (elapsed time from start)"));
    EXPECT_EQ(l->editor()->windowTitle(), QStringLiteral("Edit time manually"));
    EXPECT_EQ(Hurtigtaster::utenTast(l->editor()->comAvbryt->text()), QStringLiteral("Cancel"));
    EXPECT_EQ(l->angreboks()->windowTitle(), QStringLiteral("Undo time registration"));
    t->settHjelpetekster(true);
    EXPECT_EQ(t->lisNavn->toolTip(), QStringLiteral("Press SpaceBar to start the contestent"));
    SettNorsk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(t->lisNavn->toolTip(), QStringLiteral("Trykk melomrommstasten for å starte løpere"));
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Normal (medgått tid fra start)"));
    t->settHjelpetekster(false);
    EXPECT_TRUE(t->lisNavn->toolTip().isEmpty());
}
} // namespace

namespace {
// Pictures of both windows in use: a countdown running and 16 ranked lines. They go to the
// folder named by RENNTELLER_SCREENSHOTS when set, so they can be looked at.
TEST_F(TimingGui, PicturesOfACountdownAndARankedList)
{
    lag(40, 2);
    k.celle(0, Hode::Nedtelling) = QStringLiteral("10");
    for (int i = 1; i <= 20; ++i) {
        start(i, 36000 + 30 * (i - 1) + 0.37, 2);
        k.celle(i, StedKolonne(2)) = Tallform(36000 + 30 * (i - 1) + 600 + (i * 37) % 97 + 0.25);
    }
    sk->resize(1366, 740);
    sk->show();
    TaTiden* t = taTiden();
    TidsListe* l = tidsListe();
    l->settSted(2);
    klokke = 36000 + 30 * 20 - 6.6; // 6.6 s before participant 21 starts
    t->OppdaterForm();
    t->Timer1_Timer();
    auto* ts = qobject_cast<QMdiSubWindow*>(t->parentWidget());
    auto* ls = qobject_cast<QMdiSubWindow*>(l->parentWidget());
    ASSERT_TRUE(ts && ls) << (t->parentWidget() ? t->parentWidget()->metaObject()->className() : "none");
    ts->move(0, 0);
    ls->move(ts->frameGeometry().right() + 10, 0);
    QApplication::processEvents();
    EXPECT_FALSE(t->labNedtell->isHidden());
    EXPECT_EQ(t->labNedtell->text(), QStringLiteral("7"));
    EXPECT_EQ(l->lisNavn->count(), 16);
    // Both windows fit beside each other on a laptop screen.
    EXPECT_LE(ls->frameGeometry().right(), 1366);
    EXPECT_LE(ts->frameGeometry().bottom() + sk->mdiArea->mapTo(sk.get(), QPoint(0, 0)).y(), 768);
    const QImage bilde = sk->grab().toImage();
    EXPECT_FALSE(bilde.isNull());
    const QString mappe = qEnvironmentVariable("RENNTELLER_SCREENSHOTS");
    if (!mappe.isEmpty()) {
        bilde.save(QDir(mappe).filePath(QStringLiteral("timing.png")));
        l->VisEditerTid(1, 800, 90);
        l->lisTid->setCurrentRow(2);
        l->VisEditerTid(3, 800, 2 * 195 + 90);
        l->editor()->grab().save(QDir(mappe).filePath(QStringLiteral("editor.png")));
        l->angreboks()->settTekst(AngreTekst(k, 3));
        l->angreboks()->adjustSize();
        l->angreboks()->grab().save(QDir(mappe).filePath(QStringLiteral("undo.png")));
    }
}
}

namespace {

TEST_F(TimingGui, SetupChangesReachTheTimingWindows)
{
    lag(3);
    sk->visTaTiden();
    sk->visTidsListe();
    auto* t = sk->vindu<TaTiden>();
    auto* l = sk->vindu<TidsListe>();
    ASSERT_TRUE(t && l);
    k.AntallPoster = 5;
    Q_EMIT sk->posterEndret();
    EXPECT_EQ(t->HScroll1->maximum(), 6);
    EXPECT_EQ(l->HScroll1->maximum(), 6);
    t->Timer2->stop();
    Q_EMIT sk->konkurranseResatt();
    EXPECT_TRUE(t->Timer2->isActive());
}

}

namespace {

// The space bar after a registration by typed number, a change of place, a reopening of the
// window and an Open takes the first participant due at the place, as on first use, never
// whoever moved up to the line selected before.
TEST_F(TimingGui, SpaceAfterANumberAPlaceChangeAReopeningAndAnOpenTakesTheFirstDue)
{
    lag(40);
    for (int i = 1; i <= 40; ++i)
        start(i, 36000 + 30 * (i - 1));
    sk->show();
    QApplication::setActiveWindow(sk.get());
    TaTiden* t = taTiden();
    const int maal = 3;
    t->settSted(maal);
    auto trykk = [&](Qt::Key tast, int ganger = 1) {
        for (int i = 0; i < ganger; ++i)
            QTest::keyClick(t->lisNavn, tast);
    };
    auto registrert = [&](int sted) {
        QStringList nr;
        for (int i = 1; i <= 40; ++i)
            if (k.framdrift(i) == sted && !k.celle(i, StedKolonne(sted)).isEmpty() && k.celle(i, StedKolonne(sted)) == Tallform(klokke))
                nr << k.celle(i, Kol::Startnr);
        return nr.join(QLatin1Char(','));
    };

    // A number far down the list, then Space alone: the first due, not the one after 35.
    QTest::keyClicks(t->lisNavn, QStringLiteral("35"));
    klokke = 37000;
    trykk(Qt::Key_Space);
    EXPECT_EQ(registrert(maal), "35");
    klokke = 37001;
    trykk(Qt::Key_Space);
    EXPECT_EQ(registrert(maal), "1");

    // A line picked at the finish, then the intermediate place.
    trykk(Qt::Key_Down, 3);
    t->HScroll1->setValue(2);
    klokke = 37002;
    trykk(Qt::Key_Space);
    EXPECT_EQ(registrert(2), "2");

    // Closed with a line picked, opened again.
    trykk(Qt::Key_Down, 4);
    t->comOK->click();
    ASSERT_FALSE(t->isVisible());
    sk->visTaTiden();
    ASSERT_TRUE(t->isVisible());
    klokke = 37003;
    trykk(Qt::Key_Space);
    EXPECT_EQ(registrert(2), "3");

    // The same competition opened from its file with a line picked.
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("renn.kon"));
    {
        auto kopi = std::make_unique<Competition>(k);
        ASSERT_TRUE(SkrivKonkurranse(fil, *kopi));
    }
    trykk(Qt::Key_Down, 2);
    if (Sjekksum(k) != k.LagretSjekksum)
        DialogService::queueAnswer(int(QMessageBox::No));
    DialogService::queueAnswer(fil);
    ASSERT_TRUE(sk->mnuOpen_Click());
    ASSERT_EQ(DialogService::pendingAnswers(), 0);
    ASSERT_EQ(t->sted(), 2);
    klokke = 37004;
    trykk(Qt::Key_Space);
    EXPECT_EQ(registrert(2), "4");
}

}
