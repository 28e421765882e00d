#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Quitting with the setup window open and active: destroying the main window deactivates
// the setup window, which stores its fields and sends its title on. Those signals must not
// reach the main window while it is half destroyed (the address sanitizer build reports a
// use after free when they do).
TEST(Shutdown, MainWindowGoesWithTheSetupWindowOpenAndActive)
{
    DialogService::setTestMode(true);
    QTemporaryDir dir;
    auto p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, true);
    StoppeKlokke* w = p->hovedvindu.get();
    w->visOppsett();
    QApplication::processEvents();
    auto* navn = w->findChild<QLineEdit*>(QStringLiteral("texKonkurransenavn"));
    ASSERT_NE(navn, nullptr);
    navn->setFocus();
    navn->selectAll();
    QTest::keyClicks(navn, QStringLiteral("Vinterkarusellen"));
    ASSERT_NE(w->findChild<QMdiArea*>()->activeSubWindow(), nullptr);
    p->k->LagretSjekksum = Sjekksum(*p->k); // closing must not ask
    p->hovedvindu.reset();
    // The competition outlives the window and keeps what was typed.
    EXPECT_EQ(p->k->Deltaker[0][Hode::Navn], QStringLiteral("Vinterkarusellen"));
    p.reset();
    SettNorsk();
    DialogService::setTestMode(false);
}

}
