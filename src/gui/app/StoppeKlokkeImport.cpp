// Opening the import-times window from the main window.
#include "StoppeKlokke.h"

#include "import/frmImportTider.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void StoppeKlokke::visImportTider()
{
    auto* w = vindu<frmImportTider>();
    if (!w) {
        w = new frmImportTider(k_, s_, mdiArea);
        leggTilVindu(QStringLiteral("frmImportTider"), w);
        // A merge or its undo: the main window and the timing windows show the new times.
        connect(w, &frmImportTider::tiderEndret, this, &StoppeKlokke::OppdaterForm);
        connect(this, &StoppeKlokke::konkurranseByttet, w, &frmImportTider::konkurranseByttet);
        // A competition opened or replaced while the window is open is counted afresh.
        connect(this, &StoppeKlokke::oppdatert, w, [w] {
            if (w->isVisible())
                w->Form_Activate();
        });
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, w, &frmImportTider::Form_Activate);
    }
    visVindu(w);
    w->Form_Activate();
}
