/*
 * Builds a small widget tree and checks the text map that Widgetkart::lagKart makes of it. The
 * tree is a top window holding an MDI area, with a sub-window named TaTiden that holds a list, a
 * button and a hidden button. The map has one tab-separated line per widget, whose first field is
 * the window name and widget name joined by a slash, with #row for list lines. The helper picks
 * out the lines for one such name.
 */
#include "app/Widgetkart.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The tab after the name makes the match exact: "TaTiden/lisNavn#1" does not pick up a line for
// "TaTiden/lisNavn#10".
QStringList linjerSomStarter(const QString& kart, const QString& navn)
{
    QStringList ut;
    for (const QString& l : kart.split(QLatin1Char('\n')))
        if (l.startsWith(navn + QLatin1Char('\t')))
            ut << l;
    return ut;
}

// Scripts click where the map says: names carry their window, rectangles are global, list
// lines are there with their text and selection, and hidden widgets are left out.
TEST(Widgetkart, NamesRectanglesListLinesAndHiddenWidgets)
{
    QWidget topp;
    topp.setObjectName(QStringLiteral("Hoved"));
    auto* mdi = new QMdiArea(&topp);
    auto* layout = new QVBoxLayout(&topp);
    layout->addWidget(mdi);
    auto* vindu = new QWidget;
    vindu->setObjectName(QStringLiteral("TaTiden"));
    auto* liste = new QListWidget(vindu);
    liste->setObjectName(QStringLiteral("lisNavn"));
    liste->addItems({QStringLiteral("1 - Ola\tNordmann"), QStringLiteral("2 - Kari")});
    liste->setCurrentRow(1);
    auto* knapp = new QPushButton(QStringLiteral("Lukk"), vindu);
    knapp->setObjectName(QStringLiteral("comOK"));
    knapp->move(0, 120);
    auto* skjult = new QPushButton(QStringLiteral("Skjult"), vindu);
    skjult->setObjectName(QStringLiteral("comSkjult"));
    skjult->hide();
    mdi->addSubWindow(vindu)->resize(300, 250);
    topp.resize(400, 300);
    topp.show();

    // lagKart is given no window; it finds the shown top window itself.
    const QString kart = Widgetkart::lagKart();
    const QStringList ok = linjerSomStarter(kart, QStringLiteral("TaTiden/comOK"));
    ASSERT_EQ(ok.size(), 1) << kart.toStdString();
    // Five fields: field 2 is the global rectangle as x,y,width,height, field 4 the text.
    const QStringList felt = ok[0].split(QLatin1Char('\t'));
    ASSERT_EQ(felt.size(), 5);
    const QPoint g = knapp->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(felt[2], QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(knapp->width()).arg(knapp->height()));
    EXPECT_EQ(felt[4], QStringLiteral("Lukk"));

    const QStringList l0 = linjerSomStarter(kart, QStringLiteral("TaTiden/lisNavn#0"));
    const QStringList l1 = linjerSomStarter(kart, QStringLiteral("TaTiden/lisNavn#1"));
    ASSERT_EQ(l0.size(), 1);
    ASSERT_EQ(l1.size(), 1);
    // A tab inside a text cannot split the columns.
    EXPECT_TRUE(l0[0].endsWith(QStringLiteral("-\t1 - Ola\\tNordmann"))) << l0[0].toStdString();
    // Row 1 is the current row, so field 3 is "S".
    EXPECT_TRUE(l1[0].contains(QStringLiteral("\tS\t2 - Kari")));
    EXPECT_TRUE(linjerSomStarter(kart, QStringLiteral("TaTiden/comSkjult")).isEmpty());
}

}
