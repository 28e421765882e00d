/*
 * Drives the HTML template window of the timing program through its menus, buttons and dialogs,
 * and checks what it writes to disk. The fixture builds a competition with three runners in one
 * class, opens the main window and reaches the HTML window through the main window's menu. File
 * and colour dialogs are answered through `DialogService` in test mode: a test queues answers
 * before the action that asks, and then reads the log of dialogs and messages shown. Files go to a
 * temporary directory, and live publishing writes in the background, so each test waits for it
 * before reading a page.
 */
#include <gtest/gtest.h>

#include "app/Hurtigtaster.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Cp1252.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "reports/HtmlMal.h"
#include "reports/HtmlPublisering.h"
#include "reports/Utskrift.h"
#include "reports/frmHtmlAlternativ.h"
#include "timing/TaTiden.h"

#include "TestUtil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Runs the event loop three times so that windows opened by menu actions and queued signals are
// handled before the test checks anything.
void vent()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Fixture shared by every test; `SetUp` leaves `w` pointing at the open HTML window.
class HtmlVindu : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettNorsk();
        DialogService::setTestMode(true);
        DialogService::clearLog();
        // Starts from the standard competition, then overrides the name, the date, one class and
        // three runners.
        StandardKonkurranse(*k);
        k->Deltaker[0][Hode::Navn] = QStringLiteral("Skolerenn");
        k->Deltaker[0][Hode::Dato] = QStringLiteral("12.12.2026");
        k->AntallKlasser = 1;
        k->Klasser[0][0] = QStringLiteral("J10");
        k->AntallDeltakere = 3;
        const char* navn[] = {"Kari", "Ola", "Per"};
        // Row 0 holds the competition header, so the runners fill rows 1 to 3.
        for (int r = 1; r <= 3; ++r) {
            auto& c = k->Deltaker[size_t(r)];
            c[Kol::Startnr] = Tallform(r);
            c[Kol::Fornavn] = QString::fromLatin1(navn[r - 1]);
            c[Kol::Etternavn] = QStringLiteral("Nordmann");
            c[Kol::Klasse] = QStringLiteral("J10");
            // Planned values step by 30 per runner: Kari 36030, Ola 36060, Per 36090.
            c[Kol::Planlagt] = Tallform(36000 + 30 * r);
        }
        hoved = std::make_unique<StoppeKlokke>(*k, s);
        hoved->show();
        // Opening the window through the menu exercises the same path a user takes; `vindu<>` then
        // looks the window up among the main window's children.
        hoved->mnuLagreHTML->trigger();
        vent();
        w = hoved->vindu<frmHtmlAlternativ>();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        // Waits for any background publishing before the main window and the competition it writes
        // from are torn down.
        if (w)
            w->publisering()->vent();
        // The main window is destroyed here, before the temporary directory goes away at member
        // destruction.
        hoved.reset();
        DialogService::setTestMode(false);
        SettNorsk();
    }
    // Reads a written page from the temporary directory, decoding it as Windows-1252 text.
    QString side(const QString& navn) const { return Cp1252::decode(readBytes(dir.filePath(navn))); }

    // `k` and `s` are declared before `hoved`, which holds references to both, so they are
    // destroyed after it.
    std::unique_ptr<Competition> k = std::make_unique<Competition>();
    Settings s;
    std::unique_ptr<StoppeKlokke> hoved;
    frmHtmlAlternativ* w = nullptr;
    QTemporaryDir dir;
};

// Closing only hides the window; opening it again from the print window must bring back the same
// instance.
TEST_F(HtmlVindu, ApnesFraMenyenOgFraUtskriftsvinduet)
{
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("HTML mal"));
    EXPECT_EQ(w->labHTMLFilnavn->text(), frmHtmlAlternativ::utenTittel());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    w->comLukk->click();
    vent();
    EXPECT_FALSE(w->isVisible());
    hoved->mnuUtskrifter->trigger();
    vent();
    auto* u = hoved->vindu<Utskrift>();
    ASSERT_NE(u, nullptr);
    u->comHTML->click();
    vent();
    EXPECT_EQ(hoved->vindu<frmHtmlAlternativ>(), w);
    EXPECT_TRUE(w->isVisible());
}

// "Lagre HTML" on the untitled path asks for a file first; after that it writes straight there.
TEST_F(HtmlVindu, LagreHtmlSporForstEtterFilnavn)
{
    const QString sti = dir.filePath(QStringLiteral("renn.htm"));
    // The queued path answers the save dialog that the untitled window must show first.
    DialogService::queueAnswer(sti);
    w->comGenererHTML->click();
    vent();
    EXPECT_EQ(DialogService::pendingAnswers(), 0);
    EXPECT_EQ(w->labHTMLFilnavn->text(), sti);
    EXPECT_TRUE(side(QStringLiteral("renn.htm")).contains(QStringLiteral("Kari Nordmann")));
    // Saving also writes a second page next to the main one, named with an added N.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("rennN.htm"))));
    EXPECT_TRUE(w->labHTMLFilnavn->isVisibleTo(w));
    EXPECT_FALSE(w->ProgressBar1->isVisibleTo(w));

    DialogService::clearLog();
    k->Deltaker[1][Kol::Fornavn] = QStringLiteral("Karin");
    // Regenerating after a data change must write to the stored path without any dialog, which the
    // empty log proves.
    w->mnuGenerer->trigger();
    vent();
    EXPECT_TRUE(side(QStringLiteral("renn.htm")).contains(QStringLiteral("Karin Nordmann")));
    EXPECT_TRUE(DialogService::log().isEmpty()) << DialogService::log().join('|').toStdString();

    // Cancelled save dialog: nothing changes.
    w->mnuLagreSom->trigger();
    // No answer is queued, so the dialog is cancelled and the stored path stays.
    vent();
    EXPECT_EQ(w->labHTMLFilnavn->text(), sti);
}

TEST_F(HtmlVindu, NavnPrSideNullNektesMedMelding)
{
    // Setting the label gives the window a target path, so only the validation message can appear
    // in the log.
    w->labHTMLFilnavn->setText(dir.filePath(QStringLiteral("x.htm")));
    w->texAntNavnprSide->setText(QStringLiteral("0"));
    w->comGenererHTML->click();
    vent();
    ASSERT_EQ(DialogService::log().size(), 1);
    EXPECT_TRUE(DialogService::log()[0].contains(QStringLiteral("Antall navn pr. side må være et tall fra og med 1")));
    // Hidden files are counted too, so no partial or temporary file may be left after the refusal.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Checks that colour and font dialogs feed the stored settings and that the standard-text buttons
// fill in default texts.
TEST_F(HtmlVindu, FargeFontOgStandardtekster)
{
    w->cheBakgrunnsFarge[0]->setChecked(true);
    DialogService::queueAnswer(QColor(255, 0, 0));
    w->picBakFarge[0]->click();
    DialogService::queueAnswer(QColor(0, 0, 255));
    w->picTextFarge[3]->click();
    DialogService::queueAnswer(QFont(QStringLiteral("Liberation Mono")));
    w->cmdFont[2]->click();
    // Cancelled: nothing changes.
    w->picBakFarge[7]->click();
    const HtmlInnstillinger inn = w->innstillinger();
    // Red is stored as 255 and blue as 0xFF0000, so the stored colour keeps red in the low byte
    // and blue in the high byte.
    EXPECT_EQ(inn.region[0].bakFarge, 255);
    EXPECT_EQ(inn.region[3].tekstFarge, 0xFF0000);
    EXPECT_EQ(inn.region[2].font, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(inn.region[7].bakFarge, HtmlInnstillinger{}.region[7].bakFarge);
    EXPECT_EQ(w->txtStTekst[2]->font().family(), QStringLiteral("Liberation Mono"));

    // The four standard-text buttons fill the texts; the banner (text 0) is the competition's name
    // and date joined by CRLF.
    for (int i = 0; i < 4; ++i)
        w->cmdStTekst[size_t(i)]->click();
    const HtmlInnstillinger t = w->innstillinger();
    EXPECT_EQ(t.tekst[0], QStringLiteral("Skolerenn\r\n12.12.2026"));
    EXPECT_EQ(t.tekst[1], QStringLiteral("Automatisk\r\ngenerert\r\ntabell fra\r\nRennteller"));
    EXPECT_EQ(t.tekst[2], QStringLiteral("Velg side:\r\n"));
    EXPECT_EQ(t.tekst[3], QStringLiteral("Startliste"));
}

TEST_F(HtmlVindu, ForhandsvisningAvStorrelseOgFarger)
{
    // "+2" and "2" give the same preview size of 12 points, and "-2" gives 8.
    w->cboTStor[1]->setCurrentText(QStringLiteral("+2"));
    const qreal pluss = w->txtStTekst[1]->font().pointSizeF();
    w->cboTStor[1]->setCurrentText(QStringLiteral("2"));
    EXPECT_EQ(w->txtStTekst[1]->font().pointSizeF(), pluss);
    EXPECT_EQ(pluss, 12);
    w->cboTStor[1]->setCurrentText(QStringLiteral("-2"));
    EXPECT_EQ(w->txtStTekst[1]->font().pointSizeF(), 8);

    w->cheBakgrunnsFarge[1]->click();
    // Each colour or picture button is shown exactly when its checkbox is on.
    EXPECT_EQ(!w->picBakFarge[1]->isHidden(), w->cheBakgrunnsFarge[1]->isChecked());
    w->cheBakBilde->click();
    EXPECT_EQ(!w->picBakbilde->isHidden(), w->cheBakBilde->isChecked());
}

// "Lagre mal" on a new window asks for a name; a template opened later restores every setting
// and "Lagre mal" then writes straight to it.
TEST_F(HtmlVindu, MalLagresOgApnesGjennomMenyene)
{
    HtmlInnstillinger inn;
    // Every region gets its own values; regions 6 and 7 only set the background.
    for (int r = 0; r < 8; ++r) {
        // For example, r = 1 gives 0x020406 and r = 7 gives 0x080808.
        inn.region[size_t(r)].bakFarge = 0x010203 * (r + 1);
        inn.region[size_t(r)].bakPa = r % 2 == 0;
        if (r < 6) {
            inn.region[size_t(r)].tekstFarge = 0x030201 * (r + 1);
            inn.region[size_t(r)].tekstPa = r % 2 == 1;
            inn.region[size_t(r)].halvfet = r % 3 == 0;
            inn.region[size_t(r)].storrelse = QStringLiteral("+1");
            inn.region[size_t(r)].font = QStringLiteral("Liberation Sans");
        }
    }
    // The entity in the fourth text checks that the template stores the text as it is, without
    // decoding it.
    inn.tekst = {QStringLiteral("Topp\r\nlinje 2"), QStringLiteral("Side"), QStringLiteral("Bunn"), QStringLiteral("a &lt; b")};
    inn.tabellramme = false;
    inn.cellpadding = QStringLiteral("4");
    inn.cellspacing = QStringLiteral("1");
    inn.navnPrSide = QStringLiteral("17");
    inn.startliste = false;
    inn.bakbilde = QStringLiteral("/finnes/ikke.jpg");
    inn.bakbildePa = true;
    inn.tabHTM = 1;
    inn.tabYtter = 2;
    inn.tabTabell = 1;
    inn.klasser = false;
    w->settInnstillinger(inn);
    // Round trip through the widgets: every field set must read back equal.
    EXPECT_EQ(w->innstillinger(), inn);

    const QString mal = dir.filePath(QStringLiteral("min.htt"));
    DialogService::queueAnswer(mal);
    w->mnuLagre->trigger();
    // The queued name was used, and saving a template leaves the window title unchanged.
    EXPECT_EQ(DialogService::pendingAnswers(), 0);
    EXPECT_TRUE(QFileInfo::exists(mal));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("HTML mal"));

    // Resets the widgets to defaults so that the later equality can only come from the opened
    // template.
    w->settInnstillinger(HtmlInnstillinger{});
    DialogService::queueAnswer(mal);
    w->mnuOpen->trigger();
    EXPECT_EQ(w->innstillinger(), inn);
    EXPECT_EQ(w->windowTitle(), mal);
    EXPECT_EQ(w->tabHTM->currentIndex(), 1);
    // The result-list option is on because the template has `startliste` false.
    EXPECT_TRUE(w->optResultatListe->isChecked());

    w->texAntNavnprSide->setText(QStringLiteral("33"));
    // With a template open, saving writes straight to it with no dialog, and reading the file back
    // shows the new value.
    w->mnuLagre->trigger();
    HtmlInnstillinger lest;
    ASSERT_TRUE(LesHtmlMal(mal, lest));
    EXPECT_EQ(lest.navnPrSide, QStringLiteral("33"));

    // A file that is not a template changes nothing, without a message.
    const QString fremmed = dir.filePath(QStringLiteral("fremmed.htt"));
    // A file in the right folder whose content is not a template.
    writeBytes(fremmed, "noe annet\r\n");
    DialogService::clearLog();
    DialogService::queueAnswer(fremmed);
    w->mnuOpen->trigger();
    EXPECT_EQ(w->texAntNavnprSide->text(), QStringLiteral("33"));
    EXPECT_EQ(w->windowTitle(), mal);
    // The only log entry is the open dialog, whose title is checked next.
    ASSERT_EQ(DialogService::log().size(), 1); // the open dialog itself, no message
    EXPECT_TRUE(DialogService::log()[0].startsWith(QStringLiteral("Hent en HTML malfil")));
}

// Live publishing: pages with a refresh at once, and again after a registration.
TEST_F(HtmlVindu, LivePubliseringSkriverUtenAVentePaTidtakingen)
{
    w->labHTMLFilnavn->setText(dir.filePath(QStringLiteral("live.htm")));
    // Turning live publishing on writes the page at once; `vent` waits for the background write to
    // finish.
    w->cheLivePublisering->click();
    w->publisering()->vent();
    // The live page carries a 30-second refresh header.
    EXPECT_TRUE(side(QStringLiteral("live.htm")).contains(QStringLiteral("HTTP-EQUIV=\"refresh\" CONTENT=\"30\"")));
    EXPECT_FALSE(w->labLiveStatus->text().isEmpty());

    hoved->visTaTiden();
    vent();
    auto* t = hoved->vindu<TaTiden>();
    ASSERT_NE(t, nullptr);
    // Activates the timing window before its signal is emitted, as the user would have it in
    // front.
    hoved->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(t->parentWidget()));
    vent();
    k->Deltaker[2][Kol::Fornavn] = QStringLiteral("Olav");
    Q_EMIT t->registrert();
    // Polls for up to 10 seconds, waiting for any pending write before each read, until the page
    // shows the changed name.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        w->publisering()->vent();
        return side(QStringLiteral("live.htm")).contains(QStringLiteral("Olav"));
    }, 10000));

    // Turns live publishing off again. After `publiserNa` the page must still show "Olav", so the
    // change back to "Ola" does not reach the file.
    w->cheLivePublisering->click();
    k->Deltaker[2][Kol::Fornavn] = QStringLiteral("Ola");
    w->publiserNa();
    w->publisering()->vent();
    EXPECT_TRUE(side(QStringLiteral("live.htm")).contains(QStringLiteral("Olav")));
}

// Every tab in both languages; with RENNTELLER_SCREENSHOTS set they are saved there. After
// switching to English no Norwegian text of the window remains.
TEST_F(HtmlVindu, AlleFanerBeggeSprak)
{
    // When the variable is empty, screenshots are only taken and checked, not saved.
    const QString mappe = qEnvironmentVariable("RENNTELLER_SCREENSHOTS");
    auto bilder = [&](const QString& sprak) {
        for (int a = 0; a < 3; ++a) {
            w->tabHTM->setCurrentIndex(a);
            // Tabs 0 and 1 each hold three sub-tabs and tab 2 holds none, so each language takes
            // seven screenshots.
            QTabWidget* under = a == 0 ? w->tabYtter : a == 1 ? w->tabTabell : nullptr;
            for (int b = 0; b < (under ? 3 : 1); ++b) {
                if (under)
                    under->setCurrentIndex(b);
                vent();
                // Grabs the parent widget so that the subwindow frame and title are in the
                // picture.
                const QPixmap bilde = w->parentWidget()->grab();
                EXPECT_FALSE(bilde.isNull());
                if (!mappe.isEmpty())
                    bilde.save(QDir(mappe).filePath(QStringLiteral("frmHtmlAlternativ_%1_%2%3.png").arg(sprak).arg(a).arg(b)));
            }
        }
    };
    // Collects every user-visible text of the window, with shortcut markers removed so they do not
    // affect the comparison.
    auto tekster = [&] {
        QStringList l;
        for (auto* x : w->findChildren<QAbstractButton*>())
            l << Hurtigtaster::utenTast(x->text());
        for (auto* x : w->findChildren<QLabel*>())
            if (!x->objectName().startsWith(QLatin1String("Label1")) && x != w->labHTMLFilnavn && x != w->labBakBilde)
                l << x->text();
        for (auto* x : w->findChildren<QGroupBox*>())
            l << x->title();
        for (auto* x : w->findChildren<QTabWidget*>())
            for (int i = 0; i < x->count(); ++i)
                l << x->tabText(i);
        for (auto* x : w->findChildren<QAction*>())
            l << Hurtigtaster::utenTast(x->text());
        for (auto* x : w->findChildren<QMenu*>())
            l << Hurtigtaster::utenTast(x->title());
        l << w->windowTitle();
        // Empty texts are dropped, since both languages would share them.
        l.removeAll(QString());
        return l;
    };
    bilder(QStringLiteral("no"));
    const QStringList norsk = tekster();
    SettEngelsk();
    vent();
    bilder(QStringLiteral("en"));
    const QStringList engelsk = tekster();
    EXPECT_EQ(Hurtigtaster::utenTast(w->comGenererHTML->text()), QStringLiteral("Save HTML"));
    EXPECT_EQ(w->cheKlasser->text(), QStringLiteral("Devide in to Clases"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("HTML template"));
    // Texts that read the same in both languages.
    const QStringList like = {QStringLiteral(" HTML "), QStringLiteral("Side")};
    for (const QString& t : norsk)
        if (!like.contains(t))
            EXPECT_FALSE(engelsk.contains(t)) << t.toStdString();
}

// Without a template the banner starts as the competition's name and date and follows the
// competition while the operator has not written one of his own; an opened template's banner
// stays as the template has it.
TEST_F(HtmlVindu, BannerUtenMalErKonkurransensNavnOgDato)
{
    // The editor returns LF line breaks, while the stored settings use CRLF.
    const auto banner = [this] { return w->txtStTekst[0]->toPlainText(); };
    EXPECT_EQ(banner(), QStringLiteral("Skolerenn\n12.12.2026"));
    EXPECT_EQ(w->innstillinger().tekst[0], QStringLiteral("Skolerenn\r\n12.12.2026"));

    // Another competition opened (the main window announces it): the banner follows.
    k->Deltaker[0][Hode::Navn] = QStringLiteral("Kretsrenn");
    // `OppdaterForm` is how the main window announces the changed competition to its child
    // windows.
    hoved->OppdaterForm();
    EXPECT_EQ(banner(), QStringLiteral("Kretsrenn\n12.12.2026"));

    // A banner of the operator's own is never overwritten.
    w->txtStTekst[0]->setPlainText(QStringLiteral("Velkommen"));
    k->Deltaker[0][Hode::Navn] = QStringLiteral("Klubbrenn");
    hoved->OppdaterForm();
    EXPECT_EQ(banner(), QStringLiteral("Velkommen"));

    // An emptied banner takes the name again, but not once a template is open.
    w->txtStTekst[0]->clear();
    hoved->OppdaterForm();
    EXPECT_EQ(banner(), QStringLiteral("Klubbrenn\n12.12.2026"));
    const QString mal = dir.filePath(QStringLiteral("tom.htt"));
    // The template has an empty banner, so opening it must leave the banner empty, and later
    // updates must not fill it.
    ASSERT_TRUE(SkrivHtmlMal(mal, HtmlInnstillinger{}));
    DialogService::queueAnswer(mal);
    w->mnuOpen->trigger();
    EXPECT_EQ(banner(), QString());
    k->Deltaker[0][Hode::Navn] = QStringLiteral("Kretsrenn");
    hoved->OppdaterForm();
    EXPECT_EQ(banner(), QString());
}

} // namespace
