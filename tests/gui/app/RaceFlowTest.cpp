/*
 * Drives two small races through the main window, its timing window and its print and preview
 * windows, as key presses and clicks, and checks the stored times, places and lists. Each test
 * sets settKlokkekilde to a lambda that captures a local double by reference, so every key press
 * records whatever that variable holds at the time. DialogService in test mode takes queued
 * answers instead of showing dialogs. Before teardown each test sets LagretSjekksum to the current
 * checksum so closing does not ask about unsaved changes. It then clears the clock source and test
 * mode.
 */
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "reports/Utskrift.h"
#include "reports/utskriftslister.h"
#include "setup/frmNyKonkurranse.h"
#include "timing/TaTiden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// A whole small race through the windows, the way an operator runs it: key in three
// participants, set the start times, start them with the space bar, take their finish times,
// look at the result list, save and open again.
TEST(RaceFlow, SetupStartFinishResultsAndSave)
{
    QTemporaryDir dir;
    DialogService::setTestMode(true);
    // 9 * 3600 = 32400 s, 09:00:00; later assignments to klokke are what the program reads.
    double klokke = 9 * 3600;
    settKlokkekilde([&klokke] { return klokke; });
    // The settings file lies in the temporary directory, so the run reads and writes nothing
    // outside it.
    auto p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, true);
    StoppeKlokke* w = p->hovedvindu.get();
    Competition& k = *p->k;

    w->visOppsett();
    auto* o = w->vindu<frmNyKonkurranse>();
    ASSERT_NE(o, nullptr);
    // "Ny" puts the new participant in front of the one shown, with the next start number.
    const char* people[3][2] = {{"Ola", "Nordmann"}, {"Kari", "Ås"}, {"Per", "Berg"}};
    // Only the first participant gets start number 1 typed into field 7; each later one comes from
    // Return in field 0. The rows therefore end up Per, Kari, Ola, and the start numbers are Ola
    // 1, Kari 2, Per 3.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::keyClick(o->texDeltaker[0], Qt::Key_Return);
        else
            QTest::keyClicks(o->texDeltaker[7], QStringLiteral("1"));
        QTest::keyClicks(o->texDeltaker[0], QString::fromUtf8(people[i][0]));
        QTest::keyClicks(o->texDeltaker[1], QString::fromUtf8(people[i][1]));
    }
    // Tab 2 holds the interval, countdown and first start time; comSet spreads the planned times
    // from them. Row 3 gets 36060 = 10:00:00 (36000 s) plus two 30 s intervals.
    o->SSTab1->setCurrentIndex(2);
    o->texIntervall->setText(QStringLiteral("30"));
    o->texNedtell->setText(QStringLiteral("10"));
    o->texStarttidspunkt->setText(QStringLiteral("10:00:00"));
    o->comSet->click();
    ASSERT_TRUE(o->comOK->isEnabled());
    o->comOK->click();
    ASSERT_EQ(k.AntallDeltakere, 3);
    EXPECT_EQ(k.Deltaker[1][Kol::Fornavn], QStringLiteral("Per"));
    EXPECT_EQ(k.Deltaker[2][Kol::Etternavn], QStringLiteral("Ås"));
    EXPECT_EQ(k.Deltaker[3][Kol::Fornavn], QStringLiteral("Ola"));
    EXPECT_FLOAT_EQ(float(k.tall(3, Kol::Planlagt)), 36060.0f);

    // Start with the space bar, each at its own clock reading.
    w->visTaTiden();
    auto* t = w->vindu<TaTiden>();
    // Both timers are stopped so that only the key presses below run while the test moves the
    // clock.
    t->Timer1->stop();
    t->Timer2->stop();
    t->lisNavn->setCurrentRow(0);
    // The presses come at 36000.25, 36030.25 and 36060.25. The selection moves on one row per
    // press, so row 3 (Ola) gets the third reading.
    for (int i = 0; i < 3; ++i) {
        klokke = 36000 + 30 * i + 0.25;
        QTest::keyClick(t->lisNavn, Qt::Key_Space);
    }
    EXPECT_EQ(k.Deltaker[3][Kol::Starttid], QStringLiteral(" 36060.25"));

    // At the finish they arrive in row order: Per 5:00, Kari 4:40 and Ola 5:40 after their starts.
    t->settSted(2);
    t->OppdaterForm();
    t->lisNavn->setCurrentRow(0);
    // Per 36300.25 − 36000.25 = 300 s (5:00), Kari 36310.25 − 36030.25 = 280 s (4:40), Ola
    // 36400.25 − 36060.25 = 340 s (5:40).
    for (double fin : {36300.25, 36310.25, 36400.25}) {
        klokke = fin;
        QTest::keyClick(t->lisNavn, Qt::Key_Space);
    }
    // Column 16 of row 2 holds Kari's finish reading in the same leading-space text form as the
    // start time.
    EXPECT_EQ(k.Deltaker[2][16], QStringLiteral(" 36310.25"));
    EXPECT_EQ(k.framdrift(3), 2);

    // The result list in result order.
    w->visUtskrift();
    auto* u = w->vindu<Utskrift>();
    ASSERT_NE(u, nullptr);
    u->optResultater->click();
    u->optTid->click();
    auto* preview = w->vindu<utskriftslister>();
    ASSERT_NE(preview, nullptr);
    const QString list = preview->RTF1->toPlainText();
    // Place 1, start number 2, then the time with a comma before the hundredths.
    EXPECT_TRUE(list.contains(QStringLiteral("\t 1\t2\tKari Ås\t4:40,00"))) << list.toStdString();
    const qsizetype kari = list.indexOf(QStringLiteral("Kari Ås"));
    const qsizetype per = list.indexOf(QStringLiteral("Per Berg"));
    const qsizetype ola = list.indexOf(QStringLiteral("Ola Nordmann"));
    // 4:40 < 5:00 < 5:40 gives Kari, Per, Ola.
    EXPECT_TRUE(kari >= 0 && kari < per && per < ola) << list.toStdString();

    // Save, start afresh, open again: every time is back.
    const QString file = dir.filePath(QStringLiteral("race.kon"));
    // The queued name is what the save dialog returns; the open dialog below gets the same file.
    DialogService::queueAnswer(file);
    ASSERT_TRUE(w->mnuLagreSom_Click());
    w->mnuNy_Click();
    EXPECT_EQ(k.AntallDeltakere, 1);
    DialogService::queueAnswer(file);
    ASSERT_TRUE(w->mnuOpen_Click());
    EXPECT_EQ(k.AntallDeltakere, 3);
    EXPECT_EQ(k.Deltaker[1][16], QStringLiteral(" 36300.25"));
    // Kari's result begins with her 280 s.
    EXPECT_EQ(k.Deltaker[2][Kol::Resultat].trimmed().left(3), QStringLiteral("280"));

    k.LagretSjekksum = Sjekksum(k);
    p.reset();
    settKlokkekilde({});
    DialogService::setTestMode(false);
}


// Places follow the times: three finishes and a result list, then a faster fourth finish, and
// the next list has the new places, with the class division never touched.
TEST(RaceFlow, AFasterFinishChangesThePlacesOfTheNextList)
{
    DialogService::setTestMode(true);
    // Every start below lies before 36100, so the four are already running.
    double klokke = 36100;
    settKlokkekilde([&klokke] { return klokke; });
    // The competition is built in code with one class, G10, and no setup window.
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    Settings s;
    k->AntallKlasser = 1;
    k->Klasser[0][0] = QStringLiteral("G10");
    k->Klasser[1][0].clear();
    const char* navn[] = {"Ola", "Kari", "Per", "Siri"};
    k->AntallDeltakere = 4;
    for (int r = 1; r <= 4; ++r) {
        auto& c = k->Deltaker[size_t(r)];
        c[Kol::Startnr] = QString::number(r);
        c[Kol::Fornavn] = QString::fromLatin1(navn[r - 1]);
        c[Kol::Etternavn] = QStringLiteral("Li");
        c[Kol::Klasse] = QStringLiteral("G10");
        c[Kol::Starttid] = Tallform(36000 + 30 * (r - 1));
        c[Kol::Framdrift] = QStringLiteral("1");
    }
    // The checksum matches this content, so the competition counts as saved when the window
    // starts.
    k->LagretSjekksum = Sjekksum(*k);
    auto w = std::make_unique<StoppeKlokke>(*k, s);
    w->show();

    w->visTaTiden();
    auto* t = w->vindu<TaTiden>();
    ASSERT_NE(t, nullptr);
    t->Timer1->stop();
    t->Timer2->stop();
    t->settSted(2);
    t->OppdaterForm();
    // Row 0 reaches the next participant in start order each time, so a finished one no longer
    // stands first in the place-2 list. The differences work out as Ola 300 s, Kari 280 s, Per 340
    // s, and later Siri 36330 − 36090 = 240 s.
    auto maal = [&](double tid) {
        klokke = tid;
        t->lisNavn->setCurrentRow(0);
        QTest::keyClick(t->lisNavn, Qt::Key_Space);
    };
    // Ola 5:00, Kari 4:40, Per 5:40 after their starts.
    for (double tid : {36300.0, 36310.0, 36400.0})
        maal(tid);
    ASSERT_EQ(k->framdrift(3), 2);

    w->visUtskrift();
    // Lets queued events run before the print and preview windows are looked up.
    QApplication::processEvents();
    auto* u = w->vindu<Utskrift>();
    auto* forh = w->vindu<utskriftslister>();
    ASSERT_NE(u, nullptr);
    ASSERT_NE(forh, nullptr);
    // The result list in start number order shows the places too.
    u->optResultater->click();
    u->optStartnr->click();
    ASSERT_TRUE(u->cheKlasserForst->isChecked());
    QString liste = forh->RTF1->toPlainText();
    // Columns are start number, name, place and time; Siri has no place and shows "Ikke Tid".
    EXPECT_TRUE(liste.contains(QStringLiteral("\t1\tOla Li\t 2\t5:00,00\n\t2\tKari Li\t 1\t4:40,00\n"
                                              "\t3\tPer Li\t 3\t5:40,00\n\t4\tSiri Li\t\tIkke Tid")))
        << liste.toStdString();
    u->comLukk->click();

    // Siri, started last, is the fastest: 4:00.
    maal(36330);
    ASSERT_EQ(k->framdrift(4), 2);
    w->visUtskrift();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // Reopening the print window keeps the options chosen before it was closed.
    EXPECT_TRUE(u->cheKlasserForst->isChecked());
    EXPECT_TRUE(u->optStartnr->isChecked());
    liste = forh->RTF1->toPlainText();
    // Siri's 4:00 pushes everyone else down one place: Kari 2, Ola 3, Per 4.
    EXPECT_TRUE(liste.contains(QStringLiteral("\t1\tOla Li\t 3\t5:00,00\n\t2\tKari Li\t 2\t4:40,00\n"
                                              "\t3\tPer Li\t 4\t5:40,00\n\t4\tSiri Li\t 1\t4:00,00")))
        << liste.toStdString();
    u->optTid->click();
    liste = forh->RTF1->toPlainText();
    EXPECT_TRUE(liste.contains(QStringLiteral("\t 1\t4\tSiri Li\t4:00,00\n\t 2\t2\tKari Li\t4:40,00\n"
                                              "\t 3\t1\tOla Li\t5:00,00\n\t 4\t3\tPer Li\t5:40,00")))
        << liste.toStdString();

    // The printed list is the same.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
        // Printing goes to this PDF file, and the queued true answers the print dialog.
        DialogService::setPrintOutputFile(pdf);
        DialogService::queueAnswer(true);
        u->comSkriv->click();
        QProcess p;
        // -layout keeps the columns on one line, and "-" sends the text to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
        const qsizetype siri = tekst.indexOf(QStringLiteral("Siri Li"));
        const qsizetype per = tekst.indexOf(QStringLiteral("Per Li"));
        EXPECT_TRUE(siri >= 0 && siri < per) << tekst.toStdString();
        // The printed line reads place 1, start number 4, name and time.
        EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("\\b1\\s+4\\s+Siri Li\\s+4:00,00"))))
            << tekst.toStdString();
    }

    k->LagretSjekksum = Sjekksum(*k);
    w.reset();
    settKlokkekilde({});
    DialogService::setTestMode(false);
}

}
