#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "clocks/frmKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// The program clock and the correction in force stand in the main window's status bar; a
// correction kept from an earlier run is announced at start-up in a colour that stands out,
// until the clock is set.
class Programklokke : public ::testing::Test {
protected:
    void start(float justering, bool engelsk = false)
    {
        Settings s;
        s.Klokkejustering = justering;
        s.Norsk = !engelsk;
        s.Engelsk = engelsk;
        ASSERT_TRUE(SkrivInitfil(ini, s));
        DialogService::setTestMode(true);
        p = StartProgram(ini, false, true);
        w = p->hovedvindu.get();
        QTest::qWait(120); // a few ticks of the 50 ms clock
    }
    void TearDown() override
    {
        if (p)
            p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    QString klokke() const { return w->labProgramklokke->text(); }
    bool varsel() const { return w->labKlokkevarsel->isVisible(); }

    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("Initfil.txt"));
    std::unique_ptr<Program> p;
    StoppeKlokke* w = nullptr;
};

TEST_F(Programklokke, UtenKorreksjonBareKlokken)
{
    start(0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Programklokke \\d\\d:\\d\\d:\\d\\d$")).match(klokke()).hasMatch())
        << klokke().toStdString();
    EXPECT_FALSE(varsel());
}

TEST_F(Programklokke, KorreksjonFraForrigeGangVisesOgVarslesVedStart)
{
    start(-20220); // 5 h 37 min ahead, set on an earlier day
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Programklokke \\d\\d:\\d\\d:\\d\\d \\(\\+05:37:00\\)$"))
                    .match(klokke())
                    .hasMatch())
        << klokke().toStdString();
    ASSERT_TRUE(varsel());
    EXPECT_TRUE(w->labKlokkevarsel->text().contains(QStringLiteral("+05:37:00")));
    EXPECT_TRUE(w->labKlokkevarsel->styleSheet().contains(QStringLiteral("background-color")));

    // Setting the clock is the operator's answer: the warning goes, the clock text follows.
    w->mnuStillKlokka->trigger();
    auto* k = w->vindu<frmKlokke>();
    ASSERT_NE(k, nullptr);
    // Set to the computer's own time of day: the correction is gone, all but a fraction.
    k->texNytid->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    k->comSet->click();
    QTest::qWait(120);
    EXPECT_FALSE(varsel());
    EXPECT_FALSE(klokke().contains(QStringLiteral("05:37"))) << klokke().toStdString();
}

TEST_F(Programklokke, EngelskTekst)
{
    start(30, true);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Program clock \\d\\d:\\d\\d:\\d\\d \\(-00:00:30\\)$"))
                    .match(klokke())
                    .hasMatch())
        << klokke().toStdString();
    ASSERT_TRUE(varsel());
    EXPECT_TRUE(w->labKlokkevarsel->text().startsWith(QStringLiteral("The clock is corrected by -00:00:30")));
    SettNorsk();
    EXPECT_TRUE(w->labKlokkevarsel->text().startsWith(QStringLiteral("Klokken er korrigert med -00:00:30")));
    QTest::qWait(120);
    EXPECT_TRUE(klokke().startsWith(QStringLiteral("Programklokke "))) << klokke().toStdString();
}

}
