#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/Skjermplass.h"
#include "app/StoppeKlokke.h"
#include "app/Twips.h"
#include "app/frmSplash.h"
#include "app/frmSvarboks.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "reports/Utskrift.h"
#include "reports/utskriftslister.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Innpassing {
    QRect r;
    QRect grense;
    QRect ventet;
};

TEST(WindowPlacement, RectangleIsMovedIntoTheBoundsAndShrunkOnlyWhenLarger)
{
    const QRect skjerm(0, 0, 1366, 768);
    const Innpassing tilfeller[] = {
        {QRect(100, 50, 400, 300), skjerm, QRect(100, 50, 400, 300)},     // inside: unchanged
        {QRect(321, 244, 1000, 705), skjerm, QRect(321, 63, 1000, 705)},  // bottom outside: up
        {QRect(1200, 10, 400, 300), skjerm, QRect(966, 10, 400, 300)},    // right outside: left
        {QRect(-50, -20, 400, 300), skjerm, QRect(0, 0, 400, 300)},       // left and top outside
        {QRect(5000, 9000, 400, 300), skjerm, QRect(966, 468, 400, 300)}, // far away
        {QRect(10, 10, 2000, 300), skjerm, QRect(0, 10, 1366, 300)},      // too wide: only narrower
        {QRect(10, 600, 300, 900), skjerm, QRect(10, 0, 300, 768)},       // too high: only lower
        {QRect(0, 0, 1366, 768), skjerm, QRect(0, 0, 1366, 768)},         // exactly the bounds
        {QRect(10, 10, 300, 200), QRect(1366, 24, 1280, 1000), QRect(1366, 24, 300, 200)}, // second screen
        {QRect(5, 5, 300, 200), QRect(), QRect(5, 5, 300, 200)},          // bounds not known yet
    };
    for (const Innpassing& t : tilfeller)
        EXPECT_EQ(PassInn(t.r, t.grense), t.ventet) << t.r.x() << "," << t.r.y() << " " << t.r.width() << "x" << t.r.height();
}

QString twips(int px) { return Tallform(std::round(pikslerTilTwips(px))); }

class WindowPlacementProgram : public ::testing::Test {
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
        DialogService::setTestMode(false);
    }
    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    StoppeKlokke* w = nullptr;
};

// A competition saved on a larger screen puts every window outside this one: after Open
// each window lies wholly in view, and a save writes the stored positions back unchanged.
TEST_F(WindowPlacementProgram, StoredPositionsOutsideTheScreenAreBroughtIntoView)
{
    const QRect skjerm = w->screen()->availableGeometry();
    Competition fil;
    StandardKonkurranse(fil);
    // Main window near the bottom right, the inner windows far out in the work area.
    const QString celler[][2] = {
        {twips(skjerm.width() - 200), twips(skjerm.height() - 150)}, // StoppeKlokke
        {twips(3000), twips(2500)},                                  // TaTiden
        {twips(2800), twips(40)},                                    // TidsListe
        {twips(-400), twips(1800)},                                  // frmNyKonkurranse
    };
    for (int i = 0; i < 4; ++i) {
        fil.Deltaker[0][size_t(6 + 2 * i)] = celler[i][0];
        fil.Deltaker[0][size_t(7 + 2 * i)] = celler[i][1];
    }
    fil.Vindusplass[1][1] = twips(900);  // preview: top
    fil.Vindusplass[1][2] = twips(2500); // left
    fil.Vindusplass[2][1] = twips(3000); // print window
    fil.Vindusplass[2][2] = twips(-100);
    const QString path = dir.filePath(QStringLiteral("stor.kon"));
    ASSERT_TRUE(SkrivKonkurranse(path, fil));
    const Competition lagret = fil;

    DialogService::queueAnswer(path);
    ASSERT_TRUE(w->mnuOpen_Click());
    EXPECT_TRUE(skjerm.contains(w->frameGeometry())) << w->frameGeometry().x() << "," << w->frameGeometry().y();

    w->visTaTiden();
    w->visTidsListe();
    w->visOppsett();
    w->visUtskrift();
    QApplication::processEvents();
    auto* utskrift = w->vindu<Utskrift>();
    ASSERT_TRUE(utskrift);
    Q_EMIT utskrift->visForhandsvisning();
    QApplication::processEvents();
    const QRect flate = w->mdiArea->viewport()->rect();
    for (const char* navn : {"TaTiden", "TidsListe", "frmNyKonkurranse", "Utskrift", "utskriftslister"}) {
        QWidget* v = w->vindu(QLatin1String(navn));
        ASSERT_TRUE(v) << navn;
        auto* ramme = qobject_cast<QMdiSubWindow*>(v->parentWidget());
        ASSERT_TRUE(ramme) << navn;
        EXPECT_TRUE(ramme->isVisible()) << navn;
        EXPECT_TRUE(flate.contains(ramme->geometry()))
            << navn << " " << ramme->x() << "," << ramme->y() << " " << ramme->width() << "x" << ramme->height();
    }

    // Nobody moved a window: the positions go back to the file as they were read.
    p->s->LagreVinduPos = 1;
    ASSERT_TRUE(w->mnuLagre_Click());
    for (int c = 6; c <= 23; ++c)
        EXPECT_EQ(p->k->Deltaker[0][size_t(c)], lagret.Deltaker[0][size_t(c)]) << c;
    for (int v = 1; v <= 10; ++v)
        for (int f = 1; f <= 2; ++f)
            EXPECT_EQ(p->k->Vindusplass[size_t(v)][size_t(f)], lagret.Vindusplass[size_t(v)][size_t(f)]) << v;

    // A window the user moves is stored where it is now.
    QWidget* tatiden = w->vindu(QStringLiteral("TaTiden"))->parentWidget();
    tatiden->move(30, 45);
    ASSERT_TRUE(w->mnuLagre_Click());
    EXPECT_EQ(p->k->Deltaker[0][8], twips(30));
    EXPECT_EQ(p->k->Deltaker[0][9], twips(45));
}

// Windows that stand alone keep inside the screen as well.
TEST_F(WindowPlacementProgram, StandaloneWindowsStayOnTheScreen)
{
    const QRect skjerm = w->screen()->availableGeometry();
    // A window larger than the screen is made to fit.
    auto* stor = new QDialog(w);
    stor->resize(skjerm.width() + 300, 200);
    w->leggTilVindu(QStringLiteral("frmSorter"), stor);
    p->k->Deltaker[0][14] = twips(skjerm.width() - 50);
    p->k->Deltaker[0][15] = twips(skjerm.height() - 50);
    w->PlasserVinduer();
    stor->show();
    EXPECT_TRUE(skjerm.contains(stor->frameGeometry())) << stor->x() << "," << stor->y() << " " << stor->width();
    EXPECT_EQ(stor->frameGeometry().width(), skjerm.width());
    stor->hide();

    // The answer box centred over a window at the screen edge.
    w->move(skjerm.right() - 40, skjerm.bottom() - 40);
    frmSvarboks box(w);
    box.labSporsmal->setText(QStringLiteral("?"));
    box.show();
    EXPECT_TRUE(skjerm.contains(box.frameGeometry())) << box.x() << "," << box.y();
    box.hide();

    // The splash window opens in the middle.
    auto* splash = new frmSplash;
    EXPECT_TRUE(skjerm.contains(splash->frameGeometry()));
    splash->close();
}

}

namespace {

// The preview has two stored positions, the header cells and the first window-position
// entry; the entry is applied last, so it is where the preview opens.
TEST_F(WindowPlacementProgram, PreviewGoesToItsWindowPositionEntry)
{
    p->k->Deltaker[0][22] = twips(4); // left
    p->k->Deltaker[0][23] = twips(20); // top
    p->k->Vindusplass[1][1] = twips(40);  // top (the preview is nearly as high as the area below the status bar)
    p->k->Vindusplass[1][2] = twips(12); // left (the preview is nearly as wide as the area)
    w->PlasserVinduer();
    w->visUtskrift();
    QApplication::processEvents();
    auto* utskrift = w->vindu<Utskrift>();
    ASSERT_TRUE(utskrift);
    Q_EMIT utskrift->visForhandsvisning();
    QApplication::processEvents();
    auto* forh = w->vindu<utskriftslister>();
    ASSERT_TRUE(forh);
    EXPECT_EQ(forh->parentWidget()->pos(), QPoint(12, 40));
}

}
