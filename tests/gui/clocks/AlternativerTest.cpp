/*
 * Tests the options window (frmAlternativer) against a whole program that each test starts afresh,
 * with its settings file in a temporary folder of its own. SetUp puts DialogService in test mode,
 * so colour and font dialogs take answers the test queues, and messages go to a log the test can
 * read. Tests click the window's controls and then check the Settings object, the open clock and
 * list windows, and the settings file; several of them stop and restart the program to see what
 * the file brought back. Parameterized suites cover typed hand thickness, the three display modes
 * and single colour boxes. Pictures are written only when RENNTELLER_SCREENSHOTS names a folder.
 */
#include "app/Hurtigtaster.h"
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Hjelpetekster.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "app/Twips.h"
#include "app/Vinduramme.h"
#include "clocks/Analog.h"
#include "clocks/frmAlternativer.h"
#include "clocks/frmClock.h"
#include "clocks/frmKunKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "reports/Utskrift.h"
#include "timing/TidsListe.h"
#include "timing/Timing.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QTimer>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// The program as started, with its settings file in a folder of its own.
class Alternativer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode and an empty log come before start(), so anything logged during startup also
        // belongs to this test.
        DialogService::setTestMode(true);
        DialogService::clearLog();
        start();
    }
    void TearDown() override
    {
        // SettNorsk follows stopp because the language is program-wide state, read through
        // ErEngelsk(); a test that switched to English would otherwise leave the next test in
        // English.
        stopp();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    void start()
    {
        // The main window is borrowed from the program, so sk is valid only while p holds it.
        p = StartProgram(initfil(), false, true);
        sk = p->hovedvindu.get();
        // Timer2 is stopped so it cannot fire between the steps of a test and change what the test
        // checks.
        sk->Timer2->stop();
    }
    void stopp()
    {
        // Returns early when there is no program, so a test may call stopp itself and TearDown can
        // still call it afterwards.
        if (!p)
            return;
        // The competition's current checksum is stored as the saved one before the program is
        // destroyed.
        p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();
        // sk pointed into the program that was just destroyed, so it is cleared with it.
        sk = nullptr;
    }
    // A fresh QTemporaryDir gives every test an empty folder, so this file does not exist until
    // something saves it.
    QString initfil() const { return dir.filePath(QStringLiteral("Initfil.txt")); }
    frmAlternativer* vis(int fane = -1)
    {
        // fane selects the tab; the window is then found by its type among the main window's
        // windows, not created here.
        sk->visAlternativer(fane);
        return sk->vindu<frmAlternativer>();
    }
    Settings& s() { return *p->s; }
    Competition& k() { return *p->k; }

    // Three finishers whose order by elapsed time differs from their order by time of day.
    void treIMal()
    {
        Competition& c = k();
        c.AntallDeltakere = 3;
        c.AntallPoster = 1;
        // Elapsed times are 100, 80 and 140 s, so elapsed order is 2, 1, 3, while finish times of
        // day 36100 < 36110 < 36200 give order 1, 2, 3.
        const double start[] = {36000, 36030, 36060};
        const double mal[] = {36100, 36110, 36200};
        for (int i = 1; i <= 3; ++i) {
            c.celle(i, Kol::Startnr) = QString::number(i);
            c.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
            c.celle(i, Kol::Etternavn) = QStringLiteral("E%1").arg(i);
            c.celle(i, Kol::Starttid) = Tallform(start[i - 1]);
            // The finish time goes in the column of place 2, the place the display-mode test shows
            // in the time list.
            c.celle(i, StedKolonne(2)) = Tallform(mal[i - 1]);
            c.celle(i, Kol::Framdrift) = QStringLiteral("2");
        }
    }

    static void lagre(QWidget* w, const QString& navn)
    {
        const QString mappe = qEnvironmentVariable("RENNTELLER_SCREENSHOTS");
        // Pictures are optional: with the variable unset nothing is written, and mkpath creates
        // the folder when it is missing.
        if (!mappe.isEmpty()) {
            QDir().mkpath(mappe);
            w->grab().save(QDir(mappe).filePath(navn));
        }
    }

    // Declared before p, so the folder outlives the program if stopp has not run.
    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    StoppeKlokke* sk = nullptr;
};

// ---- the hand thickness ----

struct Tykkelse {
    // The text typed into the thickness box; it is typed over a full selection, replacing the old
    // value.
    const char* skrevet;
    // The scroll bar starts at 70, so cases that are turned down expect 70.
    int rulle;       // the scroll bar afterwards
    // Always 110 minus the scroll value in these cases: 70 → 40, 30 → 80, 0 → 110.
    int viserbredde; // the analog clock's divisor afterwards
};

class AlternativerTykkelse : public Alternativer, public ::testing::WithParamInterface<Tykkelse> {};

TEST_P(AlternativerTykkelse, EnterInTheTextBoxMovesTheScrollBarOrPutsTheTextBack)
{
    const Tykkelse c = GetParam();
    frmAlternativer* w = vis(frmAlternativer::Klokker);
    sk->visAnalogKlokke();
    auto* klokke = sk->vindu<frmClock>();
    // Precondition: a new settings folder starts the scroll bar at 70, which the turned-down cases
    // rely on.
    ASSERT_EQ(w->HScroll1->value(), 70);
    w->txtTykk->setFocus();
    w->txtTykk->selectAll();
    QTest::keyClicks(w->txtTykk, QString::fromLatin1(c.skrevet));
    QTest::keyClick(w->txtTykk, Qt::Key_Return);
    EXPECT_EQ(w->HScroll1->value(), c.rulle);
    EXPECT_EQ(w->txtTykk->text(), QString::number(c.rulle));
    EXPECT_EQ(s().Viserbredde, c.viserbredde);
    EXPECT_EQ(s().TykkelseRulle, c.rulle);
    // The analog clock took the new thickness at once.
    const QWidget* r = vinduRamme(klokke);
    // The expected line width comes from the analog geometry worked out again from the clock
    // frame's size in twips and the expected divisor, so the open clock must already have redrawn
    // with the new value.
    EXPECT_EQ(klokke->tegner().geometri().Strek,
              BeregnAnalogGeometri(pikslerTilTwips(r->width(), klokke), pikslerTilTwips(r->height(), klokke), c.viserbredde).Strek);
}

// Inside 0 to 100 the typed value is taken as it is; 29.6 is rounded to 30; 150 and -1 are refused
// and the text goes back to 70, leaving the divisor at 40.
INSTANTIATE_TEST_SUITE_P(Cases, AlternativerTykkelse,
                         ::testing::Values(Tykkelse{"150", 70, 40}, Tykkelse{"30", 30, 80}, Tykkelse{"100", 100, 10},
                                           Tykkelse{"0", 0, 110}, Tykkelse{"-1", 70, 40}, Tykkelse{"29.6", 30, 80}),
                         [](const ::testing::TestParamInfo<Tykkelse>& i) { return "Typed" + std::to_string(i.index); });

TEST_F(Alternativer, LeavingTheThicknessBoxAppliesItToo)
{
    frmAlternativer* w = vis(frmAlternativer::Klokker);
    // Qt only sends focus events inside an active window, so the main window is made active first;
    // moving focus to comRND is what leaves the box. 45 gives 110 − 45 = 65.
    QApplication::setActiveWindow(sk);
    w->txtTykk->setFocus();
    w->txtTykk->setText(QStringLiteral("45"));
    w->comRND->setFocus();
    EXPECT_EQ(w->HScroll1->value(), 45);
    EXPECT_EQ(s().Viserbredde, 65);
}

// ---- the display mode ----

struct Visning {
    // The objectName of the radio button that the test clicks.
    const char* knapp;
    // The value the click must store in Settings::Tidsvisning.
    int modus;
    // The title the time list must take, which is also the button's own caption.
    const char* tittel;
};

class AlternativerVisning : public Alternativer, public ::testing::WithParamInterface<Visning> {};

TEST_P(AlternativerVisning, AClickSetsTheModeRetitlesAndRebuildsTheTimeList)
{
    const Visning c = GetParam();
    treIMal();
    sk->visTidsListe();
    TidsListe* l = sk->vindu<TidsListe>();
    // The list's timer is stopped; the list is refreshed only by explicit OppdaterForm calls.
    l->Timer1->stop();
    l->settSted(2);
    l->OppdaterForm();
    // Start from another mode than the one clicked.
    s().Tidsvisning = c.modus == 1 ? 2 : 1;
    l->OppdaterForm();
    frmAlternativer* w = vis(frmAlternativer::Diverse);
    auto* knapp = w->findChild<QRadioButton*>(QLatin1String(c.knapp));
    ASSERT_TRUE(knapp);
    knapp->click();
    EXPECT_EQ(s().Tidsvisning, c.modus);
    EXPECT_EQ(l->windowTitle(), QString::fromUtf8(c.tittel));
    EXPECT_EQ(l->windowTitle(), knapp->text());
    // The reference order comes from Rangering over the same competition, place 2 and mode,
    // independently of the list window.
    const RangeringTabell ventet = Rangering(k(), 2, c.modus);
    ASSERT_EQ(AntallRangert(l->rangering()), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(l->rangering()[size_t(i)].rad, ventet[size_t(i)].rad) << "entry " << i;
    // Time of day ranks the first finisher first, elapsed time the fastest.
    EXPECT_EQ(l->rangering()[1].rad, c.modus == 2 ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlternativerVisning,
                         ::testing::Values(Visning{"optTidFraStart", 1, "Normal (medgått tid fra start)"},
                                           Visning{"optKlokkeslett", 2, "Klokkeslett når tiden ble tatt"},
                                           Visning{"optTidFraLeder", 3, "Medgått tid regnet fra den som leder"}),
                         [](const ::testing::TestParamInfo<Visning>& i) { return std::string(i.param.knapp); });

TEST_F(Alternativer, TheDisplayButtonsOfBothListsOpenTheMiscTab)
{
    sk->visTidsListe();
    sk->vindu<TidsListe>()->comTidsvisning->click();
    frmAlternativer* w = sk->vindu<frmAlternativer>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->SSTab1->currentIndex(), int(frmAlternativer::Diverse));
    EXPECT_TRUE(w->fraTidsVisning->isVisible());
    // The window is moved off the Diverse tab and its frame hidden, so the print window's button
    // has to show it and switch tab again.
    w->visFane(frmAlternativer::SprakNavn);
    vinduRamme(w)->hide();
    sk->visUtskrift();
    sk->vindu<Utskrift>()->comTidsvisning->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->SSTab1->currentIndex(), int(frmAlternativer::Diverse));
}

// ---- colours ----

struct Fargevalg {
    // Chooses the DigitalFarge buttons and Digitalfarger instead of KlokkeFarge and Klokkefarger.
    bool digital;
    // Index into the chosen set of colour buttons and colour values.
    int boks;
    // The answer queued for the colour dialog; it is stored as a BGR integer (BgrFraFarge).
    QColor farge;
};

class AlternativerFarger : public Alternativer, public ::testing::WithParamInterface<Fargevalg> {};

TEST_P(AlternativerFarger, CancelPutsTheColoursOfTheSettingsFileBack)
{
    const Fargevalg c = GetParam();
    frmAlternativer* w = vis(frmAlternativer::Klokker);
    // Lukk writes the settings file, so Cancel later has a saved state to return to; lagret is
    // that state.
    w->comLukk->click(); // the file now holds the start colours
    const Settings lagret = s();
    w = vis(frmAlternativer::Klokker);
    sk->visKunKlokke();
    DialogService::queueAnswer(c.farge);
    (c.digital ? w->DigitalFarge[size_t(c.boks)] : w->KlokkeFarge[size_t(c.boks)])->click();
    const int bgr = BgrFraFarge(c.farge);
    // The chosen colour reaches the settings at once, before Close or Cancel, and the colour box
    // shows it too.
    EXPECT_EQ(c.digital ? s().Digitalfarger[size_t(c.boks)] : s().Klokkefarger[size_t(c.boks)], bgr);
    EXPECT_EQ(c.digital ? w->digitalFargeboks(c.boks) : w->klokkeFargeboks(c.boks), bgr);
    w->comAvbryt->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(s().Klokkefarger, lagret.Klokkefarger);
    EXPECT_EQ(s().Digitalfarger, lagret.Digitalfarger);
    EXPECT_EQ(w->klokkeFargeboks(c.boks), lagret.Klokkefarger[size_t(c.boks)]);
    // The clock-only window shows the saved colours again.
    auto* kun = sk->vindu<frmKunKlokke>();
    // The clock-only window's background follows Digitalfarger[1], so it shows whether Cancel was
    // passed on to the open clocks.
    EXPECT_EQ(kun->Label1->palette().color(QPalette::Window), FargeFraBgr(lagret.Digitalfarger[1]));
}

INSTANTIATE_TEST_SUITE_P(Cases, AlternativerFarger,
                         ::testing::Values(Fargevalg{false, 0, QColor(10, 200, 30)}, Fargevalg{false, 5, QColor(0, 0, 0)},
                                           Fargevalg{true, 0, QColor(255, 255, 0)}, Fargevalg{true, 1, QColor(1, 2, 3)}),
                         [](const ::testing::TestParamInfo<Fargevalg>& i) {
                             // Names such as Analog5 and Digital1 come from the colour set and the
                             // box index.
                             return std::string(i.param.digital ? "Digital" : "Analog") + std::to_string(i.param.boks);
                         });

TEST_F(Alternativer, CancelWithoutASettingsFileGoesBackToTheStart)
{
    // Precondition: nothing has been saved yet, so Cancel can only fall back to the settings the
    // program started with.
    ASSERT_FALSE(QFileInfo::exists(initfil()));
    // Copy of the settings as the program started, the state Cancel must return to.
    const Settings start = s();
    frmAlternativer* w = vis(frmAlternativer::Klokker);
    DialogService::queueAnswer(QColor(Qt::green));
    w->KlokkeFarge[5]->click();
    w->optKlokkeslett->click();
    w->comAvbryt->click();
    EXPECT_EQ(s().Klokkefarger, start.Klokkefarger);
    EXPECT_EQ(s().Tidsvisning, start.Tidsvisning);
}

TEST_F(Alternativer, CancelPutsTheSavedLanguageBackIntoForce)
{
    frmAlternativer* w = vis(frmAlternativer::SprakNavn);
    w->comLukk->click(); // Norwegian saved
    w = vis(frmAlternativer::SprakNavn);
    // Choosing English takes effect at once, before Close or Cancel; the assertion makes sure of
    // that first.
    w->optEngelsk->click();
    ASSERT_TRUE(ErEngelsk());
    w->comAvbryt->click();
    // Not only the option buttons: the program speaks the saved language again.
    EXPECT_TRUE(s().Norsk);
    EXPECT_TRUE(w->optNorsk->isChecked());
    EXPECT_FALSE(ErEngelsk());
    // Hurtigtaster::utenTast takes the shortcut marker out of the menu caption before comparing.
    EXPECT_EQ(Hurtigtaster::utenTast(sk->mnuAlternativ->text()), QStringLiteral("Alternativer"));
}

TEST_F(Alternativer, CancelInTheColourDialogKeepsTheColour)
{
    frmAlternativer* w = vis(frmAlternativer::Klokker);
    // With no answer queued the colour dialog counts as cancelled, and the stored colour must stay
    // as it was.
    const int forr = s().Klokkefarger[2];
    w->KlokkeFarge[2]->click(); // no answer queued: the dialog is cancelled
    EXPECT_EQ(s().Klokkefarger[2], forr);
}

TEST_F(Alternativer, RandomColoursStayBelow255AndReachTheClocks)
{
    frmAlternativer* w = vis(frmAlternativer::Klokker);
    sk->visKunKlokke();
    // Twenty rounds, because each round draws random values; every component must stay under 255
    // in every round.
    for (int runde = 0; runde < 20; ++runde) {
        w->comRND->click();
        for (int i = 0; i < 6; ++i) {
            const QColor c = FargeFraBgr(s().Klokkefarger[size_t(i)]);
            EXPECT_LT(std::max({c.red(), c.green(), c.blue()}), 255);
            // The colour boxes in the window follow the new random values as well as the settings.
            EXPECT_EQ(w->klokkeFargeboks(i), s().Klokkefarger[size_t(i)]);
        }
        for (int i = 0; i < 2; ++i) {
            const QColor c = FargeFraBgr(s().Digitalfarger[size_t(i)]);
            EXPECT_LT(std::max({c.red(), c.green(), c.blue()}), 255);
        }
    }
    // The clock-only window's text colour follows Digitalfarger[0], just as its background follows
    // Digitalfarger[1].
    EXPECT_EQ(sk->vindu<frmKunKlokke>()->Label1->palette().color(QPalette::WindowText), FargeFraBgr(s().Digitalfarger[0]));
}

// ---- language and help texts ----

TEST_F(Alternativer, LanguageButtonsSwitchTheProgramAndTheHelpTexts)
{
    frmAlternativer* w = vis(frmAlternativer::Diverse);
    w->cheVisHjelpetekst->click();
    // Starts with help texts off, so this click turns them on, stored as 1.
    EXPECT_EQ(s().VisHjelpetekst, 1);
    sk->visTaTiden();
    QWidget* lisNavn = sk->vindu(QStringLiteral("TaTiden"))->findChild<QWidget*>(QStringLiteral("lisNavn"));
    // The expected texts are the program's Norwegian help-text table, compared character for
    // character.
    EXPECT_EQ(lisNavn->toolTip(), QStringLiteral("Trykk melomrommstasten for å starte løpere"));
    EXPECT_EQ(w->KlokkeFarge[3]->toolTip(), QStringLiteral("Klikk for å endre fargen"));
    w->visFane(frmAlternativer::SprakNavn);
    // Switching language retitles the options window and the main menu and also replaces the
    // tooltips of windows already open.
    w->optEngelsk->click();
    EXPECT_TRUE(ErEngelsk());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Properties"));
    EXPECT_EQ(Hurtigtaster::utenTast(sk->mnuAlternativ->text()), QStringLiteral("Properties"));
    EXPECT_EQ(lisNavn->toolTip(), QStringLiteral("Press SpaceBar to start the contestent"));
    EXPECT_EQ(w->cheVisHjelpetekst->toolTip(), QStringLiteral("Show a heltext when you point at something (like this)"));
    // Off: the texts the option takes away go, the others stay.
    sk->visImportTider();
    QWidget* imp = sk->vindu(QStringLiteral("frmImportTider"));
    QWidget* cheOverskriv = imp->findChild<QWidget*>(QStringLiteral("cheOverskriv"));
    EXPECT_EQ(cheOverskriv->toolTip(), QStringLiteral("Chose to change all the times on chosen places (Not recomended)"));
    // The second click turns help texts off while the language stays English.
    w->cheVisHjelpetekst->click();
    EXPECT_TRUE(lisNavn->toolTip().isEmpty());
    EXPECT_TRUE(w->KlokkeFarge[0]->toolTip().isEmpty());
    EXPECT_EQ(cheOverskriv->toolTip(), QStringLiteral("Chose to change all the times on chosen places (Not recomended)"));
    // Back to Norwegian; the window title must follow the language even with help texts off.
    w->optNorsk->click();
    EXPECT_FALSE(ErEngelsk());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Alternativer"));
}

TEST_F(Alternativer, TheHelpTextTableIsEnglishWhenNeitherLanguageIsSet)
{
    Settings t;
    t.VisHjelpetekst = 1;
    t.Norsk = false;
    t.Engelsk = false;
    // Help texts on with neither language flag set: the English table is chosen.
    EXPECT_EQ(Hjelpetekster::valg(t), Hjelpetekster::Valg::Engelsk);
    t.Norsk = true;
    EXPECT_EQ(Hjelpetekster::valg(t), Hjelpetekster::Valg::Norsk);
    t.VisHjelpetekst = 0;
    // With VisHjelpetekst 0 the result is Fjern whatever the language flags say.
    EXPECT_EQ(Hjelpetekster::valg(t), Hjelpetekster::Valg::Fjern);
    EXPECT_EQ(Hjelpetekster::tekst(QStringLiteral("frmNyKonkurranse"), QStringLiteral("texStarttidspunkt"), Hjelpetekster::Valg::Engelsk),
              QStringLiteral("Time (HH.MM.SS) for start"));
    EXPECT_EQ(Hjelpetekster::tekst(QStringLiteral("frmImportTider"), QStringLiteral("labOK_10"), Hjelpetekster::Valg::Norsk),
              QStringLiteral("Viser antall tider som vil bli importert uten å overskrive eksisterende"));
}

TEST_F(Alternativer, TheSetupWindowsStartIntervalTipsAreTheTables)
{
    frmAlternativer* w = vis(frmAlternativer::Diverse);
    // Help texts are turned on before the setup window opens, so its controls get their texts when
    // it is built.
    w->cheVisHjelpetekst->click();
    sk->visOppsett();
    QWidget* oppsett = sk->vindu(QStringLiteral("frmNyKonkurranse"));
    for (const char* navn : {"texIntervall", "texNedtell", "texStarttidspunkt", "comSet", "lisMelomtidsliste"}) {
        QWidget* c = oppsett->findChild<QWidget*>(QLatin1String(navn));
        ASSERT_TRUE(c) << navn;
        // Each control's tooltip must be exactly the Norwegian table entry for frmNyKonkurranse
        // and that control's name, and not empty.
        EXPECT_EQ(c->toolTip(), Hjelpetekster::tekst(QStringLiteral("frmNyKonkurranse"), QLatin1String(navn), Hjelpetekster::Valg::Norsk))
            << navn;
        EXPECT_FALSE(c->toolTip().isEmpty()) << navn;
    }
}

// ---- window positions ----

TEST_F(Alternativer, PositionButtonsKeepEveryWindowOnTheScreen)
{
    sk->resize(900, 600);
    sk->visTidsListe();
    sk->visKunKlokke();
    // Positions far outside any screen, as another PC's file might hold them.
    k().Deltaker[0][10] = QStringLiteral(" 900000");
    k().Deltaker[0][11] = QStringLiteral("-900000");
    k().Vindusplass[7][1] = QStringLiteral(" 700000");
    k().Vindusplass[7][2] = QStringLiteral(" 700000");
    frmAlternativer* w = vis(frmAlternativer::Vindusposisjoner);
    // Resetting positions must bring every open window frame inside the MDI viewport and leave it
    // wider than zero.
    w->comResetVindu->click();
    const QRect flate = sk->mdiArea->viewport()->rect();
    for (const char* navn : {"TidsListe", "frmKunKlokke"}) {
        QWidget* ramme = vinduRamme(sk->vindu(QLatin1String(navn)));
        EXPECT_TRUE(flate.contains(ramme->geometry())) << navn;
        EXPECT_GT(ramme->width(), 0) << navn;
    }
    // Moving the main window far off the screen is undone by the cascade button, as the final
    // check shows.
    sk->move(5000, 5000);
    w->comKaskade->click();
    for (const char* navn : {"TidsListe", "frmAlternativer"})
        EXPECT_EQ(vinduRamme(sk->vindu(QLatin1String(navn)))->pos(), QPoint(0, 0)) << navn;
    // The clocks are not among the windows moved to the corner; they stay where they were put.
    EXPECT_TRUE(flate.contains(vinduRamme(sk->vindu(QStringLiteral("frmKunKlokke")))->geometry()));
    // Only the main window's top-left corner is checked against the screen's available area.
    const QRect skjerm = sk->screen()->availableGeometry();
    EXPECT_TRUE(skjerm.contains(sk->frameGeometry().topLeft()));
}

// ---- every setting survives a restart ----

TEST_F(Alternativer, EverySettingChosenInTheWindowIsBackAfterARestart)
{
    // vis() opens the window with the default tab argument; every option below is set through the
    // window, except Klokkejustering.
    frmAlternativer* w = vis();
    w->optEngelsk->click();
    w->optNavn[1]->click();
    w->cheLagreVinduPos->click();
    DialogService::queueAnswer(QColor(1, 2, 3));
    w->KlokkeFarge[0]->click();
    DialogService::queueAnswer(QColor(4, 5, 6));
    w->KlokkeFarge[3]->click();
    DialogService::queueAnswer(QColor(7, 8, 9));
    w->KlokkeFarge[4]->click();
    DialogService::queueAnswer(QColor(10, 11, 12));
    w->KlokkeFarge[5]->click();
    DialogService::queueAnswer(QColor(13, 14, 15));
    w->DigitalFarge[0]->click();
    DialogService::queueAnswer(QColor(16, 17, 18));
    w->DigitalFarge[1]->click();
    // Scroll value 25 must come back with the divisor 110 − 25 = 85.
    w->HScroll1->setValue(25);
    w->cheFlytende->click();
    DialogService::queueAnswer(QFont(QStringLiteral("Liberation Mono")));
    w->comFont->click();
    w->optTidFraLeder->click();
    QFont utskrift(QStringLiteral("Liberation Sans"));
    utskrift.setPointSize(14);
    DialogService::queueAnswer(utskrift);
    w->comUtskriftFont->click();
    w->cheVisHjelpetekst->click();
    w->cheStartlyd->click();
    // Klokkejustering is set directly on the settings; Lukk must still write it to the file.
    s().Klokkejustering = -12.34f;
    // Snapshot of everything chosen, taken before Lukk so the comparisons after the restart do not
    // depend on what Lukk does to the settings.
    const Settings valgt = s();
    w->comLukk->click();
    EXPECT_FALSE(w->isVisible());

    stopp();
    // The language is reset to Norwegian before the restart, so English after the restart can only
    // come from the file.
    SettNorsk();
    start();
    const Settings& n = s();
    EXPECT_FALSE(n.Norsk);
    EXPECT_TRUE(n.Engelsk);
    EXPECT_TRUE(ErEngelsk());
    EXPECT_TRUE(n.NavnEtternavnForst);
    EXPECT_FALSE(n.NavnFornavnForst);
    EXPECT_EQ(n.LagreVinduPos, 1);
    EXPECT_EQ(n.Klokkefarger, valgt.Klokkefarger);
    EXPECT_EQ(n.Klokkefarger[0], BgrFraFarge(QColor(1, 2, 3)));
    EXPECT_EQ(n.Digitalfarger, valgt.Digitalfarger);
    EXPECT_EQ(n.TykkelseRulle, 25);
    EXPECT_EQ(n.Viserbredde, 85);
    EXPECT_EQ(n.Flytende, 1);
    EXPECT_EQ(n.Klokkefont, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(n.Tidsvisning, 3);
    EXPECT_EQ(n.Utskriftsfont, QStringLiteral("Liberation Sans"));
    // The print font size is kept as text, so it is compared with the string "14".
    EXPECT_EQ(n.Utskriftsstorrelse, QStringLiteral("14"));
    EXPECT_EQ(n.VisHjelpetekst, 1);
    EXPECT_TRUE(n.Startlyd);
    EXPECT_FLOAT_EQ(n.Klokkejustering, -12.34f);
    // The window shows them too.
    frmAlternativer* v = vis();
    EXPECT_TRUE(v->optEngelsk->isChecked());
    EXPECT_FALSE(v->optNorsk->isChecked());
    EXPECT_TRUE(v->optNavn[1]->isChecked());
    EXPECT_TRUE(v->cheLagreVinduPos->isChecked());
    EXPECT_EQ(v->HScroll1->value(), 25);
    EXPECT_EQ(v->txtTykk->text(), QStringLiteral("25"));
    EXPECT_TRUE(v->cheFlytende->isChecked());
    EXPECT_TRUE(v->optTidFraLeder->isChecked());
    EXPECT_TRUE(v->cheVisHjelpetekst->isChecked());
    EXPECT_TRUE(v->cheStartlyd->isChecked());
    EXPECT_EQ(v->klokkeFargeboks(4), BgrFraFarge(QColor(7, 8, 9)));
    EXPECT_EQ(v->cheVisHjelpetekst->toolTip(), QStringLiteral("Show a heltext when you point at something (like this)"));
}

TEST_F(Alternativer, ABrokenSettingsFileStartsWithBlackHandsOnWhite)
{
    // The program is stopped first so the file can be written before it is read again at start.
    stopp();
    // A colour line of garbage: everything from there on keeps the defaults.
    writeBytes(initfil(), " 0\r\n 1\r\nFalse\r\nTrue\r\n 255\r\nsvart\r\n 0\r\n");
    start();
    const Settings standard;
    // English and the first clock colour come from lines before the bad one, so those lines are
    // still applied.
    EXPECT_TRUE(s().Engelsk);
    EXPECT_EQ(s().Klokkefarger[0], 255);
    EXPECT_EQ(s().Klokkefarger[1], standard.Klokkefarger[1]);
    // The last clock colour and the second digital colour are expected to be white, and the
    // divisor keeps its default.
    EXPECT_EQ(s().Klokkefarger[5], 0xFFFFFF);
    EXPECT_EQ(s().Digitalfarger[1], 0xFFFFFF);
    EXPECT_EQ(s().Viserbredde, standard.Viserbredde);
}

// ---- pictures of the four tabs in both languages, and a help text on hover ----

TEST_F(Alternativer, PicturesOfTheFourTabs)
{
    // The main window is made large enough that the options window is not squeezed by its parent
    // area.
    sk->resize(1000, 700);
    frmAlternativer* w = vis();
    w->cheVisHjelpetekst->click();
    for (bool engelsk : {false, true}) {
        if (engelsk)
            w->optEngelsk->click();
        for (int fane = 0; fane < 4; ++fane) {
            w->visFane(frmAlternativer::Fane(fane));
            // processEvents lets the tab switch and the layout finish before sizes are measured.
            QApplication::processEvents();
            // Every caption fits its control: nothing is cut off.
            for (QAbstractButton* b : w->SSTab1->widget(fane)->findChildren<QAbstractButton*>()) {
                if (!b->text().isEmpty())
                    EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
            }
            for (QLabel* l : w->SSTab1->widget(fane)->findChildren<QLabel*>())
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
            // File names combine the tab index and the language code, such as options-2-en.png.
            lagre(vinduRamme(w), QStringLiteral("options-%1-%2.png").arg(fane).arg(engelsk ? "en" : "no"));
        }
    }
    w->visFane(frmAlternativer::Klokker);
    QApplication::processEvents();
    const QPoint hvor = w->KlokkeFarge[1]->mapToGlobal(QPoint(5, 5));
    // The tooltip is shown by hand with the button's own text, so the check does not depend on
    // mouse hover.
    QToolTip::showText(hvor, w->KlokkeFarge[1]->toolTip(), w->KlokkeFarge[1]);
    // The language is still English from the loop, so the English help text is expected.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Klick to change colour"));
    for (QWidget* t : QApplication::topLevelWidgets()) {
        // The tooltip's window is a top-level widget found by its class name; only a visible one
        // is saved.
        if (t->inherits("QTipLabel") && t->isVisible())
            lagre(t, QStringLiteral("options-tooltip.png"));
    }
    QToolTip::hideText();
}

} // namespace
