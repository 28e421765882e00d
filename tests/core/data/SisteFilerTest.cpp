#include "TestUtil.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/SisteFiler.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The competition's name as the proposed file name: never a path, never a name a file system
// refuses.
TEST(RecentFiles, FileNameFromTheCompetitionName)
{
    struct Tilfelle {
        const char* navn;
        const char* fil;
    };
    const Tilfelle tilfeller[] = {
        {"Skolerennet 2026", "Skolerennet 2026.kon"},
        {"Kretsrenn 12/1", "Kretsrenn 12_1.kon"},              // a separator is no folder
        {"..\\..\\etc\\passwd", "_.._etc_passwd.kon"},
        {"../../x", "_.._x.kon"},
        {"Renn: \"A\" <B> | C? *", "Renn_ _A_ _B_ _ C_ _.kon"},
        {"  Renn.  ", "Renn.kon"},                              // blanks and dots at the ends
        {"Linje1\r\nLinje2\t", "Linje1__Linje2_.kon"},
        {"CON", "_CON.kon"},                                     // a device name on Windows
        {"lpt1", "_lpt1.kon"},
        {"Console", "Console.kon"},
        {"Åsløypa – Bjørnåsen", "Åsløypa – Bjørnåsen.kon"},
        {"", ""},
        {"...", ""},
        {"///", ""},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        EXPECT_EQ(FilnavnFraKonkurransenavn(QString::fromUtf8(t.navn)), QString::fromUtf8(t.fil));
    }
    const QString lang = FilnavnFraKonkurransenavn(QString(300, QLatin1Char('x')));
    EXPECT_EQ(lang, QString(120, QLatin1Char('x')) + QStringLiteral(".kon"));
}

TEST(RecentFiles, NewestFirstOnceOnlyAndAFewOfThem)
{
    QTemporaryDir dir;
    const auto f = [&dir](int i) { return dir.filePath(QStringLiteral("r%1.kon").arg(i)); };
    QStringList l;
    for (int i = 1; i <= 8; ++i)
        l = LeggTilSisteFil(l, f(i));
    EXPECT_EQ(l, (QStringList{f(8), f(7), f(6), f(5), f(4), f(3)}));
    l = LeggTilSisteFil(l, dir.filePath(QStringLiteral("sub/../r5.kon")));
    EXPECT_EQ(l, (QStringList{f(5), f(8), f(7), f(6), f(4), f(3)}));
}

// Kept beside the settings file, whose 23 lines stay as they are; writing the settings keeps
// the list and writing the list keeps the settings.
TEST(RecentFiles, KeptBesideTheSettingsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Initfil.txt"));
    EXPECT_TRUE(LesSisteFiler(ini).isEmpty());
    Settings s;
    s.Startlyd = true;
    ASSERT_TRUE(SkrivInitfil(ini, s));
    const QStringList liste{dir.filePath(QStringLiteral("a, b.kon")), dir.filePath(QStringLiteral("c.kon"))};
    ASSERT_TRUE(SkrivSisteFiler(ini, liste));
    EXPECT_EQ(LesSisteFiler(ini), liste);
    ASSERT_TRUE(SkrivInitfil(ini, s));
    EXPECT_EQ(LesSisteFiler(ini), liste);
    Settings lest;
    EXPECT_EQ(LesInitfil(ini, lest), 23);
    EXPECT_TRUE(lest.Startlyd);
    EXPECT_EQ(readBytes(ini).count("\r\n"), 23);
}

}
