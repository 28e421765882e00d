#include "TestUtil.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ClockSettings, StartWithTheOptionsWindowsValues)
{
    const Settings s;
    // The thickness scroll bar starts at 70: divisor 100 - 70 + 10.
    EXPECT_EQ(s.TykkelseRulle, 70);
    EXPECT_EQ(s.Viserbredde, 40);
    EXPECT_EQ(s.TykkelseTekst, QStringLiteral("70"));
    EXPECT_EQ(s.Flytende, 0);
    // Black hands and dots on white, a red second hand; black digits on white.
    EXPECT_EQ(s.Klokkefarger, (std::array<int, 6>{0x0000FF, 0, 0, 0, 0, 0xFFFFFF}));
    EXPECT_EQ(s.Digitalfarger, (std::array<int, 2>{0, 0xFFFFFF}));
    EXPECT_FALSE(s.Startlyd);
}

TEST(ClockSettings, ClockLinesAndTheCountdownSoundSurviveTheFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Initfil.txt"));
    Settings s;
    s.Klokkefarger = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203};
    s.Digitalfarger = {0x00FF00, 0x000080};
    s.Viserbredde = 80;
    s.TykkelseRulle = 30;
    s.TykkelseTekst = QStringLiteral("30");
    s.Flytende = 1;
    s.Klokkefont = QStringLiteral("Liberation Mono");
    s.Startlyd = true;
    ASSERT_TRUE(SkrivInitfil(path, s));
    // The 23 lines stay as they are; the sound setting lives beside them.
    QString text = QString::fromLatin1(readBytes(path));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 23);
    EXPECT_TRUE(QFileInfo::exists(TilleggsfilSti(path)));

    Settings back;
    EXPECT_EQ(LesInitfil(path, back), 23);
    EXPECT_EQ(back.Klokkefarger, s.Klokkefarger);
    EXPECT_EQ(back.Digitalfarger, s.Digitalfarger);
    EXPECT_EQ(back.Viserbredde, 80);
    EXPECT_EQ(back.TykkelseRulle, 30);
    EXPECT_EQ(back.TykkelseTekst, QStringLiteral("30"));
    EXPECT_EQ(back.Flytende, 1);
    EXPECT_EQ(back.Klokkefont, QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(back.Startlyd);

    // Switched off again and saved: off when read.
    s.Startlyd = false;
    ASSERT_TRUE(SkrivInitfil(path, s));
    back.Startlyd = true;
    LesInitfil(path, back);
    EXPECT_FALSE(back.Startlyd);

    // A settings file of an older program without the file beside it: the sound stays off.
    QTemporaryDir other;
    const QString old = other.filePath(QStringLiteral("Initfil.txt"));
    writeBytes(old, readBytes(path));
    Settings fresh;
    EXPECT_EQ(LesInitfil(old, fresh), 23);
    EXPECT_FALSE(fresh.Startlyd);
}

}
