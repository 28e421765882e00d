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
void kobleTidtaking(StoppeKlokke* sk, frmHtmlAlternativ* h)
{
    if (auto* t = sk->vindu<TaTiden>())
        QObject::connect(t, &TaTiden::registrert, h, &frmHtmlAlternativ::konkurranseEndret, Qt::UniqueConnection);
    if (auto* l = sk->vindu<TidsListe>())
        QObject::connect(l, &TidsListe::angret, h, &frmHtmlAlternativ::konkurranseEndret, Qt::UniqueConnection);
}
}

void StoppeKlokke::visHtmlAlternativ()
{
    auto* w = vindu<frmHtmlAlternativ>();
    if (!w) {
        w = new frmHtmlAlternativ(k_, s_, listeTilstand, mdiArea);
        leggTilVindu(QStringLiteral("frmHtmlAlternativ"), w);
        kobleTidtaking(this, w);
        connect(mdiArea, &QMdiArea::subWindowActivated, w, [this, w] { kobleTidtaking(this, w); });
        connect(this, &StoppeKlokke::oppdatert, w, &frmHtmlAlternativ::konkurranseEndret);
    }
    visVindu(w);
}
