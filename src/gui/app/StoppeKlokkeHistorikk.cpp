// The history window: opened from the menu and from the time list, and what passes between it
// and the other windows.
#include "StoppeKlokke.h"

#include "data/Competition.h"
#include "history/Historikk.h"
#include "journal/Journalforer.h"
#include "timing/frmHistorikk.h"

#include <QMdiSubWindow>
#include <QPointer>

frmHistorikk* StoppeKlokke::historikk()
{
    if (auto* w = vindu<frmHistorikk>())
        return w;
    auto* w = new frmHistorikk(k_, [this] {
        // Without a journal keeper (tests that start none) there are no journals to read.
        if (!journal_)
            return QStringList();
        // The lines queued so far are in the file before it is read (mostly they are already:
        // a line is written by the thread that made the change unless work is queued ahead).
        if (!journal_->skriver().alleSkrevet())
            journal_->skriver().vent();
        return HistorikkJournaler(k_.Filnavn, journal_->datamappe(), journal_->apen() ? journal_->sti() : QString());
    });
    leggTilVindu(QStringLiteral("frmHistorikk"), w);
    // An undo or redo is shown at once by every window that shows times.
    connect(w, &frmHistorikk::endret, this, &StoppeKlokke::OppdaterForm);
    // Every event the journal takes is shown as it happens, not only when the window is
    // activated.
    if (journal_)
        journal_->vedHendelse([w = QPointer<frmHistorikk>(w)] {
            if (w)
                w->nyHendelse();
        });
    connect(this, &StoppeKlokke::oppdatert, w, [w] {
        if (w->isVisible())
            w->OppdaterForm();
    });
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->resize(w->sizeHint().expandedTo(QSize(880, 460)));
    return w;
}

void StoppeKlokke::visHistorikk(const QString& startnr)
{
    frmHistorikk* w = historikk();
    w->visStartnr(startnr);
    // Shown anew, the window reads the journals itself; already shown, it is read again here.
    const bool synlig = w->isVisible();
    visVindu(w);
    if (synlig)
        w->OppdaterForm();
    w->setFocus();
}
