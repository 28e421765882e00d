#pragma once
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

// Pieces the registration window and the time list share.

// Lists tall enough for their 16 lines, so they never scroll themselves.
inline void settListehoyde(QListWidget* l, int linjer)
{
    l->setUniformItemSizes(true);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->addItem(QStringLiteral("0"));
    const int linje = l->sizeHintForRow(0);
    l->clear();
    l->setFixedHeight(linje * linjer + 2 * l->frameWidth() + 2);
}

// The place name (Label1) and the place scroll bar (HScroll1) at the top of both windows.
inline void lagStedvelger(QWidget* parent, QLabel*& label, QScrollBar*& scroll)
{
    label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Label1"));
    QFont f = label->font();
    f.setPointSize(12);
    f.setBold(true);
    label->setFont(f);
    scroll = new QScrollBar(Qt::Horizontal, parent);
    scroll->setObjectName(QStringLiteral("HScroll1"));
    scroll->setRange(1, 2);
    scroll->setPageStep(1);
}
