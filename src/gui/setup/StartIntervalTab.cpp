/*
 * Edits the competition's start interval, extra countdown and expected start time, and lists
 * participant names beside their planned start times. The three fields write into the competition
 * as they change, and only the start time emits starttidEndret. lastTekster and lagreTekster copy
 * all three between the fields and the competition. fyllLister fills both lists starting at
 * VScroll1's row, so settOppVScroll sets up the bar's range before it. The lists have their own
 * scroll bars turned off, so VScroll1 is what moves through them.
 */
#include "StartIntervalTab.h"
#include "app/Hurtigtaster.h"
#include "SetupWidgets.h"
#include "frmNyKonkurranse.h"

#include "setup/Starttider.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Up to this many participants the scroll bar is hidden and the lists start at row 1.
constexpr int SynligeStartlinjer = 15;
}

StartIntervalTab::StartIntervalTab(Competition& k, QWidget* parent)
    : QWidget(parent)
    , k_(k)
{
    setObjectName(QStringLiteral("fraStartintervall"));
    labIntervallHode = lagEtikett(QStringLiteral("labIntervallHode"), this);
    labIntervallHode->setWordWrap(true);
    labIntervall = lagEtikett(QStringLiteral("labIntervall"), this);
    labNedtell = lagEtikett(QStringLiteral("labNedtell"), this);
    labStarttidspunkt = lagEtikett(QStringLiteral("labStarttidspunkt"), this);
    texIntervall = new QLineEdit(this);
    texIntervall->setObjectName(QStringLiteral("texIntervall"));
    texNedtell = new QLineEdit(this);
    texNedtell->setObjectName(QStringLiteral("texNedtell"));
    texStarttidspunkt = new QLineEdit(this);
    texStarttidspunkt->setObjectName(QStringLiteral("texStarttidspunkt"));
    comSet = lagKnapp("comSet", this);
    lisNavn = new QListWidget(this);
    lisNavn->setObjectName(QStringLiteral("lisNavn"));
    lisIntervall = new QListWidget(this);
    lisIntervall->setObjectName(QStringLiteral("lisIntervall"));
    for (QListWidget* l : {lisNavn, lisIntervall})
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lisIntervall->setMaximumWidth(110);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setFocusPolicy(Qt::StrongFocus);

    auto* felt = new QGridLayout;
    felt->addWidget(labIntervall, 0, 0);
    felt->addWidget(texIntervall, 0, 1);
    felt->addWidget(labNedtell, 1, 0);
    felt->addWidget(texNedtell, 1, 1);
    felt->addWidget(labStarttidspunkt, 2, 0);
    felt->addWidget(texStarttidspunkt, 2, 1);
    felt->addWidget(comSet, 3, 1);
    felt->setRowStretch(4, 1);
    auto* lister = new QHBoxLayout;
    lister->setSpacing(0);
    lister->addWidget(lisNavn, 1);
    lister->addWidget(lisIntervall);
    lister->addWidget(VScroll1);
    auto* h = new QHBoxLayout;
    h->addLayout(felt);
    h->addSpacing(8);
    h->addLayout(lister, 1);
    auto* v = new QVBoxLayout(this);
    v->addWidget(labIntervallHode);
    v->addLayout(h, 1);

    // textEdited fires only for user typing, so lastTekster's setText does not write back through
    // these two fields. The start time uses textChanged, so loading it also emits starttidEndret.
    connect(texIntervall, &QLineEdit::textEdited, this, [this](const QString& t) { k_.Intervall = t; });
    connect(texNedtell, &QLineEdit::textEdited, this, [this](const QString& t) { k_.Nedtell = t; });
    connect(texStarttidspunkt, &QLineEdit::textChanged, this, [this](const QString& t) {
        k_.Starttidspunkt = t;
        Q_EMIT starttidEndret();
    });
    retranslate();
}

// The tab's texts live in the window's translation context.
void StartIntervalTab::retranslate()
{
    labIntervallHode->setText(frmNyKonkurranse::tr("Sett opp intervall mellom alle deltakere samt start-tidspunkt"));
    labIntervall->setText(frmNyKonkurranse::tr("Intervall i sek."));
    labNedtell->setText(frmNyKonkurranse::tr("Ekstra nedtelling"));
    labStarttidspunkt->setText(frmNyKonkurranse::tr("Forventet starttid"));
    // The help texts of the three fields are the program's help-text table's.
    comSet->setText(frmNyKonkurranse::tr("Set"));
    Hurtigtaster::tildel(this);
}

void StartIntervalTab::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void StartIntervalTab::lastTekster()
{
    // settTekst leaves a field untouched when its text is already equal, which keeps its cursor.
    settTekst(texIntervall, k_.Intervall);
    settTekst(texNedtell, k_.Nedtell);
    settTekst(texStarttidspunkt, k_.Starttidspunkt);
}

void StartIntervalTab::lagreTekster()
{
    k_.Intervall = texIntervall->text();
    k_.Nedtell = texNedtell->text();
    k_.Starttidspunkt = texStarttidspunkt->text();
}

bool StartIntervalTab::lukkbar() const
{
    bool lukkbar = false;
    // Only the flag that KanskjeKlokkeOgsa sets through the pointer is used; its return value is
    // dropped. If the flag is left unset, the window is not closable.
    KanskjeKlokkeOgsa(texStarttidspunkt->text(), &lukkbar);
    return lukkbar;
}

void StartIntervalTab::settOppVScroll()
{
    // Signals are blocked so that setting the range does not emit valueChanged.
    const QSignalBlocker b(VScroll1);
    const bool mange = k_.AntallDeltakere > SynligeStartlinjer;
    VScroll1->setVisible(mange);
    VScroll1->setEnabled(mange);
    VScroll1->setMinimum(1);
    // The maximum is at least 1, so the range 1..max stays valid with zero participants. For 40
    // participants the bar is shown with range 1..40 and page step 12.
    VScroll1->setMaximum(std::max(1, k_.AntallDeltakere));
    VScroll1->setPageStep(12);
}

void StartIntervalTab::fyllLister()
{
    // Whenever the bar is hidden, the lists start at row 1, whatever value the bar still holds.
    const int forste = k_.AntallDeltakere > SynligeStartlinjer ? VScroll1->value() : 1;
    lisNavn->clear();
    lisIntervall->clear();
    // Each line adds one item to each list, so names and times stay side by side row for row.
    for (const StartintervallLinje& l : StartintervallLinjer(k_, forste)) {
        lisNavn->addItem(l.navn);
        lisIntervall->addItem(l.tid);
    }
}
