// The journal's promise as the main window keeps it: one offer at start-up, faults told,
// one program per file, damage told with its counts, a cut-off save closed quietly, and an
// import of names that counts as a change.
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Oppstart.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Messages.h"
#include "data/Settings.h"
#include "journal/Journal.h"
#include "journal/JournalSkriver.h"
#include "journal/Journalforer.h"
#include "timing/Timing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

std::atomic<bool> gFull{false};
ssize_t fullDisk(int fd, const void* data, size_t n)
{
    if (!gFull.load())
        return ::write(fd, data, n);
    errno = ENOSPC;
    return -1;
}

// The sample race opened in a program that keeps a journal; two finishes registered, then the
// program gone without a save (its journal kept, as a crash leaves it).
class JournalLofteVindu : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        DialogService::clearLog();
        fil = dir.filePath(QStringLiteral("race.kon"));
        ASSERT_TRUE(QFile::copy(testData(QStringLiteral("sample.kon")), fil));
        QFile::setPermissions(fil, QFile::ReadOwner | QFile::WriteOwner);
        data = dir.filePath(QStringLiteral("data"));
        auto p = start();
        ASSERT_TRUE(p->hovedvindu->lesKonkurranse(fil));
        Competition& k = *p->k;
        RegistrerTid(k, 1, SisteSted(k), 40000.25f);
        RegistrerTid(k, 3, SisteSted(k), 40100.5f);
        etter = k.Deltaker;
        p->k->LagretSjekksum = Sjekksum(*p->k); // no save question on the way out
    }
    void TearDown() override
    {
        gFull = false;
        JournalSkriver::settSkrivekall(nullptr);
        DialogService::setTestMode(false);
    }
    std::unique_ptr<Program> start()
    {
        auto p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, false);
        p->hovedvindu->startJournal(data);
        return p;
    }
    QString journal() const { return fil + QStringLiteral(".journal"); }
    QStringList arkiv(const QString& monster) const
    {
        return QDir(fil + QStringLiteral(".history")).entryList({monster}, QDir::Files);
    }
    static void ventPa(const std::function<bool()>& ferdig, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!ferdig() && t.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }

    QTemporaryDir dir;
    QString fil, data;
    std::array<Competition::Rad, MaksDeltakere + 1> etter;
};

TEST_F(JournalLofteVindu, WithTheFileAsArgumentTheJournalIsOfferedOnceAndLaterTimesAreFoundAgain)
{
    using B = QMessageBox::StandardButton;
    struct Tilfelle {
        const char* hva;
        B forste, andre;
    };
    const Tilfelle tilfeller[] = {
        {"yes, yes", QMessageBox::Yes, QMessageBox::Yes},
        {"yes, no", QMessageBox::Yes, QMessageBox::No},
        {"no, yes", QMessageBox::No, QMessageBox::Yes},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        TearDown();
        dir.remove();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        SetUp();
        // Real message boxes, answered as they come up, as the operator would.
        DialogService::setTestMode(false);
        QStringList sporsmal;
        QList<B> svar = {t.forste, t.andre};
        QTimer klikker;
        klikker.setInterval(10);
        QObject::connect(&klikker, &QTimer::timeout, [&] {
            auto* boks = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boks || !boks->isVisible() || svar.isEmpty())
                return;
            sporsmal << boks->text();
            boks->button(svar.takeFirst())->click();
        });
        klikker.start();
        auto p = StartProgram(dir.filePath(QStringLiteral("Initfil.txt")), false, false);
        StartJournalOgFil(*p, fil, data);
        ventPa([&] { return p->hovedvindu->journal()->apen() && !QApplication::activeModalWidget(); });
        ventPa([] { return false; }, 300); // a second question, if any, would come now
        klikker.stop();
        DialogService::setTestMode(true);
        ASSERT_EQ(sporsmal.size(), 1);
        EXPECT_EQ(p->k->Deltaker == etter, t.forste == QMessageBox::Yes);

        // Five more finishes, then the program gone without a save.
        for (int r = 4; r <= 8; ++r)
            RegistrerTid(*p->k, r, SisteSted(*p->k), 40200.5f + r);
        const auto vist = p->k->Deltaker;
        p->k->LagretSjekksum = Sjekksum(*p->k);
        p.reset();

        // Started again: every time shown is offered back.
        auto p2 = start();
        DialogService::queueAnswer(QVariant::fromValue(QMessageBox::Yes));
        ASSERT_TRUE(p2->hovedvindu->sjekkJournalVedStart());
        EXPECT_EQ(p2->k->Deltaker, vist);
        p2->k->LagretSjekksum = Sjekksum(*p2->k);
    }
}

TEST_F(JournalLofteVindu, AWriteFaultIsToldInABoxOnceAndInTheStatusBarUntilTheJournalIsWrittenAgain)
{
    JournalSkriver::settSkrivekall(&fullDisk);
    auto p = start();
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::Yes));
    ASSERT_TRUE(p->hovedvindu->sjekkJournalVedStart());
    DialogService::clearLog();
    gFull = true;
    RegistrerTid(*p->k, 2, SisteSted(*p->k), 40300.5f);
    p->hovedvindu->journalTilstand();
    EXPECT_FALSE(p->hovedvindu->journalVarsel().isEmpty());
    ASSERT_EQ(DialogService::log().size(), 1);
    EXPECT_TRUE(DialogService::log().front().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << DialogService::log().front().toStdString();
    RegistrerTid(*p->k, 4, SisteSted(*p->k), 40301.5f);
    p->hovedvindu->journalTilstand();
    EXPECT_EQ(DialogService::log().size(), 1); // told once
    EXPECT_FALSE(p->hovedvindu->journalVarsel().isEmpty());

    gFull = false;
    ventPa([&] { return p->hovedvindu->journal()->feil().isEmpty(); });
    p->hovedvindu->journalTilstand();
    EXPECT_TRUE(p->hovedvindu->journalVarsel().isEmpty());
    p->hovedvindu->journal()->skriver().vent();
    auto ut = std::make_unique<Competition>();
    const Gjenoppretting g = LesForGjenoppretting(journal(), fil, *ut);
    ASSERT_TRUE(g.ok) << g.feil.toStdString();
    SpillAv(*ut, g.journal.hendelser);
    EXPECT_EQ(ut->Deltaker, p->k->Deltaker);
    p->k->LagretSjekksum = Sjekksum(*p->k);
}

TEST_F(JournalLofteVindu, ASecondProgramOnTheSameFileIsToldWhoHoldsItAndOpensNothing)
{
    auto forste = start();
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::Yes));
    ASSERT_TRUE(forste->hovedvindu->lesKonkurranse(fil));
    DialogService::clearLog();
    const QString journalForst = forste->hovedvindu->journal()->sti();

    auto andre = start();
    EXPECT_FALSE(andre->hovedvindu->lesKonkurranse(fil));
    ASSERT_EQ(DialogService::log().size(), 1);
    const QString melding = DialogService::log().front();
    EXPECT_TRUE(melding.contains(QSysInfo::machineHostName())) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QString::number(QCoreApplication::applicationPid()))) << melding.toStdString();
    EXPECT_TRUE(andre->k->Filnavn.isEmpty());
    // The first one's journal is untouched and still its own.
    EXPECT_TRUE(QFileInfo::exists(journalForst));
    EXPECT_TRUE(arkiv(QStringLiteral("*.aside.journal")).isEmpty());

    // Once the first has let go, the file opens.
    forste->k->LagretSjekksum = Sjekksum(*forste->k);
    forste.reset();
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::No));
    EXPECT_TRUE(andre->hovedvindu->lesKonkurranse(fil));
}

TEST_F(JournalLofteVindu, DamageIsRecoveredAndTheQuestionSaysWhatWasUsedAndWhichRowsWereSkipped)
{
    // One line damaged, the lines in CR LF, and one event for a row that holds another
    // start number by now.
    JournalInnhold inn;
    ASSERT_TRUE(LesJournal(journal(), inn));
    const int n = int(inn.hendelser.size());
    ASSERT_GE(n, 2);
    ASSERT_EQ(inn.hendelser[0].e.rad, 1);
    inn.hendelser[0].e.startnr = QStringLiteral("999");
    QByteArray tekst = JournalLinje(inn.hode);
    for (const JournalHendelse& h : inn.hendelser)
        tekst += JournalLinje(h);
    // A line damaged on the way: a copy of the first event with one bit flipped.
    QByteArray skadet = JournalLinje(inn.hendelser[0]);
    skadet[12] = char(skadet[12] ^ 0x02);
    tekst += skadet;
    tekst.replace("\n", "\r\n");
    ASSERT_TRUE(writeBytes(journal(), tekst));
    QFile::remove(GrunnlagSti(journal()));

    auto p = start();
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::Yes));
    ASSERT_TRUE(p->hovedvindu->sjekkJournalVedStart());
    ASSERT_EQ(DialogService::log().size(), 1);
    const QString sporsmal = DialogService::log().front();
    EXPECT_TRUE(sporsmal.contains(QStringLiteral("%1 av %2 linjer").arg(n - 1).arg(n + 2))) << sporsmal.toStdString();
    EXPECT_TRUE(sporsmal.contains(QStringLiteral("rad 1."))) << sporsmal.toStdString();
    EXPECT_TRUE(sporsmal.contains(QStringLiteral("1 skadde linjer"))) << sporsmal.toStdString();
    EXPECT_TRUE(sporsmal.contains(GrunnlagSti(journal()))) << sporsmal.toStdString();
    // Row 3's finish is back.
    EXPECT_EQ(p->k->Deltaker[3], etter[3]);
    p->k->LagretSjekksum = Sjekksum(*p->k);
}

TEST_F(JournalLofteVindu, ASaveCutOffBeforeItClosedTheJournalLeavesNoQuestionAndNoTemporaryFile)
{
    // The race saved with both finishes; the kill came after the rename, before the journal
    // was closed, and a save before that one died before its rename.
    const QByteArray foer = readBytes(journal());
    auto p = start();
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::Yes));
    ASSERT_TRUE(p->hovedvindu->sjekkJournalVedStart());
    ASSERT_TRUE(p->hovedvindu->lagreTil(fil));
    p.reset();
    ASSERT_TRUE(writeBytes(journal(), foer));
    ASSERT_TRUE(writeBytes(fil + QStringLiteral(".k3Jd9Q"), readBytes(fil).left(300)));
    DialogService::clearLog();

    auto p2 = start();
    EXPECT_FALSE(p2->hovedvindu->sjekkJournalVedStart());
    ASSERT_TRUE(p2->hovedvindu->lesKonkurranse(fil));
    EXPECT_TRUE(DialogService::log().isEmpty()) << DialogService::log().join(u'\n').toStdString();
    for (int rad = 1; rad <= 4; ++rad)
        EXPECT_EQ(p2->k->Deltaker[size_t(rad)], etter[size_t(rad)]) << "row " << rad;
    EXPECT_FALSE(QFileInfo::exists(fil + QStringLiteral(".k3Jd9Q")));
    // Closed, not set aside.
    EXPECT_EQ(arkiv(QStringLiteral("*.journal")).size() - arkiv(QStringLiteral("*.aside.journal")).size(), 2);
    EXPECT_TRUE(arkiv(QStringLiteral("*.aside.journal")).isEmpty());
}

TEST_F(JournalLofteVindu, ImportedNamesAreAChangeToSave)
{
    auto p = start();
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::No));
    ASSERT_TRUE(p->hovedvindu->lesKonkurranse(fil));
    ASSERT_EQ(Sjekksum(*p->k), p->k->LagretSjekksum);
    const int foer = p->k->AntallDeltakere;
    DialogService::clearLog();
    DialogService::queueAnswer(testData(QStringLiteral("sample.kon")));
    ASSERT_TRUE(p->hovedvindu->mnuImport_Click());
    ASSERT_GT(p->k->AntallDeltakere, foer);
    // Closing asks; Cancel keeps the window and the names.
    DialogService::queueAnswer(QVariant::fromValue(QMessageBox::Cancel));
    QCloseEvent lukk;
    QApplication::sendEvent(p->hovedvindu.get(), &lukk);
    EXPECT_FALSE(lukk.isAccepted());
    ASSERT_FALSE(DialogService::log().isEmpty());
    EXPECT_TRUE(DialogService::log().back().contains(Melding::EndringerIkkeLagret()))
        << DialogService::log().join(u'\n').toStdString();
    p->k->LagretSjekksum = Sjekksum(*p->k);
}

}
