#include <gtest/gtest.h>

#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "journal/Journal.h"
#include "timing/TidsListe.h"
#include "timing/Timing.h"
#include "timing/frmHistorikk.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// The main window keeping a journal, with three runners started at 10:00 and two timed at
// the finish through the journal, as the registration window does it.
class HistorikkGui : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        StandardKonkurranse(k);
        k.AntallDeltakere = 3;
        k.AntallPoster = 2;
        k.Postnavn[1] = QStringLiteral("Mellomtid 1");
        k.Postnavn[2] = QStringLiteral("Mål");
        for (int i = 1; i <= 3; ++i) {
            k.celle(i, Kol::Startnr) = QString::number(i);
            k.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
            k.celle(i, Kol::Etternavn) = QStringLiteral("E%1").arg(i);
            k.celle(i, Kol::Framdrift) = QStringLiteral("0");
        }
        sk = std::make_unique<StoppeKlokke>(k, s);
        sk->Timer2->stop();
        sk->startJournal(dir.filePath(QStringLiteral("data")));
        for (int r = 1; r <= 3; ++r)
            RegistrerTid(k, r, 1, 36000);
        RegistrerTid(k, 1, 3, 38000.5f);
        RegistrerTid(k, 2, 3, 38100.25f);
        sk->show();
    }
    void TearDown() override
    {
        k.LagretSjekksum = Sjekksum(k);
        sk.reset();
        DialogService::setTestMode(false);
    }
    TidsListe* tidslisteVedMal()
    {
        sk->visTidsListe();
        auto* l = sk->vindu<TidsListe>();
        l->Timer1->stop();
        l->settSted(3);
        l->OppdaterForm();
        return l;
    }
    static QStringList tekster(QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    static QString celle(frmHistorikk* h, int rad, int kol)
    {
        QAbstractItemModel* m = h->grdHistorikk->model();
        return m->data(m->index(rad, kol)).toString();
    }

    QTemporaryDir dir;
    Competition k;
    Settings s;
    std::unique_ptr<StoppeKlokke> sk;
};

TEST_F(HistorikkGui, UndoAFinishFromTheHistoryAndRedoIt)
{
    TidsListe* l = tidslisteVedMal();
    ASSERT_EQ(tekster(l->lisNavn), (QStringList{QStringLiteral("1 - F1 E1"), QStringLiteral("2 - F2 E2")}));

    sk->mnuHistorikk->trigger();
    auto* h = sk->vindu<frmHistorikk>();
    ASSERT_TRUE(h && h->isVisible());
    // Newest first: runner 2's finish on top.
    ASSERT_EQ(h->grdHistorikk->model()->rowCount(), 5);
    EXPECT_EQ(celle(h, 0, 2), QStringLiteral("2"));
    EXPECT_EQ(celle(h, 0, 4), QStringLiteral("Mål"));
    EXPECT_EQ(celle(h, 0, 6), QStringLiteral("10:35:00,25"));
    h->velgLinje(0);
    h->grdHistorikk->setFocus();
    QTest::keyClick(h->grdHistorikk, Qt::Key_Return);

    // The time list follows at once: runner 2 has not passed the finish any more and is due there.
    EXPECT_EQ(tekster(l->lisNavn), QStringList{QStringLiteral("1 - F1 E1")});
    EXPECT_EQ(k.framdrift(2), 1); // back to started, as before the finish
    EXPECT_EQ(k.Deltaker[2][StedKolonne(3)], QString());
    EXPECT_TRUE(AlleForfalte(k, 3) == std::vector<int>({2, 3}));
    ASSERT_EQ(h->grdHistorikk->model()->rowCount(), 6);
    EXPECT_EQ(celle(h, 0, 1), QStringLiteral("Angret i historikken"));
    EXPECT_EQ(celle(h, 1, 1), QStringLiteral("Registrering (angret)"));
    EXPECT_TRUE(h->comGjorOm->isEnabled()); // the undo entry stays selected: it can be redone

    // Enter on the undone entry does it again.
    h->velgLinje(1);
    QTest::keyClick(h->grdHistorikk, Qt::Key_Return);
    EXPECT_EQ(tekster(l->lisNavn), (QStringList{QStringLiteral("1 - F1 E1"), QStringLiteral("2 - F2 E2")}));
    EXPECT_EQ(k.Deltaker[2][StedKolonne(3)], Tallform(38100.25f));
    EXPECT_EQ(celle(h, 0, 1), QStringLiteral("Gjort om"));
    EXPECT_TRUE(DialogService::log().isEmpty()) << DialogService::log().join(QLatin1Char('\n')).toStdString();
}

TEST_F(HistorikkGui, RefusedUndoNamesTheLaterChangeAndChangesNothing)
{
    EndreCelle(k, 1, StedKolonne(3), Tallform(38001), QStringLiteral("edit"), 3);
    sk->visHistorikk();
    auto* h = sk->vindu<frmHistorikk>();
    // Runner 1's finish registration is the third line (edit, runner 2's finish, runner 1's finish).
    ASSERT_EQ(celle(h, 2, 1), QStringLiteral("Registrering"));
    ASSERT_EQ(celle(h, 2, 2), QStringLiteral("1"));
    h->velgLinje(2);
    const auto for_ = k.Deltaker;
    EXPECT_FALSE(h->angre());
    EXPECT_EQ(k.Deltaker, for_);
    ASSERT_EQ(DialogService::log().size(), 1);
    EXPECT_TRUE(DialogService::log()[0].contains(QStringLiteral("Redigert kl."))) << DialogService::log()[0].toStdString();
    EXPECT_EQ(h->grdHistorikk->model()->rowCount(), 6);
}

TEST_F(HistorikkGui, KeyboardFiltersAndCloses)
{
    sk->visHistorikk();
    auto* h = sk->vindu<frmHistorikk>();
    h->grdHistorikk->setFocus();
    QTest::keyClick(h->grdHistorikk, Qt::Key_2);
    EXPECT_EQ(h->texStartnr->text(), QStringLiteral("2"));
    EXPECT_EQ(h->grdHistorikk->model()->rowCount(), 2);
    QTest::keyClick(h->grdHistorikk, Qt::Key_Escape);
    EXPECT_EQ(h->texStartnr->text(), QString());
    EXPECT_EQ(h->grdHistorikk->model()->rowCount(), 5);
    EXPECT_TRUE(h->isVisible());
    QTest::keyClick(h->grdHistorikk, Qt::Key_Escape);
    EXPECT_FALSE(h->isVisible());
}

// The time list's context menu opens the history of the selected runner.
TEST_F(HistorikkGui, TimeListContextMenuShowsTheRunnersHistory)
{
    TidsListe* l = tidslisteVedMal();
    l->lisNavn->setCurrentRow(1);
    QString tekst;
    QTimer::singleShot(0, [&] {
        auto* meny = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(meny);
        QAction* a = meny->findChild<QAction*>(QStringLiteral("mnuHistorikk"));
        ASSERT_TRUE(a);
        tekst = a->text();
        a->trigger();
        meny->close();
    });
    QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5));
    QApplication::sendEvent(l->lisNavn, &e);
    EXPECT_EQ(tekst, QStringLiteral("&Historikk for startnr 2"));
    auto* h = sk->vindu<frmHistorikk>();
    ASSERT_TRUE(h && h->isVisible());
    EXPECT_EQ(h->texStartnr->text(), QStringLiteral("2"));
    EXPECT_EQ(h->grdHistorikk->model()->rowCount(), 2);
}
// An open history follows the journal as registrations come, keeping the operator's filter
// and selection; a burst of events is one refresh, not one per event.
TEST_F(HistorikkGui, NewRegistrationsAppearWhileTheWindowIsOpen)
{
    sk->visHistorikk();
    auto* h = sk->vindu<frmHistorikk>();
    ASSERT_TRUE(h && h->isVisible());
    const int mal = h->cboSted->findData(3);
    ASSERT_GE(mal, 0);
    h->cboSted->setCurrentIndex(mal);
    QAbstractItemModel* m = h->grdHistorikk->model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(celle(h, 1, 2), QStringLiteral("1"));
    h->velgLinje(1); // runner 1's finish
    const std::vector<int> valgt = {h->vistePoster()[1]};

    QSignalSpy nullstilt(m, &QAbstractItemModel::modelReset);
    RegistrerTid(k, 3, 3, 38200); // runner 3 at the finish
    RegistrerTid(k, 3, 2, 37200); // and a split time, which the filter leaves out
    EXPECT_EQ(m->rowCount(), 2);  // not at once: the events are taken together
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->rowCount() == 3; }, 3000));
    EXPECT_EQ(celle(h, 0, 2), QStringLiteral("3"));
    EXPECT_EQ(celle(h, 0, 6), QStringLiteral("10:36:40,00"));
    EXPECT_EQ(h->cboSted->currentData().toInt(), 3);
    EXPECT_EQ(h->labAntall->text(), QStringLiteral("3 av 7 endringer"));
    ASSERT_EQ(celle(h, 2, 2), QStringLiteral("1"));
    const QModelIndexList rader = h->grdHistorikk->selectionModel()->selectedRows();
    ASSERT_EQ(rader.size(), 1);
    EXPECT_EQ(rader[0].row(), 2); // the same entry, one line further down
    EXPECT_EQ(h->vistePoster()[size_t(rader[0].row())], valgt[0]);
    EXPECT_EQ(nullstilt.count(), 1);

    // Forty changes in one go (an undo of every finish and split, and back): one refresh.
    nullstilt.clear();
    h->cboSted->setCurrentIndex(0);
    nullstilt.clear();
    for (int i = 0; i < 10; ++i) {
        EndreCelle(k, 3, StedKolonne(3), Tallform(float(38300 + i)), QStringLiteral("edit"), 3);
        EndreCelle(k, 3, StedKolonne(2), Tallform(float(37300 + i)), QStringLiteral("edit"), 2);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->rowCount() == 27; }, 3000));
    QTest::qWait(300);
    EXPECT_EQ(nullstilt.count(), 1);
    EXPECT_EQ(m->rowCount(), 27);

    // Scrolled down to older entries, the operator keeps them in view as new ones come in
    // on top, wherever the selected line is.
    h->velgLinje(0);
    h->grdHistorikk->scrollTo(m->index(10, 0), QAbstractItemView::PositionAtTop);
    const QModelIndex topp = h->grdHistorikk->indexAt(QPoint(0, 0));
    ASSERT_TRUE(topp.isValid());
    ASSERT_GT(topp.row(), 0);
    const int toppPost = h->vistePoster()[size_t(topp.row())];
    RegistrerTid(k, 2, 2, 37250);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->rowCount() == 28; }, 3000));
    const QModelIndex etter = h->grdHistorikk->indexAt(QPoint(0, 0));
    ASSERT_TRUE(etter.isValid());
    EXPECT_EQ(etter.row(), topp.row() + 1);
    EXPECT_EQ(h->vistePoster()[size_t(etter.row())], toppPost);

    // Hidden, it reads nothing; shown again, it has everything.
    h->comLukk->click();
    nullstilt.clear();
    EndreCelle(k, 3, StedKolonne(3), Tallform(38400.f), QStringLiteral("edit"), 3);
    QTest::qWait(300);
    EXPECT_EQ(nullstilt.count(), 0);
    sk->visHistorikk();
    EXPECT_EQ(m->rowCount(), 29);
}
} // namespace
