#pragma once
#include <QWidget>

#include <cmath>

// Positions and sizes that files hold in twips (1/1440 inch) meet pixels only here.
inline int twipsTilPiksler(double twips, const QWidget* w = nullptr)
{
    const double dpi = w ? w->logicalDpiX() : 96.0;
    return int(std::lround(twips * dpi / 1440.0));
}

inline double pikslerTilTwips(int px, const QWidget* w = nullptr)
{
    const double dpi = w ? w->logicalDpiX() : 96.0;
    return px * 1440.0 / dpi;
}
