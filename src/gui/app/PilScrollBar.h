#pragma once
#include <QKeyEvent>
#include <QScrollBar>

// A horizontal scroll bar whose Left and Right keys go the way they point, like its own arrow
// buttons. Qt's scroll bars have inverted controls (so that the wheel scrolls a page down),
// which also makes Left step forward and Right step back. Used where the bar picks a row or a
// place: Right is the next one. Other keys and the wheel keep Qt's behaviour.
class PilScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (orientation() == Qt::Horizontal && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
            const bool fram = (e->key() == Qt::Key_Right) != isRightToLeft();
            triggerAction(fram ? SliderSingleStepAdd : SliderSingleStepSub);
            e->accept();
            return;
        }
        QScrollBar::keyPressEvent(e);
    }
};
