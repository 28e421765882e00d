#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "app/frmSplash.h"
#include "data/Competition.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

frmSplash* finnSplash()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmSplash*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

// The window manager keeps the keyboard with the main window while the splash shows; Esc
// typed there still closes the splash, and other keys reach the main window as before.
TEST(Splash, EscClosesItWhereverTheKeyboardIs)
{
    DialogService::setTestMode(true);
    QTemporaryDir dir;
    auto p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), true, true);
    QPointer<frmSplash> splash = finnSplash();
    ASSERT_TRUE(splash);
    QTest::keyClick(p->hovedvindu.get(), Qt::Key_A);
    EXPECT_TRUE(splash && splash->isVisible());
    QTest::keyClick(p->hovedvindu.get(), Qt::Key_Escape);
    EXPECT_TRUE(!splash || !splash->isVisible());
    p.reset();
    DialogService::setTestMode(false);
}

// Every window shows the program's own stopwatch icon from the compiled-in resource.
TEST(ProgramIcon, EveryWindowUsesTheProgramsOwnIcon)
{
    QTemporaryDir dir;
    auto p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, false);
    ASSERT_TRUE(QFile::exists(ProgramIkon));
    const QImage ventet = QIcon(ProgramIkon).pixmap(32, 32).toImage();
    ASSERT_FALSE(ventet.isNull());
    EXPECT_EQ(QApplication::windowIcon().pixmap(32, 32).toImage(), ventet);
    EXPECT_EQ(p->hovedvindu->windowIcon().pixmap(32, 32).toImage(), ventet);
    p->hovedvindu->visTaTiden();
    QWidget* tatiden = p->hovedvindu->vindu(QStringLiteral("TaTiden"));
    ASSERT_TRUE(tatiden);
    EXPECT_EQ(tatiden->window()->windowIcon().pixmap(32, 32).toImage(), ventet);
    p->k->LagretSjekksum = Sjekksum(*p->k);
}

}
