// Opening the HTML options window, and telling it when the race changed the competition so
// that live publishing follows.
#include "StoppeKlokke.h"

#include "reports/frmHtmlAlternativ.h"
#include "timing/TaTiden.h"
#include "timing/TidsListe.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// The timing windows may be created after the HTML window; each is hooked up once.
void kobleTidtaking(QWidget* w, frmHtmlAlternativ* h)
{
    if (auto* t = qobject_cast<TaTiden*>(w))
        QObject::connect(t, &TaTiden::registrert, h, &frmHtmlAlternativ::konkurranseEndret, Qt::UniqueConnection);
    if (auto* l = qobject_cast<TidsListe*>(w))
        QObject::connect(l, &TidsListe::angret, h, &frmHtmlAlternativ::konkurranseEndret, Qt::UniqueConnection);
}
}

void StoppeKlokke::visHtmlAlternativ()
{
    auto* w = vindu<frmHtmlAlternativ>();
    if (!w) {
        w = new frmHtmlAlternativ(k_, s_, listeTilstand, mdiArea);
        leggTilVindu(QStringLiteral("frmHtmlAlternativ"), w);
        kobleTidtaking(vindu<TaTiden>(), w);
        kobleTidtaking(vindu<TidsListe>(), w);
        // A timing window is active whenever it registers, so a late one is caught here. Only
        // the activated frame is looked at: this also runs while the main window closes.
        connect(mdiArea, &QMdiArea::subWindowActivated, w, [w](QMdiSubWindow* sub) {
            if (sub)
                kobleTidtaking(sub->widget(), w);
        });
        connect(this, &StoppeKlokke::oppdatert, w, &frmHtmlAlternativ::konkurranseEndret);
    }
    visVindu(w);
}
