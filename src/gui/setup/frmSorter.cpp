/*
 * Modal sort window. Its six radio buttons give a choice 0–5 that SorterDeltakere uses to reorder
 * the competition's participant rows. While sorting, a callback moves the progress bar, the wait
 * cursor is shown and Lukk is disabled. The sort returns the text for the status label and
 * collects class names it did not find. Each of those names is reported in its own message after
 * the sort.
 */
#include "frmSorter.h"
#include "app/Hurtigtaster.h"

#include "app/DialogService.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "setup/Sortering.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSorter::frmSorter(Competition& k, Settings&, QWidget* parent)
    : QDialog(parent)
    , k_(k)
{
    setObjectName(QStringLiteral("frmSorter"));
    setModal(true);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* valgLayout = new QVBoxLayout(Frame1);
    for (int i = 0; i < 6; ++i) {
        Option1[size_t(i)] = new QRadioButton(Frame1);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        valgLayout->addWidget(Option1[size_t(i)]);
    }
    Option1[0]->setChecked(true);
    comStartnrSort = new QPushButton(this);
    comStartnrSort->setObjectName(QStringLiteral("comStartnrSort"));
    // Enter starts the sort; Lukk is kept from becoming the default button.
    comStartnrSort->setDefault(true);
    comOK = new QPushButton(this);
    comOK->setObjectName(QStringLiteral("comOK"));
    comOK->setAutoDefault(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto* knapper = new QVBoxLayout;
    for (QPushButton* b : {comStartnrSort, comOK})
        b->setMinimumWidth(130); // both languages' captions fit
    knapper->addWidget(comStartnrSort);
    knapper->addWidget(comOK);
    knapper->addStretch(1);
    auto* topp = new QHBoxLayout;
    topp->addWidget(Frame1, 1);
    topp->addLayout(knapper);
    auto* v = new QVBoxLayout(this);
    v->addLayout(topp);
    v->addWidget(ProgressBar1);
    v->addWidget(Label1);

    connect(comStartnrSort, &QPushButton::clicked, this, &frmSorter::comStartnrSort_Click);
    // Lukk only accepts; each sort has already changed the competition in memory.
    connect(comOK, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
    Form_Load();
}

void frmSorter::Form_Load()
{
    // This resets the bar before each sort. For example, 20 participants give a range of 0..21
    // with the bar at 1; the callback may replace the maximum.
    ProgressBar1->setMaximum(k_.AntallDeltakere + 1);
    ProgressBar1->setValue(1);
    Label1->setText(QStringLiteral("0% Sorted"));
}

int frmSorter::valg() const
{
    // Returns the checked index in Option1 order, for example 3 for "Startnr." and 0 for the
    // default.
    int v = 0;
    for (int i = 0; i < 6; ++i)
        if (Option1[size_t(i)]->isChecked())
            v = i;
    return v;
}

void frmSorter::comStartnrSort_Click()
{
    Form_Load();
    Label1->setText(QStringLiteral("Sorting..."));
    comOK->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList ukjente;
    // The range changes only when the reported maximum differs, so most calls just move the value.
    const QString etikett = SorterDeltakere(k_, valg(), &ukjente, [this](int p, int maks) {
        if (ProgressBar1->maximum() != maks)
            ProgressBar1->setMaximum(maks);
        ProgressBar1->setValue(p);
    });
    QApplication::restoreOverrideCursor();
    Label1->setText(etikett);
    // Each class name missing from the class table is reported once per sort.
    for (const QString& navn : std::as_const(ukjente))
        DialogService::message(this, Melding::Programnavn(), UkjentKlasseMelding(navn));
    // Lukk comes back only after every unknown-class message has been shown.
    comOK->setEnabled(true);
}

void frmSorter::retranslate()
{
    setWindowTitle(tr("Sorter deltakere"));
    Frame1->setTitle(tr("Sorter etter "));
    Option1[0]->setText(tr("Klasse + Startnr."));
    Option1[1]->setText(tr("Klasse + Etternavn + Fornavn"));
    Option1[2]->setText(tr("Klasse + Fornavn + Etternavn"));
    Option1[3]->setText(tr("Startnr."));
    Option1[4]->setText(tr("Etternavn + Fornavn"));
    Option1[5]->setText(tr("Fornavn + Etternavn"));
    comStartnrSort->setText(tr("Start sortering"));
    comOK->setText(tr("Lukk"));
    Hurtigtaster::tildel(this);
}

void frmSorter::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}
