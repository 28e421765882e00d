/*
 * Checks that the Linjetegner delegate draws a list exactly as the style's own item drawing does.
 * tegnet builds a fresh list in a fresh frame, sets its lines, selection, focus and enabled state,
 * and returns its viewport as an image. The test draws each case twice, once with the delegate and
 * once without, and requires the same size and the same pixels.
 */
#include <gtest/gtest.h>

#include "timing/Linjetegner.h"
#include "timing/StartnrFelt.h"
#include "timing/TimingWidgets.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>

namespace {
// What a list looks like, drawn by the style's own item drawing or by the quick one.
QImage tegnet(const QStringList& linjer, int valgt, bool fokus, bool aktivert, int bredde,
              const std::function<void(QListWidget&)>& mer, int skala, bool rask)
{
    // A new frame for each drawing keeps the two images from sharing any widget state; the list is
    // its child and goes with it.
    QWidget ramme;
    auto* l = new ListeUtenSok(&ramme);
    settListehoyde(l, 6);
    l->setFixedWidth(bredde);
    if (rask)
        l->setItemDelegate(new Linjetegner(l));
    settLinjer(l, linjer);
    if (mer)
        mer(*l);
    // A valgt of -1 leaves the list with no current row.
    l->setCurrentRow(valgt);
    l->setEnabled(aktivert);
    ramme.show();
    // The list must sit in the active window with the keyboard, or the selection is painted in
    // inactive colours; the wait makes sure of the activation.
    if (fokus) {
        ramme.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ramme));
        l->setFocus();
    }
    // Pending layout and paint events are handled before the viewport is captured.
    QApplication::processEvents();
    if (skala == 1)
        return l->viewport()->grab().toImage();
    // At skala 2 a w×h viewport is rendered into a white 2w×2h image through a scaled painter, so
    // both drawings are compared at double size.
    QImage bilde(l->viewport()->size() * skala, QImage::Format_ARGB32_Premultiplied);
    bilde.fill(Qt::white);
    QPainter p(&bilde);
    p.scale(skala, skala);
    l->viewport()->render(&p);
    return bilde;
}
}

// The quick drawing is the style's to the pixel: selected, current with the keyboard,
// disabled, coloured and too long lines, texts that would mean something as markup, and
// drawn scaled.
TEST(Linjetegner, TegnerSomStilen)
{
    // The lines cover plain names, non-ASCII letters, text that looks like markup with an
    // ampersand, an empty line, a negative time and a name too long for a narrow list.
    const QStringList navn{QStringLiteral(" 1 - Ola Nordmann"), QStringLiteral(" 2 - Kari Ødegård"),
                           QStringLiteral("12 - <b>Per</b> & Pål"), QString(),
                           QStringLiteral("-00:32:13,19"),
                           QStringLiteral("999 - Et veldig langt fornavn Etternavnsen-Etternavnsen")};
    auto farget = [](QListWidget& l) {
        l.item(0)->setForeground(QColor(200, 0, 0));
        l.item(1)->setBackground(QColor(255, 255, 0));
    };
    const struct {
        const char* hva;
        int valgt;
        bool fokus;
        bool aktivert;
        int bredde;
        std::function<void(QListWidget&)> mer;
        // skala defaults to 1, so only the last case, which gives 2, is drawn scaled.
        int skala = 1;
    } tilfeller[] = {
        {"nothing selected", -1, false, true, 242, {}},
        {"first line selected", 0, false, true, 242, {}},
        {"selected, the list has the keyboard", 1, true, true, 242, {}},
        {"disabled", 2, false, false, 242, {}},
        {"coloured lines", 0, true, true, 242, farget},
        {"narrow: lines cut short", 5, true, true, 90, {}},
        {"drawn at twice the size", 1, true, true, 242, {}, 2},
    };
    for (const auto& t : tilfeller) {
        const QImage stil = tegnet(navn, t.valgt, t.fokus, t.aktivert, t.bredde, t.mer, t.skala, false);
        const QImage rask = tegnet(navn, t.valgt, t.fokus, t.aktivert, t.bredde, t.mer, t.skala, true);
        ASSERT_FALSE(stil.isNull()) << t.hva;
        // The size is checked on its own so that a failure shows whether the images differ in size
        // or only in pixels.
        EXPECT_EQ(stil.size(), rask.size()) << t.hva;
        EXPECT_TRUE(stil == rask) << t.hva;
    }
}
