#pragma once
#include "data/Competition.h"

// Participant rows of the setup window: inserting, removing, cut and paste, the race reset.

// 1 + the largest start number (leading number of column 8) over rows 1..AntallDeltakere,
// counting from 0, as decimal text without blanks.
QString NesteStartnr(const Competition& k);

// Inserts an empty row at p; AntallDeltakere must already count it. The new row keeps the
// gender and class of the row that was at p, gets the next start number and no race data.
void RokerLopere(Competition& k, int p);

// Removes row r; the last row is emptied (column 0 keeps its text). AntallDeltakere and
// AktivDeltaker go one down, never below 1.
void SlettDeltaker(Competition& k, int r);

// "Ny": a new row in front of AktivDeltaker, which then shows the new row.
// False (and nothing changes) when the table already holds MaksDeltakere rows.
bool NyDeltaker(Competition& k);

// "Klipp ut": row AktivDeltaker into the cut buffer, then the row is removed.
void KlippUt(Competition& k, Competition::Rad& utklipp);

// "Lim inn": a new row in front of AktivDeltaker holding the cut buffer. False (nothing
// changes) when the table is full: the pasted row must not overwrite the one shown.
bool LimInn(Competition& k, const Competition::Rad& utklipp);

// Every participant whose class is exactly gammel gets ny.
void ErstattILoper(Competition& k, const QString& gammel, const QString& ny);

// Clears every participant's race columns (progress, place, times, result), sets the next
// automatic start to row 1 and clears Endret. Names, classes and start data stay.
void ResettKonkurranse(Competition& k);
