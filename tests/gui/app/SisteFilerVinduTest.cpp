#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/SettingsFile.h"
#include "data/SisteFiler.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file menu lists the competitions opened or saved last, kept from one run to the next;
// the save dialogs propose the competition's name as the file name.
class SisteFilerVindu : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        start();
    }
    void start()
    {
        p.reset();
        p = StartProgram(ini, false, true);
        w = p->hovedvindu.get();
    }
    void TearDown() override
    {
        if (p)
            p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    QString lagFil(const char* navn, const char* konkurranse)
    {
        Competition k;
        StandardKonkurranse(k);
        k.Deltaker[0][Hode::Navn] = QString::fromUtf8(konkurranse);
        // Two participants: with one, Open takes the competition as saved and asks nothing.
        k.AntallDeltakere = 2;
        const QString sti = dir.filePath(QString::fromUtf8(navn));
        EXPECT_TRUE(SkrivKonkurranse(sti, k));
        return sti;
    }
    // The recent entries as the menu shows them when it opens.
    QStringList meny()
    {
        Q_EMIT w->mnuFil->aboutToShow();
        QStringList l;
        for (QAction* a : w->mnuFil->actions())
            if (a->objectName().startsWith(QLatin1String("mnuSisteFil_")))
                l << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (grå)"));
        return l;
    }
    QAction* oppforing(int nr) { return w->findChild<QAction*>(QStringLiteral("mnuSisteFil_%1").arg(nr)); }
    QString sisteLagreforslag() const
    {
        const QStringList log = DialogService::log();
        return log.isEmpty() ? QString() : log.last().section(QStringLiteral("<save file> "), 1);
    }

    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("Initfil.txt"));
    std::unique_ptr<Program> p;
    StoppeKlokke* w = nullptr;
};

TEST_F(SisteFilerVindu, ApnedeOgLagredeFilerListesOgHuskes)
{
    EXPECT_TRUE(meny().isEmpty());
    const QString a = lagFil("a.kon", "Renn A");
    const QString b = lagFil("b.kon", "Renn B");
    ASSERT_TRUE(w->lesKonkurranse(a));
    ASSERT_TRUE(w->lesKonkurranse(b));
    EXPECT_EQ(meny(), (QStringList{"&1 b.kon", "&2 a.kon"}));
    // Saved under a new name: that one comes first.
    const QString c = dir.filePath(QStringLiteral("c.kon"));
    ASSERT_TRUE(w->lagreTil(c));
    EXPECT_EQ(meny(), (QStringList{"&1 c.kon", "&2 b.kon", "&3 a.kon"}));

    // An entry opens its competition, as Open does.
    oppforing(3)->trigger();
    EXPECT_EQ(QDir::cleanPath(p->k->Filnavn), QDir::cleanPath(a));
    EXPECT_EQ(p->k->Deltaker[0][Hode::Navn], QStringLiteral("Renn A"));
    EXPECT_EQ(meny(), (QStringList{"&1 a.kon", "&2 c.kon", "&3 b.kon"}));

    // The next run finds them; a file gone since is greyed and cannot be chosen.
    ASSERT_TRUE(QFile::remove(c));
    start();
    EXPECT_EQ(meny(), (QStringList{"&1 a.kon", "&2 c.kon (grå)", "&3 b.kon"}));
    EXPECT_EQ(oppforing(2)->statusTip(), QDir::toNativeSeparators(QDir::cleanPath(c)));
    // Beside the settings file, which opening and saving leave alone.
    EXPECT_TRUE(QFileInfo(TilleggsfilSti(ini)).isFile());
    EXPECT_FALSE(QFileInfo::exists(ini));
}

TEST_F(SisteFilerVindu, UlagredeEndringerSporsOmForAnnenFilApnes)
{
    const QString a = lagFil("a.kon", "Renn A");
    const QString b = lagFil("b.kon", "Renn B");
    ASSERT_TRUE(w->lesKonkurranse(a));
    ASSERT_TRUE(w->lesKonkurranse(b));
    p->k->Deltaker[0][Hode::Navn] = QStringLiteral("Endret");
    DialogService::queueAnswer(int(QMessageBox::Cancel));
    oppforing(2)->trigger();
    EXPECT_EQ(p->k->Deltaker[0][Hode::Navn], QStringLiteral("Endret"));
    EXPECT_TRUE(DialogService::log().last().contains(QStringLiteral("Endringer er ikke lagret")));
}

TEST_F(SisteFilerVindu, LagreSomForeslarKonkurransensNavn)
{
    // A new competition: its name, in the dialog's own folder.
    p->k->Deltaker[0][Hode::Navn] = QStringLiteral("Skolerenn 5/12: 3. klasse");
    w->mnuLagreSom_Click();
    EXPECT_EQ(sisteLagreforslag(), QStringLiteral("Skolerenn 5_12_ 3. klasse.kon"));
    w->mnuLagre_Click();
    EXPECT_EQ(sisteLagreforslag(), QStringLiteral("Skolerenn 5_12_ 3. klasse.kon"));

    // The untouched name proposes the standard file name.
    p->k->Deltaker[0][Hode::Navn] = QStringLiteral("Konkurranse Navn");
    w->mnuLagreSom_Click();
    EXPECT_EQ(sisteLagreforslag(), QStringLiteral("Konkurranse.kon"));

    // A competition with a file: the name, beside that file.
    const QString a = lagFil("gammel.kon", "Vårrenn");
    ASSERT_TRUE(w->lesKonkurranse(a));
    w->mnuLagreSom_Click();
    EXPECT_EQ(sisteLagreforslag(), dir.filePath(QStringLiteral("Vårrenn.kon")));
}

}
