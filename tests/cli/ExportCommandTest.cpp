#include "Cli.h"
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Kjoring {
    int status = 0;
    QString ut, feil;
};

Kjoring kjor(const QStringList& args)
{
    Kjoring k;
    QTextStream ut(&k.ut), feil(&k.feil);
    k.status = runCli(args, ut, feil);
    ut.flush();
    feil.flush();
    SettNorsk();
    return k;
}

TEST(ExportCommand, CsvAndIofFromTheSampleFile)
{
    QTemporaryDir dir;
    const QString fil = testData(QStringLiteral("sample.kon"));
    const QString csv = dir.filePath(QStringLiteral("ut.csv"));
    Kjoring r = kjor({"--lang", "en", "export", fil, csv, "--format", "csv", "--delimiter", ";"});
    ASSERT_EQ(r.status, 0) << r.feil.toStdString();
    EXPECT_TRUE(r.ut.isEmpty());
    const QString tekst = QString::fromUtf8(readBytes(csv));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Start no.;First name;Last name;Club/town;Class;Start time;")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral(";0:02:05.30;1;OK\r\n"))) << tekst.toStdString();

    // "12. mars 2026" is a date; the IOF file carries it.
    const QString xml = dir.filePath(QStringLiteral("ut.xml"));
    r = kjor({"export", fil, xml, "--format", "iof"});
    ASSERT_EQ(r.status, 0) << r.feil.toStdString();
    EXPECT_TRUE(r.feil.isEmpty()) << r.feil.toStdString();
    EXPECT_TRUE(readBytes(xml).contains("<Date>2026-03-12</Date>"));
}

TEST(ExportCommand, AnUnreadableDateIsReportedAndTheFilesDateUsed)
{
    QTemporaryDir dir;
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    ASSERT_TRUE(LesKonkurranse(testData(QStringLiteral("sample.kon")), *k).ok());
    k->Deltaker[0][Hode::Dato] = QStringLiteral("neste lørdag");
    const QString fil = dir.filePath(QStringLiteral("lop.kon"));
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    const QString xml = dir.filePath(QStringLiteral("ut.xml"));
    const Kjoring r = kjor({"export", fil, xml, "--format", "iof"});
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.feil.contains(QStringLiteral("neste lørdag"))) << r.feil.toStdString();
    const QString dato = QFileInfo(fil).lastModified().date().toString(Qt::ISODate);
    EXPECT_TRUE(readBytes(xml).contains(("<Date>" + dato + "</Date>").toUtf8()));
}

TEST(ExportCommand, NothingWrittenForARefusedFileOrTarget)
{
    QTemporaryDir dir;
    const QString galt = dir.filePath(QStringLiteral("galt.kon"));
    ASSERT_TRUE(writeBytes(galt, "Noe helt annet\r\n"));
    const QString ut = dir.filePath(QStringLiteral("ut.csv"));
    Kjoring r = kjor({"export", galt, ut, "--format", "csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.feil.startsWith(QStringLiteral("Dette er feil fil"))) << r.feil.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ut));
    r = kjor({"export", testData(QStringLiteral("sample.kon")), dir.path(), "--format", "csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.feil.isEmpty());
}

} // namespace
