#include "frmHtmlAlternativ.h"
#include "app/Hurtigtaster.h"

#include "app/DialogService.h"
#include "app/Vinduramme.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "reports/HtmlMal.h"
#include "reports/HtmlPublisering.h"
#include "reports/Resultatliste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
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
#include <QStandardPaths>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {
template <class T>
T* lag(QWidget* eier, const QString& navn)
{
    auto* w = new T(eier);
    w->setObjectName(navn);
    return w;
}
QString nr(const char* navn, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(navn)).arg(i); }

QColor tilQColor(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
int fraQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The highest plain font size each region's list offers.
constexpr std::array<int, 6> StorsteStorrelse{7, 4, 3, 6, 5, 3};

QString tilBoks(const QString& tekst)
{
    QString s = tekst;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
QString fraBoks(const QString& tekst)
{
    QString s = tekst;
    return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}
}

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
    tabYtter = lag<QTabWidget>(nullptr, QStringLiteral("tabYtter"));
    tabTabell = lag<QTabWidget>(nullptr, QStringLiteral("tabTabell"));
    for (int r = 0; r < 3; ++r)
        tabYtter->addTab(lagRegion(r), QString());
    for (int r = 3; r < 6; ++r)
        tabTabell->addTab(lagRegion(r), QString());

    // Regions 6 and 7 have a background only.
    for (int r = 6; r < 8; ++r) {
        cheBakgrunnsFarge[size_t(r)] = lag<QCheckBox>(nullptr, nr("cheBakgrunnsFarge", r));
        picBakFarge[size_t(r)] = lag<QPushButton>(nullptr, nr("picBakFarge", r));
        picBakFarge[size_t(r)]->setFixedSize(40, 20);
        connect(picBakFarge[size_t(r)], &QPushButton::clicked, this, [this, r] { velgBakFarge(r); });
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
    texIntervall->setRange(1, 3600);
    texIntervall->setValue(30);
    labLiveStatus = lag<QLabel>(fraLive, QStringLiteral("labLiveStatus"));
    labLiveStatus->setWordWrap(true);
    auto* lg = new QGridLayout(fraLive);
    lg->addWidget(cheLivePublisering, 0, 0);
    lg->addWidget(labIntervall, 0, 1, Qt::AlignRight);
    lg->addWidget(texIntervall, 0, 2);
    lg->addWidget(labLiveStatus, 1, 0, 1, 3);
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
    oppdaterStandardBanner();
    labHTMLFilnavn->setText(utenTittel());
    ProgressBar1->hide();

    pub_ = new HtmlPublisering(this);
    livTimer_ = new QTimer(this);
    roTimer_ = new QTimer(this);
    roTimer_->setSingleShot(true);
    roTimer_->setInterval(1000);
    connect(livTimer_, &QTimer::timeout, this, &frmHtmlAlternativ::publiserNa);
    connect(roTimer_, &QTimer::timeout, this, &frmHtmlAlternativ::publiserNa);
    connect(pub_, &HtmlPublisering::ferdig, this, &frmHtmlAlternativ::liveFerdig);
    connect(cheLivePublisering, &QCheckBox::toggled, this, &frmHtmlAlternativ::liveEndret);
    connect(texIntervall, &QSpinBox::valueChanged, this, [this] {
        livTimer_->setInterval(texIntervall->value() * 1000);
    });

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

    retranslate();
    OppdaterForm();
}

frmHtmlAlternativ::~frmHtmlAlternativ() = default;

QWidget* frmHtmlAlternativ::lagRegion(int r)
{
    auto* side = new QWidget;
    auto* g = new QGridLayout(side);
    const size_t i = size_t(r);
    cheBakgrunnsFarge[i] = lag<QCheckBox>(side, nr("cheBakgrunnsFarge", r));
    picBakFarge[i] = lag<QPushButton>(side, nr("picBakFarge", r));
    cheTekstFarge[i] = lag<QCheckBox>(side, nr("cheTekstFarge", r));
    picTextFarge[i] = lag<QPushButton>(side, nr("picTextFarge", r));
    cheHalvfet[i] = lag<QCheckBox>(side, nr("cheHalvfet", r));
    labTStor[i] = lag<QLabel>(side, nr("labTStor", r));
    cboTStor[i] = lag<QComboBox>(side, nr("cboTStor", r));
    cboTStor[i]->setEditable(true);
    cboTStor[i]->addItems({QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("+1"),
                           QStringLiteral("+2")});
    for (int n = 1; n <= StorsteStorrelse[i]; ++n)
        cboTStor[i]->addItem(QString::number(n));
    cmdFont[i] = lag<QPushButton>(side, nr("cmdFont", r));
    Label1[i] = lag<QLabel>(side, nr("Label1", r));
    Label1[i]->setTextFormat(Qt::PlainText); // a face name from a template is shown, never rendered
    for (QPushButton* b : {picBakFarge[i], picTextFarge[i]})
        b->setFixedSize(40, 20);
    g->addWidget(cheBakgrunnsFarge[i], 0, 0);
    g->addWidget(picBakFarge[i], 0, 1);
    g->addWidget(cheTekstFarge[i], 1, 0);
    g->addWidget(picTextFarge[i], 1, 1);
    g->addWidget(cheHalvfet[i], 2, 0);
    g->addWidget(labTStor[i], 3, 0);
    g->addWidget(cboTStor[i], 3, 1);
    g->addWidget(cmdFont[i], 4, 0);
    g->addWidget(Label1[i], 4, 1, 1, 2);
    if (r < 4) {
        labTekst[i] = lag<QLabel>(side, nr("labTekst", r));
        txtStTekst[i] = lag<QPlainTextEdit>(side, nr("txtStTekst", r));
        txtStTekst[i]->setMinimumSize(180, 80);
        cmdStTekst[i] = lag<QPushButton>(side, nr("cmdStTekst", r));
        g->addWidget(labTekst[i], 0, 3);
        g->addWidget(txtStTekst[i], 1, 3, 3, 1);
        g->addWidget(cmdStTekst[i], 4, 3);
        connect(cmdStTekst[i], &QPushButton::clicked, this, [this, r] { standardtekst(r); });
    }
    g->setColumnStretch(3, 1);
    connect(picBakFarge[i], &QPushButton::clicked, this, [this, r] { velgBakFarge(r); });
    connect(picTextFarge[i], &QPushButton::clicked, this, [this, r] { velgTekstFarge(r); });
    connect(cmdFont[i], &QPushButton::clicked, this, [this, r] { velgFont(r); });
    for (QCheckBox* c : {cheBakgrunnsFarge[i], cheTekstFarge[i], cheHalvfet[i]})
        connect(c, &QCheckBox::clicked, this, &frmHtmlAlternativ::OppdaterForm);
    connect(cboTStor[i], &QComboBox::currentTextChanged, this, &frmHtmlAlternativ::OppdaterForm);
    return side;
}

void frmHtmlAlternativ::retranslate()
{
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
    if (!na.isEmpty() && na != standardBanner_)
        return;
    standardBanner_ = HtmlStandardBanner(k_);
    if (na != standardBanner_)
        txtStTekst[0]->setPlainText(tilBoks(standardBanner_));
}

void frmHtmlAlternativ::visFarge(QPushButton* b, int farge)
{
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(tilQColor(farge).name()));
}

void frmHtmlAlternativ::OppdaterForm()
{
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
        QFont f(Label1[size_t(i)]->text());
        f.setBold(cheHalvfet[size_t(i)]->isChecked());
        // HTML sizes are steps around the normal size: "+2" and "2" both preview at 12 points.
        f.setPointSizeF(std::max(1.0, LesTall(cboTStor[size_t(i)]->currentText()) + 10));
        t->setFont(f);
        const QColor bak = cheBakgrunnsFarge[size_t(i)]->isChecked() ? tilQColor(bakFarge_[size_t(i)]) : QColor(Qt::white);
        const QColor tekst = cheTekstFarge[size_t(i)]->isChecked() ? tilQColor(tekstFarge_[size_t(i)]) : QColor(Qt::black);
        t->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; color: %2; }").arg(bak.name(), tekst.name()));
    }
    picBakbilde->setVisible(cheBakBilde->isChecked());
}

HtmlInnstillinger frmHtmlAlternativ::innstillinger() const
{
    HtmlInnstillinger inn;
    for (int r = 0; r < 8; ++r) {
        HtmlRegion& g = inn.region[size_t(r)];
        g.bakFarge = bakFarge_[size_t(r)];
        g.bakPa = cheBakgrunnsFarge[size_t(r)]->isChecked();
        if (r < 6) {
            g.tekstFarge = tekstFarge_[size_t(r)];
            g.tekstPa = cheTekstFarge[size_t(r)]->isChecked();
            g.halvfet = cheHalvfet[size_t(r)]->isChecked();
            g.storrelse = cboTStor[size_t(r)]->currentText();
            g.font = Label1[size_t(r)]->text();
        } else {
            // Regions without text keep the template defaults, so a round trip compares equal.
            const HtmlRegion std = HtmlInnstillinger::standardRegioner()[size_t(r)];
            g.tekstFarge = std.tekstFarge;
            g.tekstPa = std.tekstPa;
            g.halvfet = std.halvfet;
            g.storrelse = std.storrelse;
            g.font = std.font;
        }
    }
    for (int i = 0; i < 4; ++i)
        inn.tekst[size_t(i)] = fraBoks(txtStTekst[size_t(i)]->toPlainText());
    inn.tabellramme = cheTabellramme->isChecked();
    inn.cellpadding = txtCP->text();
    inn.cellspacing = txtCS->text();
    inn.navnPrSide = texAntNavnprSide->text();
    inn.startliste = optStartListe->isChecked();
    inn.bakbilde = labBakBilde->text();
    inn.bakbildePa = cheBakBilde->isChecked();
    inn.tabHTM = tabHTM->currentIndex();
    inn.tabYtter = tabYtter->currentIndex();
    inn.tabTabell = tabTabell->currentIndex();
    inn.klasser = cheKlasser->isChecked();
    return inn;
}

void frmHtmlAlternativ::settInnstillinger(const HtmlInnstillinger& inn)
{
    for (int r = 0; r < 8; ++r) {
        const HtmlRegion& g = inn.region[size_t(r)];
        bakFarge_[size_t(r)] = g.bakFarge;
        cheBakgrunnsFarge[size_t(r)]->setChecked(g.bakPa);
        if (r < 6) {
            tekstFarge_[size_t(r)] = g.tekstFarge;
            cheTekstFarge[size_t(r)]->setChecked(g.tekstPa);
            cheHalvfet[size_t(r)]->setChecked(g.halvfet);
            cboTStor[size_t(r)]->setCurrentText(g.storrelse);
            Label1[size_t(r)]->setText(g.font);
        }
    }
    for (int i = 0; i < 4; ++i)
        txtStTekst[size_t(i)]->setPlainText(tilBoks(inn.tekst[size_t(i)]));
    cheTabellramme->setChecked(inn.tabellramme);
    txtCP->setText(inn.cellpadding);
    txtCS->setText(inn.cellspacing);
    texAntNavnprSide->setText(inn.navnPrSide);
    optStartListe->setChecked(inn.startliste);
    optResultatListe->setChecked(!inn.startliste);
    labBakBilde->setText(inn.bakbilde);
    lastBilde(inn.bakbilde);
    cheBakBilde->setChecked(inn.bakbildePa);
    tabHTM->setCurrentIndex(inn.tabHTM);
    tabYtter->setCurrentIndex(inn.tabYtter);
    tabTabell->setCurrentIndex(inn.tabTabell);
    cheKlasser->setChecked(inn.klasser);
    OppdaterForm();
}

HtmlValg frmHtmlAlternativ::valg() const
{
    HtmlValg v;
    v.inn = innstillinger();
    v.sti = labHTMLFilnavn->text();
    v.fornavnForst = s_.NavnFornavnForst;
    return v;
}

QString frmHtmlAlternativ::standardMal()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Standard.htt"));
}

QString frmHtmlAlternativ::utenTittel()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("UtenTittel.htm"));
}

void frmHtmlAlternativ::LagreHTML()
{
    if (labHTMLFilnavn->text() == utenTittel())
        LagreHTMLSom();
    else
        SkrivHTML(labHTMLFilnavn->text());
}

void frmHtmlAlternativ::LagreHTMLSom()
{
    const QString sti = DialogService::saveFileName(this, Melding::LagreHtmlTittel(),
                                                    tr("Internet (*.htm)|*.htm|All files (*.*)|*.*"),
                                                    labHTMLFilnavn->text());
    if (sti.isEmpty())
        return;
    labHTMLFilnavn->setText(sti);
    SkrivHTML(sti);
}

bool frmHtmlAlternativ::SkrivHTML(const QString& sti)
{
    HtmlValg v = valg();
    v.sti = sti;
    if (HtmlNavnPrSide(v.inn.navnPrSide) < 1) {
        DialogService::message(this, Melding::DetOppstoEnFeil(), HtmlNavnPrSideFeil(), QMessageBox::Warning);
        return false;
    }
    labHTMLFilnavn->hide();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const HtmlResultat r = SkrivHtml(k_, t_, v, [this](int skrevet, int alle) {
        ProgressBar1->setMaximum(alle);
        ProgressBar1->setValue(skrevet);
    });
    QApplication::restoreOverrideCursor();
    ProgressBar1->hide();
    labHTMLFilnavn->show();
    if (!r.ok)
        DialogService::message(this, Melding::DetOppstoEnFeil(), r.melding, QMessageBox::Warning);
    return r.ok;
}

void frmHtmlAlternativ::apneMal()
{
    const QString sti = DialogService::openFileName(this, Melding::HentMalTittel(), Melding::MalFilter(), standardMal());
    if (sti.isEmpty())
        return;
    HtmlInnstillinger inn = innstillinger();
    QString grunn;
    if (!LesHtmlMal(sti, inn, &grunn)) {
        // A file that is not a template is passed over in silence; one that cannot be read
        // at all is a fault of the command.
        if (!grunn.isEmpty())
            DialogService::message(this, Melding::DetOppstoEnFeil(), QFileInfo(sti).fileName() + QStringLiteral(": ") + grunn,
                                   QMessageBox::Warning);
        return;
    }
    settInnstillinger(inn);
    malSti_ = sti;
    retranslate();
}

bool frmHtmlAlternativ::skrivMalTil(const QString& sti)
{
    QString grunn;
    if (SkrivHtmlMal(sti, innstillinger(), &grunn))
        return true;
    DialogService::message(this, Melding::DetOppstoEnFeil(), QFileInfo(sti).fileName() + QStringLiteral(": ") + grunn,
                           QMessageBox::Warning);
    return false;
}

void frmHtmlAlternativ::lagreMal()
{
    if (malSti_.isEmpty())
        lagreMalSom();
    else
        skrivMalTil(malSti_);
}

void frmHtmlAlternativ::lagreMalSom()
{
    const QString sti = DialogService::saveFileName(this, Melding::LagreMalTittel(), Melding::MalFilter(),
                                                    malSti_.isEmpty() ? standardMal() : malSti_);
    if (sti.isEmpty())
        return;
    skrivMalTil(sti);
}

void frmHtmlAlternativ::velgBakFarge(int r)
{
    const auto c = DialogService::color(this, tilQColor(bakFarge_[size_t(r)]));
    if (!c)
        return;
    bakFarge_[size_t(r)] = fraQColor(*c);
    OppdaterForm();
}

void frmHtmlAlternativ::velgTekstFarge(int r)
{
    const auto c = DialogService::color(this, tilQColor(tekstFarge_[size_t(r)]));
    if (!c)
        return;
    tekstFarge_[size_t(r)] = fraQColor(*c);
    OppdaterForm();
}

void frmHtmlAlternativ::velgFont(int r)
{
    const auto f = DialogService::font(this, QFont(Label1[size_t(r)]->text()));
    if (!f)
        return;
    Label1[size_t(r)]->setText(f->family());
    OppdaterForm();
}

void frmHtmlAlternativ::standardtekst(int i)
{
    QString t;
    switch (i) {
    case 0: t = HtmlStandardBanner(k_); break;
    case 1: t = Melding::HtmlStandardtekst(); break;
    case 2: t = Melding::VelgSide(); break;
    default: t = optStartListe->isChecked() ? optStartListe->text() : optResultatListe->text(); break;
    }
    txtStTekst[size_t(i)]->setPlainText(tilBoks(t));
}

void frmHtmlAlternativ::velgBilde()
{
    const QString sti = DialogService::openFileName(this, QString(), Melding::BildeFilter(), labBakBilde->text());
    if (sti.isEmpty())
        return;
    labBakBilde->setText(sti);
    lastBilde(sti);
}

void frmHtmlAlternativ::lastBilde(const QString& sti)
{
    const QPixmap p(sti);
    // A picture that cannot be loaded leaves the old thumbnail.
    if (!p.isNull())
        picBakbilde->setIcon(QIcon(p.scaled(picBakbilde->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frmHtmlAlternativ::liveEndret()
{
    if (cheLivePublisering->isChecked()) {
        livTimer_->setInterval(texIntervall->value() * 1000);
        livTimer_->start();
        publiserNa();
    } else {
        livTimer_->stop();
        roTimer_->stop();
        labLiveStatus->clear();
    }
}

void frmHtmlAlternativ::konkurranseEndret()
{
    oppdaterStandardBanner();
    if (cheLivePublisering->isChecked())
        roTimer_->start();
}

void frmHtmlAlternativ::publiserNa()
{
    if (!cheLivePublisering->isChecked())
        return;
    HtmlValg v = valg();
    v.oppfriskSekunder = texIntervall->value();
    if (HtmlNavnPrSide(v.inn.navnPrSide) < 1) {
        labLiveStatus->setText(HtmlNavnPrSideFeil());
        return;
    }
    // The pages are built from a copy, so the shared list state and the place cells stay
    // as the print window left them.
    pub_->publiser(k_, t_, v);
}

void frmHtmlAlternativ::liveFerdig(const HtmlResultat& r)
{
    if (r.ok)
        labLiveStatus->setText(tr("Sidene ble skrevet kl. %1 (%2 filer)")
                                   .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
                                   .arg(r.skrevet.size()));
    else
        labLiveStatus->setText(r.melding);
}

void frmHtmlAlternativ::lukk()
{
    vinduRamme(this)->close();
}
