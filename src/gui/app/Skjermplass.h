#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// Keeping windows where they can be seen. Positions come from competition files made on
// other screens, so any stored place may lie partly or wholly outside this one.

// The rectangle moved into the bounds; shrunk in a direction only where it is larger than
// the bounds. Empty bounds leave it as it is.
QRect PassInn(const QRect& r, const QRect& grense);

// The frame margins of a top-level window: the window manager's, or before the window has
// been framed those of another framed window of the program (zero when there is none or the
// window has no frame).
QMargins Rammemarger(const QWidget* vindu);

// Where a window's frame may lie: the available area of the screen that shows (most of) the
// given frame rectangle for a top-level window, the visible part of the MDI area for a window
// inside the main window. An empty rectangle when that is not known yet (the main window not
// shown).
QRect Synliggrense(const QWidget* ramme, const QRect& rammeRekt);

// Moves a window's frame (its MDI frame, or the window itself) to pos, then into its bounds,
// shrinking it only if it cannot fit. Returns the position the frame got.
QPoint PlasserSynlig(QWidget* vindu, const QPoint& pos);

// The same from where the frame is now.
QPoint HoldSynlig(QWidget* vindu);
