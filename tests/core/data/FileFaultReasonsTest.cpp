/*
 * Tests that reading and writing a competition file report the right fault kind and a plain-words
 * reason, either a Filfeil text or one naming the line. Each reading case makes its file in a
 * fresh temporary folder. Both LesKonkurranse and ImporterNavn are then tried on it, against a
 * competition with one marked cell that must survive every failed read. Writing cases check the
 * fault kind, the reason, and that Filnavn stays empty. The unwritable case depends on whether the
 * test runs as the superuser.
 */
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Filfeil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The fresh competition's file text cut after its first n lines.
QByteArray forsteLinjer(int n)
{
    Competition k;
    StandardKonkurranse(k);
    // Splitting on '\n' alone leaves each line's CR in place, so the cut text keeps CR LF endings;
    // n must not exceed the number of lines.
    const QList<QByteArray> linjer = KonkurranseTekst(k).split('\n');
    QByteArray ut;
    for (int i = 0; i < n; ++i)
        ut += linjer[i] + '\n';
    return ut;
}

// One reading case: how its file is made, plus the fault kind and reason LesKonkurranse must give
// and the reason ImporterNavn must give.
struct Lesetilfelle {
    const char* hva;
    std::function<QString(const QTemporaryDir&)> lag; // makes the file, returns its path
    Lesefeil feil;
    QString grunn;
    // The initialiser can read grunn because grunn is declared first; a case given only four
    // values leaves importGrunn as a copy of grunn.
    QString importGrunn = grunn; // the name import allows no participants at all
};

// Each reading fault names its reason in plain words; the competition stays as it was.
TEST(FileFaultReasons, ReadingFaults)
{
    const QString navn = QStringLiteral("klubb.kon");
    const Lesetilfelle tilfeller[] = {
        {"missing file", [&](const QTemporaryDir& d) { return d.filePath(navn); }, Lesefeil::Lesefeil, Filfeil::FinnesIkke()},
        {"folder given",
         [&](const QTemporaryDir& d) {
             // A folder stands where the file should be.
             QDir().mkpath(d.filePath(navn));
             return d.filePath(navn);
         },
         Lesefeil::Lesefeil, Filfeil::ErMappe()},
        {"truncated file",
         [&](const QTemporaryDir& d) {
             writeBytes(d.filePath(navn), forsteLinjer(50));
             return d.filePath(navn);
         },
         Lesefeil::Lesefeil, QStringLiteral("filen slutter etter linje 50; linje 51 skulle være deltaker 1, celle 13")},
        {"count above the limit",
         [&](const QTemporaryDir& d) {
             writeBytes(d.filePath(navn), "Stoppeklokkelog v2.0\r\nA\r\nB\r\n 1200 \r\n 1 \r\n 1 \r\n");
             return d.filePath(navn);
         },
         Lesefeil::Lesefeil, QStringLiteral("linje 4: antall deltakere 1200 er utenfor 1..1000"),
         QStringLiteral("linje 4: antall deltakere 1200 er utenfor 0..1000")},
        {"empty file",
         [&](const QTemporaryDir& d) {
             // An empty file gives FeilFil instead of Lesefeil.
             writeBytes(d.filePath(navn), "");
             return d.filePath(navn);
         },
         Lesefeil::FeilFil, Filfeil::TomFil()},
    };
    for (const Lesetilfelle& t : tilfeller) {
        // A fresh folder per case, so no case sees another case's file.
        QTemporaryDir d;
        const QString sti = t.lag(d);
        Competition k;
        StandardKonkurranse(k);
        // The marked cell proves that a failed read leaves the competition as it was.
        k.Deltaker[1][1] = QStringLiteral("Ola");
        const LesResultat res = LesKonkurranse(sti, k);
        EXPECT_EQ(res.feil, t.feil) << t.hva;
        EXPECT_EQ(res.detalj, t.grunn) << t.hva;
        EXPECT_EQ(k.Deltaker[1][1], QStringLiteral("Ola")) << t.hva;
        // The name import gives the same reasons.
        const LesResultat imp = ImporterNavn(sti, k);
        EXPECT_FALSE(imp.ok()) << t.hva;
        EXPECT_EQ(imp.detalj, t.importGrunn) << t.hva;
    }
}

// One writing case: how the target path is made, plus the fault kind and reason SkrivKonkurranse
// must give.
struct Skrivetilfelle {
    const char* hva;
    std::function<QString(const QTemporaryDir&)> lag;
    Skrivefeil art;
    QString grunn;
};

TEST(FileFaultReasons, WritingFaults)
{
    const QString navn = QStringLiteral("klubb.kon");
    std::vector<Skrivetilfelle> tilfeller = {
        {"folder given",
         [&](const QTemporaryDir& d) {
             // A folder at the target path is reported as UgyldigMal, not as a writing fault.
             QDir().mkpath(d.filePath(navn));
             return d.filePath(navn);
         },
         Skrivefeil::UgyldigMal, Filfeil::ErMappe()},
        {"missing folder", [&](const QTemporaryDir& d) { return d.filePath(QStringLiteral("borte/") + navn); },
         Skrivefeil::Skriving, Filfeil::MappeFinnesIkke()},
    };
    // A folder the user may not write in; the superuser may write anywhere a mode forbids, but
    // not in the kernel's own folders.
    if (geteuid() == 0) {
        // As superuser the case uses /sys only when it is a folder; otherwise the unwritable case
        // is left out.
        if (QFileInfo(QStringLiteral("/sys")).isDir())
            tilfeller.push_back({"unwritable target", [&](const QTemporaryDir&) { return QStringLiteral("/sys/") + navn; },
                                 Skrivefeil::Skriving, Filfeil::IngenTilgang()});
    } else {
        tilfeller.push_back({"unwritable target",
                             [&](const QTemporaryDir& d) {
                                 QDir().mkpath(d.filePath(QStringLiteral("lukket")));
                                 // The owner may read and enter the folder but not write in it, so
                                 // creating the file inside fails.
                                 QFile::setPermissions(d.filePath(QStringLiteral("lukket")), QFile::ReadOwner | QFile::ExeOwner);
                                 return d.filePath(QStringLiteral("lukket/") + navn);
                             },
                             Skrivefeil::Skriving, Filfeil::IngenTilgang()});
    }
    for (const Skrivetilfelle& t : tilfeller) {
        QTemporaryDir d;
        const QString sti = t.lag(d);
        Competition k;
        StandardKonkurranse(k);
        QString grunn;
        // art starts as Ingen, so the check shows that SkrivKonkurranse set it.
        Skrivefeil art = Skrivefeil::Ingen;
        EXPECT_FALSE(SkrivKonkurranse(sti, k, &grunn, &art)) << t.hva;
        EXPECT_EQ(art, t.art) << t.hva;
        EXPECT_EQ(grunn, t.grunn) << t.hva;
        // A failed write must not record the path as the competition's file name.
        EXPECT_TRUE(k.Filnavn.isEmpty()) << t.hva;
        // Gives write permission back so QTemporaryDir can remove the folder; in the cases without
        // "lukket" the path does not exist and the call simply fails.
        QFile::setPermissions(d.filePath(QStringLiteral("lukket")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(FileFaultReasons, LineNamesTheFileWithoutItsFolder)
{
    // Only the file name, without its folders, goes before the colon and the reason.
    EXPECT_EQ(Filfeil::Linje(QStringLiteral("/tmp/a/klubb.kon"), Filfeil::IngenTilgang()),
              QStringLiteral("klubb.kon: ingen tilgang"));
}

}
