/*
 * Merges times read from another copy of the competition, place by place. Form_Activate shows one
 * row per place (a box and two counters) for places 0..p and clears the overwrite box. It then
 * calls TestInnhold, which rebuilds the row matching kobling_ and the counts teller_ from the
 * import table. OppdaterForm turns those counts into the counters, the preset ticks, the conflict
 * and unknown lists and the undo button. Reading a file, merging and undoing all end in
 * Form_Activate, so the screen always reflects tabell_, kobling_ and angring_. Merging and undoing
 * also emit tiderEndret.
 */
#include "frmImportTider.h"
#include "app/Hurtigtaster.h"

#include "app/DialogService.h"
#include "app/Hjelpetekster.h"
#include "app/Vinduramme.h"
#include "app/frmSvarboks.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "data/Settings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmImportTider::frmImportTider(Competition& k, Settings& s, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , tabell_(std::make_unique<Importtabell>())
{
    setObjectName(QStringLiteral("frmImportTider"));

    comHentFil = new QPushButton(this);
    comHentFil->setObjectName(QStringLiteral("comHentFil"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    labTilImport = new QLabel(this);
    labTilImport->setObjectName(QStringLiteral("labTilImport"));
    labErInne = new QLabel(this);
    labErInne->setObjectName(QStringLiteral("labErInne"));

    auto* steder = new QGridLayout;
    steder->setHorizontalSpacing(16);
    steder->addWidget(Label1, 0, 0);
    steder->addWidget(labTilImport, 0, 1, Qt::AlignRight);
    steder->addWidget(labErInne, 0, 2, Qt::AlignRight);
    // Grid row 0 holds the headings, so place i goes into row i + 1; each place gets its box plus
    // the "to import" and "already in" counters.
    for (int i = 0; i < AntallImportsteder; ++i) {
        cheSted[size_t(i)] = new QCheckBox(this);
        cheSted[size_t(i)]->setObjectName(QStringLiteral("cheSted_%1").arg(i));
        labOK[size_t(i)] = new QLabel(this);
        labOK[size_t(i)]->setObjectName(QStringLiteral("labOK_%1").arg(i));
        labNEI[size_t(i)] = new QLabel(this);
        labNEI[size_t(i)]->setObjectName(QStringLiteral("labNEI_%1").arg(i));
        // The design-time help of the two counters; the help-text option replaces it.
        steder->addWidget(cheSted[size_t(i)], i + 1, 0);
        steder->addWidget(labOK[size_t(i)], i + 1, 1, Qt::AlignRight);
        steder->addWidget(labNEI[size_t(i)], i + 1, 2, Qt::AlignRight);
    }
    // Only the box column stretches, keeping the two counters packed at the right.
    steder->setColumnStretch(0, 1);

    cheOverskriv = new QCheckBox(this);
    cheOverskriv->setObjectName(QStringLiteral("cheOverskriv"));
    comImporter = new QPushButton(this);
    comImporter->setObjectName(QStringLiteral("comImporter"));
    // The import button is the default, so Enter starts a merge.
    comImporter->setDefault(true);
    comAngre = new QPushButton(this);
    comAngre->setObjectName(QStringLiteral("comAngre"));
    // Off until OppdaterForm finds a merge that can be taken back.
    comAngre->setEnabled(false);
    comLukk = new QPushButton(this);
    comLukk->setObjectName(QStringLiteral("comLukk"));

    labKonflikter = new QLabel(this);
    labKonflikter->setObjectName(QStringLiteral("labKonflikter"));
    lisKonflikter = new QListWidget(this);
    lisKonflikter->setObjectName(QStringLiteral("lisKonflikter"));
    labUkjente = new QLabel(this);
    labUkjente->setObjectName(QStringLiteral("labUkjente"));
    lisUkjente = new QListWidget(this);
    lisUkjente->setObjectName(QStringLiteral("lisUkjente"));
    for (QLabel* l : {labKonflikter, labUkjente})
        l->setWordWrap(true);
    for (QListWidget* l : {lisKonflikter, lisUkjente}) {
        l->setMinimumWidth(470);
        l->setMinimumHeight(90);
        // The lists are only read, never picked from.
        l->setSelectionMode(QAbstractItemView::NoSelection);
    }

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(comHentFil, 0, Qt::AlignLeft);
    venstre->addSpacing(6);
    venstre->addLayout(steder);
    venstre->addSpacing(6);
    venstre->addWidget(cheOverskriv);
    venstre->addStretch(1);
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(labKonflikter);
    hoyre->addWidget(lisKonflikter, 1);
    hoyre->addWidget(labUkjente);
    hoyre->addWidget(lisUkjente, 1);
    auto* midt = new QHBoxLayout;
    midt->addLayout(venstre);
    midt->addSpacing(12);
    midt->addLayout(hoyre, 1);
    auto* knapper = new QHBoxLayout;
    for (QPushButton* b : {comImporter, comAngre, comLukk}) {
        b->setMinimumWidth(110);
        knapper->addWidget(b);
    }
    knapper->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(midt, 1);
    layout->addLayout(knapper);

    connect(comHentFil, &QPushButton::clicked, this, &frmImportTider::comHentFil_Click);
    connect(comImporter, &QPushButton::clicked, this, &frmImportTider::comImporter_Click);
    connect(comAngre, &QPushButton::clicked, this, &frmImportTider::comAngre_Click);
    // Closing only hides the frame, so the read table and the undo record stay for the next
    // opening.
    connect(comLukk, &QPushButton::clicked, this, &frmImportTider::skjul);

    // The captions are set before Form_Activate, which then puts the place names on the boxes.
    retranslate();
    Form_Activate();
}

frmImportTider::~frmImportTider() = default;

void frmImportTider::retranslate()
{
    // Once a file is read, its path is the title; before that the generic import title is used.
    setWindowTitle(tabell_->lest() ? tabell_->fil : Melding::ImporterTiderTittel());
    comHentFil->setText(tr("Velg fil"));
    Label1->setText(tr("Importer tider fra følgende steder"));
    labTilImport->setText(tr("Til import"));
    labErInne->setText(tr("Er inne"));
    cheOverskriv->setText(tr("Overskriv eksisterende tider"));
    comImporter->setText(tr("Importer"));
    comAngre->setText(tr("Angre import"));
    comLukk->setText(tr("Lukk"));
    labKonflikter->setText(tr("Ulike tider i de to filene (mer enn ett sekund fra hverandre):"));
    labUkjente->setText(tr("Deltakere i importfilen som ikke finnes her (blir ikke importert):"));
    // Help texts that were switched on are applied again so they follow the new language.
    if (hjelpetekster_)
        settHjelpetekster(true);
    // The design-time help of the two counters, until the help-text option replaces it.
    for (int i = 0; i < AntallImportsteder; ++i) {
        // A label marked by the help-text code keeps that help; only unmarked labels get the
        // default counter tips.
        if (!labOK[size_t(i)]->property(Hjelpetekster::Satt).toBool())
            labOK[size_t(i)]->setToolTip(tr("Ant som trygt kan oppdateres"));
        if (!labNEI[size_t(i)]->property(Hjelpetekster::Satt).toBool())
            labNEI[size_t(i)]->setToolTip(tr("Ant som vil overskrive eksisterende tid"));
    }
    // The lists hold texts in the language they were made in.
    if (isVisible()) {
        // Only a visible window is recounted and resized; a hidden one is brought up to date by
        // its next Form_Activate.
        OppdaterForm();
        tilpassStorrelse();
    }
    // Shortcut keys are handed out again because the captions they come from have changed.
    Hurtigtaster::tildel(this);
}

void frmImportTider::settHjelpetekster(bool vis)
{
    // Switching the help texts off leaves this window's texts as they are.
    if (!vis)
        return;
    hjelpetekster_ = true;
    // The help-text language follows the program's current language choice.
    Hjelpetekster::bruk(this, ErEngelsk() ? Hjelpetekster::Valg::Engelsk : Hjelpetekster::Valg::Norsk);
}

void frmImportTider::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void frmImportTider::skjul() { vinduRamme(this)->hide(); }

void frmImportTider::Form_Activate()
{
    // The place count is clamped to 1..MaksPoster, and rows 0..p are shown. With AntallPoster 3,
    // rows 0, 1, 2 and 3 appear; with 0, rows 0 and 1 still appear.
    const int p = qBound(1, k_.AntallPoster, MaksPoster);
    for (int i = 0; i < AntallImportsteder; ++i) {
        const bool vis = i <= p;
        cheSted[size_t(i)]->setVisible(vis);
        labOK[size_t(i)]->setVisible(vis);
        labNEI[size_t(i)]->setVisible(vis);
        if (vis)
            cheSted[size_t(i)]->setText(k_.Postnavn[size_t(i)]);
        else
            cheSted[size_t(i)]->setChecked(false);
    }
    // Every activation clears the overwrite box, which is why comImporter_Click reads it before
    // asking anything.
    cheOverskriv->setChecked(false);
    // The counts must be fresh before OppdaterForm turns them into ticks and lists.
    TestInnhold();
    OppdaterForm();
    tilpassStorrelse();
}

void frmImportTider::tilpassStorrelse()
{
    // The window grows and shrinks with the number of places and the length of the captions.
    // The layout learns of new captions only later, so it is brought up to date first.
    QWidget* ramme = vinduRamme(this);
    // Nothing to fit when the widget has no separate frame, or when the frame is hidden.
    if (ramme == this || !ramme->isVisible())
        return;
    layout()->activate();
    ramme->adjustSize();
}

void frmImportTider::TestInnhold()
{
    // The matching comes first because the free TestInnhold counts through it; both are kept for
    // OppdaterForm.
    kobling_ = KoblRader(k_, *tabell_);
    teller_ = ::TestInnhold(k_, *tabell_, kobling_);
}

void frmImportTider::OppdaterForm()
{
    // The ticks come from the counts, so any tick set by hand is replaced at each refresh.
    const Stedvalg valg = ForhandsvalgteSteder(k_, teller_);
    for (int i = 0; i < AntallImportsteder; ++i) {
        // Column 0 of a place's counts goes to the OK counter and column 1 to the NEI counter.
        labOK[size_t(i)]->setText(QString::number(teller_[size_t(i)][0]));
        labNEI[size_t(i)]->setText(QString::number(teller_[size_t(i)][1]));
        cheSted[size_t(i)]->setChecked(valg[size_t(i)]);
    }
    // A line too long for the list is shown whole as its tool tip.
    auto leggTil = [](QListWidget* l, const QString& tekst) {
        auto* item = new QListWidgetItem(tekst, l);
        item->setToolTip(tekst);
    };
    // Both lists are emptied and refilled on each refresh, so no stale line survives a new file or
    // a merge.
    lisKonflikter->clear();
    for (const Konflikt& x : Konflikter(k_, *tabell_, kobling_))
        leggTil(lisKonflikter, KonfliktTekst(k_, x));
    lisUkjente->clear();
    for (int rad : kobling_.ukjente)
        leggTil(lisUkjente, UkjentRadTekst(*tabell_, rad));
    // The undo button follows whether the stored record can still be applied to the competition.
    comAngre->setEnabled(KanAngre(k_, angring_));
}

bool frmImportTider::ImportTid(const QString& path)
{
    // The free function reads the file into tabell_ against this competition.
    const ImportLesing les = ::ImportTid(path, k_, *tabell_);
    if (!les.ok) {
        VisSporsmal(Melding::FeilFil(), 1, 1);
        return false;
    }
    // A warning is shown, but the file is still accepted.
    if (!les.advarsel.isEmpty())
        DialogService::message(this, Melding::Advarsel(), les.advarsel.trimmed(), QMessageBox::Warning);
    setWindowTitle(path);
    return true;
}

void frmImportTider::comHentFil_Click()
{
    const QString path = DialogService::openFileName(this, Melding::VelgImportfil(), Melding::KonkurranseFilter());
    // An empty path (the dialog was cancelled) leaves the table and the screen as they were.
    if (path.isEmpty())
        return;
    // Form_Activate runs even when the read fails, so the counts always match whatever the table
    // holds.
    ImportTid(path);
    Form_Activate();
}

void frmImportTider::comImporter_Click()
{
    // The choices are taken before any question: closing the question activates this window
    // again, and activation clears the overwrite box and ticks the places afresh.
    // Only the places of this competition have a box on the screen.
    const int p = qBound(1, k_.AntallPoster, MaksPoster);
    // Value-initialised, so places past p stay false; the loop includes p, the same range that
    // Form_Activate shows.
    Stedvalg steder{};
    for (int i = 0; i <= p; ++i)
        steder[size_t(i)] = cheSted[size_t(i)]->isChecked();
    const bool overskriv = cheOverskriv->isChecked();
    // The rows are matched afresh against the competition as it is now, not taken from the cached
    // kobling_.
    const Kobling kobling = KoblRader(k_, *tabell_);
    if (overskriv) {
        const Overskriving o = TellOverskriving(k_, *tabell_, kobling, steder);
        // The question is asked only when at least one existing time would be overwritten; a false
        // answer returns before anything is merged.
        if (o.sum() > 0 && !VisSporsmal(OverskrivSporsmal(o), 2, 2))
            return;
    }
    // SlaSammen changes the competition and returns what is needed to take the change back.
    ImportAngring angring = SlaSammen(k_, *tabell_, kobling, steder, overskriv);
    // A merge that changed nothing leaves the previous one to be taken back.
    if (!angring.tom())
        angring_ = std::move(angring);
    // Recounts after the merge; the overwrite box is cleared and the ticks are set again from the
    // new counts.
    Form_Activate();
    Q_EMIT tiderEndret();
}

void frmImportTider::konkurranseByttet()
{
    // The stored undo belongs to the competition that was in memory before, so it is dropped and
    // the button turned off at once.
    angring_ = ImportAngring();
    comAngre->setEnabled(false);
}

void frmImportTider::comAngre_Click()
{
    // When the undo is refused, the operator is told why and the button goes off; the competition
    // is left unchanged by this path.
    if (!AngreImport(k_, angring_)) {
        DialogService::message(this, Melding::Programnavn(),
                               tr("Importen kan ikke angres: deltakerlisten er endret etter importen."),
                               QMessageBox::Warning);
        comAngre->setEnabled(false);
        return;
    }
    // After a successful undo the counts and lists are rebuilt and the timing windows told.
    Form_Activate();
    Q_EMIT tiderEndret();
}
