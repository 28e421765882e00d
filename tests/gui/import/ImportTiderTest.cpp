/*
 * Tests the window that merges timing-point times from another PC's competition file into the open
 * competition. SetUp builds two five-participant competitions from lag(), writes the other PC's
 * copy to a temporary folder, and opens the window through the main window's menu. Each test reads
 * that file through hentFil, then imports or undoes and checks the competition's rows and the
 * window's counts. DialogService runs in test mode throughout, so file names and yes/no answers
 * are queued before the click that asks for them, and messages are read back from its log.
 */
#include "app/Hurtigtaster.h"
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "import/frmImportTider.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int MaalKol = Kol::Starttid + 2; // finish of a competition with one intermediate point

// The open competition and the other PC's file: five participants, start, one intermediate
// point and the finish. The other PC holds the finish times of numbers 1..4 and its list is
// sorted backwards; number 1 is at the finish here already, three seconds earlier.
class ImportVindu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode must be on before the main window exists, so every dialog the window opens
        // takes a queued answer instead of waiting for a person.
        DialogService::setTestMode(true);
        DialogService::clearLog();
        SettNorsk();
        k = lag();
        k->Deltaker[1][MaalKol] = Tallform(37000);
        k->Deltaker[1][Kol::Framdrift] = QStringLiteral("3");
        auto der = lag();
        for (int r = 1; r <= 4; ++r) {
            // Worked times for rows 1..4 are 37003, 37040, 37060 and 37080. Row 1 is three seconds
            // after the 37000 set here, which gives the one conflict; rows 2..4 have no finish
            // here.
            der->Deltaker[size_t(r)][MaalKol] = Tallform(37000 + (r == 1 ? 3 : 20 * r));
            der->Deltaker[size_t(r)][Kol::Framdrift] = QStringLiteral("3");
        }
        // Reverses rows 1..5 in the file, so a row in the file no longer holds the participant of
        // the same row here. The tests therefore check that times are matched by start number and
        // not by row.
        std::reverse(der->Deltaker.begin() + 1, der->Deltaker.begin() + 6);
        fil = dir.filePath(QStringLiteral("maal-pc.kon"));
        ASSERT_TRUE(SkrivKonkurranse(fil, *der));
        // The main window works on k and s, so both must outlive hoved; TearDown resets hoved
        // first.
        hoved = std::make_unique<StoppeKlokke>(*k, s);
        hoved->resize(1200, 740);
        hoved->show();
        // Opening through the menu, as a user does, is what creates the window that
        // vindu<frmImportTider>() then finds.
        hoved->mnuImportTider->trigger();
        w = hoved->vindu<frmImportTider>();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        // Stores the current checksum as the saved one, so the competition's contents count as
        // saved when the main window is destroyed on the next line.
        k->LagretSjekksum = Sjekksum(*k);
        hoved.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    static std::unique_ptr<Competition> lag()
    {
        auto c = std::make_unique<Competition>();
        StandardKonkurranse(*c);
        c->Deltaker[0][Hode::Navn] = QStringLiteral("Skolerennet");
        c->AntallDeltakere = 5;
        // Two points give three timing places in the window: start, Bakketopp and the finish at
        // MaalKol.
        c->AntallPoster = 2;
        c->Postnavn[1] = QStringLiteral("Bakketopp");
        c->Postnavn[2] = QStringLiteral("Mål");
        const char* navn[][2] = {{"Ola", "Nordmann"}, {"Kari", "Olsen"}, {"Øystein", "Ås"}, {"Per", "de Vries"}, {"Ingrid", "Berg"}};
        for (int r = 1; r <= 5; ++r) {
            auto& rad = c->Deltaker[size_t(r)];
            rad[Kol::Startnr] = Tallform(100 + r);
            rad[Kol::Fornavn] = QString::fromUtf8(navn[r - 1][0]);
            rad[Kol::Etternavn] = QString::fromUtf8(navn[r - 1][1]);
            // Start times run from 36030 to 36150 in 30-second steps, one for each participant.
            rad[Kol::Starttid] = Tallform(36000 + 30 * r);
            rad[Kol::Framdrift] = QStringLiteral("1");
        }
        return c;
    }
    void hentFil(const QString& sti)
    {
        // The answer must be queued before the click, because the click opens the file dialog at
        // once.
        DialogService::queueAnswer(sti);
        w->comHentFil->click();
    }
    bool logget(const QString& tekst) const
    {
        // Matches by substring, so a test can check a message without knowing the rest of its
        // text.
        for (const QString& l : DialogService::log())
            if (l.contains(tekst))
                return true;
        return false;
    }

    QTemporaryDir dir;
    QString fil;
    std::unique_ptr<Competition> k;
    Settings s;
    std::unique_ptr<StoppeKlokke> hoved;
    frmImportTider* w = nullptr;
};

TEST_F(ImportVindu, OpensFromTheMenuLaidOutForTheCompetition)
{
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Importer andre tider fra samme konkurranse"));
    for (int i = 0; i <= 2; ++i)
        EXPECT_TRUE(w->cheSted[size_t(i)]->isVisible()) << i;
    for (int i = 3; i < AntallImportsteder; ++i)
        EXPECT_FALSE(w->cheSted[size_t(i)]->isVisible()) << i;
    EXPECT_EQ(w->cheSted[1]->text(), QStringLiteral("Bakketopp"));
    // Before a file is read: what is in already.
    EXPECT_EQ(w->labNEI[0]->text(), QStringLiteral("5"));
    // Only number 1 has a finish time before anything is imported.
    EXPECT_EQ(w->labNEI[2]->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->comAngre->isEnabled());
}

TEST_F(ImportVindu, MergesThenUndoRestoresExactly)
{
    const auto for_ = k->Deltaker;
    hentFil(fil);
    EXPECT_EQ(w->windowTitle(), fil);
    // Numbers 2, 3 and 4 can be imported at the finish. Number 1 is left out as a conflict: 37000
    // s is 10:16:40 here, 37003 s is 10:16:43 in the file.
    EXPECT_EQ(w->labOK[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(w->labNEI[2]->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->cheSted[2]->isChecked());
    EXPECT_FALSE(w->cheSted[1]->isChecked());
    ASSERT_EQ(w->lisKonflikter->count(), 1);
    EXPECT_EQ(w->lisKonflikter->item(0)->text(), QStringLiteral("101 Ola Nordmann, Mål: 10:16:40,00 her, 10:16:43,00 i importfilen"));
    EXPECT_EQ(w->lisUkjente->count(), 0);

    w->comImporter->click();
    // Rows here are in start-number order, so rows 2 and 4 receive the file's 37040 and 37080 even
    // though the file holds them in reverse.
    EXPECT_EQ(k->Deltaker[1][MaalKol], Tallform(37000)) << "kept without overwrite";
    EXPECT_EQ(k->Deltaker[2][MaalKol], Tallform(37040));
    EXPECT_EQ(k->Deltaker[4][MaalKol], Tallform(37080));
    EXPECT_EQ(k->framdrift(4), 3);
    EXPECT_EQ(w->labOK[2]->text(), QStringLiteral("0"));
    // After the import all four finishers count as already in, so nothing is left to import.
    EXPECT_EQ(w->labNEI[2]->text(), QStringLiteral("4"));
    ASSERT_TRUE(w->comAngre->isEnabled());

    w->comAngre->click();
    EXPECT_EQ(k->Deltaker, for_);
    EXPECT_EQ(w->labOK[2]->text(), QStringLiteral("3"));
    EXPECT_FALSE(w->comAngre->isEnabled());
}

TEST_F(ImportVindu, UndoIsRefusedOnceSomethingElseChanged)
{
    hentFil(fil);
    w->comImporter->click();
    // A change after the import makes the competition differ from the merged state, so undo must
    // leave it alone.
    k->Deltaker[5][MaalKol] = Tallform(37300); // registered after the merge
    const auto etter = k->Deltaker;
    w->comAngre->click();
    EXPECT_EQ(k->Deltaker, etter);
    EXPECT_TRUE(logget(QStringLiteral("Importen kan ikke angres")));
}

TEST_F(ImportVindu, OverwriteAsksWithTheCountFirst)
{
    hentFil(fil);
    const auto for_ = k->Deltaker;
    w->cheOverskriv->setChecked(true);
    DialogService::queueAnswer(false);
    w->comImporter->click();
    // Answering no to the count question leaves every row unchanged.
    EXPECT_TRUE(logget(QStringLiteral("1 eksisterende tider blir erstattet og 0 slettet. Vil du fortsette?")));
    EXPECT_EQ(k->Deltaker, for_);

    // The box is ticked again before the second attempt, so the overwrite is asked for once more,
    // this time with a yes queued.
    w->cheOverskriv->setChecked(true);
    DialogService::queueAnswer(true);
    w->comImporter->click();
    EXPECT_EQ(k->Deltaker[1][MaalKol], Tallform(37003));
    EXPECT_EQ(k->Deltaker[2][MaalKol], Tallform(37040));
}

TEST_F(ImportVindu, AWrongFileIsRefusedWithTheTableKept)
{
    hentFil(fil);
    QByteArray v1 = readBytes(fil);
    // Only the version text in the file's header is changed, so the rest of the file still matches
    // the open competition.
    v1.replace("Stoppeklokkelog v2.0", "Stoppeklokkelog v1.0");
    const QString gammel = dir.filePath(QStringLiteral("gammel.kon"));
    ASSERT_TRUE(writeBytes(gammel, v1));
    // Clearing the log means the refusal found below can only come from reading the second file.
    DialogService::clearLog();
    hentFil(gammel);
    EXPECT_TRUE(logget(QStringLiteral("Dette er feil fil. Forsøk igjen")));
    EXPECT_EQ(w->windowTitle(), fil);
    EXPECT_EQ(w->labOK[2]->text(), QStringLiteral("3"));
}

// The window in both languages, with a warning, a conflict and a participant not found.
// With RENNTELLER_SCREENSHOTS set to a folder, it is saved there to be looked at.
TEST_F(ImportVindu, Screenshots)
{
    auto annen = lag();
    annen->AntallDeltakere = 6;
    // Start number 199 does not exist here, so this row goes to the list of participants not
    // found. The sixth row also gives the warning about a different number of participants.
    annen->Deltaker[6][Kol::Startnr] = Tallform(199);
    annen->Deltaker[6][Kol::Fornavn] = QStringLiteral("Sen");
    annen->Deltaker[6][Kol::Etternavn] = QStringLiteral("Anmeldt");
    annen->Deltaker[1][MaalKol] = Tallform(37005.5);
    annen->Deltaker[3][Kol::Starttid + 1] = Tallform(36500);
    const QString sti = dir.filePath(QStringLiteral("annen.kon"));
    ASSERT_TRUE(SkrivKonkurranse(sti, *annen));
    hentFil(sti);
    EXPECT_TRUE(logget(QStringLiteral("Det er ikke samme ant deltakere i den importerte filen.")));
    EXPECT_EQ(w->lisUkjente->count(), 1);

    const QString mappe = qEnvironmentVariable("RENNTELLER_SCREENSHOTS");
    auto lagre = [&](const QString& navn) {
        QWidget* ramme = w->parentWidget();
        EXPECT_LE(ramme->width(), 1366);
        EXPECT_LE(ramme->height(), 740);
        const QPixmap bilde = ramme->grab();
        EXPECT_FALSE(bilde.isNull());
        if (!mappe.isEmpty())
            bilde.save(QDir(mappe).filePath(navn));
    };
    lagre(QStringLiteral("frmImportTider_no.png"));
    SettEngelsk();
    // Form_Activate is called after the language switch so the captions and list texts are rebuilt
    // in English before the second picture is taken.
    w->Form_Activate();
    EXPECT_EQ(Hurtigtaster::utenTast(w->comAngre->text()), QStringLiteral("Undo import"));
    EXPECT_EQ(w->cheOverskriv->text(), QStringLiteral("Overwrite existing times"));
    EXPECT_TRUE(w->lisUkjente->item(0)->text().startsWith(QStringLiteral("Row 6 of the imported file")));
    lagre(QStringLiteral("frmImportTider_en.png"));
}

} // namespace
