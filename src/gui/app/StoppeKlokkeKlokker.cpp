// The clock windows from the main window: the menu items, the tick that feeds them, and the
// swaps between them.
#include "StoppeKlokke.h"

#include "Twips.h"
#include "Vinduramme.h"
#include "clocks/Startlyd.h"
#include "clocks/frmClock.h"
#include "clocks/frmKlokke.h"
#include "clocks/frmKunKlokke.h"
#include "clocks/Klokkejustering.h"
#include "data/Settings.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace {
frmClock* analogKlokke(StoppeKlokke* sk)
{
    if (auto* w = sk->vindu<frmClock>())
        return w;
    auto* w = new frmClock(sk->innstillinger(), sk);
    sk->leggTilVindu(QStringLiteral("frmClock"), w);
    // About 3100 x 3800 twips: a round dial with room for the caption.
    vinduRamme(w)->resize(twipsTilPiksler(3100, sk), twipsTilPiksler(3800, sk));
    QObject::connect(sk, &StoppeKlokke::tikk, w,
                     [w](const QString&, const QString& medHundredeler) { w->OppdaterAnalogKlokke(medHundredeler); });
    return w;
}

frmKunKlokke* kunKlokke(StoppeKlokke* sk)
{
    if (auto* w = sk->vindu<frmKunKlokke>())
        return w;
    auto* w = new frmKunKlokke(sk->innstillinger(), sk);
    sk->leggTilVindu(QStringLiteral("frmKunKlokke"), w);
    // 3600 twips wide: 36-point digits with room to spare.
    vinduRamme(w)->resize(twipsTilPiksler(3600, sk), twipsTilPiksler(1400, sk));
    QObject::connect(sk, &StoppeKlokke::tikk, w, [w](const QString& tid) { w->settTid(tid); });
    // A click puts the adjust window where the clock was.
    QObject::connect(w, &frmKunKlokke::klikket, sk, [sk, w] {
        const QPoint hvor = vinduRamme(w)->pos();
        sk->visKlokke();
        vinduRamme(sk->vindu(QStringLiteral("frmKlokke")))->move(hvor);
        vinduRamme(w)->hide();
    });
    return w;
}

frmKlokke* justerKlokke(StoppeKlokke* sk)
{
    if (auto* w = sk->vindu<frmKlokke>())
        return w;
    auto* w = new frmKlokke(sk->konkurranse(), sk->innstillinger(), sk->initfil(), sk);
    sk->leggTilVindu(QStringLiteral("frmKlokke"), w);
    QObject::connect(sk, &StoppeKlokke::tikk, w, [w](const QString& tid) { w->settTid(tid); });
    QObject::connect(w, &frmKlokke::visAnalog, sk, &StoppeKlokke::visAnalogKlokke);
    QObject::connect(w, &frmKlokke::visKunKlokke, sk, &StoppeKlokke::visKunKlokke);
    return w;
}
}

void StoppeKlokke::kobleKlokker()
{
    connect(mnuKlokke, &QAction::triggered, this, &StoppeKlokke::visKunKlokke);
    connect(mnuAnalogKlokke, &QAction::triggered, this, &StoppeKlokke::visAnalogKlokke);
    connect(mnuStillKlokka, &QAction::triggered, this, &StoppeKlokke::visKlokke);
    connect(&Startlyd::instans(), &Startlyd::statusmelding, this,
            [this](const QString& tekst) { statusBar()->showMessage(tekst); });

    labKlokkevarsel = new QLabel(this);
    labKlokkevarsel->setObjectName(QStringLiteral("labKlokkevarsel"));
    // White on red: a clock hours off spoils every time of the day.
    labKlokkevarsel->setStyleSheet(
        QStringLiteral("QLabel { color: #ffffff; background-color: #c00000; font-weight: bold; padding: 1px 6px; }"));
    labKlokkevarsel->hide();
    statusBar()->addWidget(labKlokkevarsel);
    labProgramklokke = new QLabel(this);
    labProgramklokke->setObjectName(QStringLiteral("labProgramklokke"));
    statusBar()->addPermanentWidget(labProgramklokke);
}

void StoppeKlokke::klokkeIStatuslinjen(const QString& tid)
{
    const QString korreksjon = KorreksjonsTekst(s_.Klokkejustering);
    QString tekst = tr("Programklokke %1").arg(tid);
    if (!korreksjon.isEmpty())
        tekst += QStringLiteral(" (") + korreksjon + QLatin1Char(')');
    // Twenty times a second: only a new text is set.
    if (labProgramklokke->text() != tekst)
        labProgramklokke->setText(tekst);
    if (!labKlokkevarsel->isHidden() && korreksjon.isEmpty())
        labKlokkevarsel->hide();
}

void StoppeKlokke::klokkeTekster()
{
    labProgramklokke->setToolTip(tr("Programmets klokke, som alle tider tas etter. I parentes: hvor mye den går "
                                    "foran (+) eller etter (-) maskinens klokke."));
    const QString korreksjon = KorreksjonsTekst(s_.Klokkejustering);
    if (!korreksjon.isEmpty())
        labKlokkevarsel->setText(
            tr("Klokken er korrigert med %1. Sjekk den under Administrasjon > Juster klokken.").arg(korreksjon));
    klokkeTikk();
}

void StoppeKlokke::visKlokkevarsel()
{
    if (KorreksjonsTekst(s_.Klokkejustering).isEmpty())
        return;
    klokkeTekster();
    labKlokkevarsel->show();
}

void StoppeKlokke::visKlokke()
{
    frmKlokke* w = justerKlokke(this);
    visVindu(w);
    // The new clock shows at once, not at the next tick.
    connect(w, &frmKlokke::klokkeStilt, this, &StoppeKlokke::klokkeTikk, Qt::UniqueConnection);
    // The operator has looked at the clock: the start-up warning has done its work.
    connect(w, &frmKlokke::klokkeStilt, labKlokkevarsel, &QWidget::hide, Qt::UniqueConnection);
    klokkeTikk();
}

void StoppeKlokke::visAnalogKlokke() { visVindu(analogKlokke(this)); }

void StoppeKlokke::visKunKlokke()
{
    visVindu(kunKlokke(this));
    klokkeTikk();
}
