/*
 * Keeps window frames where they can be seen. PassInn clamps a rectangle into bounds. Rammemarger
 * measures what the window manager adds around a top-level window. Synliggrense picks the bounds:
 * a screen's available area, or the parent's rectangle for an MDI frame. PlasserSynlig applies all
 * three to the whole frame, and HoldSynlig calls it only for a frame that does not already fit.
 */
#include "Skjermplass.h"

#include "Vinduramme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect PassInn(const QRect& r, const QRect& grense)
{
    if (grense.isEmpty())
        return r;
    // Example: r at (1900, 50) sized 300×200, in bounds (0, 0, 1920×1080), keeps its size; x is
    // clamped to at most 1920 − 300 = 1620 and y stays 50. A rectangle wider than the bounds gets
    // their width and their left edge.
    const int b = std::min(r.width(), grense.width());
    const int h = std::min(r.height(), grense.height());
    const int x = std::clamp(r.x(), grense.left(), grense.left() + grense.width() - b);
    const int y = std::clamp(r.y(), grense.top(), grense.top() + grense.height() - h);
    return QRect(x, y, b, h);
}

namespace {
QMargins marger(const QWidget* w)
{
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    // Each side is the gap between the frame and the client area, and all four are zero while the
    // window manager has not framed the window.
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

bool utenRamme(const QWidget* w)
{
    const Qt::WindowFlags f = w->windowFlags();
    return f.testFlag(Qt::FramelessWindowHint) || (f & Qt::WindowType_Mask) == Qt::SplashScreen
        || (f & Qt::WindowType_Mask) == Qt::ToolTip || (f & Qt::WindowType_Mask) == Qt::Popup;
}
}

QMargins Rammemarger(const QWidget* vindu)
{
    if (utenRamme(vindu))
        return {};
    if (vindu->isVisible()) {
        const QMargins m = marger(vindu);
        if (!m.isNull())
            return m;
    }
    // Not framed yet: the window manager gives every framed window of the program the same
    // decorations, so another one tells how much to allow for.
    for (const QWidget* annen : QApplication::topLevelWidgets()) {
        if (annen == vindu || !annen->isVisible() || utenRamme(annen))
            continue;
        const QMargins m = marger(annen);
        if (!m.isNull())
            return m;
    }
    return {};
}

QRect Synliggrense(const QWidget* ramme, const QRect& rammeRekt)
{
    if (!ramme->isWindow()) {
        const QWidget* flate = ramme->parentWidget();
        // Empty bounds make PassInn leave the frame where it is until the main window is shown.
        if (!flate || !flate->window()->isVisible())
            return {};
        return flate->rect();
    }
    QScreen* skjerm = QGuiApplication::screenAt(rammeRekt.center());
    if (!skjerm) {
        // The centre is off every screen: the one it overlaps most, else its own.
        qint64 best = 0;
        for (QScreen* s : QGuiApplication::screens()) {
            const QRect felles = s->geometry().intersected(rammeRekt);
            // The area is 64-bit so a large overlap cannot overflow int. A screen wins only with a
            // positive overlap, so a rectangle touching none falls through to the window's own
            // screen, then to the primary one.
            const qint64 flate = qint64(felles.width()) * felles.height();
            if (flate > best) {
                best = flate;
                skjerm = s;
            }
        }
    }
    if (!skjerm)
        skjerm = ramme->screen();
    if (!skjerm)
        skjerm = QGuiApplication::primaryScreen();
    return skjerm ? skjerm->availableGeometry() : QRect();
}

QPoint PlasserSynlig(QWidget* vindu, const QPoint& pos)
{
    QWidget* ramme = vinduRamme(vindu);
    const QMargins m = ramme->isWindow() ? Rammemarger(ramme) : QMargins();
    // The frame is the content size plus the margins: 800×600 with margins 8, 31, 8, 8 gives
    // 816×639. A shrink takes the margins off again, so the content gets what is left.
    const QSize rammeStr = ramme->size().grownBy(m);
    const QRect onsket(pos, rammeStr);
    const QRect r = PassInn(onsket, Synliggrense(ramme, onsket));
    if (r.size() != rammeStr)
        ramme->resize(r.size().shrunkBy(m));
    ramme->move(r.topLeft());
    return r.topLeft();
}

QPoint HoldSynlig(QWidget* vindu)
{
    // Only a window that lies outside is moved: a move would also keep the MDI area from
    // placing a new window by itself.
    QWidget* ramme = vinduRamme(vindu);
    const QMargins m = ramme->isWindow() ? Rammemarger(ramme) : QMargins();
    const QRect naa(ramme->pos(), ramme->size().grownBy(m));
    if (PassInn(naa, Synliggrense(ramme, naa)) == naa)
        return naa.topLeft();
    return PlasserSynlig(vindu, naa.topLeft());
}
