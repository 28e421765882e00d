/*
 * Builds and runs the options window: four tab pages of controls bound to a shared Settings object
 * that the window edits in place. Form_Activate copies the settings into the controls while
 * oppdaterer_ is set. Each click handler writes one choice straight back into the settings and
 * emits a signal, so other windows react at once. Colours live twice: in the settings as
 * blue-green-red integers, and in klokkeFarge_ and digitalFarge_ for the colour boxes. OK writes
 * the settings file and records the state in lagret_; Cancel restores lagret_, reads the file over
 * it and refreshes every control.
 */
#include "frmAlternativer.h"
#include "app/Hurtigtaster.h"

#include "app/DialogService.h"
#include "app/PilScrollBar.h"
#include "app/Vinduramme.h"
#include "clocks/Alternativer.h"
#include "data/SettingsFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Splits a settings colour number into bytes with red lowest: 0x102030 gives red 0x30, green 0x20,
// blue 0x10; bits above the third byte are dropped.
QColor FargeFraBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Inverse of FargeFraBgr: pure red (255, 0, 0) gives 255, pure blue gives 255 * 65536 = 16711680.
int BgrFraFarge(const QColor& c) { return c.blue() * 65536 + c.green() * 256 + c.red(); }

namespace {
// Creates a widget of type T as a child of forelder, so the parent deletes it, and sets its object
// name from the C string.
template <class T>
T* lag(QWidget* forelder, const char* navn)
{
    auto* w = new T(forelder);
    w->setObjectName(QLatin1String(navn));
    return w;
}

// A colour box is a fixed 56 by 22 pixel button with no text; visFarge paints its colour.
QPushButton* fargeboks(QWidget* forelder, const QString& navn)
{
    auto* b = new QPushButton(forelder);
    b->setObjectName(navn);
    b->setFixedSize(56, 22);
    return b;
}

// Shows the colour as the button's style-sheet background with a grey one-pixel border around it.
void visFarge(QPushButton* boks, int bgr)
{
    boks->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }")
                            .arg(FargeFraBgr(bgr).name()));
}
}

// lagret_ starts as a copy of the settings at construction, so a Cancel before any OK returns to
// these.
frmAlternativer::frmAlternativer(Settings& s, const QString& initfil, QWidget* parent)
    : QWidget(parent)
    , s_(s)
    , initfil_(initfil)
    , lagret_(s)
{
    setObjectName(QStringLiteral("frmAlternativer"));
    SSTab1 = lag<QTabWidget>(this, "SSTab1");

    // Language and name order.
    auto* sprak = new QWidget(SSTab1);
    sprak->setObjectName(QStringLiteral("fanSprakNavn"));
    optNorsk = lag<QRadioButton>(sprak, "optNorsk");
    optEngelsk = lag<QRadioButton>(sprak, "optEngelsk");
    auto* sprakgruppe = new QButtonGroup(sprak);
    sprakgruppe->setObjectName(QStringLiteral("sprakgruppe"));
    sprakgruppe->addButton(optNorsk);
    sprakgruppe->addButton(optEngelsk);
    fraNavn = lag<QGroupBox>(sprak, "fraNavn");
    auto* navnLayout = new QVBoxLayout(fraNavn);
    auto* navngruppe = new QButtonGroup(fraNavn);
    // The two name-order options get their own exclusive group, separate from the language group,
    // so one choice of each can be made.
    for (int i = 0; i < 2; ++i) {
        optNavn[size_t(i)] = lag<QRadioButton>(fraNavn, i == 0 ? "optNavn_0" : "optNavn_1");
        navngruppe->addButton(optNavn[size_t(i)]);
        navnLayout->addWidget(optNavn[size_t(i)]);
    }
    auto* sprakLayout = new QVBoxLayout(sprak);
    sprakLayout->addWidget(optNorsk);
    sprakLayout->addWidget(optEngelsk);
    sprakLayout->addSpacing(12);
    sprakLayout->addWidget(fraNavn);
    sprakLayout->addStretch(1);

    // Window positions.
    auto* vinduer = new QWidget(SSTab1);
    vinduer->setObjectName(QStringLiteral("fanVindusposisjoner"));
    cheLagreVinduPos = lag<QCheckBox>(vinduer, "cheLagreVinduPos");
    comResetVindu = lag<QPushButton>(vinduer, "comResetVindu");
    comKaskade = lag<QPushButton>(vinduer, "comKaskade");
    auto* vinduLayout = new QVBoxLayout(vinduer);
    vinduLayout->addWidget(cheLagreVinduPos);
    vinduLayout->addSpacing(12);
    vinduLayout->addWidget(comResetVindu, 0, Qt::AlignLeft);
    vinduLayout->addWidget(comKaskade, 0, Qt::AlignLeft);
    vinduLayout->addStretch(1);

    // Clocks.
    auto* klokker = new QWidget(SSTab1);
    klokker->setObjectName(QStringLiteral("fanKlokker"));
    auto* analog = new QGridLayout;
    // Six analog colour boxes, one per grid row; each lambda captures its index, so
    // KlokkeFarge_Click knows which entry of klokkeFarge_ and s_.Klokkefarger to change.
    for (int i = 0; i < 6; ++i) {
        KlokkeFarge[size_t(i)] = fargeboks(klokker, QStringLiteral("KlokkeFarge_%1").arg(i));
        // Created with an empty name and renamed at once, because lag takes only a fixed C string
        // and this name carries the index.
        lblKF[size_t(i)] = lag<QLabel>(klokker, "");
        lblKF[size_t(i)]->setObjectName(QStringLiteral("lblKF_%1").arg(i));
        analog->addWidget(KlokkeFarge[size_t(i)], i, 0);
        analog->addWidget(lblKF[size_t(i)], i, 1);
        connect(KlokkeFarge[size_t(i)], &QPushButton::clicked, this, [this, i] { KlokkeFarge_Click(i); });
    }
    auto* digital = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        DigitalFarge[size_t(i)] = fargeboks(klokker, QStringLiteral("DigitalFarge_%1").arg(i));
        lblDF[size_t(i)] = lag<QLabel>(klokker, "");
        lblDF[size_t(i)]->setObjectName(QStringLiteral("lblDF_%1").arg(i));
        digital->addWidget(DigitalFarge[size_t(i)], i, 0);
        digital->addWidget(lblDF[size_t(i)], i, 1);
        connect(DigitalFarge[size_t(i)], &QPushButton::clicked, this, [this, i] { DigitalFarge_Click(i); });
    }
    comFont = lag<QPushButton>(klokker, "comFont");
    // The font button spans both columns in row 2, below the two digital colours; row 3 takes the
    // spare height.
    digital->addWidget(comFont, 2, 0, 1, 2, Qt::AlignLeft);
    digital->setRowStretch(3, 1);
    comRND = lag<QPushButton>(klokker, "comRND");
    labTykkelse = lag<QLabel>(klokker, "labTykkelse");
    HScroll1 = new PilScrollBar(Qt::Horizontal, klokker);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    // The bar runs 0..TykkelseMaks; 70 is only a start value until Form_Activate sets the one from
    // the settings.
    HScroll1->setRange(0, TykkelseMaks);
    HScroll1->setValue(70);
    HScroll1->setMinimumWidth(140);
    txtTykk = lag<QLineEdit>(klokker, "txtTykk");
    txtTykk->setMaximumWidth(48);
    cheFlytende = lag<QCheckBox>(klokker, "cheFlytende");
    comVisAnalog = lag<QPushButton>(klokker, "comVisAnalog");
    comVisDigital = lag<QPushButton>(klokker, "comVisDigital");
    auto* tykkelse = new QHBoxLayout;
    tykkelse->addWidget(labTykkelse);
    tykkelse->addWidget(HScroll1, 1);
    tykkelse->addWidget(txtTykk);
    auto* farger = new QHBoxLayout;
    farger->addLayout(analog);
    farger->addSpacing(24);
    farger->addLayout(digital);
    farger->addStretch(1);
    auto* visKnapper = new QHBoxLayout;
    visKnapper->addWidget(comRND);
    visKnapper->addStretch(1);
    visKnapper->addWidget(comVisAnalog);
    visKnapper->addWidget(comVisDigital);
    auto* klokkeLayout = new QVBoxLayout(klokker);
    klokkeLayout->addLayout(farger);
    klokkeLayout->addLayout(tykkelse);
    klokkeLayout->addWidget(cheFlytende);
    klokkeLayout->addStretch(1);
    klokkeLayout->addLayout(visKnapper);

    // Miscellaneous: display mode, print font, help texts, start beeps.
    auto* diverse = new QWidget(SSTab1);
    diverse->setObjectName(QStringLiteral("fanDiverse"));
    fraTidsVisning = lag<QGroupBox>(diverse, "fraTidsVisning");
    optTidFraStart = lag<QRadioButton>(fraTidsVisning, "optTidFraStart");
    optKlokkeslett = lag<QRadioButton>(fraTidsVisning, "optKlokkeslett");
    optTidFraLeder = lag<QRadioButton>(fraTidsVisning, "optTidFraLeder");
    auto* tidLayout = new QVBoxLayout(fraTidsVisning);
    tidLayout->addWidget(optTidFraStart);
    tidLayout->addWidget(optKlokkeslett);
    tidLayout->addWidget(optTidFraLeder);
    fraUtskriftsFont = lag<QGroupBox>(diverse, "fraUtskriftsFont");
    comUtskriftFont = lag<QPushButton>(fraUtskriftsFont, "comUtskriftFont");
    comVis = lag<QPushButton>(fraUtskriftsFont, "comVis");
    auto* utskriftLayout = new QHBoxLayout(fraUtskriftsFont);
    utskriftLayout->addWidget(comUtskriftFont);
    utskriftLayout->addWidget(comVis);
    utskriftLayout->addStretch(1);
    cheVisHjelpetekst = lag<QCheckBox>(diverse, "cheVisHjelpetekst");
    cheStartlyd = lag<QCheckBox>(diverse, "cheStartlyd");
    auto* diverseLayout = new QVBoxLayout(diverse);
    diverseLayout->addWidget(fraTidsVisning);
    diverseLayout->addWidget(fraUtskriftsFont);
    diverseLayout->addWidget(cheVisHjelpetekst);
    diverseLayout->addWidget(cheStartlyd);
    diverseLayout->addStretch(1);

    // Tabs are added in the order of the Fane enum (0 language, 1 windows, 2 clocks, 3
    // miscellaneous). retranslate and visFane use the enum as the tab index, so the two must stay
    // in step. Titles come from retranslate.
    SSTab1->addTab(sprak, QString());
    SSTab1->addTab(vinduer, QString());
    SSTab1->addTab(klokker, QString());
    SSTab1->addTab(diverse, QString());

    comLukk = lag<QPushButton>(this, "comLukk");
    comLukk->setDefault(true);
    comAvbryt = lag<QPushButton>(this, "comAvbryt");
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(comLukk);
    knapper->addWidget(comAvbryt);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(knapper);

    // Clicks only: setting the controls from the settings fires none of these.
    auto sprakKlikk = [this] {
        // Both flags are read from the buttons' states rather than one derived from the other, so
        // a click on Norsk gives Norsk true and Engelsk false.
        s_.Norsk = optNorsk->isChecked();
        s_.Engelsk = optEngelsk->isChecked();
        Q_EMIT sprakValgt();
    };
    connect(optNorsk, &QRadioButton::clicked, this, sprakKlikk);
    connect(optEngelsk, &QRadioButton::clicked, this, sprakKlikk);
    for (QRadioButton* o : optNavn)
        connect(o, &QRadioButton::clicked, this, [this] {
            s_.NavnFornavnForst = optNavn[0]->isChecked();
            s_.NavnEtternavnForst = optNavn[1]->isChecked();
        });
    // Stored as 1 or 0; Form_Activate shows the box checked only for exactly 1.
    connect(cheLagreVinduPos, &QCheckBox::clicked, this, [this](bool on) { s_.LagreVinduPos = on ? 1 : 0; });
    connect(comResetVindu, &QPushButton::clicked, this, &frmAlternativer::resetVindu);
    connect(comKaskade, &QPushButton::clicked, this, &frmAlternativer::kaskade);
    connect(comRND, &QPushButton::clicked, this, &frmAlternativer::comRND_Click);
    // Unlike the clicked signals, valueChanged also fires when code sets the value;
    // HScroll1_Change therefore checks oppdaterer_.
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmAlternativer::HScroll1_Change);
    connect(txtTykk, &QLineEdit::editingFinished, this, &frmAlternativer::txtTykk_Bekreft);
    connect(cheFlytende, &QCheckBox::clicked, this, [this](bool on) { s_.Flytende = on ? 1 : 0; });
    connect(comFont, &QPushButton::clicked, this, &frmAlternativer::comFont_Click);
    connect(comVisAnalog, &QPushButton::clicked, this, &frmAlternativer::visAnalog);
    connect(comVisDigital, &QPushButton::clicked, this, &frmAlternativer::visDigital);
    // Display modes are numbered 1 (from start), 2 (clock time) and 3 (from the leader), the same
    // numbers Form_Activate compares against.
    connect(optTidFraStart, &QRadioButton::clicked, this, [this] { velgTidsvisning(1); });
    connect(optKlokkeslett, &QRadioButton::clicked, this, [this] { velgTidsvisning(2); });
    connect(optTidFraLeder, &QRadioButton::clicked, this, [this] { velgTidsvisning(3); });
    connect(comUtskriftFont, &QPushButton::clicked, this, &frmAlternativer::comUtskriftFont_Click);
    connect(comVis, &QPushButton::clicked, this, &frmAlternativer::visUtskrift);
    connect(cheVisHjelpetekst, &QCheckBox::clicked, this, [this](bool on) {
        s_.VisHjelpetekst = on ? 1 : 0;
        Q_EMIT hjelpetekstValgt();
    });
    // Startlyd is stored as a bool, while the neighbouring options are stored as 1 or 0.
    connect(cheStartlyd, &QCheckBox::clicked, this, [this](bool on) { s_.Startlyd = on; });
    connect(comLukk, &QPushButton::clicked, this, &frmAlternativer::comLukk_Click);
    connect(comAvbryt, &QPushButton::clicked, this, &frmAlternativer::comAvbryt_Click);

    // Texts first, then the values from the settings, so every control is filled before the window
    // is first shown.
    retranslate();
    Form_Activate();
}

void frmAlternativer::retranslate()
{
    // The Norwegian texts are the source strings for tr; the language names and OK stay fixed
    // through QStringLiteral and are never translated.
    setWindowTitle(tr("Alternativer"));
    SSTab1->setTabText(SprakNavn, tr("Språk/Navn"));
    SSTab1->setTabText(Vindusposisjoner, tr("Vindusposisjoner"));
    SSTab1->setTabText(Klokker, tr("Klokker"));
    SSTab1->setTabText(Diverse, tr("Diverse"));
    optNorsk->setText(QStringLiteral("Norsk"));
    optEngelsk->setText(QStringLiteral("English"));
    fraNavn->setTitle(tr("Navn skal listes slik: (i HTML) "));
    optNavn[0]->setText(tr("Fornavn først  ( Ola Nordmann )"));
    optNavn[1]->setText(tr("Etternavn først  ( Nordmann Ola )"));
    cheLagreVinduPos->setText(tr("Lagre vindusplasseringer sammen med konkuransefilen"));
    comResetVindu->setText(tr("Resett vindusplasseringer til sist lagret"));
    comKaskade->setText(tr("Reset vindusplasseringer til 0"));
    comVisAnalog->setText(tr("Vis analog"));
    comVisDigital->setText(tr("Vis digital"));
    lblKF[0]->setText(tr("Sekundviser farge"));
    lblKF[1]->setText(tr("Minuttviser farge"));
    lblKF[2]->setText(tr("Timeviser farge"));
    lblKF[3]->setText(tr("Minutt-tallskove farge"));
    lblKF[4]->setText(tr("Time-tallskive farge"));
    lblKF[5]->setText(tr("Bakgrunnsfarge"));
    lblDF[0]->setText(tr("Tekstfarge"));
    lblDF[1]->setText(tr("Bakgrunnsfarge"));
    comRND->setText(tr("Tilfeldig farge"));
    labTykkelse->setText(tr("Juster tykkelse"));
    cheFlytende->setText(tr("Flytende sekundviser"));
    comFont->setText(tr("Skrift type"));
    fraTidsVisning->setTitle(tr("Vis tiden som"));
    optTidFraStart->setText(tr("Normal (medgått tid fra start)"));
    optKlokkeslett->setText(tr("Klokkeslett når tiden ble tatt"));
    optTidFraLeder->setText(tr("Medgått tid regnet fra den som leder"));
    fraUtskriftsFont->setTitle(tr("Fonter og størrelse for utskrift "));
    comUtskriftFont->setText(tr("Ny skrifttype"));
    comVis->setText(tr("Vis Forhåndsvisning"));
    cheVisHjelpetekst->setText(tr("Vis musepeker hjelpetekst"));
    cheStartlyd->setText(tr("Pip ved nedtellingen til hver start"));
    comLukk->setText(QStringLiteral("OK"));
    comAvbryt->setText(tr("Avbryt"));
    Hurtigtaster::tildel(this);
}

void frmAlternativer::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        retranslate();
        // The English captions are longer: the window grows to show them whole.
        // The pages not shown have not told their layouts that their texts changed.
        for (QLayout* l : findChildren<QLayout*>())
            l->invalidate();
        // activate recomputes this window's layout with the new texts before the frame's sizeHint
        // is asked for.
        if (layout())
            layout()->activate();
        QWidget* ramme = vinduRamme(this);
        // expandedTo only grows: a 400 x 300 frame with a 450 x 280 hint becomes 450 x 300, so a
        // switch back to shorter captions never shrinks the window.
        ramme->resize(ramme->size().expandedTo(ramme->sizeHint()));
    }
    QWidget::changeEvent(e);
}

// The enum value is used directly as the tab index.
void frmAlternativer::visFane(Fane fane) { SSTab1->setCurrentIndex(fane); }

void frmAlternativer::Form_Activate()
{
    // Set for the whole refresh, so that the setValue on HScroll1, which emits valueChanged, does
    // not write the thickness back or emit tykkelseEndret.
    oppdaterer_ = true;
    // Both language options may be off (a settings file can say so); an exclusive group
    // would not let the last one go.
    for (QButtonGroup* gruppe : {optNorsk->group(), optNavn[0]->group()})
        gruppe->setExclusive(false);
    optNorsk->setChecked(s_.Norsk);
    optEngelsk->setChecked(s_.Engelsk);
    optNavn[0]->setChecked(s_.NavnFornavnForst);
    optNavn[1]->setChecked(s_.NavnEtternavnForst);
    for (QButtonGroup* gruppe : {optNorsk->group(), optNavn[0]->group()})
        gruppe->setExclusive(true);
    cheLagreVinduPos->setChecked(s_.LagreVinduPos == 1);
    // The bar clamps to its range, and the text is taken from the bar's value rather than from
    // s_.TykkelseRulle, so the box shows what the bar holds.
    HScroll1->setValue(s_.TykkelseRulle);
    txtTykk->setText(QString::number(HScroll1->value()));
    cheFlytende->setChecked(s_.Flytende == 1);
    optTidFraStart->setChecked(s_.Tidsvisning == 1);
    optKlokkeslett->setChecked(s_.Tidsvisning == 2);
    optTidFraLeder->setChecked(s_.Tidsvisning == 3);
    cheVisHjelpetekst->setChecked(s_.VisHjelpetekst == 1);
    cheStartlyd->setChecked(s_.Startlyd);
    // The local colour copies are replaced from the settings, dropping anything held only in them,
    // and all eight boxes are repainted.
    klokkeFarge_ = s_.Klokkefarger;
    digitalFarge_ = s_.Digitalfarger;
    visFarger();
    oppdaterer_ = false;
}

void frmAlternativer::visFarger()
{
    for (int i = 0; i < 6; ++i)
        visFarge(KlokkeFarge[size_t(i)], klokkeFarge_[size_t(i)]);
    for (int i = 0; i < 2; ++i)
        visFarge(DigitalFarge[size_t(i)], digitalFarge_[size_t(i)]);
}

// Writes only to the settings: KlokkeFarge_Click updates the box and klokkeFarge_ itself, and
// comRND_Click gets them refreshed through Form_Activate.
void frmAlternativer::subKlokkefarger(int index, int farge)
{
    if (index < 0 || index > 5)
        return;
    s_.Klokkefarger[size_t(index)] = farge;
}

void frmAlternativer::KlokkeFarge_Click(int i)
{
    // The dialog opens on the box's current colour and is titled with the label beside the box.
    const int forr = klokkeFarge_[size_t(i)];
    // Cancel in the dialog keeps the colour the box had.
    const int farge = BgrFraFarge(DialogService::color(this, FargeFraBgr(forr), lblKF[size_t(i)]->text())
                                      .value_or(FargeFraBgr(forr)));
    // The settings, the local copy and the box all get the value; an unchanged colour after Cancel
    // still emits klokkefargerEndret.
    subKlokkefarger(i, farge);
    klokkeFarge_[size_t(i)] = farge;
    visFarge(KlokkeFarge[size_t(i)], farge);
    Q_EMIT klokkefargerEndret();
}

void frmAlternativer::DigitalFarge_Click(int i)
{
    // Same path as KlokkeFarge_Click for the two digital colours; i is 0 (text) or 1 (background)
    // from the constructor's connections.
    const int forr = digitalFarge_[size_t(i)];
    const int farge = BgrFraFarge(DialogService::color(this, FargeFraBgr(forr), lblDF[size_t(i)]->text())
                                      .value_or(FargeFraBgr(forr)));
    s_.Digitalfarger[size_t(i)] = farge;
    digitalFarge_[size_t(i)] = farge;
    visFarge(DigitalFarge[size_t(i)], farge);
    Q_EMIT digitalEndret();
}

void frmAlternativer::comRND_Click()
{
    // Seeded from the current time in milliseconds, truncated to 32 bits.
    QRandomGenerator tilfeldig(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    // Each call draws three values in [0, 1) and passes them to TilfeldigFarge in the order red,
    // green, blue.
    auto farge = [&tilfeldig] {
        const double r = tilfeldig.generateDouble();
        const double g = tilfeldig.generateDouble();
        const double b = tilfeldig.generateDouble();
        return TilfeldigFarge(r, g, b);
    };
    // Analog colours go into the settings only; the digital ones are built in digitalFarge_ and
    // then copied over whole.
    for (int i = 0; i < 6; ++i)
        subKlokkefarger(i, farge());
    for (int i = 0; i < 2; ++i)
        digitalFarge_[size_t(i)] = farge();
    s_.Digitalfarger = digitalFarge_;
    Q_EMIT digitalEndret();
    Q_EMIT klokkefargerEndret();
    // Copies the new analog colours from the settings into klokkeFarge_ and repaints all eight
    // boxes.
    Form_Activate();
}

void frmAlternativer::HScroll1_Change(int verdi)
{
    // Skips the change that Form_Activate makes itself.
    if (oppdaterer_)
        return;
    s_.TykkelseRulle = verdi;
    // The hand width is derived from the scroll position; the text box and its settings copy
    // follow, so a position of 85 puts 85 in txtTykk and in TykkelseTekst.
    s_.Viserbredde = ViserbreddeFraRulle(verdi);
    txtTykk->setText(QString::number(verdi));
    s_.TykkelseTekst = txtTykk->text();
    Q_EMIT tykkelseEndret();
}

void frmAlternativer::txtTykk_Bekreft()
{
    // Text that does not parse puts the bar's current value back in the box.
    const std::optional<int> n = TykkelseFraTekst(txtTykk->text());
    if (!n) {
        txtTykk->setText(QString::number(HScroll1->value()));
        return;
    }
    // An equal value would make setValue emit nothing, so the text is rewritten here in the
    // number's plain form; a different value goes through setValue and HScroll1_Change, which
    // stores it and rewrites the text.
    if (*n == HScroll1->value())
        txtTykk->setText(QString::number(*n));
    else
        HScroll1->setValue(*n);
}

void frmAlternativer::velgTidsvisning(int modus)
{
    s_.Tidsvisning = modus;
    Q_EMIT tidsvisningValgt();
}

void frmAlternativer::comFont_Click()
{
    // The dialog starts from the stored family at default size; only the chosen family is kept,
    // while size and style are dropped. Cancel leaves everything as it was.
    QFont forr(s_.Klokkefont);
    const std::optional<QFont> f = DialogService::font(this, forr);
    if (!f)
        return;
    s_.Klokkefont = f->family();
    Q_EMIT digitalEndret();
}

void frmAlternativer::comUtskriftFont_Click()
{
    QFont forr(s_.Utskriftsfont);
    forr.setPointSizeF(s_.Utskriftsstorrelse.toDouble() > 0 ? s_.Utskriftsstorrelse.toDouble() : 10.0);
    const std::optional<QFont> f = DialogService::font(this, forr);
    if (!f)
        return;
    s_.Utskriftsfont = f->family();
    // The size the settings file can read back: a visible, printable one.
    const double storrelse = f->pointSizeF() > 0 ? f->pointSizeF() : 10.0;
    s_.Utskriftsstorrelse = QString::number(qBound(MinsteUtskriftsstorrelse, storrelse, StorsteUtskriftsstorrelse));
    Q_EMIT utskriftsfontEndret();
}

void frmAlternativer::comLukk_Click()
{
    // The settings file fails silently; what was chosen still holds for this run.
    SkrivInitfil(initfil_, s_);
    // From now on Cancel returns to this state.
    lagret_ = s_;
    skjul();
}

void frmAlternativer::comAvbryt_Click()
{
    // Back to the last saved settings, with the file's values over them. Where there is no
    // file (first run) the settings of the program's start are what was saved. The clock
    // correction is not chosen here and stays as the clock window set it.
    const float klokkejustering = s_.Klokkejustering;
    // The order matters: lagret_ is copied first, the clock correction is put back, and the file
    // is read over both. Form_Activate comes only after that, so the controls show the result, and
    // innstillingerLest listeners see the same result.
    s_ = lagret_;
    s_.Klokkejustering = klokkejustering;
    LesInitfil(initfil_, s_);
    Form_Activate();
    Q_EMIT innstillingerLest();
    skjul();
}

// Hides the frame that vinduRamme gives rather than this widget, so the window and its state stay
// for the next showing.
void frmAlternativer::skjul() { vinduRamme(this)->hide(); }
