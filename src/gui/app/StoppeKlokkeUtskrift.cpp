// Opening the print window from the main window.
#include "StoppeKlokke.h"

#include "clocks/frmAlternativer.h"
#include "reports/Utskrift.h"
#include "reports/utskriftslister.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void StoppeKlokke::visUtskrift()
{
    auto* w = vindu<Utskrift>();
    if (!w) {
        // The preview exists (hidden) before the first list is built into it. Both are
        // created as children so that they become windows inside the main window.
        auto* forh = new utskriftslister(k_, s_, mdiArea);
        leggTilVindu(QStringLiteral("utskriftslister"), forh);
        w = new Utskrift(k_, s_, listeTilstand, forh, mdiArea);
        leggTilVindu(QStringLiteral("Utskrift"), w);
        connect(w, &Utskrift::visForhandsvisning, this, [this, forh, w, forst = true]() mutable {
            // Without stored positions both open in the same corner, the preview hiding the
            // choices it follows: the first time, put it beside the print window if there is room.
            QWidget* forhRamme = forh->parentWidget();
            QWidget* utskriftRamme = w->parentWidget();
            if (forst && forhRamme && utskriftRamme && forhRamme->pos() == utskriftRamme->pos()) {
                const int x = utskriftRamme->geometry().right() + 1;
                if (x + forhRamme->width() <= mdiArea->viewport()->width())
                    forhRamme->move(x, utskriftRamme->y());
            }
            forst = false;
            visVindu(forh);
        });
        connect(w, &Utskrift::visHtmlAlternativ, this, &StoppeKlokke::visHtmlAlternativ);
        connect(w, &Utskrift::visTidsvisning, this, [this] { visAlternativer(frmAlternativer::Diverse); });
        // Activating the print window rebuilds the list, as does a replaced competition.
        connect(mdiArea, &QMdiArea::subWindowActivated, w, [w](QMdiSubWindow* sub) {
            if (sub && sub->widget() == w)
                w->Form_Activate();
        });
        connect(this, &StoppeKlokke::oppdatert, w, [w] {
            if (w->isVisible())
                w->Form_Activate();
        });
        // A preview left open shows the list of the competition before: built afresh.
        connect(this, &StoppeKlokke::konkurranseByttet, w, [w, forh] {
            if (!w->isVisible() && forh->isVisible())
                w->Form_Activate();
        });
    }
    visVindu(w);
}
