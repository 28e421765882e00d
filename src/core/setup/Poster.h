#pragma once
#include "data/Competition.h"

#include <QStringList>

// The timing places of the setup window: entry 0 is the start, entry AntallPoster the
// finish. The window lets the operator keep at most ten entries (AntallPoster 1..9).
inline constexpr int MaksPosterIOppsett = 9;

// The list lines: " 1 - Start", " 2 - Mål", ...
QStringList Mellomtidsliste(const Competition& k);

// Inserts a place named navn at p (entries p.. move up). False and nothing changes when p is
// negative or beyond the finish, or when ten entries are present.
bool LeggTil(Competition& k, int p, const QString& navn);

// Removes the place at p > 0 (entries above move down); start and finish always remain.
bool Slett1(Competition& k, int p);

// Renames the place at p; the start (p = 0) keeps its name.
bool ErstattPost(Competition& k, int p, const QString& navn);

// Moves the place at fra to til, the others keeping their order.
bool FlyttPost(Competition& k, int fra, int til);
