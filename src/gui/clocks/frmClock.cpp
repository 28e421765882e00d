/*
 * Shows the analog clock by handing geometry, colours and ticks to an AnalogTegner and painting
 * its image. Sizes come from the outer frame in twips and are recomputed on each show and resize.
 * Ticks do nothing before the first show.
 */
#include "frmClock.h"

#include "app/Twips.h"
#include "app/Vinduramme.h"
#include "data/Settings.h"

#include <QPainter>
#include <QPaintEvent>

frmClock::frmClock(Settings& s, QWidget* parent)
    : QWidget(parent)
    , s_(s)
{
    setObjectName(QStringLiteral("frmClock"));
    setWindowTitle(QStringLiteral("00:00:00,00"));
    // The surface covers every pixel; nothing needs clearing behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(60, 60);
}

void frmClock::Form_Resize()
{
    const QWidget* ramme = vinduRamme(this);
    const AnalogGeometri g = BeregnAnalogGeometri(pikslerTilTwips(ramme->width(), this),
                                                  pikslerTilTwips(ramme->height(), this), s_.Viserbredde);
    tegner_.settFarger(s_.Klokkefarger);
    // logicalDpiX / 1440 is pixels per twip: 0.0667 at 96 dpi.
    tegner_.oppsett(g, size(), logicalDpiX() / 1440.0, devicePixelRatioF());
    update();
}

void frmClock::TegnSirkel()
{
    tegner_.settFarger(s_.Klokkefarger);
    tegner_.TegnSirkel();
    update();
}

void frmClock::OppdaterAnalogKlokke(const QString& tekst)
{
    if (!AnalogVist)
        return;
    const bool flytende = s_.Flytende == 1;
    setWindowTitle(tekst);
    const QRegion endret = tegner_.tikk(LesAnalogTid(tekst, flytende), flytende, Klokketeller % 5 == 0);
    // The counter runs 0..30, so the dial is redrawn every 31st tick (1.55 s at 50 ms) and tikk
    // gets true on every 5th; otherwise only the changed region is repainted.
    if (Klokketeller == 0)
        TegnSirkel();
    else if (!endret.isEmpty())
        update(endret);
    if (++Klokketeller > 30)
        Klokketeller = 0;
}

void frmClock::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const qreal dpr = tegner_.bilde().devicePixelRatio();
    const QRect r = e->rect();
    // The widget rectangle is scaled by the image's pixel ratio to pick the matching source
    // pixels.
    p.drawImage(r, tegner_.bilde(), QRectF(r.topLeft() * dpr, r.size() * dpr).toRect());
}

void frmClock::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmClock::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    AnalogVist = true;
    // The frame has its final size only now.
    Form_Resize();
}
