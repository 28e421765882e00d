// "Several PCs" from the main window: the menu item, the window, and the connection's text in
// the status bar.
#include "StoppeKlokke.h"

#include "Vinduramme.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "shared/DeltOkt.h"
#include "shared/frmFlerePc.h"
#include "timing/TidsListe.h"

#include <QAction>
#include <QAbstractItemModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>

namespace {
// Lines of the time list ("12 - Ola Nordmann") whose participant has a cell two PCs disagree
// about are shown in red; the conflicts window settles them.
void merkKonflikter(StoppeKlokke* sk)
{
    // Does nothing until both windows exist, so it is called again on every change that could
    // alter the marks.
    auto* flere = sk->vindu<frmFlerePc>();
    auto* liste = sk->vindu<TidsListe>();
    if (!flere || !liste)
        return;
    QListWidget* navn = liste->lisNavn;
    for (int i = 0; i < navn->count(); ++i) {
        QListWidgetItem* item = navn->item(i);
        // The start number is the text before the first " - ", so "12 - Ola Nordmann" gives "12";
        // a line without the separator gives its whole trimmed text.
        const QString nr = item->text().section(QStringLiteral(" - "), 0, 0).trimmed();
        // With no session (okt() null), no line counts as a conflict, so every mark is cleared.
        const bool konflikt = flere->okt() && flere->okt()->tilstand().radHarKonflikt(nr);
        // An empty QBrush puts back the list's normal text colour.
        item->setForeground(konflikt ? QBrush(QColor(0xb0, 0, 0)) : QBrush());
        item->setToolTip(konflikt ? frmFlerePc::tr("Konflikt: to PC-er er uenige om en tid. Se Flere PC-er.")
                                  : QString());
    }
}
}

void StoppeKlokke::kobleFlerePc()
{
    mnuFlerePc = new QAction(this);
    mnuFlerePc->setObjectName(QStringLiteral("mnuFlerePc"));
    // The item sits just before mnuAlternativ in the settings menu, with a separator between them.
    mnuInstillinger->insertAction(mnuAlternativ, mnuFlerePc);
    mnuInstillinger->insertSeparator(mnuAlternativ);
    connect(mnuFlerePc, &QAction::triggered, this, &StoppeKlokke::visFlerePc);
}

void StoppeKlokke::flerePcTekst()
{
    // The check lets texts be set before kobleFlerePc has made the item. With no language chosen,
    // the Norwegian text is used as it stands.
    if (mnuFlerePc)
        mnuFlerePc->setText(SprakErValgt() ? tr("Flere PC-er...") : QStringLiteral("Flere PC-er..."));
}

void StoppeKlokke::visFlerePc()
{
    // The window is made once; later calls only show it.
    auto* w = vindu<frmFlerePc>();
    if (!w) {
        w = new frmFlerePc(k_, s_, this);
        leggTilVindu(QStringLiteral("frmFlerePc"), w);
        vinduRamme(w)->resize(640, 560);
        connect(w, &frmFlerePc::endret, this, [this](bool alt) {
            // Only a change flagged alt also updates the title; the form and the conflict marks
            // are refreshed on every change.
            if (alt)
                oppdaterTittel();
            OppdaterForm();
            merkKonflikter(this);
        });
        // The time list rebuilds its lines on its own: mark them each time.
        connect(this, &StoppeKlokke::vinduRegistrert, w, [this](QWidget* ny) {
            // Queued, so the marking runs from the event loop after the rebuild that inserted the
            // rows has finished, not once per row midway.
            if (auto* liste = qobject_cast<TidsListe*>(ny))
                connect(liste->lisNavn->model(), &QAbstractItemModel::rowsInserted, this,
                        [this] { merkKonflikter(this); }, Qt::QueuedConnection);
        });
        // A time list that already exists is hooked here; ones made later are hooked through
        // vinduRegistrert.
        if (auto* liste = vindu<TidsListe>())
            connect(liste->lisNavn->model(), &QAbstractItemModel::rowsInserted, this, [this] { merkKonflikter(this); },
                    Qt::QueuedConnection);
        connect(w, &frmFlerePc::stillKlokka, this, &StoppeKlokke::visKlokke);
        connect(w, &frmFlerePc::status, this, [this](const QString& tekst) {
            // The status label is made on the first status; an empty text hides it.
            if (!labDelt) {
                labDelt = new QLabel(this);
                labDelt->setObjectName(QStringLiteral("labDelt"));
                statusBar()->addPermanentWidget(labDelt);
            }
            labDelt->setText(tekst);
            labDelt->setVisible(!tekst.isEmpty());
        });
    }
    visVindu(w);
}
