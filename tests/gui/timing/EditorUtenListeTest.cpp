/*
 * Tests the time editor without a time list: a RangeringTabell over a three-runner competition and
 * a plain QWidget owner give it what it reads. The editor reads the first entry and the selected
 * line through lambdas on the fixture's fields. The first test checks that an edit is written into
 * the competition and announced through tidSkrevet. The second checks that a move asks the owner
 * through flyttTil, and that the editor then shows the owner's choice.
 */
#include "TestUtil.h"
#include "app/DialogService.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "timing/Timing.h"
#include "timing/frmEditerTid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// The time editor knows no time list: it reads what it is handed and tells its changes through
// signals. Here a plain ranking and a plain owner stand in for the list.
class EditorUtenListe : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        StandardKonkurranse(k);
        k.AntallDeltakere = 3;
        k.AntallPoster = 2;
        for (int i = 1; i <= 3; ++i) {
            k.celle(i, Kol::Startnr) = QString::number(i);
            k.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
            k.celle(i, Kol::Etternavn) = QStringLiteral("E%1").arg(i);
            // Starts are 30 s apart from 36000 s (10:00:00): 10:00:00, 10:00:30 and 10:01:00.
            k.celle(i, Kol::Starttid) = Tallform(36000 + 30 * (i - 1));
            k.celle(i, Kol::Framdrift) = QStringLiteral("1");
        }
        s.Tidsvisning = 2;
        // The ranking is built after the cells are filled, at place 1, with the same time display
        // the editor is given.
        r = Rangering(k, 1, s.Tidsvisning);
        Tidslisteutsnitt u;
        u.rangering = &r;
        // These lambdas read forste and linje each time they are called, so a change the owner
        // makes later reaches the editor.
        u.forstePost = [this] { return forste; };
        u.valgtLinje = [this] { return linje; };
        u.sted = [] { return 1; };
        e = new frmEditerTid(k, s, std::move(u), &eier);
    }
    void TearDown() override { DialogService::setTestMode(false); }

    Competition k;
    Settings s;
    RangeringTabell r;
    int forste = 1;
    int linje = 0;
    QWidget eier;
    frmEditerTid* e = nullptr;
};
} // namespace

TEST_F(EditorUtenListe, WritesTheTimeBackAndTellsTheLine)
{
    // The editor must land on the ranking's first entry, the row the assertion compares against.
    e->VisEditerTid(1, 800, 90);
    ASSERT_EQ(e->EditerPost.rad, r[1].rad);
    QSignalSpy skrevet(e, &frmEditerTid::tidSkrevet);
    e->texTid->setText(QStringLiteral("10:00:05,00"));
    e->OppdaterTid();
    // 10:00:05,00 is 36005 s, stored as Tallform text with its leading blank.
    EXPECT_EQ(k.celle(r[1].rad, Kol::Starttid), QStringLiteral(" 36005"));
    ASSERT_EQ(skrevet.count(), 1);
    // The signal carries the selected line, 0 here because linje starts at 0.
    EXPECT_EQ(skrevet.at(0).at(0).toInt(), 0);
    e->hide();
}

TEST_F(EditorUtenListe, UpAndDownAskTheOwnerToMoveTheSelection)
{
    QSignalSpy flytt(e, &frmEditerTid::flyttTil);
    QObject::connect(e, &frmEditerTid::flyttTil, &eier, [this](int f, int l) {
        forste = f;
        linje = l;
    });
    e->VisEditerTid(1, 800, 90);
    e->FlyttOppNed(1);
    // The expected target comes from the free FlyttOppNed given the same direction, line, first
    // entry and participant count.
    const FlyttMaal m = FlyttOppNed(1, 0, 1, k.AntallDeltakere);
    ASSERT_EQ(flytt.count(), 1);
    EXPECT_EQ(flytt.at(0).at(0).toInt(), m.s);
    EXPECT_EQ(flytt.at(0).at(1).toInt(), m.i);
    // The editor then shows the entry the owner selected.
    EXPECT_EQ(e->EditerPost.rad, r[size_t(m.s + m.i)].rad);
    e->hide();
}
