// What the journal promises when the disk, the folder, the files or the program misbehave:
// no time shown is lost.
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "journal/Journal.h"
#include "journal/JournalSkriver.h"
#include "journal/Journalforer.h"
#include "journal/KonkurranseLas.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A disk that fills up: while full, a write puts out at most `plass` bytes (a partial line)
// and then fails with ENOSPC, as a real full disk does.
std::atomic<bool> gFull{false};
std::atomic<long> gPlass{0};
ssize_t fullDisk(int fd, const void* data, size_t n)
{
    if (!gFull.load())
        return ::write(fd, data, n);
    const long plass = gPlass.exchange(0);
    if (plass > 0)
        return ::write(fd, data, std::min<size_t>(n, size_t(plass)));
    errno = ENOSPC;
    return -1;
}

class JournalLofte : public ::testing::Test {
protected:
    void SetUp() override
    {
        settKlokkekilde([this] { return klokke.load(); });
        JournalSkriver::settSkrivekall(&fullDisk);
        gFull = false;
        lag(*k, antall);
        fil = dir.filePath(QStringLiteral("race.kon"));
        ASSERT_TRUE(SkrivKonkurranse(fil, *k));
        ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
        data = dir.filePath(QStringLiteral("data"));
    }
    void TearDown() override
    {
        gFull = false;
        jf.reset();
        JournalSkriver::settSkrivekall(nullptr);
        settKlokkekilde({});
    }
    static void lag(Competition& c, int n)
    {
        StandardKonkurranse(c);
        c.AntallDeltakere = n;
        c.AntallPoster = 2;
        for (int i = 1; i <= n; ++i) {
            c.celle(i, Kol::Startnr) = QString::number(i);
            c.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
            c.celle(i, Kol::Planlagt) = Tallform(36000 + 30 * (i - 1));
            c.celle(i, Kol::Framdrift) = QStringLiteral("0");
        }
    }
    // As the program does on Open: the journal prepared before any change.
    void apne()
    {
        jf = std::make_unique<Journalforer>(*k, justering, data);
        jf->filLest(k->LagretSjekksum);
        jf->forbered(*k);
    }
    void registrer(int fra, int til)
    {
        for (int r = fra; r <= til; ++r) {
            klokke = 36000 + 30 * r + 0.25;
            RegistrerTid(*k, r, 1, Klokketid(justering));
        }
    }
    // Waits until the writer has nothing left it could write (a retry comes every half second).
    bool ventSkrevet(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        jf->skriver().vent();
        while (!jf->feil().isEmpty() && t.elapsed() < ms)
            QThread::msleep(20);
        return jf->feil().isEmpty();
    }
    // What a restart recovers from the journal at sti.
    std::unique_ptr<Competition> gjenopprett(const QString& sti, Gjenoppretting* ut = nullptr, const QString& forFil = {})
    {
        auto c = std::make_unique<Competition>();
        Gjenoppretting g = LesForGjenoppretting(sti, forFil.isEmpty() ? fil : forFil, *c);
        if (g.ok && !g.allerede)
            SpillAv(*c, g.journal.hendelser);
        if (ut)
            *ut = g;
        return g.ok ? std::move(c) : nullptr;
    }

    QTemporaryDir dir;
    QString fil, data;
    int antall = 30;
    std::unique_ptr<Competition> k = std::make_unique<Competition>();
    std::unique_ptr<Journalforer> jf;
    std::atomic<double> klokke{36000};
    float justering = 0.5f;
};

// ---- the journal ready before the first change ----

TEST_F(JournalLofte, TheJournalIsPreparedOnOpenSoTheFirstChangeIsOnlyItsOwnLine)
{
    apne();
    jf->skriver().vent();
    // Header and base copy on disk, and the note the next start reads, before any key.
    const QString journal = JournalSti(fil, data);
    EXPECT_EQ(jf->sti(), journal);
    EXPECT_TRUE(QFileInfo::exists(GrunnlagSti(journal)));
    EXPECT_TRUE(LesJournalTekst(readBytes(journal)).harHode);
    EXPECT_EQ(Journalforer::sisteJournal(data), journal);
    const qint64 foer = QFileInfo(journal).size();
    registrer(1, 1);
    jf->skriver().vent();
    const QByteArray etter = readBytes(journal);
    // Exactly the registration's two lines were added.
    EXPECT_EQ(etter.mid(foer).count('\n'), 2);
    auto ut = gjenopprett(journal);
    ASSERT_TRUE(ut);
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
}

TEST_F(JournalLofte, ARowChangedOutsideThePreparedJournalIsReplayedWithItsTimes)
{
    apne();
    registrer(1, 2);
    // A late entry and a renumbered row keyed in the setup window after the journal began.
    k->AntallDeltakere = antall + 1;
    k->celle(antall + 1, Kol::Startnr) = QStringLiteral("99");
    k->celle(antall + 1, Kol::Fornavn) = QStringLiteral("Sen");
    k->celle(5, Kol::Startnr) = QStringLiteral("55");
    RegistrerTid(*k, antall + 1, 1, 36123.5f);
    RegistrerTid(*k, 5, 1, 36124.5f);
    jf->skriver().vent();
    Gjenoppretting g;
    auto ut = gjenopprett(jf->sti(), &g);
    ASSERT_TRUE(ut) << g.feil.toStdString();
    EXPECT_EQ(ut->AntallDeltakere, antall + 1);
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
}

TEST_F(JournalLofte, AMassStartGoesToTheJournalAsOneBatchEachWithItsOwnClock)
{
    antall = 1000;
    lag(*k, antall);
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    apne();
    // The program clock moves on between two participants: each start keeps its own reading.
    std::atomic<int> lest{0};
    settKlokkekilde([&lest] { return 36000.0 + 0.01 * lest.fetch_add(1); });
    StartAlle(*k, justering);
    jf->skriver().vent();
    Gjenoppretting g;
    auto ut = gjenopprett(jf->sti(), &g);
    ASSERT_TRUE(ut) << g.feil.toStdString();
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
    ASSERT_EQ(g.journal.hendelser.size(), 2000u);
    EXPECT_NE(k->celle(1, Kol::Starttid), k->celle(1000, Kol::Starttid));
    for (size_t i = 1; i < g.journal.hendelser.size(); ++i)
        ASSERT_EQ(g.journal.hendelser[i].nr, g.journal.hendelser[i - 1].nr + 1);
}

// ---- write faults ----

TEST_F(JournalLofte, AFullDiskIsToldUntilTheLinesAreWrittenAndNoLineIsGluedToAPartOne)
{
    struct Tilfelle {
        const char* hva;
        int forFull;  // registrations written before the disk fills
        long plass;   // bytes a write still puts out once full
    };
    const Tilfelle tilfeller[] = {
        {"full before the first registration", 0, 0},
        {"full in mid-run, a line cut in the middle", 4, 37},
        {"full in mid-run, nothing more goes out", 4, 0},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        TearDown();
        SetUp();
        gFull = t.forFull == 0;
        apne();
        registrer(1, t.forFull);
        jf->skriver().vent();
        EXPECT_TRUE(jf->feil().isEmpty() == (t.forFull > 0));
        gFull = true;
        gPlass = t.plass;
        registrer(t.forFull + 1, 12);
        jf->skriver().vent();
        // Told at once, and kept told while the disk stays full.
        EXPECT_TRUE(jf->feil().contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << jf->feil().toStdString();
        QThread::msleep(700);
        EXPECT_FALSE(jf->feil().isEmpty());
        // Room again: everything kept back goes out, whole.
        gFull = false;
        ASSERT_TRUE(ventSkrevet());
        Gjenoppretting g;
        auto ut = gjenopprett(jf->sti(), &g);
        ASSERT_TRUE(ut) << g.feil.toStdString();
        EXPECT_EQ(g.journal.skadde, 0);
        EXPECT_FALSE(g.journal.avrevet);
        EXPECT_EQ(g.journal.hendelser.size(), jf->antallLinjer()) << readBytes(jf->sti()).toStdString();
        EXPECT_EQ(ut->Deltaker, k->Deltaker);
    }
}

// A folder no one may write to: a read-only file system where we can make one (as root,
// permissions would not stop us), the permission bits otherwise.
class SkrivebeskyttetMappe {
public:
    explicit SkrivebeskyttetMappe(const QString& sti)
        : sti_(sti)
    {
        QDir().mkpath(sti);
        if (::geteuid() == 0)
            montert_ = QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=4m", "tmpfs", sti}) == 0;
    }
    // Call once the files are in.
    bool lukk()
    {
        if (montert_)
            return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", sti_}) == 0;
        if (::geteuid() == 0)
            return false;
        return QFile::setPermissions(sti_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~SkrivebeskyttetMappe()
    {
        if (montert_)
            QProcess::execute(QStringLiteral("umount"), {sti_});
        else
            QFile::setPermissions(sti_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString sti_;
    bool montert_ = false;
};

TEST_F(JournalLofte, AFileInAFolderThatCannotBeWrittenHasItsJournalInTheDataFolder)
{
    const QString mappe = dir.filePath(QStringLiteral("ro"));
    SkrivebeskyttetMappe ro(mappe);
    fil = mappe + QStringLiteral("/race.kon");
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    if (!ro.lukk())
        GTEST_SKIP() << "no read-only folder can be made here";
    ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
    apne();
    registrer(1, 5);
    ASSERT_TRUE(ventSkrevet());
    const QString journal = ReserveJournalSti(fil, data);
    EXPECT_EQ(jf->sti(), journal);
    EXPECT_TRUE(journal.startsWith(data));
    // Found at the next start, and it applies to the file.
    EXPECT_EQ(Journalforer::sisteJournal(data), journal);
    auto ut = gjenopprett(journal);
    ASSERT_TRUE(ut);
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
    EXPECT_EQ(QDir(mappe).entryList(QDir::Files), QStringList{QStringLiteral("race.kon")});
}

// ---- damage ----

TEST_F(JournalLofte, DamageRecoversWhatCanBeProvedToBelong)
{
    struct Tilfelle {
        const char* hva;
        std::function<void(const QString& journal)> skade;
        size_t tapt;      // events lost
        int skadde;
        bool paFilen;     // onto the file, not the base copy
        QString forFil;   // the file the journal is offered for; empty: its own
    };
    const QString kopi = dir.filePath(QStringLiteral("copy of race.kon"));
    const Tilfelle tilfeller[] = {
        {"one event line flipped", [](const QString& j) {
             QByteArray b = readBytes(j);
             const qsizetype linje = b.indexOf('\n', b.indexOf('\n') + 1) + 1; // the second event
             b[linje + 10] = char(b[linje + 10] ^ 0x01);
             writeBytes(j, b);
         }, 1, 1, false, {}},
        {"one byte of the header flipped", [](const QString& j) {
             QByteArray b = readBytes(j);
             b[8] = char(b[8] ^ 0x04); // in the time stamp
             writeBytes(j, b);
         }, 0, 1, false, {}},
        {"the base copy deleted", [](const QString& j) { QFile::remove(GrunnlagSti(j)); }, 0, 0, true, {}},
        {"CR LF line ends", [](const QString& j) {
             QByteArray b = readBytes(j);
             b.replace("\n", "\r\n");
             writeBytes(j, b);
         }, 0, 0, false, {}},
        {"offered for a copy of its file under another name", [](const QString&) {}, 0, 0, false, kopi},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        TearDown();
        SetUp();
        QFile::remove(kopi);
        ASSERT_TRUE(QFile::copy(fil, kopi));
        apne();
        registrer(1, 10);
        jf->skriver().vent();
        const QString journal = jf->sti();
        const size_t alle = jf->antallLinjer();
        jf.reset();
        t.skade(journal);
        Gjenoppretting g;
        auto ut = gjenopprett(journal, &g, t.forFil);
        ASSERT_TRUE(ut) << g.feil.toStdString();
        EXPECT_EQ(g.journal.hendelser.size(), alle - t.tapt);
        EXPECT_EQ(g.journal.skadde, t.skadde);
        EXPECT_EQ(g.paFilen, t.paFilen);
        if (t.paFilen)
            EXPECT_TRUE(g.merknad.contains(GrunnlagSti(journal))) << g.merknad.toStdString();
        if (t.tapt == 0)
            EXPECT_EQ(ut->Deltaker, k->Deltaker);
        else
            EXPECT_EQ(ut->celle(10, Kol::Starttid), k->celle(10, Kol::Starttid));
    }
}

TEST_F(JournalLofte, AJournalIsStillRefusedWhenNothingProvesItBelongs)
{
    apne();
    registrer(1, 3);
    jf->skriver().vent();
    const QString journal = jf->sti();
    // Base copy gone and the file saved again since: nothing fits any more.
    QFile::remove(GrunnlagSti(journal));
    auto endret = std::make_unique<Competition>(*k);
    endret->celle(7, Kol::Fornavn) = QStringLiteral("Endret");
    endret->celle(1, Kol::Starttid).clear();
    ASSERT_TRUE(SkrivKonkurranse(fil, *endret));
    Gjenoppretting g;
    EXPECT_FALSE(gjenopprett(journal, &g));
    EXPECT_FALSE(g.feil.isEmpty());
}

// ---- a save cut off ----

TEST_F(JournalLofte, AJournalWhoseEventsAreAllInTheFileIsDoneWithAndStaleTemporaryFilesGo)
{
    apne();
    registrer(1, 6);
    jf->skriver().vent();
    const QString journal = jf->sti();
    const QByteArray foerLagring = readBytes(journal);
    const QByteArray grunnlag = readBytes(GrunnlagSti(journal));
    // Killed after the rename and before the journal was closed: the file is new, the
    // journal still there.
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    jf.reset();
    ASSERT_TRUE(writeBytes(journal, foerLagring));
    ASSERT_TRUE(writeBytes(GrunnlagSti(journal), grunnlag));
    Gjenoppretting g;
    auto ut = gjenopprett(journal, &g);
    ASSERT_TRUE(ut) << g.feil.toStdString();
    EXPECT_TRUE(g.allerede);
    EXPECT_EQ(ut->Deltaker, k->Deltaker);

    // Killed before the rename: the save's temporary file cut short, not yet written, or
    // whole (that one is kept in the archive).
    const QByteArray hel = readBytes(fil);
    ASSERT_TRUE(writeBytes(fil + QStringLiteral(".Ab12Cd"), hel.left(200)));
    ASSERT_TRUE(writeBytes(fil + QStringLiteral(".zz9Y8x"), QByteArray()));
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("race.autosave.kon.q1w2e3")), hel.left(900)));
    ASSERT_TRUE(writeBytes(fil + QStringLiteral(".H7k2pQ"), hel));
    // Not ours: another name, another content.
    ASSERT_TRUE(writeBytes(fil + QStringLiteral(".notes1"), "my notes"));
    ASSERT_TRUE(writeBytes(fil + QStringLiteral(".old"), hel.left(200)));
    EXPECT_EQ(FjernGamleMellomfiler(fil, data), 4);
    const QStringList igjen = QDir(dir.path()).entryList({QStringLiteral("race.*")}, QDir::Files, QDir::Name);
    EXPECT_EQ(igjen, (QStringList{"race.kon", "race.kon.journal", "race.kon.journal.base", "race.kon.notes1",
                                  "race.kon.old"}));
    const QStringList arkivert = QDir(fil + QStringLiteral(".history")).entryList({QStringLiteral("*.cut-save-*")}, QDir::Files);
    ASSERT_EQ(arkivert.size(), 1);
    EXPECT_EQ(readBytes(fil + QStringLiteral(".history/") + arkivert.front()), hel);
}

// ---- the lock ----

TEST_F(JournalLofte, ASecondHolderOfTheFileIsToldWhoHasItAndADeadHoldersLockIsTakenOver)
{
    KonkurranseLas forste;
    ASSERT_TRUE(forste.ta(fil, data));
    EXPECT_TRUE(forste.ta(fil, data)); // the file held already
    KonkurranseLas andre;
    Lasholder holder;
    EXPECT_FALSE(andre.ta(fil, data, &holder));
    EXPECT_EQ(holder.prosess, QCoreApplication::applicationPid());
    EXPECT_EQ(holder.maskin, QSysInfo::machineHostName());
    ASSERT_TRUE(holder.siden.isValid());
    EXPECT_LE(qAbs(holder.siden.secsTo(QDateTime::currentDateTime())), 60);
    forste.slipp();
    EXPECT_TRUE(andre.ta(fil, data));
    andre.slipp();

    // A program that died holding the file.
    const pid_t barn = ::fork();
    if (barn == 0) {
        QLockFile l(KonkurranseLas::LasSti(fil, data));
        l.setStaleLockTime(0);
        ::_exit(l.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(barn, &status, 0), barn);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(KonkurranseLas::LasSti(fil, data)));
    KonkurranseLas tredje;
    EXPECT_TRUE(tredje.ta(fil, data));
}

}
