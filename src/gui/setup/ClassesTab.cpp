/*
 * Builds the setup window's classes tab and passes each of its commands to the free functions that
 * edit the class table. Those functions are InitKlasse, NyKlasse, SlettKlasse, ErstattKlasse,
 * FjernAlleKlasser and FlyttKlasse, and all of them work on the competition and the tab's
 * KlasseData. Each command holds an Opptatt on the window's shared counter while it runs. It then
 * shows the messages that were collected, once each, and refills the list through visKlasser,
 * which emits klasserVist; delete, replace and move do this only when the function reports
 * success. Selecting a row makes it the competition's active class, and pressing on one row and
 * releasing on another moves that class.
 */
#include "ClassesTab.h"
#include "app/Hurtigtaster.h"
#include "SetupWidgets.h"
#include "frmNyKonkurranse.h"

#include "app/DialogService.h"
#include "data/Messages.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <utility>

ClassesTab::ClassesTab(Competition& k, int& opptatt, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , opptatt_(opptatt)
{
    setObjectName(QStringLiteral("fraKlasser"));
    labKlasser = lagEtikett(QStringLiteral("labKlasser"), this);
    lstKlasser = new QListWidget(this);
    lstKlasser->setObjectName(QStringLiteral("lstKlasser"));
    // A fixed-width font keeps the text of the rows lined up in columns under the count and class
    // heading.
    lstKlasser->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Mouse presses and releases reach the list's viewport, not the list itself, so the filter for
    // drag-to-reorder has to sit there.
    lstKlasser->viewport()->installEventFilter(this);
    texKlasseEdit = new QLineEdit(this);
    texKlasseEdit->setObjectName(QStringLiteral("texKlasseEdit"));
    comNyKlasse = lagKnapp("comNyKlasse", this);
    comSlettKlasse = lagKnapp("comSlettKlasse", this);
    comErstattKlasse = lagKnapp("comErstattKlasse", this);
    comFjernAlleKlasser = lagKnapp("comFjernAlleKlasser", this);

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(labKlasser);
    venstre->addWidget(lstKlasser, 1);
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(texKlasseEdit);
    for (QPushButton* b : {comNyKlasse, comSlettKlasse, comErstattKlasse, comFjernAlleKlasser})
        hoyre->addWidget(b);
    hoyre->addStretch(1);
    auto* h = new QHBoxLayout(this);
    h->addLayout(venstre, 1);
    h->addLayout(hoyre, 1);

    // itemClicked also fires when the row already selected is clicked again, which
    // currentRowChanged would not report.
    connect(lstKlasser, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { k_.AktivKlasse = lstKlasser->row(it); });
    // The row is -1 while the list is empty or cleared, and in that case the active class keeps
    // its old value.
    connect(lstKlasser, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0)
            k_.AktivKlasse = r;
    });
    connect(lstKlasser, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        const int r = lstKlasser->row(it);
        // The bounds check guards against cboKlasse having fewer entries than the list has rows.
        // An entry of a single space stands for an empty name, so the edit field is left blank for
        // it.
        if (r >= 0 && r < klasser_.cboKlasse.size())
            texKlasseEdit->setText(klasser_.cboKlasse[r] == QLatin1String(" ") ? QString() : klasser_.cboKlasse[r]);
    });
    connect(texKlasseEdit, &QLineEdit::returnPressed, this, &ClassesTab::nyKlasse);
    connect(comNyKlasse, &QPushButton::clicked, this, &ClassesTab::nyKlasse);
    connect(comSlettKlasse, &QPushButton::clicked, this, &ClassesTab::comSlettKlasse_Click);
    connect(comErstattKlasse, &QPushButton::clicked, this, &ClassesTab::comErstattKlasse_Click);
    connect(comFjernAlleKlasser, &QPushButton::clicked, this, &ClassesTab::comFjernAlleKlasser_Click);
    retranslate();
}

// The tab's texts live in the window's translation context.
void ClassesTab::retranslate()
{
    labKlasser->setText(frmNyKonkurranse::tr("Ant  -  Klasser"));
    comNyKlasse->setText(frmNyKonkurranse::tr("Ny klasse"));
    comSlettKlasse->setText(frmNyKonkurranse::tr("Slett klasse"));
    comErstattKlasse->setText(frmNyKonkurranse::tr("Erstatt"));
    comFjernAlleKlasser->setText(frmNyKonkurranse::tr("Fjern alle klasser"));
    Hurtigtaster::tildel(this);
}

void ClassesTab::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

// Taken by value so that duplicates can be removed from a copy without touching the caller's list.
void ClassesTab::visMeldinger(QStringList meldinger)
{
    // The overview may meet the same refused class at every level of its rebuild.
    meldinger.removeDuplicates();
    for (const QString& m : std::as_const(meldinger))
        DialogService::message(this, Melding::Programnavn(), m);
}

void ClassesTab::InitKlasse()
{
    Opptatt o(opptatt_);
    QStringList meld;
    ::InitKlasse(k_, klasser_, &meld);
    visMeldinger(meld);
    visKlasser();
}

void ClassesTab::visKlasser()
{
    OppdaterKlasser(k_, klasser_);
    // The selected row is remembered before the clear and restored only if it is still in range.
    // For example, if row 5 was selected and the list now has rows 0 to 4, nothing ends up
    // selected.
    const int valgt = lstKlasser->currentRow();
    {
        // Blocking signals keeps the clear (row -1) and the restore from writing AktivKlasse
        // through the currentRowChanged handler.
        const QSignalBlocker b(lstKlasser);
        lstKlasser->clear();
        lstKlasser->addItems(klasser_.lstKlasser);
        if (valgt >= 0 && valgt < lstKlasser->count())
            lstKlasser->setCurrentRow(valgt);
    }
    Q_EMIT klasserVist();
}

void ClassesTab::leggTilKlasse(const QString& navn)
{
    // Whatever was typed in the field is replaced, so the class goes through exactly the same path
    // as one the user keyed in.
    texKlasseEdit->setText(navn);
    nyKlasse();
}

void ClassesTab::nyKlasse()
{
    Opptatt o(opptatt_);
    QStringList meld;
    NyKlasse(k_, texKlasseEdit->text(), klasser_, &meld);
    visMeldinger(meld);
    visKlasser();
}

void ClassesTab::comSlettKlasse_Click()
{
    Opptatt o(opptatt_);
    const int valgt = lstKlasser->currentRow();
    // The name is used only for the dialog title, and outside these bounds the title has no name.
    const QString navn = valgt >= 0 && valgt <= k_.AntallKlasser && valgt <= MaksKlasser ? k_.Klasser[size_t(valgt)][0] : QString();
    const QString tittel = frmNyKonkurranse::tr("Slett klasse") + (navn.isEmpty() ? QString() : QStringLiteral(": ") + navn);
    // No is the default button, so pressing Enter does not delete the class.
    if (DialogService::question(this, tittel, Melding::ErDuSikker(), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The row is read again after the dialog returns, and nothing is deleted when there is no
    // active class or no selected row.
    const int s = lstKlasser->currentRow();
    if (k_.AktivKlasse < 0 || s < 0)
        return;
    QStringList meld;
    if (SlettKlasse(k_, s, klasser_, &meld)) {
        visMeldinger(meld);
        visKlasser();
    }
}

void ClassesTab::comErstattKlasse_Click()
{
    Opptatt o(opptatt_);
    if (DialogService::question(this, comErstattKlasse->text(), Melding::ErDuSikker(),
                                QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QStringList meld;
    if (ErstattKlasse(k_, lstKlasser->currentRow(), texKlasseEdit->text(), klasser_, &meld)) {
        visMeldinger(meld);
        visKlasser();
    }
}

void ClassesTab::comFjernAlleKlasser_Click()
{
    Opptatt o(opptatt_);
    // utenTast strips the shortcut marker from the button text before it is used as the dialog
    // title.
    if (DialogService::question(this, Hurtigtaster::utenTast(comFjernAlleKlasser->text()), Melding::FjerneAlleKlasser(),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QStringList meld;
    FjernAlleKlasser(k_, klasser_, &meld);
    visMeldinger(meld);
    visKlasser();
}

bool ClassesTab::eventFilter(QObject* o, QEvent* e)
{
    // Drag in the list: the class under the pressed button moves to where it is released.
    if (lstKlasser && o == lstKlasser->viewport()
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        auto* me = static_cast<QMouseEvent*>(e);
        // The row is -1 when the pointer is over empty space. A press there stores -1, which
        // cancels the drag.
        const int r = lstKlasser->row(lstKlasser->itemAt(me->position().toPoint()));
        if (e->type() == QEvent::MouseButtonPress) {
            trykketKlasse_ = r;
        } else if (r >= 0 && trykketKlasse_ >= 0 && r != trykketKlasse_) {
            Opptatt opp(opptatt_);
            QStringList meld;
            if (FlyttKlasse(k_, trykketKlasse_, r, klasser_, &meld)) {
                visMeldinger(meld);
                visKlasser();
            }
        }
    }
    // The event is always passed on, so the list still selects rows and reports clicks as usual.
    return QWidget::eventFilter(o, e);
}
