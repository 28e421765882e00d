#pragma once
#include "clocks/Analog.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>

#include <array>

// The analog clock's drawing surface. The dial (background and dots) is kept on an image of
// its own; a tick puts the dial back where the moved hands were and draws the hands there
// again, so a hand leaves no trail and never eats into the dots or the other hands.
class AnalogTegner {
public:
    // The colours as the settings hold them (blue*65536 + green*256 + red): second hand and
    // centre dot, minute hand, hour hand, minute dots, hour dots, background.
    void settFarger(const std::array<int, 6>& bgr);
    // New geometry and surface size (logical pixels, device pixel ratio); draws everything.
    void oppsett(const AnalogGeometri& g, QSize piksler, double piksPerTwips, qreal dpr = 1.0);

    // The dial, then the hands where they are: the whole surface.
    void TegnSirkel();
    // The hands' new values; hour and minute only when flyttTimeMinutt. Returns the part of
    // the surface that changed.
    QRegion tikk(const AnalogVerdier& v, bool flytende, bool flyttTimeMinutt);

    const QImage& bilde() const { return flate_; }
    const AnalogGeometri& geometri() const { return g_; }
    QPoint timeEnde() const { return timeEnde_; }
    QPoint minuttEnde() const { return minuttEnde_; }
    QPoint sekundEnde() const { return sekundEnde_; }

private:
    QPointF tilPiksler(QPoint twips) const;
    QPointF tilPiksler(double x, double y) const;
    QRect viserRute(QPoint ende, int penn) const;
    void tegnViserne(class QPainter& p) const;
    void beregnEnder();

    AnalogGeometri g_;
    AnalogPenner penner_ = Pennebredder(4);
    double skala_ = 96.0 / 1440.0;
    qreal dpr_ = 1.0;
    std::array<QColor, 6> farger_{Qt::red, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white};
    QImage skive_;
    QImage flate_;
    double vinkelTime_ = 0, vinkelMinutt_ = 0, vinkelSekund_ = 0;
    QPoint timeEnde_{1500, 1500}, minuttEnde_{1500, 1500}, sekundEnde_{1500, 1500};
};
