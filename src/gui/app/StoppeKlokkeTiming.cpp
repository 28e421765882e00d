// Opening the timing windows from the main window, and what passes between them.
#include "StoppeKlokke.h"
#include "Vinduramme.h"

#include "clocks/frmAlternativer.h"
#include "timing/TaTiden.h"
#include "timing/TidsListe.h"
#include "timing/Timing.h"

#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>

namespace {
// Declared ahead because taTiden and tidsListe each create the other on demand.
TidsListe* tidsListe(StoppeKlokke* sk);

// Connects nothing when the widget is not inside a QMdiSubWindow, so it must be called after
// leggTilVindu has placed the widget.
void vedAktivering(QWidget* w, const std::function<void()>& f)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        QObject::connect(sub, &QMdiSubWindow::aboutToActivate, w, f);
}

// Finds or creates the window; the connections below are made only on creation, so each exists
// once however often this is called.
TaTiden* taTiden(StoppeKlokke* sk)
{
    if (auto* w = sk->vindu<TaTiden>())
        return w;
    auto* w = new TaTiden(sk->konkurranse(), sk->innstillinger(), sk);
    sk->leggTilVindu(QStringLiteral("TaTiden"), w);
    // The setup window changes the places and resets the race data.
    QObject::connect(sk, &StoppeKlokke::posterEndret, w, [w, sk] { w->HScroll1->setMaximum(SisteSted(sk->konkurranse())); });
    QObject::connect(sk, &StoppeKlokke::konkurranseResatt, w, [w] { w->Timer2->start(); });
    // A time list never opened, or closed, is not ranked again on every key: it ranks when
    // it is shown.
    QObject::connect(w, &TaTiden::registrert, sk, [sk] {
        if (auto* l = sk->vindu<TidsListe>(); l && !vinduRamme(l)->isHidden())
            l->OppdaterForm();
    });
    QObject::connect(w, &TaTiden::stedSynkroniseres, sk, [sk](int sted) {
        // Creates the time list if it was never opened, so the timing window can always push its
        // place to it.
        TidsListe* l = tidsListe(sk);
        l->settSted(sted);
        l->OppdaterForm();
    });
    QObject::connect(w, &TaTiden::visMellomtider, sk, &StoppeKlokke::visTidsListe);
    QObject::connect(sk, &StoppeKlokke::konkurranseByttet, w, &TaTiden::konkurranseByttet);
    QObject::connect(sk, &StoppeKlokke::oppdatert, w, [w] {
        if (w->isVisible())
            w->Form_Activate();
    });
    vedAktivering(w, [w] { w->Form_Activate(); });
    return w;
}

TidsListe* tidsListe(StoppeKlokke* sk)
{
    if (auto* w = sk->vindu<TidsListe>())
        return w;
    auto* w = new TidsListe(sk->konkurranse(), sk->innstillinger(), sk);
    sk->leggTilVindu(QStringLiteral("TidsListe"), w);
    QObject::connect(sk, &StoppeKlokke::posterEndret, w, [w, sk] { w->HScroll1->setMaximum(SisteSted(sk->konkurranse())); });
    QObject::connect(w, &TidsListe::stedEndret, sk, [sk](int sted) {
        TaTiden* t = taTiden(sk);
        // The time list's place is passed back only while the timing window is synchronising;
        // calling taTiden here also creates the timing window if it is missing.
        if (t->synkroniserer()) {
            t->settSted(sted);
            t->OppdaterForm();
        }
    });
    QObject::connect(w, &TidsListe::angret, sk, [sk] { taTiden(sk)->Form_Activate(); });
    QObject::connect(sk, &StoppeKlokke::konkurranseByttet, w, &TidsListe::konkurranseByttet);
    QObject::connect(w, &TidsListe::visTidsvisningsvalg, sk, [sk] { sk->visAlternativer(frmAlternativer::Diverse); });
    QObject::connect(w, &TidsListe::visHistorikk, sk, [sk](const QString& startnr) { sk->visHistorikk(startnr); });
    QObject::connect(sk, &StoppeKlokke::oppdatert, w, [w] {
        if (w->isVisible())
            w->Form_Activate();
    });
    vedAktivering(w, [w] { w->Form_Activate(); });
    return w;
}
}

// Both show functions refresh the window explicitly, because a window that is already active gets
// no aboutToActivate to trigger the refresh.
void StoppeKlokke::visTaTiden()
{
    TaTiden* w = taTiden(this);
    visVindu(w);
    w->Form_Activate();
}

void StoppeKlokke::visTidsListe()
{
    TidsListe* w = tidsListe(this);
    visVindu(w);
    w->Form_Activate();
}
