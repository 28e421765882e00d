#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileCommandFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, true);
        w = p->hovedvindu.get();
    }
    void TearDown() override
    {
        p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    QString sisteMelding() const { return DialogService::log().isEmpty() ? QString() : DialogService::log().last(); }
    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    StoppeKlokke* w = nullptr;
};

// Saving onto a folder cannot be a write of the file at all: the Save command reports its own
// fault, and nothing about the competition changes.
TEST_F(FileCommandFaults, SaveOntoAFolderIsAFaultOfTheSaveCommand)
{
    const QString fil = dir.filePath(QStringLiteral("god.kon"));
    DialogService::queueAnswer(fil);
    ASSERT_TRUE(w->mnuLagreSom_Click());
    p->k->Deltaker[1][1] = QStringLiteral("Endret");
    const double lagret = p->k->LagretSjekksum;
    const QString mappe = dir.filePath(QStringLiteral("mappe.kon"));
    ASSERT_TRUE(QDir().mkpath(mappe));
    DialogService::queueAnswer(mappe);
    EXPECT_FALSE(w->mnuLagreSom_Click());
    EXPECT_TRUE(sisteMelding().contains(QStringLiteral("Feil i MenyLagre"))) << sisteMelding().toStdString();
    EXPECT_FALSE(sisteMelding().contains(QStringLiteral("Save!")));
    EXPECT_EQ(w->windowTitle(), fil);
    EXPECT_EQ(p->k->LagretSjekksum, lagret);
    EXPECT_TRUE(QFileInfo(mappe).isDir());
}

}
