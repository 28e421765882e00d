// "Several PCs" from the main window: the menu item, the window, and the connection's text in
// the status bar.
#include "StoppeKlokke.h"

#include "Vinduramme.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "shared/frmFlerePc.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

void StoppeKlokke::kobleFlerePc()
{
    mnuFlerePc = new QAction(this);
    mnuFlerePc->setObjectName(QStringLiteral("mnuFlerePc"));
    mnuInstillinger->insertAction(mnuAlternativ, mnuFlerePc);
    mnuInstillinger->insertSeparator(mnuAlternativ);
    connect(mnuFlerePc, &QAction::triggered, this, &StoppeKlokke::visFlerePc);
}

void StoppeKlokke::flerePcTekst()
{
    if (mnuFlerePc)
        mnuFlerePc->setText(SprakErValgt() ? tr("Flere PC-er...") : QStringLiteral("Flere PC-er..."));
}

void StoppeKlokke::visFlerePc()
{
    auto* w = vindu<frmFlerePc>();
    if (!w) {
        w = new frmFlerePc(k_, s_, this);
        leggTilVindu(QStringLiteral("frmFlerePc"), w);
        vinduRamme(w)->resize(640, 560);
        connect(w, &frmFlerePc::endret, this, [this](bool alt) {
            if (alt)
                oppdaterTittel();
            OppdaterForm();
        });
        connect(w, &frmFlerePc::stillKlokka, this, &StoppeKlokke::visKlokke);
        connect(w, &frmFlerePc::status, this, [this](const QString& tekst) {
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
