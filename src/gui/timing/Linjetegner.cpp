/*
 * Draws simple list lines itself, from laid-out texts kept per string for the current font, and
 * leaves every other line to QStyledItemDelegate. utlagt fills and bounds the store; paint uses it
 * only for one-line, left-aligned text that fits, drawing the panel, the text and the focus frame
 * through the style.
 */
#include "Linjetegner.h"

#include <QApplication>
#include <QtMath>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace {
// The lines the quick way draws exactly as the style would: one line of plain text, nothing
// beside it, nothing being edited.
bool enkelLinje(const QStyleOptionViewItem& o)
{
    // features must equal HasDisplay exactly, so any icon, check box or other feature flag sends
    // the line to the style.
    return o.features == QStyleOptionViewItem::HasDisplay && !(o.state & QStyle::State_Editing)
        && !o.text.contains(QChar::LineSeparator) && !o.text.contains(QLatin1Char('\n'))
        && o.direction == Qt::LeftToRight && (o.displayAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
}
}

const QStaticText& Linjetegner::utlagt(const QString& tekst, const QFont& font) const
{
    // Laid-out text depends on the font, so a new font empties the store.
    if (font != font_) {
        tekster_.clear();
        font_ = font;
    }
    auto it = tekster_.find(tekst);
    if (it != tekster_.end())
        return *it;
    // The whole store is dropped when full: the 257th new text clears 256 and starts over.
    if (tekster_.size() >= Beholdes)
        tekster_.clear();
    QStaticText s(tekst);
    s.setTextFormat(Qt::PlainText);
    s.setPerformanceHint(QStaticText::AggressiveCaching);
    s.prepare(QTransform(), font);
    return *tekster_.insert(tekst, s);
}

void Linjetegner::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // initStyleOption fills the copy; the fallbacks pass the original option, since the base paint
    // fills its own.
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    if (!enkelLinje(o)) {
        QStyledItemDelegate::paint(p, option, index);
        return;
    }
    const QWidget* w = o.widget;
    QStyle* stil = w ? w->style() : QApplication::style();
    // The text's place as the style gives it: the line less a margin at each end.
    const int marg = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const QRect tekstRekt = o.rect.adjusted(marg, 0, -marg, 0);
    const QStaticText* tekst = nullptr;
    if (!o.text.isEmpty()) {
        tekst = &utlagt(o.text, o.font);
        // A text wider than its place would need an ellipsis.
        if (tekst->size().width() > tekstRekt.width()) {
            // Cut short with an ellipsis: the style does that.
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
    }

    p->save();
    p->setClipRect(o.rect);
    stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);
    if (tekst) {
        QPalette::ColorGroup cg = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (cg == QPalette::Normal && !(o.state & QStyle::State_Active))
            cg = QPalette::Inactive;
        p->setPen(o.palette.color(cg, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(o.font);
        // Full width with the rounded-up text height, so alignedRect places the text vertically
        // inside the text rectangle.
        const QSize storrelse(tekstRekt.width(), qCeil(tekst->size().height()));
        const QRect plass = QStyle::alignedRect(o.direction, o.displayAlignment, storrelse, tekstRekt);
        p->drawStaticText(plass.topLeft(), *tekst);
    }
    if (o.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect f;
        f.QStyleOption::operator=(o);
        f.rect = stil->subElementRect(QStyle::SE_ItemViewItemFocusRect, &o, w);
        f.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup cg = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        f.backgroundColor = o.palette.color(cg, (o.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        stil->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, w);
    }
    p->restore();
}
