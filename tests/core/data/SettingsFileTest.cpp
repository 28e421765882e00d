#include "TestUtil.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList lines(const QString& path)
{
    QString text = QString::fromLatin1(readBytes(path));
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

TEST(SettingsFile, WritesTwentyThreeLinesAndReadsThemBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Initfil.txt"));
    Settings s;
    s.LagreVinduPos = 1;
    s.Norsk = false;
    s.Engelsk = true;
    s.Klokkefarger = {1, 2, 3, 4, 5, 16777215};
    s.Tidsvisning = 3;
    s.Utskriftsfont = QStringLiteral("Liberation Mono");
    s.Utskriftsstorrelse = QStringLiteral("12");
    s.Klokkejustering = -12.34f;
    s.NavnFornavnForst = false;
    s.NavnEtternavnForst = true;
    ASSERT_TRUE(SkrivInitfil(path, s));
    const QStringList l = lines(path);
    ASSERT_EQ(l.size(), 23);
    EXPECT_EQ(l[0], QStringLiteral(" 1"));
    EXPECT_EQ(l[2], QStringLiteral("False"));
    EXPECT_EQ(l[3], QStringLiteral("True"));
    EXPECT_EQ(l[7], QStringLiteral(" 5"));  // line 8 is colour 4: the dial colours are swapped on disk
    EXPECT_EQ(l[8], QStringLiteral(" 4"));
    EXPECT_EQ(l[9], QStringLiteral(" 16777215"));
    EXPECT_EQ(l[17], QStringLiteral(" 3"));
    EXPECT_EQ(l[20], QStringLiteral("-1234"));

    Settings back;
    EXPECT_EQ(LesInitfil(path, back), 23);
    EXPECT_EQ(back.LagreVinduPos, 1);
    EXPECT_FALSE(back.Norsk);
    EXPECT_TRUE(back.Engelsk);
    EXPECT_EQ(back.Klokkefarger, s.Klokkefarger);
    EXPECT_EQ(back.Tidsvisning, 3);
    EXPECT_EQ(back.Utskriftsfont, QStringLiteral("Liberation Mono"));
    EXPECT_FLOAT_EQ(back.Klokkejustering, -12.34f);
    EXPECT_TRUE(back.NavnEtternavnForst);

    s.Klokkejustering = 0.5f;
    ASSERT_TRUE(SkrivInitfil(path, s));
    EXPECT_EQ(lines(path)[20], QStringLiteral(" 50"));
}

TEST(SettingsFile, ShortOrBrokenFilesApplyWhatWasRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Initfil.txt"));
    Settings full;
    full.Tidsvisning = 2;
    ASSERT_TRUE(SkrivInitfil(path, full));
    const QStringList all = lines(path);

    // 18 lines: the display mode is applied, the print font and clock correction stay.
    writeBytes(path, (all.mid(0, 18).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    Settings s;
    s.Utskriftsfont = QStringLiteral("Keep");
    s.Klokkejustering = 3.0f;
    s.Tidsvisning = 1;
    EXPECT_EQ(LesInitfil(path, s), 18);
    EXPECT_EQ(s.Tidsvisning, 2);
    EXPECT_EQ(s.Utskriftsfont, QStringLiteral("Keep"));
    EXPECT_FLOAT_EQ(s.Klokkejustering, 3.0f);

    // Line 18 holding 0 (older files) gives mode 1; other values stay as read.
    QStringList l = all;
    l[17] = QStringLiteral(" 0");
    writeBytes(path, (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    s.Tidsvisning = 3;
    LesInitfil(path, s);
    EXPECT_EQ(s.Tidsvisning, 1);

    // A language line that is no truth text ends the reading there.
    l = all;
    l[3] = QStringLiteral("maybe");
    writeBytes(path, (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    Settings t;
    t.Tidsvisning = 3;
    EXPECT_EQ(LesInitfil(path, t), 3);
    EXPECT_EQ(t.Tidsvisning, 3);

    // Both language lines False: both options off.
    l = all;
    l[2] = QStringLiteral("False");
    writeBytes(path, (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    Settings u;
    LesInitfil(path, u);
    EXPECT_FALSE(u.Norsk);
    EXPECT_FALSE(u.Engelsk);

    // No file at all: nothing changes, nothing complains.
    Settings v;
    v.Tidsvisning = 3;
    EXPECT_EQ(LesInitfil(dir.filePath(QStringLiteral("none.txt")), v), 0);
    EXPECT_EQ(v.Tidsvisning, 3);
}

TEST(SettingsFile, LivesInTheUserConfigurationFolder)
{
    EXPECT_TRUE(InitfilSti().endsWith(QStringLiteral("/Initfil.txt")));
    EXPECT_FALSE(InitfilSti().startsWith(QStringLiteral("/usr")));
}

}
