/*
 * Checks the export command for CSV and IOF output: headings and delimiter, the competition date
 * in the IOF file, refusals that leave no file, and the guarding of names a spreadsheet would take
 * for formulas. The tests write a competition with SkrivKonkurranse, export it with kjor, and read
 * the result back. csvRader splits the CSV so fields can be compared one by one. kjor sets
 * Norwegian again after every run.
 */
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

// Runs the tool in-process. Both streams are flushed before the return, and the language is set
// back to Norwegian because --lang holds for the whole process.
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
    // --lang en gives English column headings, and --delimiter ";" separates them.
    Kjoring r = kjor({"--lang", "en", "export", fil, csv, "--format", "csv", "--delimiter", ";"});
    ASSERT_EQ(r.status, 0) << r.feil.toStdString();
    EXPECT_TRUE(r.ut.isEmpty());
    const QString tekst = QString::fromUtf8(readBytes(csv));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Start no.;First name;Last name;Club/town;Class;Start time;")))
        << tekst.toStdString();
    // One row must end with the result time, place 1 and status OK, then CRLF.
    EXPECT_TRUE(tekst.contains(QStringLiteral(";0:02:05.30;1;OK\r\n"))) << tekst.toStdString();

    // "12. mars 2026" is a date; the IOF file carries it.
    const QString xml = dir.filePath(QStringLiteral("ut.xml"));
    // Without --lang, an IOF export. Its date element holds the competition's date in ISO form.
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
    // Row 0 holds the header fields; its date is replaced with text that cannot be read as a date.
    k->Deltaker[0][Hode::Dato] = QStringLiteral("neste lørdag");
    const QString fil = dir.filePath(QStringLiteral("lop.kon"));
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    const QString xml = dir.filePath(QStringLiteral("ut.xml"));
    const Kjoring r = kjor({"export", fil, xml, "--format", "iof"});
    ASSERT_EQ(r.status, 0);
    // The unreadable date is named on stderr, yet the export still succeeds with status 0.
    EXPECT_TRUE(r.feil.contains(QStringLiteral("neste lørdag"))) << r.feil.toStdString();
    // The fallback date is the competition file's last-modified day in ISO form.
    const QString dato = QFileInfo(fil).lastModified().date().toString(Qt::ISODate);
    EXPECT_TRUE(readBytes(xml).contains(("<Date>" + dato + "</Date>").toUtf8()));
}

TEST(ExportCommand, NothingWrittenForARefusedFileOrTarget)
{
    QTemporaryDir dir;
    const QString galt = dir.filePath(QStringLiteral("galt.kon"));
    // A file whose first line is no competition header.
    ASSERT_TRUE(writeBytes(galt, "Noe helt annet\r\n"));
    const QString ut = dir.filePath(QStringLiteral("ut.csv"));
    Kjoring r = kjor({"export", galt, ut, "--format", "csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.feil.startsWith(QStringLiteral("Dette er feil fil"))) << r.feil.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ut));
    // The target is the temporary folder itself, which cannot be written as a file, so the command
    // exits 1 with a message.
    r = kjor({"export", testData(QStringLiteral("sample.kon")), dir.path(), "--format", "csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.feil.isEmpty());
}

// RFC 4180 fields of one CSV text (quoted fields may hold the delimiter and line breaks).
QList<QStringList> csvRader(const QString& tekst, QChar skille)
{
    QList<QStringList> rader;
    QStringList rad;
    QString felt;
    // True between an opening and a closing double quote. In that state the delimiter and line
    // breaks belong to the field.
    bool iAnforsel = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (iAnforsel) {
            // Inside quotes, two quotes in a row stand for one quote character, and both are
            // consumed.
            if (c == u'"' && i + 1 < tekst.size() && tekst[i + 1] == u'"')
                felt += c, ++i;
            else if (c == u'"')
                iAnforsel = false;
            else
                felt += c;
        } else if (c == u'"') {
            iAnforsel = true;
        } else if (c == skille) {
            rad << felt, felt.clear();
        } else if (c == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n') {
            rad << felt, felt.clear();
            rader << rad, rad.clear();
            ++i;
        } else {
            felt += c;
        }
    }
    return rader;
}

// Names that a spreadsheet would run as formulas are guarded with a leading "'" by default and
// written as they are with --raw; control characters are left out either way, and the times,
// results and places the export makes are never touched.
TEST(ExportCommand, FormelnavnVernesUtenRaw)
{
    QTemporaryDir dir;
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    const QStringList navn = {QStringLiteral("=cmd|' /C calc'!A0"), QStringLiteral("+SUM(1,2)"), QStringLiteral("@SUM(A1)"),
                              QStringLiteral("-2+3"), QStringLiteral("Kari")};
    // Five participants, one per name. The first four names begin with =, +, @ or -, which a
    // spreadsheet reads as formulas.
    k->AntallDeltakere = int(navn.size());
    for (int r = 1; r <= k->AntallDeltakere; ++r) {
        auto& c = k->Deltaker[size_t(r)];
        c[Kol::Startnr] = QString::number(r);
        c[Kol::Fornavn] = navn[r - 1];
        // A NUL inside the last name and an escape character inside the club; both must disappear
        // from the output.
        c[Kol::Etternavn] = QStringLiteral("Etter") + QChar(0) + QStringLiteral("navn");
        c[Kol::Sted] = QStringLiteral("Klubb") + QChar(0x1B) + QStringLiteral("[31m");
        // Start at 36000+r and finish at 36100+2r seconds give a result of 100+r seconds. For r =
        // 1 that is 36001 to 36102, which is 101 s, shown as 0:01:41.00. Results grow with r, so
        // the place equals the start number.
        c[Kol::Starttid] = QString::number(36000 + r);
        c[Kol::Starttid + 1] = QString::number(36100 + 2 * r);
        c[Kol::Framdrift] = QStringLiteral("2");
    }
    const QString fil = dir.filePath(QStringLiteral("formler.kon"));
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));

    // Two exports of the same file: the default, which guards names, and --raw.
    for (const bool raa : {false, true}) {
        const QString csv = dir.filePath(raa ? QStringLiteral("raa.csv") : QStringLiteral("vernet.csv"));
        QStringList args = {"export", fil, csv, "--format", "csv"};
        if (raa)
            args << "--raw";
        const Kjoring r = kjor(args);
        ASSERT_EQ(r.status, 0) << r.feil.toStdString();
        const QByteArray bytes = readBytes(csv);
        EXPECT_FALSE(bytes.contains('\0')) << raa;
        EXPECT_FALSE(bytes.contains('\x1B')) << raa;
        const QList<QStringList> rader = csvRader(QString::fromUtf8(bytes), u',');
        // One heading row plus one row for each participant.
        ASSERT_EQ(rader.size(), navn.size() + 1) << bytes.constData();
        for (int i = 1; i < rader.size(); ++i) {
            const QStringList& rad = rader[i];
            ASSERT_EQ(rad.size(), 10) << rad.join(u'|').toStdString();
            const int nr = rad[0].toInt();
            ASSERT_TRUE(nr >= 1 && nr <= navn.size()) << rad[0].toStdString();
            const QString forventet = navn[nr - 1];
            const bool formel = forventet != QStringLiteral("Kari");
            // Guarded output puts an apostrophe in front of each formula-like name. "-2+3" counts
            // as one, and "Kari" stays unchanged in both runs.
            EXPECT_EQ(rad[1], !raa && formel ? QStringLiteral("'") + forventet : forventet) << raa;
            EXPECT_EQ(rad[2], QStringLiteral("Etternavn"));
            // Only the escape character is removed; the "[31m" text after it stays.
            EXPECT_EQ(rad[3], QStringLiteral("Klubb[31m"));
            // Made by the export: the start and finish time, the result, the place, the status.
            EXPECT_EQ(rad[7], QStringLiteral("0:01:%1.00").arg(40 + nr, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(rad[8], QString::number(nr));
            EXPECT_EQ(rad[9], QStringLiteral("OK"));
        }
    }

    const QString xml = dir.filePath(QStringLiteral("ut.xml"));
    // --raw only applies to CSV. With IOF it is refused, and no XML file is written.
    const Kjoring r = kjor({"export", fil, xml, "--format", "iof", "--raw"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.feil.contains(QStringLiteral("--raw"))) << r.feil.toStdString();
    EXPECT_FALSE(QFileInfo::exists(xml));
}

} // namespace
