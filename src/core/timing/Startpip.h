#pragma once

struct Competition;

// The audible start countdown: short beeps as the countdown figure turns to 5, 4, 3, 2 and 1
// before a planned start, a long one as it turns to 0 at the start.
enum class Startpip { Ingen, Kort, Lang };

// The beep due between two readings of the program clock (forrige earlier than naa), over
// the planned starts of every participant not started before forrige. Several participants with the same
// planned start give one beep; a start and a short beep in the same step give the long one.
Startpip StartpipMellom(const Competition& k, float forrige, float naa);

// The countdown figure shown at t seconds before the start (negative after it), as a number.
int Nedtellingstall(float gjenstar);
