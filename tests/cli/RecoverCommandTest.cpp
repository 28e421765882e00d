/*
 * Tests the recover command, which applies a competition file's journal of events and writes the
 * result to a separate output path. The fixture copies a sample race, registers two times while a
 * Journalforer is alive and drops it without saving. The journal then holds events the file lacks,
 * and the in-memory competition is the expected result. The tests check the recovered rows, an
 * untouched input, refusals for a missing or foreign journal, and the messages for a copy, a lost
 * base copy and events already saved.
 */
#include "Cli.h"
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "journal/Journal.h"
#include "journal/Journalforer.h"
#include "timing/Timing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Kjoring {
    int rc;
    QString out, err;
};

Kjoring recover(const QStringList& args)
{
    Kjoring r;
    QTextStream out(&r.out), err(&r.err);
    r.rc = runCli(QStringList{QStringLiteral("recover")} + args, out, err);
    out.flush();
    err.flush();
    // Some runs pass --lang en, so Norwegian is set again after each run.
    SettNorsk();
    return r;
}

// The sample race opened, two finishes registered, and the program gone without a save.
class Recover : public ::testing::Test {
protected:
    void SetUp() override
    {
        fil = dir.filePath(QStringLiteral("race.kon"));
        ASSERT_TRUE(QFile::copy(testData(QStringLiteral("sample.kon")), fil));
        // The copy is made writable for the owner, since a copied test resource may keep read-only
        // permissions and the tests later save over it.
        QFile::setPermissions(fil, QFile::ReadOwner | QFile::WriteOwner);
        StandardKonkurranse(*k);
        ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
        float justering = 0;
        {
            // The Journalforer lives only in this block, so it ends after the two registrations
            // without any save of the race file.
            Journalforer jf(*k, justering, dir.filePath(QStringLiteral("data")));
            RegistrerTid(*k, 1, SisteSted(*k), 40000.25f);
            RegistrerTid(*k, 3, SisteSted(*k), 40100.5f);
        }
        // The input's bytes are taken after the journal was closed, to show recover leaves them
        // untouched.
        filForan = readBytes(fil);
    }
    QTemporaryDir dir;
    QString fil;
    QByteArray filForan;
    std::unique_ptr<Competition> k = std::make_unique<Competition>();
};

TEST_F(Recover, WritesTheFileWithTheJournalAppliedAndLeavesTheInputAlone)
{
    // The output goes into a subdirectory, so the file list of the race directory can be compared
    // before and after.
    const QString ut = dir.filePath(QStringLiteral("out/recovered.kon"));
    QDir().mkpath(QFileInfo(ut).absolutePath());
    const QStringList foran = QDir(dir.path()).entryList(QDir::Files);
    const Kjoring r = recover({fil, ut});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    JournalInnhold journal;
    ASSERT_TRUE(LesJournal(JournalSti(fil, QString()), journal));
    ASSERT_GE(journal.hendelser.size(), 2u);
    // Stdout reports as "brukt" the number of journal events applied.
    EXPECT_EQ(r.out, QStringLiteral("brukt: %1\n").arg(journal.hendelser.size()));
    auto lest = std::make_unique<Competition>();
    StandardKonkurranse(*lest);
    ASSERT_TRUE(LesKonkurranse(ut, *lest).ok());
    // The recovered rows must equal the in-memory competition that took the registrations.
    EXPECT_EQ(lest->Deltaker, k->Deltaker);
    // Nothing written beside the input, the input untouched, the journal kept.
    EXPECT_EQ(readBytes(fil), filForan);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), foran);
}

TEST_F(Recover, RefusesWithoutAJournalOrWithOneThatDoesNotFit)
{
    const QString ut = dir.filePath(QStringLiteral("recovered.kon"));
    const QString annen = dir.filePath(QStringLiteral("other.kon"));
    ASSERT_TRUE(QFile::copy(testData(QStringLiteral("sample.kon")), annen));

    // other.kon has no journal of its own, so recovery without --journal is refused.
    Kjoring r = recover({annen, ut});
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("ingen journal: "))) << r.err.toStdString();

    // race.kon's journal given for other.kon, a file of other content.
    auto fremmed = std::make_unique<Competition>();
    StandardKonkurranse(*fremmed);
    ASSERT_TRUE(LesKonkurranse(annen, *fremmed).ok());
    fremmed->celle(1, Kol::Fornavn) = QStringLiteral("Annen");
    ASSERT_TRUE(SkrivKonkurranse(annen, *fremmed));
    r = recover({annen, ut, QStringLiteral("--journal"), JournalSti(fil, QString())});
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("annen fil"))) << r.err.toStdString();

    // race.kon saved again since the journal began, with other content and without the
    // journal's times.
    auto endret = std::make_unique<Competition>();
    StandardKonkurranse(*endret);
    ASSERT_TRUE(LesKonkurranse(fil, *endret).ok());
    endret->celle(2, Kol::Fornavn) = QStringLiteral("Endret");
    ASSERT_TRUE(SkrivKonkurranse(fil, *endret));
    r = recover({fil, ut});
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("fingeravtrykket"))) << r.err.toStdString();
    // After a refusal the output file must not exist.
    EXPECT_FALSE(QFileInfo::exists(ut));

    // A single path is refused.
    EXPECT_EQ(recover({fil}).rc, 1);
}

TEST_F(Recover, AJournalOfACopyOrOneWhoseEventsAreSavedAlreadyIsToldSo)
{
    const QString ut = dir.filePath(QStringLiteral("recovered.kon"));
    // A copy of the file under another name: its fingerprint proves the journal belongs.
    const QString kopi = dir.filePath(QStringLiteral("copy.kon"));
    ASSERT_TRUE(QFile::copy(fil, kopi));
    // copy.kon has the same bytes as race.kon, so the fingerprint matches although the name
    // differs.
    Kjoring r = recover({kopi, ut, QStringLiteral("--journal"), JournalSti(fil, QString())});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("brukt: "))) << r.out.toStdString();
    auto lest = std::make_unique<Competition>();
    StandardKonkurranse(*lest);
    ASSERT_TRUE(LesKonkurranse(ut, *lest).ok());
    EXPECT_EQ(lest->Deltaker, k->Deltaker);

    // The base copy gone: the events go onto the file, and that is said.
    QFile::remove(GrunnlagSti(JournalSti(fil, QString())));
    r = recover({fil, ut});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Grunnlagskopien"))) << r.out.toStdString();

    // Saved with every event since (a save cut off before it closed the journal).
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    r = recover({fil, ut});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    // Once the file holds every event, nothing is applied and the count is 0; --lang en placed
    // after the paths gives the same lines in English.
    EXPECT_EQ(r.out, QStringLiteral("alle hendelsene er i filen allerede\nbrukt: 0\n"));
    r = recover({fil, ut, QStringLiteral("--lang"), QStringLiteral("en")});
    EXPECT_EQ(r.out, QStringLiteral("every event is in the file already\napplied: 0\n"));
}

}
