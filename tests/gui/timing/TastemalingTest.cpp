#include <gtest/gtest.h>

#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "timing/StartnrFelt.h"
#include "timing/TaTiden.h"
#include "timing/Tastemaling.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// The registration window at the start with three participants due, measuring into a file.
class TastemalingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mappe.isValid());
        settKlokkekilde([] { return 36000.0; });
        Tastemaling::maalTil(fil());
        StandardKonkurranse(k);
        k.AntallDeltakere = 3;
        for (int i = 1; i <= 3; ++i) {
            k.celle(i, Kol::Startnr) = QString::number(i);
            k.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
            k.celle(i, Kol::Planlagt) = Tallform(36000 + 30 * (i - 1));
        }
        ta = std::make_unique<TaTiden>(k, s);
        ta->Timer1->stop();
        ta->Timer2->stop();
        ta->show();
        ta->Form_Activate();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void TearDown() override
    {
        ta.reset();
        Tastemaling::maalTil(QString());
        settKlokkekilde({});
    }
    QString fil() const { return mappe.filePath(QStringLiteral("tast.log")); }
    QStringList linjer() const
    {
        QFile f(fil());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static void lasSkjermen()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    QTemporaryDir mappe;
    Competition k;
    Settings s;
    std::unique_ptr<TaTiden> ta;
};
}

// A registration is logged once the list showing the next participant has been painted, not
// when the key has been handled: the three figures, the whole before the handling's share.
TEST_F(TastemalingTest, EnLinjeNarNesteErMalt)
{
    ASSERT_EQ(ta->lisNavn->currentRow(), 0);
    QTest::keyClick(ta->lisNavn, Qt::Key_Space);
    EXPECT_EQ(k.framdrift(1), 1);
    EXPECT_TRUE(linjer().isEmpty()) << "logged before the paint";
    lasSkjermen();
    const QStringList l = linjer();
    ASSERT_EQ(l.size(), 1);
    const QStringList tall = l[0].split(QLatin1Char(' '));
    ASSERT_EQ(tall.size(), 3) << l[0].toStdString();
    bool ok1 = false, ok3 = false;
    const double tilSkjerm = tall[0].toDouble(&ok1);
    const double behandlet = tall[2].toDouble(&ok3);
    EXPECT_TRUE(ok1 && ok3) << l[0].toStdString();
    EXPECT_GT(behandlet, 0);
    EXPECT_GE(tilSkjerm, behandlet);
    EXPECT_TRUE(ta->lisNavn->item(0)->text().contains(QStringLiteral("F2")));

    // Repaints with nothing registered add nothing.
    ta->lisNavn->viewport()->update();
    lasSkjermen();
    EXPECT_EQ(linjer().size(), 1);
}

// A space bar that registers nobody (no line selected) is not measured, also not against a
// later paint of the list for another reason.
TEST_F(TastemalingTest, IngenLinjeNarIngenBleRegistrert)
{
    ta->lisNavn->setCurrentRow(-1);
    QTest::keyClick(ta->lisNavn, Qt::Key_Space);
    lasSkjermen();
    EXPECT_EQ(k.framdrift(1), 0);
    ta->lisNavn->viewport()->update();
    lasSkjermen();
    EXPECT_TRUE(linjer().isEmpty());
    // The next registration is measured from its own key.
    ta->lisNavn->setCurrentRow(0);
    QTest::keyClick(ta->lisNavn, Qt::Key_Space);
    lasSkjermen();
    EXPECT_EQ(linjer().size(), 1);
}
