// The participants tab from the keyboard and mouse, as someone keying a start list uses it.
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "setup/frmNyKonkurranse.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
class SetupKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        SettNorsk();
        k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        hoved = std::make_unique<StoppeKlokke>(*k, s);
        hoved->resize(1366, 740);
        hoved->show();
        QApplication::setActiveWindow(hoved.get());
    }

    // Participants "P1".."Pn" in rows 1..n.
    frmNyKonkurranse* apneMed(int antall)
    {
        for (int r = 1; r <= antall; ++r)
            k->Deltaker[r][Kol::Fornavn] = QStringLiteral("P%1").arg(r);
        k->AntallDeltakere = antall;
        hoved->visOppsett();
        auto* w = hoved->vindu<frmNyKonkurranse>();
        w->Form_Activate(); // when already open, show the new rows as a fresh activation would
        return w;
    }

    Settings s;
    std::unique_ptr<Competition> k;
    std::unique_ptr<StoppeKlokke> hoved;
};
}

// The navigator is a horizontal bar with the first participant at its left end: the arrow
// keys move along it the way they point, as its arrow buttons do.
TEST_F(SetupKeyboard, NavigatorKeysMoveTheWayTheyPoint)
{
    struct Case {
        int fra;
        Qt::Key tast;
        int til;
    };
    const Case cases[] = {
        {2, Qt::Key_Right, 3}, {2, Qt::Key_Left, 1}, {5, Qt::Key_Right, 5}, {1, Qt::Key_Left, 1},
        {2, Qt::Key_Down, 3},  {2, Qt::Key_Up, 1},   {3, Qt::Key_End, 5},   {3, Qt::Key_Home, 1},
    };
    auto* w = apneMed(5);
    for (const Case& c : cases) {
        w->hscNaviger->setValue(c.fra);
        w->hscNaviger->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w->hscNaviger);
        QTest::keyClick(QApplication::focusWidget(), c.tast);
        const std::string hva = "from " + std::to_string(c.fra) + " key " + QKeySequence(c.tast).toString().toStdString();
        EXPECT_EQ(k->AktivDeltaker, c.til) << hva;
        EXPECT_EQ(w->texDeltaker[0]->text(), QStringLiteral("P%1").arg(c.til)) << hva;
    }
}

// The arrow buttons at the ends of the bar agree with the keys.
TEST_F(SetupKeyboard, NavigatorArrowButtonsAgreeWithTheKeys)
{
    auto* w = apneMed(3);
    w->hscNaviger->setValue(2);
    const QRect r = w->hscNaviger->rect();
    QTest::mouseClick(w->hscNaviger, Qt::LeftButton, {}, QPoint(r.right() - 3, r.center().y()));
    EXPECT_EQ(k->AktivDeltaker, 3);
    QTest::mouseClick(w->hscNaviger, Qt::LeftButton, {}, QPoint(r.left() + 3, r.center().y()));
    EXPECT_EQ(k->AktivDeltaker, 2);
}

// "Ny" pressed with the mouse leaves the keyboard in the first-name field of the new
// participant, its text selected, as Enter in a field does; a full table shows its message
// and the first name of the row still shown is selected.
TEST_F(SetupKeyboard, NewParticipantButtonPutsTheKeyboardInTheFirstName)
{
    struct Case {
        int antall;
        QString valgt; // selected first-name text afterwards
        int antallEtter;
    };
    const Case cases[] = {{2, QString(), 3}, {MaksDeltakere, QStringLiteral("P1"), MaksDeltakere}};
    for (const Case& c : cases) {
        auto* w = apneMed(c.antall);
        w->hscNaviger->setValue(1);
        w->texDeltaker[3]->setFocus();
        QTest::mouseClick(w->comNy, Qt::LeftButton);
        EXPECT_EQ(k->AntallDeltakere, c.antallEtter);
        EXPECT_EQ(QApplication::focusWidget(), w->texDeltaker[0]) << c.antall;
        EXPECT_EQ(w->texDeltaker[0]->selectedText(), c.valgt) << c.antall;
        if (c.antall < MaksDeltakere) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Per"));
            QTest::keyClick(w->texDeltaker[0], Qt::Key_PageDown);
            EXPECT_EQ(k->Deltaker[1][Kol::Fornavn], QStringLiteral("Per"));
            EXPECT_EQ(k->Deltaker[2][Kol::Fornavn], QStringLiteral("P1"));
        }
    }
}
