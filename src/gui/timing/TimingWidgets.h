#pragma once
#include "app/PilScrollBar.h"
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "data/Competition.h"
#include "timing/Timing.h"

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

// Puts the lines into the list in place: a line whose text is unchanged is left alone, changed
// lines get their new text, and only the lines beyond the new count go or come. Clearing and
// refilling instead would throw away and create every item on each registration. The current
// line stays where it was when it still exists; the callers set it afterwards.
//
// A changed line makes the list lay its lines out again, which it puts off to a timer; the
// new lines would then reach the screen one paint later than the rest of the window. The
// layout is done here at once instead.
inline void settLinjer(QListWidget* l, const QStringList& linjer)
{
    const int n = int(linjer.size());
    bool endret = false;
    while (l->count() > n) {
        delete l->takeItem(l->count() - 1);
        endret = true;
    }
    const int felles = l->count();
    for (int i = 0; i < felles; ++i) {
        QListWidgetItem* it = l->item(i);
        if (it->text() != linjer[i]) {
            it->setText(linjer[i]);
            endret = true;
        }
    }
    for (int i = felles; i < n; ++i) {
        l->addItem(linjer[i]);
        endret = true;
    }
    if (endret && l->isVisible())
        l->doItemsLayout();
}

// Scroll bars are reached by Tab and moved with the arrow keys; a click on one leaves the
// keyboard where it was.
inline void settTabFokus(QScrollBar* scroll) { scroll->setFocusPolicy(Qt::TabFocus); }

// The place name (Label1) and the place scroll bar (HScroll1) at the top of both windows.
inline void lagStedvelger(QWidget* parent, QLabel*& label, QScrollBar*& scroll)
{
    label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Label1"));
    QFont f = label->font();
    f.setPointSize(12);
    f.setBold(true);
    label->setFont(f);
    scroll = new PilScrollBar(Qt::Horizontal, parent);
    scroll->setObjectName(QStringLiteral("HScroll1"));
    scroll->setRange(1, 2);
    scroll->setPageStep(1);
    settTabFokus(scroll);
}

// The row scroll bar (shown from 16 participants on, large step 12) and the place scroll bar
// (places 1..AntallPoster + 1) follow the competition.
inline void settOppRullefelt(const Competition& k, QScrollBar* rader, QScrollBar* steder)
{
    rader->setMaximum(qMax(1, k.AntallDeltakere));
    rader->setPageStep(12);
    rader->setVisible(k.AntallDeltakere >= MaksLinjer);
    steder->setMaximum(SisteSted(k));
}

// The width a window's caption needs in a window manager's title bar: the caption in a bold
// type (title bars use one) plus room for the window icon and the three title-bar buttons,
// on both sides, since the caption is centred.
inline int TittelBredde(const QString& tittel)
{
    QFont f = QApplication::font();
    f.setBold(true);
    const QFontMetrics fm(f);
    return fm.horizontalAdvance(tittel) + 10 * fm.height();
}

// Small dialogs are as wide as their content asks, but never so narrow that the window
// manager cuts their caption short ("Edit tim...manually").
inline void settTittelbredde(QWidget* w)
{
    w->setMinimumWidth(TittelBredde(w->windowTitle()));
}
