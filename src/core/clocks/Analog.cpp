/*
 * Turns the window size and the thickness setting into the analog clock's centre, unit length and
 * pen widths, and turns a clock text into hand angles and dial points. BeregnAnalogGeometri's
 * result feeds PunktVed and Prikk, and its Strek feeds Pennebredder. LesAnalogTid's values go
 * through ViserVinkel to get the angles that PunktVed places.
 */
#include "Analog.h"

#include "data/Numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
int rund(double v) { return int(rundAv(v)); }
}

AnalogGeometri BeregnAnalogGeometri(double breddeTwips, double hoydeTwips, int viserbredde)
{
    AnalogGeometri g;
    // Example: width 6100 and height 1000 give h 1500, SenterX 3000 and SenterY 350. Enhet is then
    // 350 / 6 ≈ 58.3, and with viserbredde 60, Strek is max(4, rund(0.97 + 3)) = 4.
    const double h = hoydeTwips < 1500 ? 1500 : hoydeTwips;
    g.SenterX = rund(breddeTwips / 2 - 50);
    g.SenterY = rund(h / 2 - 400);
    g.Enhet = g.SenterX / 6.0;
    // The unit comes from the smaller half-extent, so the dial fits both ways.
    if (g.SenterY < g.SenterX)
        g.Enhet = g.SenterY / 6.0;
    // A divisor of 0 (a broken settings file) would make the pen infinitely wide.
    const int divisor = viserbredde == 0 ? 1 : viserbredde;
    g.Strek = std::max(4, rund(g.Enhet / divisor + 3));
    return g;
}

AnalogPenner Pennebredder(int strek)
{
    return AnalogPenner{
        rund(strek / 4.0 + 2),
        strek + 2,
        strek,
        rund(strek * 2.0 / 3.0),
        rund(strek / 4.0),
        rund(strek * 3.0 / 2.0),
    };
}

double ViserVinkel(Viser art, double verdi, bool flytende)
{
    switch (art) {
    case Viser::Time: return verdi / 2;
    case Viser::Minutt: return verdi / 10;
    // When floating, the value is hundredths since the full minute: 6000 per turn, and 6000 / 360
    // ≈ 16.67 per degree.
    case Viser::Sekund: return flytende ? verdi / 16.67 : verdi * 6;
    }
    return 0;
}

QPoint PunktVed(const AnalogGeometri& g, double vinkelGrader, double lengde)
{
    const double a = qDegreesToRadians(vinkelGrader);
    // Angle 0 points to twelve; y subtracts the cosine because window y grows downward.
    return QPoint(rund(g.SenterX + std::sin(a) * g.Enhet * lengde), rund(g.SenterY - std::cos(a) * g.Enhet * lengde));
}

Punktf Prikk(const AnalogGeometri& g, int i, int per)
{
    const double a = qDegreesToRadians(360.0 / per * i);
    return Punktf{g.SenterX + std::sin(a) * PrikkRadius * g.Enhet, g.SenterY - std::cos(a) * PrikkRadius * g.Enhet};
}

AnalogVerdier LesAnalogTid(const QString& tekst, bool flytende)
{
    // Reads by fixed positions, with the hundredths taken from the last two characters.
    // "10:15:30,50" gives time 615, minutt 930, and sekund 30, or 3050 when floating.
    const int h = LesHeltall(tekst.mid(0, 2));
    const int m = LesHeltall(tekst.mid(3, 2));
    const int s = LesHeltall(tekst.mid(6, 2));
    const int hh = LesHeltall(tekst.right(2));
    AnalogVerdier v;
    v.sekund = flytende ? s * 100 + hh : s;
    v.minutt = m * 60 + s;
    v.time = h * 60 + m;
    return v;
}
