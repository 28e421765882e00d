// Opening the setup area's windows from the main window.
#include "StoppeKlokke.h"
#include "Vinduramme.h"

#include "Twips.h"
#include "data/Competition.h"
#include "setup/frmGenererStartnr.h"
#include "setup/frmNyKonkurranse.h"
#include "setup/frmSok.h"
#include "setup/frmSorter.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>


// Only the first call creates the setup window, registers it and wires it up. Later calls find it
// through vindu<> and just show it, so no connection is ever made twice.
void StoppeKlokke::visOppsett()
{
    auto* w = vindu<frmNyKonkurranse>();
    if (!w) {
        w = new frmNyKonkurranse(k_, s_, mdiArea);
        leggTilVindu(QStringLiteral("frmNyKonkurranse"), w);
        connect(this, &StoppeKlokke::konkurranseByttet, w, &frmNyKonkurranse::konkurranseByttet);
        connect(this, &StoppeKlokke::oppdatert, w, &frmNyKonkurranse::oppdaterFraHoved);
        // Sent on every change of the active subwindow; a null sub, meaning no subwindow is
        // active, counts as inactive.
        connect(mdiArea, &QMdiArea::subWindowActivated, w,
                [w](QMdiSubWindow* sub) { w->settAktiv(sub && sub->widget() == w); });
        connect(w, &frmNyKonkurranse::posterEndret, this, &StoppeKlokke::posterEndret);
        connect(w, &frmNyKonkurranse::konkurranseResatt, this, &StoppeKlokke::konkurranseResatt);
        connect(w, &frmNyKonkurranse::tittelEndret, this, [this] {
            // Row 0 of Deltaker holds the header cells, so the title labels are refilled from it
            // when the setup window changes them.
            labLopstitel->setText(k_.Deltaker[0][Hode::Navn]);
            labDato->setText(k_.Deltaker[0][Hode::Dato]);
        });
        connect(w, &frmNyKonkurranse::sorterOnsket, this, [this] {
            auto* d = vindu<frmSorter>();
            if (!d) {
                d = new frmSorter(k_, s_, this);
                leggTilVindu(QStringLiteral("frmSorter"), d);
            }
            // The sort dialog is created once and reused; exec() blocks until it closes.
            d->exec();
        });
        connect(w, &frmNyKonkurranse::genererStartnrOnsket, this, [this, w] {
            auto* d = vindu<frmGenererStartnr>();
            if (!d) {
                d = new frmGenererStartnr(k_, s_, this);
                leggTilVindu(QStringLiteral("frmGenererStartnr"), d);
            }
            // A little below and to the right of the setup window.
            const QPoint p = vinduRamme(w)->mapToGlobal(QPoint(twipsTilPiksler(1200, this), twipsTilPiksler(800, this)));
            // The position is 1200 by 800 twips from the setup frame's top-left corner, converted
            // to pixels for this window and mapped to screen coordinates, since the dialog is a
            // window of its own.
            d->move(p);
            d->exec();
        });
        connect(w, &frmNyKonkurranse::sokOnsket, this, [this, w] {
            auto* sok = vindu<frmSok>();
            if (!sok) {
                sok = new frmSok(k_, s_, mdiArea);
                leggTilVindu(QStringLiteral("frmSok"), sok);
                connect(this, &StoppeKlokke::oppdatert, sok, &frmSok::Form_Activate);
                connect(mdiArea, &QMdiArea::subWindowActivated, sok, [sok](QMdiSubWindow* sub) {
                    if (sub && sub->widget() == sok)
                        sok->Form_Activate();
                });
                // A search hit makes the setup window refresh itself through Form_Activate.
                connect(sok, &frmSok::funnet, w, [w](int) { w->Form_Activate(); });
            }
            // Beside the setup window, inside the work area where there is room.
            QWidget* r = vinduRamme(w);
            QWidget* s = vinduRamme(sok);
            int x = r->x() + r->width();
            if (x + s->width() > mdiArea->viewport()->width())
                x = std::max(0, std::min(r->x() + twipsTilPiksler(5200, this), mdiArea->viewport()->width() - s->width()));
            s->move(x, r->y());
            visVindu(sok);
        });
    }
    visVindu(w);
    // Set explicitly because, if the setup window was already active, showing it again brings no
    // new activation signal.
    w->settAktiv(true);
}

void StoppeKlokke::lagreOppsettsfelter()
{
    // The setup window stores its fields when it loses the activation; the menus and their
    // shortcuts do not take it, so typing there would otherwise miss the save.
    auto* w = vindu<frmNyKonkurranse>();
    QMdiSubWindow* aktiv = mdiArea->activeSubWindow();
    // Stores the fields only when the setup window is visible and is the active subwindow.
    if (w && w->isVisible() && aktiv && aktiv->widget() == w)
        w->FormTilArray();
}
