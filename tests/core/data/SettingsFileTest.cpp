/*
 * Tests of the settings file. SkrivInitfil writes 23 CR LF lines, and LesInitfil reads them back
 * into a Settings and returns how many lines it applied. Reading stops at the first missing or
 * unusable line, so that setting and every later one keep what the Settings held before. A
 * parameterised suite puts one bad value into an otherwise full file per case, then checks the
 * count and which settings stayed at their defaults.
 */
#include "TestUtil.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList lines(const QString& path)
{
    QString text = QString::fromLatin1(readBytes(path));
    // Drops the final CR LF so the split gives no empty last entry; this relies on the file ending
    // in CR LF.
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
    // l is zero-based: l[n] is line n + 1 of the file.
    const QStringList l = lines(path);
    ASSERT_EQ(l.size(), 23);
    // Whole numbers carry a leading blank for the sign, and truth values are written as False and
    // True.
    EXPECT_EQ(l[0], QStringLiteral(" 1"));
    EXPECT_EQ(l[2], QStringLiteral("False"));
    EXPECT_EQ(l[3], QStringLiteral("True"));
    EXPECT_EQ(l[7], QStringLiteral(" 5"));  // line 8 is colour 4: the dial colours are swapped on disk
    EXPECT_EQ(l[8], QStringLiteral(" 4"));
    EXPECT_EQ(l[9], QStringLiteral(" 16777215"));
    EXPECT_EQ(l[17], QStringLiteral(" 3"));
    // The clock correction -12.34 is written multiplied by 100 as the whole number -1234; 0.5
    // becomes " 50" below.
    EXPECT_EQ(l[20], QStringLiteral("-1234"));

    Settings back;
    // All 23 lines were applied.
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
    // Two False lines are taken as read, not corrected to one language.
    LesInitfil(path, u);
    EXPECT_FALSE(u.Norsk);
    EXPECT_FALSE(u.Engelsk);

    // No file at all: nothing changes, nothing complains.
    Settings v;
    v.Tidsvisning = 3;
    // A missing file applies 0 lines and leaves the settings as they were.
    EXPECT_EQ(LesInitfil(dir.filePath(QStringLiteral("none.txt")), v), 0);
    EXPECT_EQ(v.Tidsvisning, 3);
}

// A line holding a value of the wrong kind ends the reading there, like a missing line: the
// setting of that line and of every later line keeps what it had (the defaults at start-up:
// black hands on white), never a value made up from garbage.
struct FeilVerdi {
    int linje;
    const char* tekst;
};

class SettingsFileWrongKind : public ::testing::TestWithParam<FeilVerdi> {};

TEST_P(SettingsFileWrongKind, StopsAtTheLineAndKeepsTheDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Initfil.txt"));
    // Values that differ from the defaults on every line, so a line that is not applied shows up
    // as a default instead of the written value.
    Settings endret;
    endret.LagreVinduPos = 1;
    endret.VisHjelpetekst = 1;
    endret.Klokkefarger = {11, 12, 13, 14, 15, 16};
    endret.Digitalfarger = {21, 22};
    endret.Viserbredde = 80;
    endret.TykkelseRulle = 30;
    endret.Flytende = 1;
    endret.Klokkefont = QStringLiteral("Liberation Mono");
    endret.Tidsvisning = 3;
    endret.Utskriftsfont = QStringLiteral("Liberation Sans");
    endret.Utskriftsstorrelse = QStringLiteral("12");
    endret.Klokkejustering = 1.5f;
    endret.NavnFornavnForst = false;
    endret.NavnEtternavnForst = true;
    ASSERT_TRUE(SkrivInitfil(path, endret));
    QStringList l = lines(path);
    const FeilVerdi c = GetParam();
    // Replaces line c.linje, counted from 1, with the bad text.
    l[c.linje - 1] = QString::fromUtf8(c.tekst);
    writeBytes(path, (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());

    Settings s;
    const Settings standard;
    // Exactly the lines before the bad one were applied.
    EXPECT_EQ(LesInitfil(path, s), c.linje - 1);
    // Every line before the bad one was applied ...
    if (c.linje > 5)
        EXPECT_EQ(s.Klokkefarger[0], 11);
    // ... and the bad line's setting and the last ones are the defaults.
    EXPECT_EQ(s.NavnFornavnForst, standard.NavnFornavnForst);
    EXPECT_FLOAT_EQ(s.Klokkejustering, standard.Klokkejustering);
    switch (c.linje) {
    case 2: EXPECT_EQ(s.VisHjelpetekst, standard.VisHjelpetekst); break;
    case 5: EXPECT_EQ(s.Klokkefarger, standard.Klokkefarger); break;
    case 10: EXPECT_EQ(s.Klokkefarger[5], 0xFFFFFF); break;
    case 12: EXPECT_EQ(s.Digitalfarger[1], 0xFFFFFF); break;
    case 13: EXPECT_EQ(s.Viserbredde, standard.Viserbredde); break;
    case 14: EXPECT_EQ(s.TykkelseRulle, standard.TykkelseRulle); break;
    case 16: EXPECT_EQ(s.Flytende, standard.Flytende); break;
    case 17: EXPECT_EQ(s.Klokkefont, standard.Klokkefont); break;
    case 18: EXPECT_EQ(s.Tidsvisning, standard.Tidsvisning); break;
    case 19: EXPECT_EQ(s.Utskriftsfont, standard.Utskriftsfont); break;
    case 20: EXPECT_EQ(s.Utskriftsstorrelse, standard.Utskriftsstorrelse); break;
    default: break;
    }
}

// Besides text of the wrong kind, the cases use numbers outside their range, such as 16777216, one
// above the largest colour, and 1e12 or nan as the clock correction.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileWrongKind,
                         ::testing::Values(FeilVerdi{2, "ja"}, FeilVerdi{2, " 7"}, FeilVerdi{5, "rød"},
                                           FeilVerdi{5, "-1"}, FeilVerdi{10, "abc"}, FeilVerdi{10, " 16777216"},
                                           FeilVerdi{12, ""}, FeilVerdi{12, " 12.5"}, FeilVerdi{13, " 0"},
                                           FeilVerdi{13, " 500"}, FeilVerdi{14, " 101"}, FeilVerdi{14, "x"},
                                           FeilVerdi{16, " -1"}, FeilVerdi{17, ""}, FeilVerdi{18, " 7"},
                                           FeilVerdi{18, "-3"}, FeilVerdi{19, "   "}, FeilVerdi{20, " 0"},
                                           FeilVerdi{20, "stor"}, FeilVerdi{21, "nan"}, FeilVerdi{21, " 1e12"}),
                         [](const ::testing::TestParamInfo<FeilVerdi>& i) {
                             // Lines repeat across cases, so the index makes each case name
                             // unique.
                             return "Line" + std::to_string(i.param.linje) + "Case" + std::to_string(i.index);
                         });

TEST(SettingsFile, LivesInTheUserConfigurationFolder)
{
    // The file is named Initfil.txt and lies outside the system folders under /usr.
    EXPECT_TRUE(InitfilSti().endsWith(QStringLiteral("/Initfil.txt")));
    EXPECT_FALSE(InitfilSti().startsWith(QStringLiteral("/usr")));
}

}
