/*
 * Draws an analog clock in pixels from geometry given in twips. oppsett stores the geometry, pen
 * widths and scale, makes two images at the device pixel ratio and draws everything. TegnSirkel
 * paints the dial onto skive_ and copies it to flate_ with the hands on top. tikk moves the hands,
 * restores the dial only inside the rectangles that the old and new hands cover, redraws the hands
 * there and returns that region for repainting.
 */
#include "AnalogTegner.h"

#include <QPainter>

#include <cmath>

namespace {
// For example, 0x0000FF gives red 255, green 0 and blue 0.
QColor fraBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void prikk(QPainter& p, QPointF sentrum, int diameter, const QColor& farge)
{
    const double r = diameter / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(farge);
    p.drawEllipse(sentrum, r, r);
}

void strek(QPainter& p, QPointF fra, QPointF til, int bredde, const QColor& farge)
{
    p.setPen(QPen(farge, bredde, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(fra, til);
}
}

void AnalogTegner::settFarger(const std::array<int, 6>& bgr)
{
    for (size_t i = 0; i < farger_.size(); ++i)
        farger_[i] = fraBgr(bgr[i]);
}

void AnalogTegner::oppsett(const AnalogGeometri& g, QSize piksler, double piksPerTwips, qreal dpr)
{
    g_ = g;
    penner_ = Pennebredder(g.Strek);
    skala_ = piksPerTwips;
    dpr_ = dpr;
    // The backing size is the logical size times the ratio: 200x200 at ratio 2 is 400x400 device
    // pixels. An empty size is raised to 1x1 first.
    const QSize enheter = piksler.expandedTo(QSize(1, 1)) * dpr;
    skive_ = QImage(enheter, QImage::Format_ARGB32_Premultiplied);
    skive_.setDevicePixelRatio(dpr);
    flate_ = QImage(enheter, QImage::Format_ARGB32_Premultiplied);
    flate_.setDevicePixelRatio(dpr);
    // End points are recomputed from the stored angles, so the hands keep their time in the new
    // geometry.
    beregnEnder();
    TegnSirkel();
}

QPointF AnalogTegner::tilPiksler(QPoint twips) const { return tilPiksler(twips.x(), twips.y()); }
QPointF AnalogTegner::tilPiksler(double x, double y) const { return QPointF(x * skala_, y * skala_); }

void AnalogTegner::beregnEnder()
{
    timeEnde_ = PunktVed(g_, vinkelTime_, TimeviserLengde);
    minuttEnde_ = PunktVed(g_, vinkelMinutt_, MinuttviserLengde);
    sekundEnde_ = PunktVed(g_, vinkelSekund_, SekundviserLengde);
}

void AnalogTegner::TegnSirkel()
{
    if (skive_.isNull())
        return;
    // The background first, then the dots: a new background colour never covers them.
    skive_.fill(farger_[5]);
    {
        QPainter p(&skive_);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 1; i <= 60; ++i) {
            const Punktf d = Prikk(g_, i, 60);
            prikk(p, tilPiksler(d.x, d.y), penner_.minuttprikk, farger_[3]);
        }
        for (int i = 1; i <= 12; ++i) {
            const Punktf d = Prikk(g_, i, 12);
            prikk(p, tilPiksler(d.x, d.y), penner_.timeprikk, farger_[4]);
        }
    }
    // flate_ starts as a copy of the dial, so later ticks can restore any part of it from skive_.
    flate_ = skive_.copy();
    QPainter p(&flate_);
    p.setRenderHint(QPainter::Antialiasing);
    tegnViserne(p);
}

void AnalogTegner::tegnViserne(QPainter& p) const
{
    const QPointF senter = tilPiksler(g_.SenterX, g_.SenterY);
    // The hour hand is drawn first and the second hand last, so the second hand and centre dot lie
    // on top.
    strek(p, senter, tilPiksler(timeEnde_), penner_.timeviser, farger_[2]);
    strek(p, senter, tilPiksler(minuttEnde_), penner_.minuttviser, farger_[1]);
    strek(p, senter, tilPiksler(sekundEnde_), penner_.sekundviser, farger_[0]);
    prikk(p, senter, penner_.senterprikk, farger_[0]);
}

QRect AnalogTegner::viserRute(QPoint ende, int penn) const
{
    const QPointF a = tilPiksler(g_.SenterX, g_.SenterY);
    const QPointF b = tilPiksler(ende);
    // Half the pen, the round cap and a pixel of smoothing on every side.
    const double kant = penn / 2.0 + 2;
    return QRectF(QPointF(std::min(a.x(), b.x()) - kant, std::min(a.y(), b.y()) - kant),
                  QPointF(std::max(a.x(), b.x()) + kant, std::max(a.y(), b.y()) + kant))
        .toAlignedRect();
}

QRegion AnalogTegner::tikk(const AnalogVerdier& v, bool flytende, bool flyttTimeMinutt)
{
    QRegion endret;
    if (flate_.isNull())
        return endret;
    // Each hand's angle is stored even when its tip lands on the same twip point. Only a tip that
    // moved adds its old and new rectangles to the region.
    const auto flytt = [&](double vinkel, double& gammelVinkel, QPoint& ende, double lengde, int penn) {
        gammelVinkel = vinkel;
        const QPoint ny = PunktVed(g_, vinkel, lengde);
        if (ny == ende)
            return;
        endret += viserRute(ende, penn);
        endret += viserRute(ny, penn);
        ende = ny;
    };
    if (flyttTimeMinutt) {
        flytt(ViserVinkel(Viser::Time, v.time, flytende), vinkelTime_, timeEnde_, TimeviserLengde, penner_.timeviser);
        flytt(ViserVinkel(Viser::Minutt, v.minutt, flytende), vinkelMinutt_, minuttEnde_, MinuttviserLengde,
              penner_.minuttviser);
    }
    flytt(ViserVinkel(Viser::Sekund, v.sekund, flytende), vinkelSekund_, sekundEnde_, SekundviserLengde,
          penner_.sekundviser);
    // When nothing moved, the image is left untouched and an empty region is returned.
    if (endret.isEmpty())
        return endret;
    QPainter p(&flate_);
    p.setClipRegion(endret);
    // Source mode copies the dial over without blending, which erases the old hand inside the
    // clip. Normal blending then draws all the hands, so any hand crossing the changed area is
    // drawn again there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(0, 0), skive_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    tegnViserne(p);
    return endret;
}
