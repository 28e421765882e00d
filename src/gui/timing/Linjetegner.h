#pragma once
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws the lines of the timing windows' lists as the style's own item drawing does, pixel
// for pixel, without laying the text out again on every paint. The style lays each line out
// twice per paint (once to place it, once to draw it); these lists are repainted whole after
// every registration and ten times a second (the running times), so that was most of the
// time from the space bar to the new line on the screen. A line's text is laid out once, kept
// with its width, and drawn from there while it is shown. What the quick way does not cover
// (a line too long for its place, which is cut short with an ellipsis; icons, check boxes,
// several lines) goes to the style as before.
class Linjetegner : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // How many laid-out texts are kept (a screenful of both lists, and the lines before).
    static constexpr int Beholdes = 256;

private:
    const QStaticText& utlagt(const QString& tekst, const QFont& font) const;

    mutable QHash<QString, QStaticText> tekster_;
    mutable QFont font_;
};
