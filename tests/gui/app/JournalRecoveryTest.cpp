/*
 * Checks that timing work lost before a save can be got back from the journal kept beside the
 * competition file. SetUp copies the sample race into a temporary folder, opens it with a journal
 * under "data", registers two finishes, and records the resulting participant table and the
 * unchanged file bytes. Each test then starts a fresh program on the same folder, so it finds that
 * journal. The tests cover the start-up question, the question on Open, a journal whose file has
 * changed since, and autosave. Results are checked by reading the journal with
 * LesForGjenoppretting and replaying it into an empty Competition with SpillAv.
 */
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "journal/Journal.h"
#include "journal/Journalforer.h"
#include "timing/Timing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sample race opened in a program that keeps a journal; two finishes registered, then the
// program gone without a save (its journal closed and kept, as a crash leaves it).
class JournalRecovery : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        fil = dir.filePath(QStringLiteral("race.kon"));
        ASSERT_TRUE(QFile::copy(testData(QStringLiteral("sample.kon")), fil));
        // QFile::copy keeps the source's permissions, so the copy is made writable for the saves
        // in the tests.
        QFile::setPermissions(fil, QFile::ReadOwner | QFile::WriteOwner);
        data = dir.filePath(QStringLiteral("data"));
        auto p = start();
        ASSERT_TRUE(p->hovedvindu->lesKonkurranse(fil));
        Competition& k = *p->k;
        RegistrerTid(k, 1, SisteSted(k), 40000.25f);
        RegistrerTid(k, 3, SisteSted(k), 40100.5f);
        // The participant table with both finishes, which a correct replay must reproduce exactly.
        etter = k.Deltaker;
        // Registering times never writes the race file, so these bytes let tests prove a declined
        // recovery or an autosave left the file alone.
        foran = readBytes(fil);
        p->k->LagretSjekksum = Sjekksum(*p->k); // no save question on the way out
    }
    void TearDown() override { DialogService::setTestMode(false); }
    // Every start uses the same settings file and the same journal folder, so it sees the journal
    // SetUp left behind.
    std::unique_ptr<Program> start()
    {
        auto p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, false);
        p->hovedvindu->startJournal(data);
        return p;
    }
    QString journal() const { return fil + QStringLiteral(".journal"); }
    QString arkiv() const { return fil + QStringLiteral(".history"); }
    // Journals set aside in the history folder, with full paths, so their count and contents can
    // be checked.
    QStringList tattVare() const
    {
        QStringList navn = QDir(arkiv()).entryList({QStringLiteral("*.aside.journal")}, QDir::Files);
        for (QString& n : navn)
            n = arkiv() + QLatin1Char('/') + n;
        return navn;
    }

    QTemporaryDir dir;
    QString fil, data;
    std::array<Competition::Rad, MaksDeltakere + 1> etter;
    QByteArray foran;
};

TEST_F(JournalRecovery, AtStartUpTheQuestionSaysWhatTheJournalHoldsAndYesBringsTheTimesBack)
{
    auto p = start();
    // The answer is queued before the call that asks, since test mode takes the next queued
    // answer.
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::Yes));
    ASSERT_TRUE(p->hovedvindu->sjekkJournalVedStart());
    ASSERT_EQ(DialogService::log().size(), 1);
    const QString sporsmal = DialogService::log().front();
    EXPECT_TRUE(sporsmal.contains(QStringLiteral("race.kon"))) << sporsmal.toStdString();
    EXPECT_TRUE(sporsmal.contains(QStringLiteral("2 registrerte tider"))) << sporsmal.toStdString();
    EXPECT_EQ(p->k->Deltaker, etter);
    EXPECT_EQ(p->k->Filnavn, fil);
    EXPECT_EQ(p->hovedvindu->windowTitle(), fil);
    // Kept until the save, and the next change goes on in the same journal.
    EXPECT_TRUE(QFileInfo::exists(journal()));
    RegistrerTid(*p->k, 2, SisteSted(*p->k), 40200.75f);
    // Waits for the journal writer, so the file read next already holds the third time.
    p->hovedvindu->journal()->skriver().vent();
    auto ut = std::make_unique<Competition>();
    const Gjenoppretting g = LesForGjenoppretting(journal(), fil, *ut);
    ASSERT_TRUE(g.ok) << g.feil.toStdString();
    // Replaying the same journal must give the live table: the two recovered times plus the new
    // one.
    SpillAv(*ut, g.journal.hendelser);
    EXPECT_EQ(ut->Deltaker, p->k->Deltaker);

    ASSERT_TRUE(p->hovedvindu->lagreTil(fil));
    p->hovedvindu->journal()->skriver().vent();
    // A successful save removes both the journal and its base file.
    EXPECT_FALSE(QFileInfo::exists(journal()));
    EXPECT_FALSE(QFileInfo::exists(GrunnlagSti(journal())));
}

TEST_F(JournalRecovery, OpenOffersTheJournalAndNoKeepsItAsideForGood)
{
    auto p = start();
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::No));
    ASSERT_TRUE(p->hovedvindu->lesKonkurranse(fil));
    EXPECT_EQ(DialogService::log().size(), 1);
    // With No the two times stay out, and the file on disk keeps its bytes.
    EXPECT_NE(p->k->Deltaker, etter);
    EXPECT_EQ(readBytes(fil), foran);
    ASSERT_EQ(tattVare().size(), 1);
    // A wrong click loses nothing: the journal kept aside still applies.
    auto ut = std::make_unique<Competition>();
    const Gjenoppretting g = LesForGjenoppretting(tattVare().front(), fil, *ut);
    ASSERT_TRUE(g.ok) << g.feil.toStdString();
    SpillAv(*ut, g.journal.hendelser);
    EXPECT_EQ(ut->Deltaker, etter);

    ASSERT_TRUE(p->hovedvindu->lagreTil(fil));
    p->hovedvindu->journal()->skriver().vent();
    // The save removes only the live journal; the one set aside keeps its base file, so it can
    // still be replayed.
    EXPECT_EQ(tattVare().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(GrunnlagSti(tattVare().front())));
}

TEST_F(JournalRecovery, AJournalThatNoLongerFitsItsFileIsToldAndNeverApplied)
{
    // The file saved again by someone else since the journal began.
    auto annen = std::make_unique<Competition>();
    StandardKonkurranse(*annen);
    // Rewriting the file with a changed first name gives it a fingerprint the journal does not
    // match.
    ASSERT_TRUE(LesKonkurranse(fil, *annen).ok());
    annen->celle(2, Kol::Fornavn) = QStringLiteral("Endret");
    ASSERT_TRUE(SkrivKonkurranse(fil, *annen));

    auto p = start();
    // False with one logged message naming the fingerprint, no times applied, and the journal set
    // aside.
    EXPECT_FALSE(p->hovedvindu->sjekkJournalVedStart());
    ASSERT_EQ(DialogService::log().size(), 1);
    EXPECT_TRUE(DialogService::log().front().contains(QStringLiteral("fingeravtrykket")))
        << DialogService::log().front().toStdString();
    EXPECT_NE(p->k->Deltaker, etter);
    EXPECT_EQ(tattVare().size(), 1);
}

TEST_F(JournalRecovery, AutosaveIsOnByDefaultAndNeverWritesTheOperatorsFile)
{
    auto p = start();
    EXPECT_TRUE(p->s->Autolagring);
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::No));
    ASSERT_TRUE(p->hovedvindu->lesKonkurranse(fil));
    // With no unsaved change there is nothing to autosave, so it returns false.
    EXPECT_FALSE(p->hovedvindu->autolagre()); // nothing unsaved
    RegistrerTid(*p->k, 2, 1, 36000.5f);
    ASSERT_TRUE(p->hovedvindu->autolagre());
    p->hovedvindu->journal()->skriver().vent();
    EXPECT_EQ(readBytes(fil), foran);
    auto ut = std::make_unique<Competition>();
    // The autosave goes to a separate "race.autosave.kon" in the same folder and holds the live
    // table.
    ASSERT_TRUE(LesKonkurranse(dir.filePath(QStringLiteral("race.autosave.kon")), *ut).ok());
    EXPECT_EQ(ut->Deltaker, p->k->Deltaker);
    p->s->Autolagring = false;
    RegistrerTid(*p->k, 3, 1, 36001.5f);
    // With the setting off, an unsaved change is still not autosaved.
    EXPECT_FALSE(p->hovedvindu->autolagre());
}

}
