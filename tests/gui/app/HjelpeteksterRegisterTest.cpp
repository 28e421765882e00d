#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Hjelpetekster.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The help texts know windows only by name; the main window hands them the windows of its
// registry, those that exist when the option changes and each new one as it is made.
TEST(HjelpeteksterRegister, TheTableNamesEachWindowOnce)
{
    const QStringList v = Hjelpetekster::vinduer();
    QStringList ulike = v;
    EXPECT_EQ(ulike.removeDuplicates(), 0);
    for (const char* navn : {"TaTiden", "TidsListe", "frmImportTider", "frmAlternativer", "frmNyKonkurranse", "utskriftslister"})
        EXPECT_TRUE(v.contains(QLatin1String(navn))) << navn;
}

TEST(HjelpeteksterRegister, TheMainWindowGivesItsWindowsTheTexts)
{
    DialogService::setTestMode(true);
    Competition k;
    Settings s;
    StandardKonkurranse(k);
    auto sk = std::make_unique<StoppeKlokke>(k, s);
    sk->Timer2->stop();
    s.Norsk = true;
    s.VisHjelpetekst = 1;
    sk->visTidsListe();
    QWidget* lisTid = sk->vindu(QStringLiteral("TidsListe"))->findChild<QWidget*>(QStringLiteral("lisTid"));
    ASSERT_TRUE(lisTid);
    sk->brukHjelpetekster();
    const QString tekst = Hjelpetekster::tekst(QStringLiteral("TidsListe"), QStringLiteral("lisTid"), Hjelpetekster::Valg::Norsk);
    EXPECT_FALSE(tekst.isEmpty());
    EXPECT_EQ(lisTid->toolTip(), tekst);
    // A window made afterwards gets them as it is registered.
    sk->visTaTiden();
    QWidget* lisNavn = sk->vindu(QStringLiteral("TaTiden"))->findChild<QWidget*>(QStringLiteral("lisNavn"));
    ASSERT_TRUE(lisNavn);
    EXPECT_EQ(lisNavn->toolTip(), Hjelpetekster::tekst(QStringLiteral("TaTiden"), QStringLiteral("lisNavn"), Hjelpetekster::Valg::Norsk));
    s.VisHjelpetekst = 0;
    sk->brukHjelpetekster();
    EXPECT_TRUE(lisTid->toolTip().isEmpty());
    EXPECT_TRUE(lisNavn->toolTip().isEmpty());
    sk.reset();
    DialogService::setTestMode(false);
}
