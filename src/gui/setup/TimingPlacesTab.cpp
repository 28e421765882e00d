/*
 * Lists the competition's timing places and edits them: add from the text box, delete, replace,
 * and move one row onto another by dragging. trykketPost_ holds the row to act on; it is set by a
 * mouse press, by keyboard changes of the current row, and by the press row of a drag. Add, delete
 * and move emit posterEndret when their call reports success; replace does not. Add, delete and
 * replace refill the list from the competition whether or not their call succeeded.
 */
#include "TimingPlacesTab.h"
#include "app/Hurtigtaster.h"
#include "SetupWidgets.h"
#include "frmNyKonkurranse.h"

#include "setup/Poster.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <utility>

TimingPlacesTab::TimingPlacesTab(Competition& k, QWidget* parent)
    : QWidget(parent)
    , k_(k)
{
    setObjectName(QStringLiteral("fraMellomtider"));
    lisMelomtidsliste = new QListWidget(this);
    lisMelomtidsliste->setObjectName(QStringLiteral("lisMelomtidsliste"));
    // Mouse events go to the list's viewport, not to the list widget, so the filter is installed
    // there.
    lisMelomtidsliste->viewport()->installEventFilter(this);
    texNyMelomtid = new QLineEdit(this);
    texNyMelomtid->setObjectName(QStringLiteral("texNyMelomtid"));
    comLeggTil = lagKnapp("comLeggTil", this);
    comSlettMellom = lagKnapp("comSlettMellom", this);
    comErstatt = lagKnapp("comErstatt", this);

    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(texNyMelomtid);
    for (QPushButton* b : {comLeggTil, comSlettMellom, comErstatt})
        hoyre->addWidget(b);
    hoyre->addStretch(1);
    auto* h = new QHBoxLayout(this);
    h->addWidget(lisMelomtidsliste, 1);
    h->addLayout(hoyre, 1);

    // A -1 row, which means no current row, is ignored, so the last choice is kept.
    connect(lisMelomtidsliste, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0)
            trykketPost_ = r;
    });
    connect(lisMelomtidsliste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        // Only indexes 0..AntallPoster of Postnavn are read.
        if (trykketPost_ >= 0 && trykketPost_ <= k_.AntallPoster)
            texNyMelomtid->setText(k_.Postnavn[trykketPost_]);
    });
    connect(texNyMelomtid, &QLineEdit::returnPressed, this, &TimingPlacesTab::comLeggTil_Click);
    connect(comLeggTil, &QPushButton::clicked, this, &TimingPlacesTab::comLeggTil_Click);
    connect(comSlettMellom, &QPushButton::clicked, this, &TimingPlacesTab::comSlettMellom_Click);
    connect(comErstatt, &QPushButton::clicked, this, &TimingPlacesTab::comErstatt_Click);
    retranslate();
}

// The tab's texts live in the window's translation context.
void TimingPlacesTab::retranslate()
{
    // The new-place box starts with its prompt; a prompt still standing follows the language.
    const QString ledetekstNo = QStringLiteral("Skriv inn nye mellomtidsteder her");
    const QString ledetekst = frmNyKonkurranse::tr("Skriv inn nye mellomtidsteder her");
    if (texNyMelomtid->text().isEmpty() || texNyMelomtid->text() == ledetekstNo
        || texNyMelomtid->property("ledetekst").toString() == texNyMelomtid->text())
        texNyMelomtid->setText(ledetekst);
    texNyMelomtid->setProperty("ledetekst", ledetekst);
    comLeggTil->setText(frmNyKonkurranse::tr("Ny"));
    comSlettMellom->setText(frmNyKonkurranse::tr("Slett"));
    comErstatt->setText(frmNyKonkurranse::tr("Erstatt"));
    Hurtigtaster::tildel(this);
}

void TimingPlacesTab::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void TimingPlacesTab::fyllMellomtider()
{
    // Signals are blocked so that refilling the list does not move trykketPost_ through
    // currentRowChanged.
    const QSignalBlocker b(lisMelomtidsliste);
    lisMelomtidsliste->clear();
    lisMelomtidsliste->addItems(Mellomtidsliste(k_));
}

void TimingPlacesTab::comLeggTil_Click()
{
    if (LeggTil(k_, k_.AntallPoster, texNyMelomtid->text()))
        Q_EMIT posterEndret();
    fyllMellomtider();
}

void TimingPlacesTab::comSlettMellom_Click()
{
    // Row 0 and -1 (no choice) are never passed to Slett1.
    if (trykketPost_ > 0 && Slett1(k_, trykketPost_))
        Q_EMIT posterEndret();
    fyllMellomtider();
}

void TimingPlacesTab::comErstatt_Click()
{
    // Acts on the list's current row, not on trykketPost_.
    ErstattPost(k_, lisMelomtidsliste->currentRow(), texNyMelomtid->text());
    fyllMellomtider();
}

bool TimingPlacesTab::eventFilter(QObject* o, QEvent* e)
{
    // Drag in the list: the place under the pressed button moves to where it is released.
    if (lisMelomtidsliste && o == lisMelomtidsliste->viewport()
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        auto* me = static_cast<QMouseEvent*>(e);
        // A point outside every item gives a null item and row -1.
        const int r = lisMelomtidsliste->row(lisMelomtidsliste->itemAt(me->position().toPoint()));
        if (e->type() == QEvent::MouseButtonPress) {
            trykketPost_ = r;
            dragPost_ = r;
        } else {
            // The current line has followed the pointer; the press position is the one to move.
            const int fra = std::exchange(dragPost_, -1);
            if (fra >= 0)
                trykketPost_ = fra;
            // For example, press on row 2 and release on row 4 calls FlyttPost(k_, 2, 4). Only a
            // move it reports as done refills the list and emits.
            if (r >= 0 && fra >= 0 && r != fra && FlyttPost(k_, fra, r)) {
                fyllMellomtider();
                Q_EMIT posterEndret();
            }
        }
    }
    // The events are not consumed, so the list still selects rows on these clicks.
    return QWidget::eventFilter(o, e);
}
