/*
 * Tests the clock windows: the adjust window (frmKlokke), the clock-only digital window
 * (frmKunKlokke), the analog clock (frmClock), and the countdown beeps of the timing window
 * TaTiden. The fixture builds a main window on a Competition and Settings it owns, and replaces
 * the program clock with the member klokke. Time moves only when a test changes klokke and calls
 * tikk or the windows' timer slots by hand. AnalogClock reads pixels of the clock's drawn surface,
 * measured in twips. StartCountdown installs a sound output that records each beep with the clock,
 * the figure shown and how many have started.
 */
#include "app/Hurtigtaster.h"
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "app/Twips.h"
#include "app/Vinduramme.h"
#include "clocks/Startlyd.h"
#include "clocks/frmClock.h"
#include "clocks/frmKlokke.h"
#include "clocks/frmKunKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/TimeText.h"
#include "timing/TaTiden.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The main window with a hand-moved program clock and a settings file of its own.
class Clocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        // The clock source reads the member each time it is called, so changing klokke moves the
        // program's time at once; it is removed in TearDown because it captures this.
        settKlokkekilde([this] { return klokke; });
        StandardKonkurranse(k);
        // k and s are filled and kept by the fixture and given to the main window built here.
        sk = std::make_unique<StoppeKlokke>(k, s);
        // Timer2 is stopped so the clocks change only when tikk is called.
        sk->Timer2->stop();
        // The settings file is pointed into the test's own folder, so the tests can see whether it
        // was written.
        sk->settInitfil(initfil());
        sk->resize(1200, 720);
    }
    void TearDown() override
    {
        // The main window goes first, then the clock source that reads the fixture's member.
        sk.reset();
        settKlokkekilde({});
        DialogService::setTestMode(false);
    }
    QString initfil() const { return dir.filePath(QStringLiteral("Initfil.txt")); }
    // What the main window's timer does every 50 ms.
    void tikk()
    {
        // Klokketid applies the stored correction to the replaced clock, so a test that changes
        // Klokkejustering also changes what the clocks show.
        const float t = Klokketid(s.Klokkejustering);
        // The second text carries hundredths: at 9:41:07.25 the digital windows show 09:41:07 and
        // the analog title shows 09:41:07,25.
        Q_EMIT sk->tikk(TidTilTekst(t, false, true, false), TidTilTekst(t, true, true, false));
    }
    QAction* act(const char* navn) { return sk->findChild<QAction*>(QLatin1String(navn)); }
    bool loggInneholder(const QString& tekst) const
    {
        for (const QString& l : DialogService::log())
            if (l.contains(tekst))
                return true;
        return false;
    }
    frmKlokke* still(const QString& tekst)
    {
        // The adjust window is opened through the menu action, as a user would open it; the typed
        // text is then applied with Set.
        act("mnuStillKlokka")->trigger();
        auto* w = sk->vindu<frmKlokke>();
        w->texNytid->setText(tekst);
        w->comSet->click();
        return w;
    }
    static void lagre(const QImage& bilde, const QString& navn)
    {
        const QString mappe = qEnvironmentVariable("RENNTELLER_SCREENSHOTS");
        if (!mappe.isEmpty())
            bilde.save(QDir(mappe).filePath(navn));
    }

    QTemporaryDir dir;
    // 11:59:30 is 43170 s, so typing 12:00:00 gives a correction of 43170 − 43200 = −30.
    double klokke = 11 * 3600 + 59 * 60 + 30; // 11:59:30
    Competition k;
    Settings s;
    std::unique_ptr<StoppeKlokke> sk;
};

TEST_F(Clocks, MenuItemsOpenTheClockWindowsAndTheTickFeedsThem)
{
    sk->show();
    act("mnuStillKlokka")->trigger();
    act("mnuKlokke")->trigger();
    act("mnuAnalogKlokke")->trigger();
    auto* juster = sk->vindu<frmKlokke>();
    auto* kun = sk->vindu<frmKunKlokke>();
    auto* analog = sk->vindu<frmClock>();
    ASSERT_TRUE(juster && kun && analog);
    EXPECT_TRUE(juster->isVisible() && kun->isVisible() && analog->isVisible());
    EXPECT_TRUE(analog->AnalogVist);
    // 9:41:07.25 is 34867.25 s; the quarter second shows only in the analog title.
    klokke = 9 * 3600 + 41 * 60 + 7.25;
    tikk();
    EXPECT_EQ(juster->texKlokke->text(), QStringLiteral("09:41:07"));
    EXPECT_EQ(juster->windowTitle(), QStringLiteral("09:41:07"));
    EXPECT_EQ(kun->Label1->text(), QStringLiteral("09:41:07"));
    EXPECT_EQ(kun->windowTitle(), QStringLiteral("09:41:07"));
    EXPECT_EQ(analog->windowTitle(), QStringLiteral("09:41:07,25"));
    // Opening again brings back the same windows.
    act("mnuStillKlokka")->trigger();
    EXPECT_EQ(sk->vindu<frmKlokke>(), juster);
    // The buttons of the adjust window open the other two; Lukk hides it.
    vinduRamme(kun)->hide();
    QTest::mouseClick(juster->comKunKlokke, Qt::LeftButton);
    EXPECT_TRUE(kun->isVisible());
    QTest::mouseClick(juster->comLukk, Qt::LeftButton);
    EXPECT_FALSE(vinduRamme(juster)->isVisible());
}

TEST_F(Clocks, SettingTheClockChangesTheCorrectionTheHeaderAndTheSettingsFile)
{
    frmKlokke* w = still(QStringLiteral("12:00:00"));
    EXPECT_FLOAT_EQ(s.Klokkejustering, -30.0f);
    // The correction is also written into the competition header as text, here "-30".
    EXPECT_EQ(k.Deltaker[0][Hode::Klokkejustering], QStringLiteral("-30"));
    // The clocks show the new time at once.
    EXPECT_EQ(w->texKlokke->text(), QStringLiteral("12:00:00"));
    Settings fraFil;
    LesInitfil(initfil(), fraFil);
    EXPECT_FLOAT_EQ(fraFil.Klokkejustering, -30.0f);
    // An empty log means no question was asked: no time has been registered yet.
    EXPECT_TRUE(DialogService::log().isEmpty());

    // Dots as separators are a time too.
    still(QStringLiteral("09.00.00"));
    // 09.00.00 is 32400 s, so the correction becomes 43170 − 32400 = 10770.
    EXPECT_NEAR(s.Klokkejustering, klokke - 32400, 0.01);
}

TEST_F(Clocks, ABadTimeGetsTheFormatMessageAndChangesNothing)
{
    // Letters, a one-digit hour, hour 24, minute 61, dashes and empty text are each refused.
    for (const char* tekst : {"ab:cd:ef", "9:00:00", "24:00:00", "12:61:00", "12-00-00", ""}) {
        SCOPED_TRACE(tekst);
        DialogService::clearLog();
        // A known correction is set before each case, so any change made by the refused text would
        // show.
        s.Klokkejustering = 1.5f;
        k.Deltaker[0][Hode::Klokkejustering] = QStringLiteral(" 1.5");
        still(QString::fromLatin1(tekst));
        EXPECT_FLOAT_EQ(s.Klokkejustering, 1.5f);
        EXPECT_EQ(k.Deltaker[0][Hode::Klokkejustering], QStringLiteral(" 1.5"));
        EXPECT_FALSE(QFileInfo::exists(initfil()));
        // Exactly one message, the format message, for each bad text.
        ASSERT_EQ(DialogService::log().size(), 1);
        EXPECT_TRUE(DialogService::log().first().endsWith(Melding::FeilKlokkeformat()));
    }
}

TEST_F(Clocks, AfterRegisteredTimesTheOperatorIsAskedWithTheSizeOfTheChange)
{
    k.AntallDeltakere = 2;
    k.Deltaker[2][Kol::Starttid] = QStringLiteral(" 43000.25");
    // Row 2 now has a start time and a progress value, so changing the clock has to be confirmed.
    k.Deltaker[2][Kol::Framdrift] = QStringLiteral("1");

    // No: nothing changes.
    DialogService::queueAnswer(QMessageBox::No);
    still(QStringLiteral("12:00:00"));
    ASSERT_EQ(DialogService::log().size(), 1);
    // The question shows the change as the typed time minus the clock: 43200 − 43170 = +30 s.
    EXPECT_TRUE(DialogService::log().first().contains(QStringLiteral("+00:00:30")));
    EXPECT_FLOAT_EQ(s.Klokkejustering, 0.0f);
    EXPECT_TRUE(k.Deltaker[0][Hode::Klokkejustering].isEmpty());
    // Answering No leaves the settings file unwritten as well as the correction unchanged.
    EXPECT_FALSE(QFileInfo::exists(initfil()));

    // Yes: set as typed, at the moment Set was pressed.
    DialogService::clearLog();
    DialogService::queueAnswer(QMessageBox::Yes);
    still(QStringLiteral("11:58:00"));
    ASSERT_EQ(DialogService::log().size(), 1);
    EXPECT_TRUE(DialogService::log().first().contains(QStringLiteral("-00:01:30")));
    // 43170 − 43080 gives a correction of 90, shown in the question as −00:01:30.
    EXPECT_FLOAT_EQ(s.Klokkejustering, 90.0f);
    EXPECT_TRUE(QFileInfo::exists(initfil()));
}

TEST_F(Clocks, ClickOnTheClockOnlyWindowPutsTheAdjustWindowInItsPlace)
{
    sk->show();
    sk->visKunKlokke();
    auto* kun = sk->vindu<frmKunKlokke>();
    // The clock-only window's frame is moved to a known place, which the adjust window must take
    // over.
    vinduRamme(kun)->move(200, 120);
    QTest::mouseClick(kun->Label1, Qt::LeftButton);
    auto* juster = sk->vindu<frmKlokke>();
    ASSERT_NE(juster, nullptr);
    EXPECT_FALSE(vinduRamme(kun)->isVisible());
    EXPECT_TRUE(juster->isVisible());
    EXPECT_EQ(vinduRamme(juster)->pos(), QPoint(200, 120));
}

TEST_F(Clocks, ClockOnlyDigitsFollowTheWindowAndTheSettings)
{
    // The colours are BGR integers: 0x0000FF is red text and 0x808000 is (0, 128, 128) teal
    // background.
    s.Digitalfarger = {0x0000FF, 0x808000}; // red on teal
    s.Klokkefont = QStringLiteral("Liberation Mono");
    sk->show();
    sk->visKunKlokke();
    auto* kun = sk->vindu<frmKunKlokke>();
    QWidget* ramme = vinduRamme(kun);
    struct Case {
        int bredde;
        int punkt;
    };
    for (const Case c : {Case{400, 60}, Case{200, 30}, Case{900, 135}}) {
        ramme->resize(c.bredde, c.bredde / 3);
        QApplication::processEvents();
        // The point size is the frame width in twips divided by 100 and rounded; at 15 twips a
        // pixel, 400 px gives 6000 twips and 60 pt.
        EXPECT_EQ(kun->Label1->font().pointSize(), int(rundAv(pikslerTilTwips(c.bredde, kun) / 100)));
        EXPECT_EQ(kun->Label1->font().pointSize(), c.punkt);
    }
    EXPECT_EQ(kun->Label1->font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(kun->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(kun->Label1->palette().color(QPalette::Window), QColor(0, 128, 128));
    // The label fills the window.
    EXPECT_EQ(kun->Label1->size(), kun->size());
}

TEST_F(Clocks, ClockOnlyDigitsFitSmallAndFullScreen)
{
    // The main window is full screen, so that maximising the clock-only window later gives it the
    // whole screen.
    sk->showFullScreen();
    sk->visKunKlokke();
    auto* kun = sk->vindu<frmKunKlokke>();
    auto* ramme = qobject_cast<QMdiSubWindow*>(vinduRamme(kun));
    ASSERT_NE(ramme, nullptr);
    // One tick puts 11:59:30 into the label, so there is real text to measure.
    tikk();
    QApplication::processEvents();
    // The text fits when its width under the label's font is no more than the label's width and
    // one line's height is no more than its height.
    const auto passer = [kun] {
        const QFontMetrics fm(kun->Label1->font());
        return fm.horizontalAdvance(kun->Label1->text()) <= kun->Label1->width()
            && fm.height() <= kun->Label1->height();
    };
    EXPECT_EQ(kun->Label1->text(), QStringLiteral("11:59:30"));
    EXPECT_TRUE(passer()) << kun->Label1->font().pointSize() << " pt in " << kun->Label1->width();
    lagre(sk->grab().toImage(), QStringLiteral("clock-only-small.png"));
    ramme->showMaximized();
    QApplication::processEvents();
    // Maximised, the window must grow the digits past 100 pt and still fit them.
    EXPECT_GT(kun->Label1->font().pointSize(), 100);
    EXPECT_TRUE(passer()) << kun->Label1->font().pointSize() << " pt in " << kun->Label1->width();
    lagre(sk->grab().toImage(), QStringLiteral("clock-only-full.png"));
}

// ---- the analog clock

class AnalogClock : public Clocks {
protected:
    frmClock* vis(int bredde, int hoyde)
    {
        sk->show();
        sk->visAnalogKlokke();
        auto* w = sk->vindu<frmClock>();
        // The frame is resized rather than the widget, since the clock's geometry follows the
        // frame size, and processEvents lets the resize be handled first.
        vinduRamme(w)->resize(bredde, hoyde);
        QApplication::processEvents();
        return w;
    }
    // Ticks the clock from t for n ticks of 50 ms.
    void kjor(frmClock* w, double fra, int n)
    {
        for (int i = 0; i < n; ++i) {
            // Each call gives a time text with hundredths, 0.05 s later than the one before.
            w->OppdaterAnalogKlokke(TidTilTekst(float(fra + 0.05 * i), true, true, false));
        }
    }
    QColor piksel(const frmClock* w, QPoint twips) const
    {
        // 1440 twips make an inch, so logical DPI / 1440 turns twips into pixels; the X DPI is
        // used for both axes.
        const double f = w->logicalDpiX() / 1440.0;
        return w->tegner().bilde().pixelColor(int(twips.x() * f), int(twips.y() * f));
    }
    // A thin smoothed line covers a pixel only partly: a hand is "there" when a pixel next to
    // the point is nearer its colour than the background's; "gone" when all of them are the
    // background exactly.
    static int avstand(QColor a, QColor b)
    {
        // Sum of the absolute differences of the three channels; 0 only for the same colour.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
    bool viserVed(const frmClock* w, QPoint twips, QColor farge, QColor bakgrunn = Qt::white) const
    {
        const QImage& b = w->tegner().bilde();
        const double f = w->logicalDpiX() / 1440.0;
        // A 3×3 block around the point is searched, so a thin line that misses the exact pixel is
        // still found.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = b.pixelColor(int(twips.x() * f) + dx, int(twips.y() * f) + dy);
                if (avstand(c, farge) < avstand(c, bakgrunn))
                    return true;
            }
        return false;
    }
    bool bareBakgrunn(const frmClock* w, QPoint twips, QColor bakgrunn = Qt::white) const
    {
        const QImage& b = w->tegner().bilde();
        const double f = w->logicalDpiX() / 1440.0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (b.pixelColor(int(twips.x() * f) + dx, int(twips.y() * f) + dy) != bakgrunn)
                    return false;
        return true;
    }
    QPoint midtPa(const frmClock* w, QPoint ende) const
    {
        const AnalogGeometri& g = w->tegner().geometri();
        // Halfway between the centre and a hand's end, a point on that hand away from the hub and
        // from the tip.
        return QPoint((g.SenterX + ende.x()) / 2, (g.SenterY + ende.y()) / 2);
    }
};

TEST_F(AnalogClock, DoesNothingUntilShown)
{
    // No parent and never shown: updates must leave the tick counter at 0 and the title unchanged.
    auto* w = new frmClock(s);
    w->OppdaterAnalogKlokke(QStringLiteral("03:00:00,00"));
    EXPECT_EQ(w->Klokketeller, 0);
    EXPECT_NE(w->windowTitle(), QStringLiteral("03:00:00,00"));
    delete w;
}

TEST_F(AnalogClock, HandsMoveWithoutLeavingATrail)
{
    // Index 5 is the dial background, here white; the other entries give the hands three distinct
    // colours.
    s.Klokkefarger = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0x000000, 0xFFFFFF};
    struct Case {
        int viserbredde;
        int bredde, hoyde;
    };
    // Each case pairs a divisor with a frame size; divisors 110, 40 and 10 give thin to thick
    // lines.
    for (const Case c : {Case{110, 207, 253}, Case{40, 260, 300}, Case{10, 400, 460}, Case{110, 600, 560}}) {
        SCOPED_TRACE(c.viserbredde);
        s.Viserbredde = c.viserbredde;
        frmClock* w = vis(c.bredde, c.hoyde);
        w->Form_Resize();
        w->Klokketeller = 0;
        kjor(w, 3 * 3600 + 10, 5); // 03:00:10
        const QPoint sekundFor = w->tegner().sekundEnde();
        EXPECT_TRUE(viserVed(w, midtPa(w, w->tegner().timeEnde()), QColor(0, 0, 255))) << "hour hand, blue";
        EXPECT_TRUE(viserVed(w, midtPa(w, w->tegner().minuttEnde()), QColor(0, 255, 0))) << "minute hand, green";
        EXPECT_TRUE(viserVed(w, midtPa(w, sekundFor), QColor(255, 0, 0))) << "second hand, red";
        // Twenty seconds on: the old second hand is gone and the dial shows there again.
        kjor(w, 3 * 3600 + 30, 5);
        EXPECT_NE(w->tegner().sekundEnde(), sekundFor);
        // Two thirds of the way from the centre to where the second hand ended, a point that the
        // old hand covered.
        const QPoint gammel((sekundFor.x() * 2 + w->tegner().geometri().SenterX) / 3,
                            (sekundFor.y() * 2 + w->tegner().geometri().SenterY) / 3);
        EXPECT_TRUE(bareBakgrunn(w, gammel));
        EXPECT_TRUE(viserVed(w, midtPa(w, w->tegner().sekundEnde()), QColor(255, 0, 0)));
        // The surface after ticks is exactly what a full drawing of the same hands gives.
        const QImage etterTikk = w->tegner().bilde();
        // A full redraw of the same time must give an identical image, so incremental ticks add
        // and leave nothing extra.
        w->TegnSirkel();
        EXPECT_EQ(etterTikk, w->tegner().bilde());
        lagre(sk->grab().toImage(), QStringLiteral("analog-%1-%2.png").arg(c.viserbredde).arg(c.bredde));
    }
}

TEST_F(AnalogClock, DotsSurviveABackgroundChange)
{
    frmClock* w = vis(260, 300);
    kjor(w, 10 * 3600 + 15 * 60 + 30.25, 3);
    const AnalogGeometri& g = w->tegner().geometri();
    // Prikk gives the dot's position in twips; the existing comment explains why this dot is safe
    // from the hands.
    const Punktf dot = Prikk(g, 3, 12); // three o'clock, away from every hand at 10:15:30
    const QPoint ved(int(dot.x), int(dot.y));
    EXPECT_EQ(piksel(w, ved), QColor(0, 0, 0));
    // Index 5 is the background, so the test can change it and look for yellow away from the
    // dial's marks.
    s.Klokkefarger[5] = 0x00FFFF; // yellow
    w->TegnSirkel();
    EXPECT_EQ(piksel(w, ved), QColor(0, 0, 0));
    // Twips (60, 60) is near the top-left corner, where only the background is drawn.
    EXPECT_EQ(piksel(w, QPoint(60, 60)), QColor(255, 255, 0));
    // And after a whole dial round of ticks.
    kjor(w, 10 * 3600 + 15 * 60 + 31, 31);
    EXPECT_EQ(piksel(w, ved), QColor(0, 0, 0));
    lagre(sk->grab().toImage(), QStringLiteral("analog-yellow.png"));
}

TEST_F(AnalogClock, GeometryFollowsTheFrameSize)
{
    // With 15 twips a pixel, about 3000 × 2500 twips, so the centre lands near (1450, 850).
    frmClock* w = vis(200, 167); // about 3000 x 2500 twips
    const AnalogGeometri& g = w->tegner().geometri();
    const QWidget* ramme = vinduRamme(w);
    EXPECT_EQ(g.SenterX, int(rundAv(pikslerTilTwips(ramme->width(), w) / 2 - 50)));
    EXPECT_EQ(g.SenterY, int(rundAv(pikslerTilTwips(ramme->height(), w) / 2 - 400)));
    // The drawing surface is kept in device pixels: widget size times the device pixel ratio.
    EXPECT_EQ(w->tegner().bilde().size(), w->size() * w->devicePixelRatioF());
}

// ---- the audible start countdown

struct Opptak : Lydutgang {
    struct Pip {
        double klokke;
        Startpip pip;
        // Taken when the beep is played, so a figure that is only updated afterwards would not be
        // recorded.
        QString figur; // the countdown figure shown when the beep came, empty when none
        int startet;   // participants started by then
    };
    // What tilgjengelig() reports; false stands for a machine with no sound device.
    bool finnes = true;
    // These pointers and callbacks point into the StartCountdown fixture, which removes this
    // output in TearDown.
    std::vector<Pip>* hort;
    std::function<QString()> figur;
    std::function<int()> startet;
    double* klokke;
    bool tilgjengelig() const override { return finnes; }
    void spill(Startpip pip) override { hort->push_back({*klokke, pip, figur(), startet()}); }
};

class StartCountdown : public Clocks {
protected:
    void SetUp() override
    {
        Clocks::SetUp();
        k.AntallDeltakere = 3;
        for (int i = 1; i <= 3; ++i) {
            k.celle(i, Kol::Startnr) = QString::number(i);
            // Planned starts 36000, 36030 and 36060 s, 30 s apart, in interval start with a
            // countdown of 10.
            k.celle(i, Kol::Planlagt) = Tallform(36000 + 30 * (i - 1));
        }
        k.Deltaker[0][Hode::Startmodus] = Melding::IntervallStart();
        k.Deltaker[0][Hode::Nedtelling] = QStringLiteral("10");
        sk->visTaTiden();
        t = sk->vindu<TaTiden>();
        // Both timers are stopped; kjor calls their slots in step with the fake clock.
        t->Timer1->stop();
        t->Timer2->stop();
        koble(true);
    }
    void TearDown() override
    {
        // The output is removed before the fixture goes, since its callbacks capture this.
        Startlyd::instans().settUtgang(nullptr);
        Clocks::TearDown();
    }
    void koble(bool finnes)
    {
        auto o = std::make_unique<Opptak>();
        o->finnes = finnes;
        o->hort = &hort;
        o->klokke = &klokke;
        // The figure is read from the countdown label, empty while that label is hidden.
        o->figur = [this] { return t->labNedtell->isHidden() ? QString() : t->labNedtell->text(); };
        o->startet = [this] {
            int n = 0;
            for (int r = 1; r <= k.AntallDeltakere; ++r)
                n += k.framdrift(r) > 0;
            return n;
        };
        Startlyd::instans().settUtgang(std::move(o));
    }
    // The window's two timers as they run: the 50 ms automatic start, the 100 ms countdown.
    void kjor(double fra, double til)
    {
        int n = 0;
        // klokke advances 0.05 s a step up to til; Timer1 runs on every second step, giving 100
        // ms.
        for (klokke = fra; klokke <= til; klokke += 0.05, ++n) {
            t->Timer2_Timer();
            if (n % 2 == 0)
                t->Timer1_Timer();
        }
    }
    TaTiden* t = nullptr;
    std::vector<Opptak::Pip> hort;
};

TEST_F(StartCountdown, BeepsAtTheTicksTheFigureTurns)
{
    s.Startlyd = true;
    t->Check2->setChecked(true);
    kjor(35990.02, 36032);
    // 35990.02 to 36032 covers the starts at 36000 and 36030, but not 36060; six beeps each gives
    // 12.
    ASSERT_EQ(hort.size(), 12u); // two starts in the time run
    for (size_t i = 0; i < hort.size(); ++i) {
        SCOPED_TRACE(i);
        const size_t j = i % 6;
        // Beeps come in groups of six, one group per start: j is the place in the group, i / 6 the
        // runner before this one.
        const double planlagt = 36000 + 30 * (i / 6);
        if (j < 5) {
            // A short beep comes with the figure it belongs to, in the same refresh.
            EXPECT_EQ(hort[i].pip, Startpip::Kort);
            EXPECT_EQ(hort[i].figur, QString::number(5 - int(j)));
            EXPECT_EQ(hort[i].startet, int(i / 6));
        } else {
            // The long one with the automatic start of that runner.
            EXPECT_EQ(hort[i].pip, Startpip::Lang);
            EXPECT_EQ(hort[i].startet, int(i / 6) + 1);
        }
        // Beep j is due 5 − j s before the planned start, within one 100 ms countdown tick; for i
        // = 7 that is 36030 − 4 = 36026 with figure "4".
        const double mark = planlagt - (5 - double(j));
        EXPECT_GE(hort[i].klokke, mark);
        EXPECT_LT(hort[i].klokke, mark + 0.1 + 1e-3);
    }
    // The runners were started as planned all the same.
    EXPECT_EQ(k.framdrift(1), 1);
    EXPECT_EQ(k.framdrift(2), 1);
}

TEST_F(StartCountdown, SilentWhenOffWithoutAutomaticStartOrAtAMassStart)
{
    struct Case {
        const char* hva;
        bool lyd;
        bool automatisk;
        bool massestart;
    };
    // Each case breaks exactly one condition: the sound setting, automatic start, or interval
    // start.
    for (const Case c : {Case{"setting off", false, true, false}, Case{"no automatic start", true, false, false},
                         Case{"mass start", true, true, true}}) {
        SCOPED_TRACE(c.hva);
        s.Startlyd = c.lyd;
        t->Check2->setChecked(c.automatisk);
        k.Deltaker[0][Hode::Startmodus] = c.massestart ? Melding::SammeStarttid() : Melding::IntervallStart();
        // The run stops just before 36000, which covers the whole five-beep countdown to the first
        // start.
        kjor(35990.02, 35999.9);
        EXPECT_TRUE(hort.empty());
    }
}

TEST_F(StartCountdown, NoSoundDeviceMeansSilenceAndOneStatusLine)
{
    // The recording output is replaced by one that reports no device.
    koble(false);
    s.Startlyd = true;
    t->Check2->setChecked(true);
    kjor(35990.02, 36040);
    EXPECT_TRUE(hort.empty());
    // The log stays empty: the missing device is never reported through a dialog.
    EXPECT_TRUE(DialogService::log().isEmpty()); // never a box during a race
    ASSERT_NE(sk->statusBar(), nullptr);
    // The status line mentions sound ("lyd") instead.
    EXPECT_TRUE(sk->statusBar()->currentMessage().contains(QStringLiteral("lyd")));
    // Once: a cleared status line stays cleared through the next countdown.
    sk->statusBar()->clearMessage();
    // A second countdown must not put the message back.
    kjor(36040, 36070);
    EXPECT_TRUE(sk->statusBar()->currentMessage().isEmpty());
}

}

namespace {

TEST_F(Clocks, AdjustWindowSpeaksEnglish)
{
    act("mnuStillKlokka")->trigger();
    auto* w = sk->vindu<frmKlokke>();
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Tiden er:"));
    // SettEngelsk relabels the already open adjust window; SettNorsk at the end puts the language
    // back for later tests.
    SettEngelsk();
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Time is:"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Select new time"));
    EXPECT_EQ(Hurtigtaster::utenTast(w->comAnalog->text()), QStringLiteral("Analogue"));
    EXPECT_EQ(Hurtigtaster::utenTast(w->comKunKlokke->text()), QStringLiteral("Digital Watch"));
    EXPECT_EQ(Hurtigtaster::utenTast(w->comSet->text()), QStringLiteral("Set"));
    SettNorsk();
    EXPECT_EQ(Hurtigtaster::utenTast(w->comKunKlokke->text()), QStringLiteral("Digital klokke"));
}

}
