/*
 * Edits an HTML template and writes the pages. The window has a menu bar for template and HTML
 * file actions and three tab pages. The outer frame page holds regions 0 to 2, and the table page
 * holds regions 3 to 5 plus a table background (region 6), the table frame and cell spacing. The
 * general page holds the list kind, names per page, class split, the page background (region 7)
 * and a background image. Below the tabs sit a live publishing group that stays in view, the file
 * name, a progress bar and the buttons. The colour choices per region live in bakFarge_ and
 * tekstFarge_. OppdaterForm shows each colour button only while its box is ticked, and previews
 * the four text boxes in their chosen font, weight, size and colours. The banner text follows the
 * competition until a template is opened or the banner is edited.
 */
#include "frmHtmlAlternativ.h"
#include "frmHtmlAlternativFelles.h"
#include "app/Hurtigtaster.h"

#include "app/Vinduramme.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "reports/HtmlMal.h"
#include "reports/Resultatliste.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace HtmlVindu;

frmHtmlAlternativ::frmHtmlAlternativ(Competition& k, Settings& s, ListeTilstand& t, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
    , t_(t)
{
    setObjectName(QStringLiteral("frmHtmlAlternativ"));

    menylinje = new QMenuBar(this);
    menylinje->setObjectName(QStringLiteral("menylinje"));
    mnuFil = menylinje->addMenu(QString());
    mnuFil->setObjectName(QStringLiteral("mnuFil"));
    // Adds a named action with empty text; retranslate gives each action its caption.
    auto handling = [this](QMenu* m, const char* navn) {
        QAction* a = m->addAction(QString());
        a->setObjectName(QLatin1String(navn));
        return a;
    };
    mnuOpen = handling(mnuFil, "mnuOpen");
    mnuLagre = handling(mnuFil, "mnuLagre");
    mnuLagreMalSom = handling(mnuFil, "mnuLagreMalSom");
    mnuFil->addSeparator();
    mnuLukk = handling(mnuFil, "mnuLukk");
    mnuHTML = menylinje->addMenu(QString());
    mnuHTML->setObjectName(QStringLiteral("mnuHTML"));
    mnuGenerer = handling(mnuHTML, "mnuGenerer");
    mnuLagreSom = handling(mnuHTML, "mnuLagreSom");

    tabHTM = lag<QTabWidget>(this, QStringLiteral("tabHTM"));
    // The inner tab widgets start without a parent and are reparented when placed in the page
    // layouts below.
    tabYtter = lag<QTabWidget>(nullptr, QStringLiteral("tabYtter"));
    tabTabell = lag<QTabWidget>(nullptr, QStringLiteral("tabTabell"));
    // Regions 0 to 2 become the pages of the outer-frame tabs and regions 3 to 5 the pages of the
    // table tabs; r is the index into the region arrays.
    for (int r = 0; r < 3; ++r)
        tabYtter->addTab(lagRegion(r), QString());
    for (int r = 3; r < 6; ++r)
        tabTabell->addTab(lagRegion(r), QString());

    // Regions 6 and 7 have a background only.
    for (int r = 6; r < 8; ++r) {
        // Created without a parent: region 6 is placed in the table page's grid, and region 7 is
        // reparented onto the general page further down.
        cheBakgrunnsFarge[size_t(r)] = lag<QCheckBox>(nullptr, nr("cheBakgrunnsFarge", r));
        picBakFarge[size_t(r)] = lag<QPushButton>(nullptr, nr("picBakFarge", r));
        picBakFarge[size_t(r)]->setFixedSize(40, 20);
        // r is captured by value, so each button opens the colour choice for its own region.
        connect(picBakFarge[size_t(r)], &QPushButton::clicked, this, [this, r] { velgBakFarge(r); });
        // Ticking or unticking shows or hides the matching colour button through OppdaterForm.
        connect(cheBakgrunnsFarge[size_t(r)], &QCheckBox::clicked, this, &frmHtmlAlternativ::OppdaterForm);
    }

    auto* ytter = new QWidget;
    (new QVBoxLayout(ytter))->addWidget(tabYtter);

    auto* tabell = new QWidget;
    auto* tv = new QVBoxLayout(tabell);
    tv->addWidget(tabTabell);
    auto* tg = new QGridLayout;
    tg->addWidget(cheBakgrunnsFarge[6], 0, 0);
    tg->addWidget(picBakFarge[6], 0, 1);
    cheTabellramme = lag<QCheckBox>(tabell, QStringLiteral("cheTabellramme"));
    tg->addWidget(cheTabellramme, 0, 2);
    labCP = lag<QLabel>(tabell, QStringLiteral("labCP"));
    txtCP = lag<QLineEdit>(tabell, QStringLiteral("txtCP"));
    labCS = lag<QLabel>(tabell, QStringLiteral("labCS"));
    txtCS = lag<QLineEdit>(tabell, QStringLiteral("txtCS"));
    txtCP->setMaximumWidth(50);
    txtCS->setMaximumWidth(50);
    tg->addWidget(labCP, 1, 0);
    tg->addWidget(txtCP, 1, 1);
    tg->addWidget(labCS, 1, 2);
    tg->addWidget(txtCS, 1, 3);
    tv->addLayout(tg);

    auto* generelt = new QWidget;
    auto* gg = new QGridLayout(generelt);
    fraListetype = lag<QGroupBox>(generelt, QStringLiteral("fraListetype"));
    optStartListe = lag<QRadioButton>(fraListetype, QStringLiteral("optStartListe"));
    optResultatListe = lag<QRadioButton>(fraListetype, QStringLiteral("optResultatListe"));
    auto* lv = new QVBoxLayout(fraListetype);
    lv->addWidget(optStartListe);
    lv->addWidget(optResultatListe);
    gg->addWidget(fraListetype, 0, 0, 2, 1);
    labAntNavn = lag<QLabel>(generelt, QStringLiteral("labAntNavn"));
    texAntNavnprSide = lag<QLineEdit>(generelt, QStringLiteral("texAntNavnprSide"));
    texAntNavnprSide->setMaximumWidth(50);
    gg->addWidget(labAntNavn, 0, 1);
    gg->addWidget(texAntNavnprSide, 0, 2);
    cheKlasser = lag<QCheckBox>(generelt, QStringLiteral("cheKlasser"));
    gg->addWidget(cheKlasser, 1, 1, 1, 2);
    // Region 7 belongs on the general page, so its box and button are moved there before being
    // placed in the grid.
    cheBakgrunnsFarge[7]->setParent(generelt);
    picBakFarge[7]->setParent(generelt);
    gg->addWidget(cheBakgrunnsFarge[7], 2, 0);
    gg->addWidget(picBakFarge[7], 2, 1, Qt::AlignLeft);
    cheBakBilde = lag<QCheckBox>(generelt, QStringLiteral("cheBakBilde"));
    labBakBilde = lag<QLabel>(generelt, QStringLiteral("labBakBilde"));
    labBakBilde->setTextFormat(Qt::PlainText); // a path from a template is shown, never rendered
    labBakBilde->setWordWrap(true);
    picBakbilde = lag<QPushButton>(generelt, QStringLiteral("picBakbilde"));
    picBakbilde->setFixedSize(64, 48);
    picBakbilde->setIconSize(QSize(60, 44));
    gg->addWidget(cheBakBilde, 3, 0);
    gg->addWidget(picBakbilde, 3, 1, Qt::AlignLeft);
    gg->addWidget(labBakBilde, 4, 0, 1, 3);
    // Live publishing is what the operator touches during the race: always in view.
    fraLive = lag<QGroupBox>(this, QStringLiteral("fraLive"));
    cheLivePublisering = lag<QCheckBox>(fraLive, QStringLiteral("cheLivePublisering"));
    labIntervall = lag<QLabel>(fraLive, QStringLiteral("labIntervall"));
    texIntervall = lag<QSpinBox>(fraLive, QStringLiteral("texIntervall"));
    // The interval is in seconds, from 1 to 3600, starting at 30.
    texIntervall->setRange(1, 3600);
    texIntervall->setValue(30);
    labLiveStatus = lag<QLabel>(fraLive, QStringLiteral("labLiveStatus"));
    labLiveStatus->setWordWrap(true);
    auto* lg = new QGridLayout(fraLive);
    lg->addWidget(cheLivePublisering, 0, 0);
    lg->addWidget(labIntervall, 0, 1, Qt::AlignRight);
    lg->addWidget(texIntervall, 0, 2);
    lg->addWidget(labLiveStatus, 1, 0, 1, 3);
    // The stretch in row 5 keeps the general page's rows packed at the top.
    gg->setRowStretch(5, 1);

    tabHTM->addTab(ytter, QString());
    tabHTM->addTab(tabell, QString());
    tabHTM->addTab(generelt, QString());

    labHTMLFilnavn = lag<QLabel>(this, QStringLiteral("labHTMLFilnavn"));
    labHTMLFilnavn->setWordWrap(true);
    ProgressBar1 = lag<QProgressBar>(this, QStringLiteral("ProgressBar1"));
    comGenererHTML = lag<QPushButton>(this, QStringLiteral("comGenererHTML"));
    comLukk = lag<QPushButton>(this, QStringLiteral("comLukk"));

    auto* hoved = new QVBoxLayout(this);
    // The menu bar sits above the window's layout instead of being one of its rows.
    hoved->setMenuBar(menylinje);
    hoved->addWidget(tabHTM);
    hoved->addWidget(fraLive);
    hoved->addWidget(labHTMLFilnavn);
    hoved->addWidget(ProgressBar1);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(comGenererHTML);
    knapper->addWidget(comLukk);
    hoved->addLayout(knapper);

    // Built-in values until a template is opened; the banner names the competition.
    settInnstillinger(HtmlInnstillinger{});
    // Must come after settInnstillinger, which has just filled the text boxes the banner check
    // reads.
    oppdaterStandardBanner();
    labHTMLFilnavn->setText(utenTittel());
    // The progress bar stays hidden until pages are generated.
    ProgressBar1->hide();

    kobleLivePublisering();

    connect(mnuOpen, &QAction::triggered, this, &frmHtmlAlternativ::apneMal);
    connect(mnuLagre, &QAction::triggered, this, &frmHtmlAlternativ::lagreMal);
    connect(mnuLagreMalSom, &QAction::triggered, this, &frmHtmlAlternativ::lagreMalSom);
    connect(mnuLukk, &QAction::triggered, this, &frmHtmlAlternativ::lukk);
    connect(mnuGenerer, &QAction::triggered, this, &frmHtmlAlternativ::LagreHTML);
    connect(mnuLagreSom, &QAction::triggered, this, &frmHtmlAlternativ::LagreHTMLSom);
    connect(comGenererHTML, &QPushButton::clicked, this, &frmHtmlAlternativ::LagreHTML);
    connect(comLukk, &QPushButton::clicked, this, &frmHtmlAlternativ::lukk);
    connect(cheBakBilde, &QCheckBox::clicked, this, &frmHtmlAlternativ::OppdaterForm);
    connect(picBakbilde, &QPushButton::clicked, this, &frmHtmlAlternativ::velgBilde);

    // Captions come before OppdaterForm, whose font preview reads the Label1 texts.
    retranslate();
    OppdaterForm();
}

frmHtmlAlternativ::~frmHtmlAlternativ() = default;

void frmHtmlAlternativ::retranslate()
{
    // The title is the open template's path, or a generic title when none is open.
    setWindowTitle(malSti_.isEmpty() ? tr("HTML mal") : malSti_);
    mnuFil->setTitle(tr(" Fil "));
    mnuHTML->setTitle(tr(" HTML "));
    mnuOpen->setText(tr("Åpne mal"));
    mnuLagre->setText(tr("Lagre mal"));
    mnuLagreMalSom->setText(tr("Lagre mal som..."));
    mnuLukk->setText(tr("Lukk"));
    mnuGenerer->setText(tr("Lagre HTML"));
    mnuLagreSom->setText(tr("Lagre HTML som..."));
    tabHTM->setTabText(0, tr("Ytter-ramme"));
    tabHTM->setTabText(1, tr("Tabell"));
    tabHTM->setTabText(2, tr("Gennerelt"));
    tabYtter->setTabText(0, tr("Topp"));
    tabYtter->setTabText(1, tr("Side"));
    tabYtter->setTabText(2, tr("Bunn"));
    tabTabell->setTabText(0, tr("Topp"));
    tabTabell->setTabText(1, tr("Overskrift"));
    tabTabell->setTabText(2, tr("Innhold"));
    // Regions 0 to 5 have text options; only the first four have a text box and a default-text
    // button.
    for (int r = 0; r < 6; ++r) {
        cheBakgrunnsFarge[size_t(r)]->setText(tr("Bakgrunnsfarge"));
        cheTekstFarge[size_t(r)]->setText(tr("Tekstfarge"));
        cheHalvfet[size_t(r)]->setText(tr("Halvfet tekst"));
        labTStor[size_t(r)]->setText(tr("Tekst størrelse"));
        cmdFont[size_t(r)]->setText(tr("Skrift type"));
    }
    for (int i = 0; i < 4; ++i) {
        labTekst[size_t(i)]->setText(tr("Tekst"));
        cmdStTekst[size_t(i)]->setText(tr("Standardtekst"));
    }
    cheBakgrunnsFarge[6]->setText(tr("Bakgrunnsfarge"));
    // Region 7's box is captioned as the page background, to set it apart from the table
    // background of region 6.
    cheBakgrunnsFarge[7]->setText(tr("Side Bakgrunnsfarge"));
    cheBakBilde->setText(tr("Bakgrunnsbilde"));
    cheTabellramme->setText(tr("Tabellramme"));
    labCP->setText(tr("Innv. celleavstand"));
    labCS->setText(tr("Utv. celleavstand"));
    labAntNavn->setText(tr("Ant. navn pr. side"));
    fraListetype->setTitle(tr("Utskrifts listetype"));
    optStartListe->setText(tr("Startliste"));
    optResultatListe->setText(tr("Resultatliste"));
    cheKlasser->setText(tr("Dele inn i klasser"));
    fraLive->setTitle(tr("Publisering under rennet"));
    cheLivePublisering->setText(tr("Skriv sidene på nytt fortløpende"));
    labIntervall->setText(tr("Sekunder mellom hver gang"));
    comGenererHTML->setText(tr("Lagre HTML"));
    comLukk->setText(tr("Lukk"));
    Hurtigtaster::tildel(this);
}

void frmHtmlAlternativ::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void frmHtmlAlternativ::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Each show refreshes the default banner, so a competition opened or renamed meanwhile appears
    // in it.
    oppdaterStandardBanner();
    OppdaterForm();
}

void frmHtmlAlternativ::oppdaterStandardBanner()
{
    // Until a template is opened, or the operator writes a banner of his own, the banner is
    // the competition's name and date, and follows a competition opened or renamed later.
    if (!malSti_.isEmpty())
        return;
    const QString na = fraBoks(txtStTekst[0]->toPlainText());
    // A banner that is non-empty and differs from the last default was written by the operator and
    // is kept. Example: with default "A" stored and "B" typed in, nothing changes; with an empty
    // box, the default is written.
    if (!na.isEmpty() && na != standardBanner_)
        return;
    standardBanner_ = HtmlStandardBanner(k_);
    // The box is written only when its text differs from the new default.
    if (na != standardBanner_)
        txtStTekst[0]->setPlainText(tilBoks(standardBanner_));
}

void frmHtmlAlternativ::OppdaterForm()
{
    // All eight regions have a background button; only regions 0 to 5 have a text colour button.
    for (int r = 0; r < 8; ++r) {
        picBakFarge[size_t(r)]->setVisible(cheBakgrunnsFarge[size_t(r)]->isChecked());
        visFarge(picBakFarge[size_t(r)], bakFarge_[size_t(r)]);
    }
    for (int r = 0; r < 6; ++r) {
        picTextFarge[size_t(r)]->setVisible(cheTekstFarge[size_t(r)]->isChecked());
        visFarge(picTextFarge[size_t(r)], tekstFarge_[size_t(r)]);
    }
    for (int i = 0; i < 4; ++i) {
        QPlainTextEdit* t = txtStTekst[size_t(i)];
        // The text of Label1 for the region is taken as the font family of its preview.
        QFont f(Label1[size_t(i)]->text());
        f.setBold(cheHalvfet[size_t(i)]->isChecked());
        // HTML sizes are steps around the normal size: "+2" and "2" both preview at 12 points.
        f.setPointSizeF(std::max(1.0, LesTall(cboTStor[size_t(i)]->currentText()) + 10));
        t->setFont(f);
        // Without a chosen colour, the preview uses a white background and black text.
        const QColor bak = cheBakgrunnsFarge[size_t(i)]->isChecked() ? tilQColor(bakFarge_[size_t(i)]) : QColor(Qt::white);
        const QColor tekst = cheTekstFarge[size_t(i)]->isChecked() ? tilQColor(tekstFarge_[size_t(i)]) : QColor(Qt::black);
        t->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; color: %2; }").arg(bak.name(), tekst.name()));
    }
    // The image button shows only while the background-image box is ticked.
    picBakbilde->setVisible(cheBakBilde->isChecked());
}

void frmHtmlAlternativ::lukk()
{
    // Closes the outer frame rather than this widget.
    vinduRamme(this)->close();
}
