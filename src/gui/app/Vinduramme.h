#pragma once
#include <QMdiSubWindow>
#include <QWidget>

// The frame a window lives in: its MDI child frame inside the main window, or the window
// itself when it stands alone. Hiding, closing, moving and placing act on the frame.
inline QWidget* vinduRamme(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

inline const QWidget* vinduRamme(const QWidget* w)
{
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}
