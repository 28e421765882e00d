/*
 * Builds the setup window from five tab widgets that all work on the same competition in memory.
 * It copies their control pointers into its own fields and routes requests between the tabs, and
 * to its owner, through signals. Form_Activate reloads every tab from the competition, and
 * Form_Deactivate stores the participant row, the start-interval texts and the competition texts
 * back into it. opptatt_ is the counter handed to each Opptatt object in the window's own
 * commands, and settAktiv ignores activation changes while it is above zero. Switching tabs stores
 * the participant fields when tab 0 is left and loads the tab that is entered.
 */
#include "frmNyKonkurranse.h"
#include "app/Hurtigtaster.h"
#include "ClassesTab.h"
#include "CompetitionTab.h"
#include "ParticipantsTab.h"
#include "SetupWidgets.h"
#include "StartIntervalTab.h"
#include "TimingPlacesTab.h"

#include "app/Vinduramme.h"
#include "data/Competition.h"
#include "setup/Starttider.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

// The steps run in this order: build, caption, load the timing places, setup texts and class
// overview, set up the navigator, and only then show the participant row.
frmNyKonkurranse::frmNyKonkurranse(Competition& k, Settings& s, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
{
    setObjectName(QStringLiteral("frmNyKonkurranse"));
    bygg();
    retranslate();
    // Window load: the timing places, name and date.
    fraMellomtider->fyllMellomtider();
    lastOppsettstekster();
    InitKlasse();
    fraDeltakere->settOppNaviger();
    ArrayTilForm();
}

// ---------------------------------------------------------------- layout

void frmNyKonkurranse::bygg()
{
    // The tabs are created without a parent; addTab reparents each one to SSTab1, which then owns
    // and deletes it. Three of them also receive opptatt_.
    fraDeltakere = new ParticipantsTab(k_, opptatt_);
    fraKlasser = new ClassesTab(k_, opptatt_);
    fraStartintervall = new StartIntervalTab(k_);
    fraMellomtider = new TimingPlacesTab(k_);
    fraNyKonkurranse = new CompetitionTab(k_, opptatt_);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(fraDeltakere, QString());
    SSTab1->addTab(fraKlasser, QString());
    SSTab1->addTab(fraStartintervall, QString());
    SSTab1->addTab(fraMellomtider, QString());
    SSTab1->addTab(fraNyKonkurranse, QString());
    comOK = lagKnapp("comOK", this);
    // Lukk stays disabled until oppdaterLukk finds that the start-interval tab allows closing.
    comOK->setEnabled(false);
    // This must come before the connects below, which read comGenererStartnr, comSet and VScroll1
    // from the fields it fills.
    lenkKontroller();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(comOK, 0, Qt::AlignRight);

    // The tab indices reaching SSTab1_Click follow the addTab order above: 0 participants through
    // 4 competition.
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmNyKonkurranse::SSTab1_Click);
    connect(comOK, &QPushButton::clicked, this, &frmNyKonkurranse::comOK_Click);

    // What the tabs' commands need of each other and of the window.
    connect(fraDeltakere, &ParticipantsTab::ukjentKlasse, fraKlasser, &ClassesTab::leggTilKlasse);
    connect(fraDeltakere, &ParticipantsTab::sorterOnsket, this, &frmNyKonkurranse::sorterOnsket);
    connect(fraDeltakere, &ParticipantsTab::sokOnsket, this, &frmNyKonkurranse::sokOnsket);
    connect(comGenererStartnr, &QPushButton::clicked, this, &frmNyKonkurranse::comGenererStartnr_Click);
    // Whenever the classes tab shows its list, the participant class combo box gets the new class
    // names and the row is shown again against them.
    connect(fraKlasser, &ClassesTab::klasserVist, this, [this] {
        fraDeltakere->settKlasser(fraKlasser->klasseData().cboKlasse);
        ArrayTilForm();
    });
    connect(fraStartintervall, &StartIntervalTab::starttidEndret, this, &frmNyKonkurranse::oppdaterLukk);
    connect(comSet, &QPushButton::clicked, this, &frmNyKonkurranse::comSet_Click);
    // Scrolling the start-interval list refills the start-interval lists and the class list
    // together.
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmNyKonkurranse::OppdaterForm);
    connect(fraMellomtider, &TimingPlacesTab::posterEndret, this, &frmNyKonkurranse::posterEndret);
    connect(fraNyKonkurranse, &CompetitionTab::tittelEndret, this, &frmNyKonkurranse::tittelEndret);
    // After a reset the signal reaches the owner first, then the participant fields are reloaded
    // from the cleared competition.
    connect(fraNyKonkurranse, &CompetitionTab::resatt, this, [this] {
        Q_EMIT konkurranseResatt();
        ArrayTilForm();
    });
}

// Only pointers are copied; the tabs own the widgets. The aliases stay valid as long as the tabs
// live under SSTab1.
void frmNyKonkurranse::lenkKontroller()
{
    const ParticipantsTab& d = *fraDeltakere;
    labTittel = d.labTittel;
    texDeltaker = d.texDeltaker;
    labFelt = d.labFelt;
    comKjonn = d.comKjonn;
    texOpplysninger = d.texOpplysninger;
    cboKlasse = d.cboKlasse;
    hscNaviger = d.hscNaviger;
    comNy = d.comNy;
    comSlett = d.comSlett;
    comKlippUt = d.comKlippUt;
    comLimInn = d.comLimInn;
    comSort = d.comSort;
    comSok = d.comSok;
    comGenererStartnr = d.comGenererStartnr;

    const ClassesTab& kl = *fraKlasser;
    labKlasser = kl.labKlasser;
    lstKlasser = kl.lstKlasser;
    texKlasseEdit = kl.texKlasseEdit;
    comNyKlasse = kl.comNyKlasse;
    comSlettKlasse = kl.comSlettKlasse;
    comErstattKlasse = kl.comErstattKlasse;
    comFjernAlleKlasser = kl.comFjernAlleKlasser;

    const StartIntervalTab& st = *fraStartintervall;
    labIntervallHode = st.labIntervallHode;
    labIntervall = st.labIntervall;
    labNedtell = st.labNedtell;
    labStarttidspunkt = st.labStarttidspunkt;
    texIntervall = st.texIntervall;
    texNedtell = st.texNedtell;
    texStarttidspunkt = st.texStarttidspunkt;
    comSet = st.comSet;
    lisNavn = st.lisNavn;
    lisIntervall = st.lisIntervall;
    VScroll1 = st.VScroll1;

    const TimingPlacesTab& m = *fraMellomtider;
    lisMelomtidsliste = m.lisMelomtidsliste;
    texNyMelomtid = m.texNyMelomtid;
    comLeggTil = m.comLeggTil;
    comSlettMellom = m.comSlettMellom;
    comErstatt = m.comErstatt;

    const CompetitionTab& ko = *fraNyKonkurranse;
    labKonkurransenavn = ko.labKonkurransenavn;
    labDato = ko.labDato;
    labAdvarsel = ko.labAdvarsel;
    texKonkurransenavn = ko.texKonkurransenavn;
    texDato = ko.texDato;
    comJa = ko.comJa;
}

// ---------------------------------------------------------------- captions

void frmNyKonkurranse::settFeltetiketter(const std::array<QLabel*, 10>& labFelt)
{
    // The array must hold ten non-null labels. Index 5 is the "Andre opplysninger" caption, which
    // the search window places after the gender row.
    labFelt[0]->setText(tr("Fornavn"));
    labFelt[1]->setText(tr("Etternavn"));
    labFelt[2]->setText(tr("Adresse 1"));
    labFelt[3]->setText(tr("Adresse 2"));
    labFelt[4]->setText(tr("Postnr Sted"));
    labFelt[5]->setText(tr("Andre opplysninger"));
    labFelt[6]->setText(tr("Alder"));
    labFelt[7]->setText(tr("Startnr."));
    labFelt[8]->setText(tr("Kjønn"));
    labFelt[9]->setText(tr("Klasse"));
}

// Each tab captions its own controls.
void frmNyKonkurranse::retranslate()
{
    // The tab texts are set by index, so they must keep the order used by addTab in bygg.
    setWindowTitle(tr("Konkurranseopplysninger"));
    SSTab1->setTabText(0, tr("Deltakere"));
    SSTab1->setTabText(1, tr("Klasser"));
    SSTab1->setTabText(2, tr("Startintervall"));
    SSTab1->setTabText(3, tr("Mellomtider"));
    SSTab1->setTabText(4, tr("Ny konkurranse"));
    comOK->setText(tr("Lukk"));
    // This runs after every caption is set, because it is handed the finished window.
    Hurtigtaster::tildel(this);
}

void frmNyKonkurranse::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

// ---------------------------------------------------------------- what the tabs share

void frmNyKonkurranse::ArrayTilForm()
{
    fraDeltakere->ArrayTilForm();
}

void frmNyKonkurranse::FormTilArray()
{
    fraDeltakere->FormTilArray();
}

void frmNyKonkurranse::InitKlasse()
{
    fraKlasser->InitKlasse();
}

const KlasseData& frmNyKonkurranse::klasseData() const
{
    return fraKlasser->klasseData();
}

void frmNyKonkurranse::OppdaterForm()
{
    fraStartintervall->fyllLister();
    fraKlasser->visKlasser();
}

// oppdaterLukk runs last so that Lukk follows the start-interval texts just loaded.
void frmNyKonkurranse::lastOppsettstekster()
{
    fraStartintervall->lastTekster();
    fraNyKonkurranse->lastTekster();
    oppdaterLukk();
}

void frmNyKonkurranse::oppdaterLukk()
{
    comOK->setEnabled(fraStartintervall->lukkbar());
}

// The texts are stored before SettStarttider computes from them, and Form_Activate then reloads
// every tab so the new start times appear.
void frmNyKonkurranse::comSet_Click()
{
    fraStartintervall->lagreTekster();
    oppdaterLukk();
    SettStarttider(k_);
    Form_Activate();
}

void frmNyKonkurranse::comGenererStartnr_Click()
{
    // Form_Deactivate stores what is typed before the owner opens its window. With the default
    // direct connection, the emit returns only after that window is closed, so Form_Activate
    // reloads whatever it changed.
    Opptatt o(opptatt_);
    Form_Deactivate();
    Q_EMIT genererStartnrOnsket();
    Form_Activate();
}

// ---------------------------------------------------------------- activation

void frmNyKonkurranse::Form_Activate()
{
    Opptatt o(opptatt_);
    // ArrayTilForm runs both first and last, so the row is shown again after the navigator, timing
    // places and class overview have been rebuilt.
    ArrayTilForm();
    fraDeltakere->settOppNaviger();
    fraStartintervall->settOppVScroll();
    fraMellomtider->fyllMellomtider();
    OppdaterForm();
    InitKlasse();
    ArrayTilForm();
}

void frmNyKonkurranse::Form_Deactivate()
{
    Opptatt o(opptatt_);
    // The participant count comes from the navigator's maximum, clamped to 1..MaksDeltakere. A
    // maximum of 0 gives 1, and one above the limit gives MaksDeltakere. It is set before
    // FormTilArray stores the row.
    k_.AntallDeltakere = qBound(1, hscNaviger->maximum(), MaksDeltakere);
    FormTilArray();
    // This stores the start-interval texts, recomputes the start times and, through Form_Activate,
    // reloads the tabs.
    comSet_Click();
    fraNyKonkurranse->lagreTekster();
    Q_EMIT tittelEndret();
}

void frmNyKonkurranse::settAktiv(bool aktiv)
{
    // Repeated reports of the same state are dropped. For example, when an own dialog opens,
    // opptatt_ > 0 and aktiv is false, so the flag is set. When activation returns after opptatt_
    // has gone back to 0, the flag is cleared and nothing is reloaded, so the typed fields
    // survive. A real deactivation later clears the flag and stores.
    if (aktiv == aktiv_)
        return;
    aktiv_ = aktiv;
    if (opptatt_ > 0) {
        // A message or question of this window's own command took the activation away; coming
        // back from it is no new activation (the fields keep what is typed in them).
        if (!aktiv)
            bortForMelding_ = true;
        return;
    }
    if (aktiv && bortForMelding_) {
        bortForMelding_ = false;
        return;
    }
    bortForMelding_ = false;
    if (aktiv)
        Form_Activate();
    else
        Form_Deactivate();
}

void frmNyKonkurranse::oppdaterFraHoved()
{
    // The texts and timing places reload even while the window is hidden; the participant fields
    // reload only while it is visible.
    lastOppsettstekster();
    fraMellomtider->fyllMellomtider();
    if (!isVisible())
        return;
    Opptatt o(opptatt_);
    // Fields that still show the stored row may hold typing not yet stored: keep it.
    if (fraDeltakere->viserLagretRad())
        return;
    Form_Activate();
}

// Nothing is stored first, unlike Form_Activate's usual partner Form_Deactivate, so typing left
// from the previous competition is dropped.
void frmNyKonkurranse::konkurranseByttet()
{
    Opptatt o(opptatt_);
    lastOppsettstekster();
    fraDeltakere->settOppNaviger();
    fraStartintervall->settOppVScroll();
    fraMellomtider->fyllMellomtider();
    OppdaterForm();
    InitKlasse();
    ArrayTilForm();
}

void frmNyKonkurranse::SSTab1_Click(int ny)
{
    // forrigeFane_ starts at 0, matching the tab shown first. For example, a move from 0 to 2
    // stores the row, then refills the start-interval and class lists. Entering tab 3 or 4 loads
    // nothing.
    const int forrige = forrigeFane_;
    forrigeFane_ = ny;
    if (forrige == 0)
        FormTilArray();
    if (ny == 0)
        ArrayTilForm();
    else if (ny == 1)
        InitKlasse();
    else if (ny == 2)
        OppdaterForm();
}

void frmNyKonkurranse::comOK_Click()
{
    // This runs while aktiv_ is still true, so the later deactivation report finds aktiv_ already
    // false and does not store a second time.
    Form_Deactivate();
    // Hidden, the window is no longer the active one, whether or not the work area says so:
    // showing it again is a new activation that loads the competition of that moment.
    aktiv_ = false;
    bortForMelding_ = false;
    // The frame returned by vinduRamme is hidden, not this widget itself.
    vinduRamme(this)->hide();
    Q_EMIT lukket();
}
