#pragma once
#include <QPoint>
#include <QString>

// The analog clock's figures. Positions and lengths are twips of the window, measured from
// its top left corner; pen widths are device pixels (the line width of the drawing surface,
// which does not grow with the window's units).

struct AnalogGeometri {
    int SenterX = 1500;
    int SenterY = 1500;
    double Enhet = 250;  // the unit length
    int Strek = 4;       // the pen unit all line widths come from
};

// From the window's outer size and the hand-thickness divisor Viserbredde (10 thickest ..
// 110 thinnest). A height below 1500 counts as 1500; the pen unit never drops below 4.
AnalogGeometri BeregnAnalogGeometri(double breddeTwips, double hoydeTwips, int viserbredde);

// Lengths in units of Enhet.
inline constexpr double TimeviserLengde = 2.8;
inline constexpr double MinuttviserLengde = 4.0;
inline constexpr double SekundviserLengde = 4.8;
inline constexpr double PrikkRadius = 5.3;

struct AnalogPenner {
    int minuttprikk;  // the 60 minute dots
    int timeprikk;    // the 12 hour dots
    int timeviser;
    int minuttviser;
    int sekundviser;
    int senterprikk;
};
AnalogPenner Pennebredder(int strek);

enum class Viser { Time = 2, Minutt = 4, Sekund = 5 };

// The hand's angle in degrees clockwise from twelve: hour from minutes since midnight, minute
// from seconds since the full hour, second from whole seconds or, floating, from hundredths
// since the full minute.
double ViserVinkel(Viser art, double verdi, bool flytende);

// The point at the given angle and distance (in units of Enhet) from the centre, to whole twips.
QPoint PunktVed(const AnalogGeometri& g, double vinkelGrader, double lengde);

// Dot i (1..60 minute dots, or 1..12 hour dots with per = 12) on the dial, unrounded.
struct Punktf {
    double x;
    double y;
};
Punktf Prikk(const AnalogGeometri& g, int i, int per);

// The hand values of a clock text "TT:MM:SS,hh" read by position.
struct AnalogVerdier {
    int time = 0;     // minutes since midnight
    int minutt = 0;   // seconds since the full hour
    int sekund = 0;   // whole seconds, or hundredths since the full minute when floating
};
AnalogVerdier LesAnalogTid(const QString& tekst, bool flytende);
