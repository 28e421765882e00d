/*
 * Integration tests of the shared-competition server, run against the PostgreSQL instance
 * TestServer provides. They cover the command line's init, status and pull, the rights of each
 * competition's login role, idempotent resends and convergence of several TestPc sessions. They
 * also cover a PC killed mid-send, a server restart, a stalled network, set-up versions and
 * journals. Each Server test gets a fresh temporary folder and has PGPASSWORD set to the admin
 * password. Results are checked by replaying the server's log (ServerSjekksum) or by raw SQL over
 * an admin connection (ServerTall). KilledBeforeTheAnswer reruns this executable as a child that
 * runs only ServerBarn.
 */
#include <gtest/gtest.h>

#include "Cli.h"
#include "ServerTestUtil.h"
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Numbers.h"
#include "shared/Delttilstand.h"
#include "shared/Tjenerskjema.h"
#include "data/TimeText.h"
#include "history/Historikk.h"
#include "journal/Journalforer.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <random>

namespace {

struct CliUt {
    int kode;
    QString out, err;
};
// Runs the command line in-process with its two streams writing into strings. The flushes are
// needed because QTextStream buffers, and out or err could otherwise come back short.
CliUt cli(const QStringList& args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int kode = runCli(args, o, e);
    o.flush();
    e.flush();
    return {kode, out, err};
}

// The shared competition as a replay of the server's whole log gives it.
double ServerSjekksum(const QString& navn, Delttilstand* ut = nullptr)
{
    // When ut is given, the replayed state goes there, so callers can also inspect its conflicts.
    // A failed connection or fetch records a gtest failure and returns -1.
    Pg pg;
    Delttilstand t;
    Delttilstand& tilstand = ut ? *ut : t;
    QString feil;
    if (!AdminTilkobling(pg) || !HentDeltKonkurranse(pg, navn, tilstand, &feil)) {
        ADD_FAILURE() << feil.toStdString();
        return -1;
    }
    return Sjekksum(tilstand.bekreftet());
}

// Runs sql over an admin connection and reads the single result value as an integer; returns -1
// when no connection can be made.
qint64 ServerTall(const QByteArray& sql)
{
    Pg pg;
    if (!AdminTilkobling(pg))
        return -1;
    const PgSvar r = pg.kjor(sql.constData());
    EXPECT_TRUE(r.ok) << r.feil.toStdString();
    return r.verdi().toLongLong();
}

// Counts the cell changes each competition makes itself (what its outbox must carry); those
// taken in from the server name their PC and are not counted.
class Teller : public EndringsMottaker {
public:
    // Registered for exactly the object's lifetime, so it counts only changes made while it
    // exists.
    Teller() { LeggTilEndringsMottaker(this); }
    ~Teller() override { FjernEndringsMottaker(this); }
    void endring(const Competition& k, const CelleEndring& e) override
    {
        // An empty pc marks a change made on this PC; changes received from the server carry the
        // sending PC's name.
        if (e.pc.isEmpty())
            ++antall[&k];
    }
    // Keyed by competition address, so each TestPc's own competition is counted separately.
    std::map<const Competition*, int> antall;
};

class Server : public ::testing::Test {
protected:
    void SetUp() override
    {
        KREV_SERVER();
        // Admin connection strings from adminTekst carry no password, so every admin connection in
        // the test depends on this variable.
        qputenv("PGPASSWORD", TestServer()->adminPassord());
    }
    void TearDown() override
    {
        // Both variables are cleared so that a wrong password or PC password set by one test does
        // not reach the next.
        qunsetenv("PGPASSWORD");
        qunsetenv("RENNTELLER_PC_PASSWORD");
    }
    QTemporaryDir dir;
};

TEST_F(Server, InitStatusPullFromTheCommandLine)
{
    auto k = std::make_unique<Competition>();
    LagKonkurranse(*k, 5);
    const QString fil = dir.filePath(QStringLiteral("Vinter_Renn.kon"));
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    const QString db = TestServer()->adminTekst();
    // init gives the competition's login role the password from this variable; the PC below uses
    // the same one.
    qputenv("RENNTELLER_PC_PASSWORD", "long-enough-secret");

    CliUt r = cli({QStringLiteral("server"), QStringLiteral("init"), QStringLiteral("--db"), db, fil});
    ASSERT_EQ(r.kode, 0) << r.err.toStdString();
    // The competition name comes from the file name in lower case ("Vinter_Renn.kon" gives
    // vinter_renn), and the role adds the rt_ prefix.
    EXPECT_EQ(r.out, QStringLiteral("competition: vinter_renn\nlogin role: rt_vinter_renn\n"));
    // A second init of the same competition is refused and changes nothing.
    r = cli({QStringLiteral("server"), QStringLiteral("init"), QStringLiteral("--db"), db, fil});
    EXPECT_EQ(r.kode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("exists"))) << r.err.toStdString();

    // A PC registers; status and pull show it.
    TestPc pc(QStringLiteral("vinter_renn"), QStringLiteral("start"), *k, dir.path());
    pc.valg.tjener.passord = "long-enough-secret";
    ASSERT_TRUE(pc.start());
    ASSERT_TRUE(VentTil({&pc}, [&] { return pc.okt->harOppsett(); }));
    RegistrerTid(*pc.k, 2, 1, 36030.5f);
    // One registration makes two events, the time and the progress, so the shared state's last
    // number reaches 2.
    ASSERT_TRUE(VentTil({&pc}, [&] { return pc.okt->venter() == 0 && pc.okt->tilstand().sisteNr() == 2; }));

    r = cli({QStringLiteral("server"), QStringLiteral("status"), QStringLiteral("--db"), db,
             QStringLiteral("--competition"), QStringLiteral("vinter_renn")});
    ASSERT_EQ(r.kode, 0) << r.err.toStdString();
    // The two events of the single registration show up as "events: 2".
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("competition: vinter_renn\nset-up version: 1\nevents: 2\nconflicts: 0\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("pc: start\tplace: test"))) << r.out.toStdString();

    const QString ut = dir.filePath(QStringLiteral("ut.kon"));
    r = cli({QStringLiteral("server"), QStringLiteral("pull"), QStringLiteral("--db"), db,
             QStringLiteral("--competition"), QStringLiteral("vinter_renn"), ut});
    ASSERT_EQ(r.kode, 0) << r.err.toStdString();
    auto lest = std::make_unique<Competition>();
    ASSERT_TRUE(LesKonkurranse(ut, *lest).ok());
    // The pulled file must match the PC's competition cell by cell and by checksum.
    EXPECT_EQ(lest->celle(2, Kol::Starttid), Tallform(36030.5f));
    EXPECT_EQ(lest->framdrift(2), 1);
    EXPECT_EQ(Sjekksum(*lest), Sjekksum(*pc.k));
}

TEST_F(Server, CommandLineRefusesBadInput)
{
    auto k = std::make_unique<Competition>();
    LagKonkurranse(*k, 4);
    // Rows 3 and 4 both get start number 2, the second with spaces around it. init must still name
    // 2 as used more than once, so surrounding spaces do not make a number distinct.
    k->celle(3, Kol::Startnr) = QStringLiteral("2");
    k->celle(4, Kol::Startnr) = QStringLiteral(" 2 ");
    const QString fil = dir.filePath(QStringLiteral("dobbel.kon"));
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    const QString db = TestServer()->adminTekst();
    qputenv("RENNTELLER_PC_PASSWORD", "long-enough-secret");
    const QString s = QStringLiteral("server");
    struct Tilfelle {
        QStringList args;
        const char* iFeil;
    };
    // Every case must exit with code 1 and put the given text in stderr. A password in the
    // connection string, a competition name that is not a plain name, an unknown competition and
    // an unknown subcommand are each refused.
    const Tilfelle tilfeller[] = {
        {{s, QStringLiteral("init"), QStringLiteral("--db"), db, fil}, "more than once: 2"},
        {{s, QStringLiteral("init"), QStringLiteral("--db"), db + QStringLiteral(" password=x"), fil},
         "must not hold the password"},
        {{s, QStringLiteral("status"), QStringLiteral("--db"), db, QStringLiteral("--competition"),
          QStringLiteral("x; drop table y")},
         "competition name"},
        {{s, QStringLiteral("status"), QStringLiteral("--db"), db, QStringLiteral("--competition"),
          QStringLiteral("nosuch")},
         "does not exist"},
        {{s, QStringLiteral("frobnicate"), QStringLiteral("--db"), db}, "usage"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.args.join(u' ').toStdString());
        const CliUt r = cli(t.args);
        EXPECT_EQ(r.kode, 1);
        EXPECT_TRUE(r.err.contains(QLatin1String(t.iFeil))) << r.err.toStdString();
    }
    // A wrong administrator password: the server's own message.
    qputenv("PGPASSWORD", "wrong");
    const CliUt r = cli({s, QStringLiteral("status"), QStringLiteral("--db"), db, QStringLiteral("--competition"),
                         QStringLiteral("nosuch")});
    EXPECT_EQ(r.kode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("password authentication failed"))) << r.err.toStdString();
}

TEST_F(Server, PcRoleHasOnlyTheRightsThePcsNeed)
{
    auto k = std::make_unique<Competition>();
    LagKonkurranse(*k, 3);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("rett_a"), *k));
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("rett_b"), *k));

    // Connects directly as the competition's login role, not through the admin.
    Tilkoblingsvalg v;
    v.vert = QStringLiteral("127.0.0.1");
    v.port = TestServer()->port();
    v.bruker = QStringLiteral("rt_rett_a");
    v.passord = "wrong password";
    Pg pg;
    QString feil;
    EXPECT_FALSE(pg.kobleTil(v, &feil));
    EXPECT_TRUE(feil.contains(QStringLiteral("password authentication failed"))) << feil.toStdString();
    // The error text must not echo the password that was tried.
    EXPECT_FALSE(feil.contains(QStringLiteral("wrong password")));

    v.passord = PcPassord(QStringLiteral("rett_a"));
    ASSERT_TRUE(pg.kobleTil(v, &feil)) << feil.toStdString();
    DeltHendelse h;
    h.lopenr = 1;
    h.e = {QStringLiteral("reg"), 1, Kol::Starttid, 1, QStringLiteral("1"), QString(), QStringLiteral(" 36000")};
    qint64 siste = 0;
    // Sending through the normal path must work for the role before the forbidden statements are
    // tried.
    ASSERT_TRUE(SendHendelser(pg, QStringLiteral("rett_a"), QStringLiteral("pc1"), {h}, siste, &feil))
        << feil.toStdString();
    EXPECT_EQ(siste, 1);
    // Each statement must be refused with SQLSTATE 42501 and not some other error, so a failure
    // for an unrelated reason, such as a syntax error, does not pass. The role may not change,
    // delete or copy its own rows, reach the other competition, or create objects.
    const char* forbudt[] = {
        "UPDATE rt_rett_a.hendelse SET ny = '1'",
        "DELETE FROM rt_rett_a.hendelse",
        "INSERT INTO rt_rett_a.hendelse SELECT * FROM rt_rett_a.hendelse",
        "UPDATE rt_rett_a.teller SET nr = 0",
        "DELETE FROM rt_rett_a.oppsett",
        "TRUNCATE rt_rett_a.hendelse",
        "SELECT count(*) FROM rt_rett_b.hendelse",
        "SELECT rt_rett_b.legg_til('x', '[]')",
        "CREATE TABLE rt_rett_a.egen (x int)",
        "CREATE SCHEMA egen",
    };
    for (const char* sql : forbudt) {
        SCOPED_TRACE(sql);
        const PgSvar r = pg.kjor(sql);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.sqlstate == QLatin1String("42501")) << r.sqlstate.toStdString() << " " << r.feil.toStdString();
    }
    // After all the refused attempts, only the one event that was sent remains.
    EXPECT_EQ(ServerTall("SELECT count(*) FROM rt_rett_a.hendelse"), 1);
    // The other competition's password does not open this one.
    v.passord = PcPassord(QStringLiteral("rett_b"));
    EXPECT_FALSE(pg.kobleTil(v, &feil));
}

TEST_F(Server, ResendIsIdempotentAndNumbersAreGapFree)
{
    auto k = std::make_unique<Competition>();
    LagKonkurranse(*k, 3);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("dobbelt"), *k));
    Pg pg;
    ASSERT_TRUE(AdminTilkobling(pg));
    std::vector<DeltHendelse> bunt;
    for (int i = 1; i <= 4; ++i) {
        DeltHendelse h;
        h.lopenr = i;
        h.e = {QStringLiteral("reg"), 1, Kol::Starttid, 1, QStringLiteral("1"), QString(), QString::number(i)};
        bunt.push_back(h);
    }
    qint64 siste = 0;
    QString feil;
    // Worked through: a's events 1 and 2 get server numbers 1 and 2. b's event 1 is a different
    // event and gets 3. The resend of a's 1 to 4 adds only 3 and 4, as numbers 4 and 5.
    ASSERT_TRUE(SendHendelser(pg, QStringLiteral("dobbelt"), QStringLiteral("a"), {bunt[0], bunt[1]}, siste, &feil));
    ASSERT_TRUE(SendHendelser(pg, QStringLiteral("dobbelt"), QStringLiteral("b"), {bunt[0]}, siste, &feil));
    // The answer was lost: everything again, and more.
    ASSERT_TRUE(SendHendelser(pg, QStringLiteral("dobbelt"), QStringLiteral("a"), bunt, siste, &feil));
    EXPECT_EQ(siste, 4);
    std::vector<DeltHendelse> alle;
    ASSERT_TRUE(HentHendelser(pg, QStringLiteral("dobbelt"), 0, 100, alle, &feil));
    // Five events numbered 1..5 without gaps: nr 3 belongs to b, and nr 5 carries a's fourth
    // value.
    ASSERT_EQ(alle.size(), 5u);
    for (size_t i = 0; i < alle.size(); ++i)
        EXPECT_EQ(alle[i].nr, qint64(i + 1));
    EXPECT_EQ(alle[2].pc, QStringLiteral("b"));
    EXPECT_EQ(alle[4].e.ny, QStringLiteral("4"));
}

// Three PCs, a seeded random day of registrations, undos, edits and offline periods: every PC
// ends with the competition a replay of the server's log gives, every event once.
TEST_F(Server, ThreePcsConvergeOnTheServersLog)
{
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 25, 3);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("tre"), *fil));
    // Created before the PCs start, so every local change they make is counted.
    Teller teller;
    std::vector<std::unique_ptr<TestPc>> pcer;
    std::vector<TestPc*> alle;
    for (const char* navn : {"start", "mellom", "maal"}) {
        pcer.push_back(std::make_unique<TestPc>(QStringLiteral("tre"), QString::fromLatin1(navn), *fil, dir.path()));
        ASSERT_TRUE(pcer.back()->start());
        alle.push_back(pcer.back().get());
    }
    ASSERT_TRUE(VentTil(alle, [&] {
        return std::all_of(alle.begin(), alle.end(), [](TestPc* p) { return p->okt->harOppsett(); });
    }));
    // A fixed seed makes the same schedule on every run.
    std::mt19937 tilfeldig(20261213);
    std::array<bool, 3> frakoblet{};
    auto tall = [&](int fra, int til) { return std::uniform_int_distribution<int>(fra, til)(tilfeldig); };
    // Each of the 400 steps picks a PC, a row and an action. Out of 100, 60 register, 12 undo, 10
    // edit a time, 8 toggle that PC offline, and 10 let the event loops run for 1 to 40 ms.
    for (int steg = 0; steg < 400; ++steg) {
        const int i = tall(0, 2);
        TestPc& pc = *pcer[size_t(i)];
        const int rad = tall(1, 25);
        const int valg = tall(0, 99);
        if (valg < 60) {
            // The start PC (index 0) may repeat the row's current step or advance one; the others
            // advance one or two. The result is capped at 4, and times fall between 36000 and
            // 39600. Example: "mellom" at progress 1 gets step 2 or 3. PCs registering the same
            // row this way produce conflicts.
            RegistrerTid(*pc.k, rad, qMin(pc.k->framdrift(rad) + tall(0, 1) + (i == 0 ? 0 : 1), 4),
                         36000.0f + float(tall(0, 360000)) / 100);
        } else if (valg < 72) {
            AngreRegistrering(*pc.k, rad);
        } else if (valg < 82) {
            OppdaterTid(*pc.k, rad, tall(1, 4), TidTilTekst(float(tall(0, 7200)), true, true, false), 1);
        } else if (valg < 90) {
            frakoblet[size_t(i)] = !frakoblet[size_t(i)];
            pc.okt->settFrakoblet(frakoblet[size_t(i)]);
        } else {
            VentTil(alle, [] { return false; }, tall(1, 40));
        }
        // On every seventh step the chosen PC takes in what has arrived, so local changes
        // interleave with remote ones.
        if (steg % 7 == 0)
            pc.taInn();
    }
    // All PCs go back online so every outbox can drain.
    for (TestPc* p : alle)
        p->okt->settFrakoblet(false);
    // The local changes of all PCs are exactly the events the server must hold, so every PC's last
    // number must reach this total.
    const qint64 totalt = [&] {
        qint64 n = 0;
        for (TestPc* p : alle)
            n += teller.antall[p->k.get()];
        return n;
    }();
    // Guards against a schedule too thin to test anything.
    ASSERT_GT(totalt, 300);
    ASSERT_TRUE(VentTil(alle, [&] {
        return std::all_of(alle.begin(), alle.end(), [&](TestPc* p) {
            return p->okt->venter() == 0 && p->okt->tilstand().sisteNr() == totalt;
        });
    }, 60000)) << "not all events arrived";

    Delttilstand server;
    const double forventet = ServerSjekksum(QStringLiteral("tre"), &server);
    for (TestPc* p : alle) {
        SCOPED_TRACE(p->valg.pc.toStdString());
        EXPECT_EQ(Sjekksum(*p->k), forventet);
        const auto a = p->okt->tilstand().konflikter(*p->k);
        // Conflicts are compared field by field, in the same order, between the PC's view and a
        // replay of the server's log.
        const auto b = server.konflikter(server.bekreftet());
        ASSERT_EQ(a.size(), b.size());
        for (size_t j = 0; j < a.size(); ++j) {
            EXPECT_EQ(a[j].startnr, b[j].startnr);
            EXPECT_EQ(a[j].verdi, b[j].verdi);
            EXPECT_EQ(a[j].annenPc, b[j].annenPc);
        }
        // Every event of the PC once, numbered 1..n.
        const QByteArray navn = p->valg.pc.toUtf8();
        // The count, the distinct lopenr count and the span max-min+1 must all equal the PC's
        // local change count. For example, 120 changes need 120 rows, 120 distinct numbers and a
        // span of 120: each stored once, numbered without gaps.
        EXPECT_EQ(ServerTall("SELECT count(*) FROM rt_tre.hendelse WHERE pc = '" + navn + "'"),
                  teller.antall[p->k.get()]);
        EXPECT_EQ(ServerTall("SELECT count(DISTINCT lopenr) FROM rt_tre.hendelse WHERE pc = '" + navn + "'"),
                  teller.antall[p->k.get()]);
        EXPECT_EQ(ServerTall("SELECT max(lopenr) - min(lopenr) + 1 FROM rt_tre.hendelse WHERE pc = '" + navn + "'"),
                  teller.antall[p->k.get()]);
    }
    EXPECT_GT(server.konflikter(server.bekreftet()).size(), 0u) << "the schedule should make some conflicts";
    // The largest server number equals the row count, so server numbers have no gaps.
    EXPECT_EQ(ServerTall("SELECT max(nr) - count(*) FROM rt_tre.hendelse"), 0);
}

// The child half of the next test: registers with the network off, then connects and ends
// itself the moment the server took the events, before the outbox heard of it.
TEST(ServerBarn, RegistrerOgDo)
{
    const QByteArray mappe = qgetenv("RENNTELLER_BARN_MAPPE");
    // Without the variable that the parent test sets, this child half is skipped in ordinary runs.
    if (mappe.isEmpty())
        GTEST_SKIP() << "run by ServerTest.KilledBeforeTheAnswer";
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 10);
    TestPc pc(QStringLiteral("drept"), QStringLiteral("start"), *fil, QString::fromLocal8Bit(mappe),
              qgetenv("RENNTELLER_BARN_PORT").toInt());
    pc.valg.frakoblet = true;
    ASSERT_TRUE(pc.start());
    for (int r = 1; r <= 10; ++r)
        RegistrerTid(*pc.k, r, 1, 36000.0f + float(r));
    // Waits until the outbox holds all 20 events (10 registrations, 2 each) before going online.
    pc.okt->utboks().vent();
    // The hook runs after the events are sent and before the answer is handled. _exit ends the
    // process at once, with no destructors and no further outbox writes.
    pc.okt->synkronisering()->etterSending = [] { ::_exit(3); };
    pc.okt->settFrakoblet(false);
    // If nothing is ever sent, the sleep ends and the child fails with a different exit status.
    QThread::sleep(20);
    FAIL() << "never sent";
}

TEST_F(Server, KilledBeforeTheAnswer)
{
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 10);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("drept"), *fil));
    QProcess barn;
    QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
    miljo.insert(QStringLiteral("RENNTELLER_BARN_MAPPE"), dir.path());
    miljo.insert(QStringLiteral("RENNTELLER_BARN_PORT"), QString::number(TestServer()->port()));
    barn.setProcessEnvironment(miljo);
    // Reruns this executable, filtered to the ServerBarn tests; the environment carries the folder
    // and the server port.
    barn.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ServerBarn.*")});
    ASSERT_TRUE(barn.waitForFinished(60000));
    // Exit code 3 shows the child died in the after-send hook.
    ASSERT_EQ(barn.exitCode(), 3) << barn.readAll().toStdString();
    // All 20 events reached the server, even though the child never saw the answer.
    EXPECT_EQ(ServerTall("SELECT count(*) FROM rt_drept.hendelse"), 20);
    // The outbox still holds all of them: the answer never came.
    const UtboksInnhold inn = LesUtboksTekst(readBytes(dir.filePath(QStringLiteral("start.kon.outbox"))));
    EXPECT_EQ(inn.hendelser.size(), 20u);

    // Started again: everything is sent again, and the server keeps each event once.
    TestPc pc(QStringLiteral("drept"), QStringLiteral("start"), *fil, dir.path());
    ASSERT_TRUE(pc.start());
    ASSERT_TRUE(VentTil({&pc}, [&] { return pc.okt->harOppsett() && pc.okt->venter() == 0 && pc.okt->tilstand().sisteNr() == 20; }));
    // The server still holds 20 rows with 20 distinct lopenr: the resend added nothing.
    EXPECT_EQ(ServerTall("SELECT count(*) FROM rt_drept.hendelse"), 20);
    EXPECT_EQ(ServerTall("SELECT count(DISTINCT lopenr) FROM rt_drept.hendelse"), 20);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(pc.k->celle(r, Kol::Starttid), Tallform(36000.0f + float(r)));
    // A new event gets a number the server has not seen.
    RegistrerTid(*pc.k, 1, 2, 37000.0f);
    ASSERT_TRUE(VentTil({&pc}, [&] { return pc.okt->venter() == 0 && pc.okt->tilstand().sisteNr() == 22; }));
    EXPECT_EQ(ServerTall("SELECT max(lopenr) - min(lopenr) + 1 FROM rt_drept.hendelse"), 22);
    // Waits for the outbox writer, then pauses briefly, before checking that the acknowledged
    // events are gone from the file.
    pc.okt->utboks().vent();
    QThread::msleep(100);
    EXPECT_TRUE(LesUtboksTekst(readBytes(dir.filePath(QStringLiteral("start.kon.outbox")))).hendelser.empty());
}

// The outbox is lost (the competition file moved to another folder) and the PC starts again
// under its old name: its new events must not be taken for resends of the old ones.
TEST_F(Server, NewOutboxNeverReusesNumbers)
{
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 5);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("flyttet"), *fil));
    // Two folders, "her" and "der", each give the PC "maal" a fresh outbox. The first registers
    // row 1 and the second row 2.
    for (const char* mappe : {"her", "der"}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(mappe)));
        TestPc pc(QStringLiteral("flyttet"), QStringLiteral("maal"), *fil, dir.filePath(QString::fromLatin1(mappe)));
        pc.valg.frakoblet = true;
        ASSERT_TRUE(pc.start());
        RegistrerTid(*pc.k, mappe[0] == 'h' ? 1 : 2, 1, 36000.0f);
        pc.okt->settFrakoblet(false);
        ASSERT_TRUE(VentTil({&pc}, [&] { return pc.okt->harOppsett() && pc.okt->venter() == 0; }));
    }
    // Four events, two per registration. Had the second outbox reused the first one's numbers, its
    // events would pass as resends, and row 2 would show no progress below.
    EXPECT_EQ(ServerTall("SELECT count(*) FROM rt_flyttet.hendelse"), 4);
    Delttilstand server;
    ServerSjekksum(QStringLiteral("flyttet"), &server);
    EXPECT_EQ(server.bekreftet().framdrift(1), 1);
    EXPECT_EQ(server.bekreftet().framdrift(2), 1);
}

TEST_F(Server, ServerStoppedAndStartedMidRace)
{
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 20);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("omstart"), *fil));
    TestPc a(QStringLiteral("omstart"), QStringLiteral("a"), *fil, dir.path());
    TestPc b(QStringLiteral("omstart"), QStringLiteral("b"), *fil, dir.path());
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(VentTil({&a, &b}, [&] { return a.okt->harOppsett() && b.okt->harOppsett(); }));
    for (int r = 1; r <= 10; ++r)
        RegistrerTid(*a.k, r, 1, 36000.0f + float(r));
    // a's 10 registrations make 20 events, and b must have received them all.
    ASSERT_TRUE(VentTil({&a, &b}, [&] { return b.okt->tilstand().sisteNr() == 20; }));
    // The server dies without a clean shutdown; what it confirmed before survives the restart.
    ASSERT_TRUE(TestServer()->stopp());
    // While the server is down, each PC registers 10 rows, so each has 20 events waiting.
    for (int r = 1; r <= 10; ++r) {
        RegistrerTid(*b.k, r, 2, 37000.0f + float(r));
        RegistrerTid(*a.k, r + 10, 1, 36100.0f + float(r));
    }
    ASSERT_TRUE(VentTil({&a, &b}, [&] { return !a.okt->status().tilkoblet && !b.okt->status().tilkoblet; }));
    EXPECT_EQ(a.okt->venter(), 20);
    EXPECT_EQ(b.okt->venter(), 20);
    // Restarts on the same data folder and port, so the PCs can reconnect with their existing
    // settings.
    ASSERT_TRUE(TestServer()->startIgjen());
    // 20 before the stop plus 20 from each PC afterwards gives 60.
    ASSERT_TRUE(VentTil({&a, &b}, [&] {
        return a.okt->venter() == 0 && b.okt->venter() == 0 && a.okt->tilstand().sisteNr() == 60
            && b.okt->tilstand().sisteNr() == 60;
    }, 30000)) << a.okt->venter() << " " << b.okt->venter() << " " << a.okt->tilstand().sisteNr() << " "
               << b.okt->tilstand().sisteNr() << " " << b.okt->status().tilkoblet << " "
               << b.okt->utboks().synket() << " " << b.okt->utboks().kvittert() << " "
               << b.okt->status().feil.toStdString() << " | " << a.okt->status().tilkoblet << " "
               << a.okt->utboks().synket() << " " << a.okt->utboks().kvittert() << " "
               << a.okt->status().feil.toStdString();
    EXPECT_TRUE(a.okt->status().tilkoblet);
    const double forventet = ServerSjekksum(QStringLiteral("omstart"));
    EXPECT_EQ(Sjekksum(*a.k), forventet);
    EXPECT_EQ(Sjekksum(*b.k), forventet);
    // Row 5 on a shows b's step-2 registration, and b holds a's row 15 time of 36100 + 5.
    EXPECT_EQ(a.k->framdrift(5), 2);
    EXPECT_EQ(b.k->celle(15, Kol::Starttid), Tallform(36105.0f));
}

// A network that stops forwarding: the UI thread goes on registering without waiting, the PC
// notices within its deadline, reconnects when the network is back, and nothing is lost.
TEST_F(Server, StalledConnectionNeverBlocksTheUiThread)
{
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 200);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("stans"), *fil));
    // a goes through the proxy, which can stop forwarding; b connects straight to the server.
    StansProxy proxy(TestServer()->port());
    TestPc a(QStringLiteral("stans"), QStringLiteral("a"), *fil, dir.path(), proxy.port());
    TestPc b(QStringLiteral("stans"), QStringLiteral("b"), *fil, dir.path());
    // A 1 s request deadline; the check below allows at most half of it for any one UI step.
    a.valg.tjener.tidsfristMs = 1000;
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(VentTil({&a, &b}, [&] { return a.okt->harOppsett() && b.okt->harOppsett(); }));
    proxy.stans(true);
    using Klokke = std::chrono::steady_clock;
    Klokke::duration lengst{};
    const auto slutt = Klokke::now() + std::chrono::milliseconds(3500);
    int r = 1;
    // Registers for up to 3.5 s, one row every 10 ms or more, never past the 200 rows. It measures
    // the longest single step, including taking in and reading status.
    while (Klokke::now() < slutt && r <= 200) {
        const auto t0 = Klokke::now();
        RegistrerTid(*a.k, r, 1, 36000.0f + float(r));
        ++r;
        a.taInn();
        (void)a.okt->status();
        lengst = std::max(lengst, Klokke::now() - t0);
        QThread::msleep(10);
    }
    const int registrert = r - 1;
    EXPECT_FALSE(a.okt->status().tilkoblet);
    // Nothing got through: with 2 events per registration, for example 150 registrations leave 300
    // waiting.
    EXPECT_EQ(a.okt->venter(), 2 * registrert);
    // The UI thread never waits for the network: its longest step stays well below the
    // request deadline it would have waited for (how fast it is belongs to the benchmarks).
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(lengst).count(), a.valg.tjener.tidsfristMs / 2);
    proxy.stans(false);
    ASSERT_TRUE(VentTil({&a, &b}, [&] {
        // Once the proxy forwards again, b must receive all of a's events.
        return a.okt->venter() == 0 && b.okt->tilstand().sisteNr() == 2 * registrert;
    }, 30000));
    EXPECT_EQ(Sjekksum(*a.k), Sjekksum(*b.k));
}

TEST_F(Server, SetUpChangesPublishAVersion)
{
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 5);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("oppsett"), *fil));
    TestPc a(QStringLiteral("oppsett"), QStringLiteral("a"), *fil, dir.path());
    TestPc b(QStringLiteral("oppsett"), QStringLiteral("b"), *fil, dir.path());
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(VentTil({&a, &b}, [&] { return a.okt->harOppsett() && b.okt->harOppsett(); }));
    // A late entry on PC a; b registers it before it has the new version: the event waits.
    a.k->AntallDeltakere = 6;
    a.k->celle(6, Kol::Startnr) = QStringLiteral("6");
    a.k->celle(6, Kol::Fornavn) = QStringLiteral("Sen");
    ASSERT_TRUE(a.okt->sjekkOppsett());
    RegistrerTid(*a.k, 6, 1, 36500.0f);
    ASSERT_TRUE(VentTil({&a, &b}, [&] {
        // Both PCs reach version 2, and b holds the registration's 2 events.
        return a.okt->tilstand().oppsettversjon() == 2 && b.okt->tilstand().oppsettversjon() == 2
            && b.okt->tilstand().sisteNr() == 2 && a.okt->venter() == 0;
    }));
    EXPECT_EQ(b.k->celle(6, Kol::Fornavn), QStringLiteral("Sen"));
    EXPECT_EQ(b.k->celle(6, Kol::Starttid), Tallform(36500.0f));
    EXPECT_EQ(Sjekksum(*a.k), Sjekksum(*b.k));
    // A set-up with a start number twice is not shared; the duplicates are named.
    b.k->celle(2, Kol::Startnr) = QStringLiteral("1");
    QString feil;
    EXPECT_FALSE(b.okt->sjekkOppsett(&feil));
    EXPECT_TRUE(feil.contains(QStringLiteral(": 1"))) << feil.toStdString();
}


// Another PC's changes go into this PC's journal as ordinary events naming that PC: the
// history lists them, a replay of the journal after a crash gives the competition this PC
// shows, and none of them goes back out to the server.
TEST_F(Server, OtherPcsChangesAreInThisPcsJournal)
{
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 5);
    ASSERT_TRUE(OpprettPaServer(QStringLiteral("journalen"), *fil));
    TestPc start(QStringLiteral("journalen"), QStringLiteral("Start-PC"), *fil, dir.path());
    TestPc maal(QStringLiteral("journalen"), QStringLiteral("maal"), *fil, dir.path());
    const QString konfil = dir.filePath(QStringLiteral("maal.kon"));
    ASSERT_TRUE(SkrivKonkurranse(konfil, *maal.k));
    // The journal for maal's competition is set up before the PCs start, so changes received from
    // start are journaled too.
    Journalforer jf(*maal.k, maal.justering, dir.filePath(QStringLiteral("data")));
    jf.filLest(maal.k->LagretSjekksum);
    jf.forbered(*maal.k);
    ASSERT_TRUE(start.start());
    ASSERT_TRUE(maal.start());
    ASSERT_TRUE(VentTil({&start, &maal}, [&] { return start.okt->harOppsett() && maal.okt->harOppsett(); }));

    RegistrerTid(*start.k, 1, 1, 36000.5f);
    RegistrerTid(*start.k, 2, 1, 36030.25f);
    ASSERT_TRUE(VentTil({&start, &maal}, [&] { return maal.k->framdrift(2) == 1; }));
    RegistrerTid(*maal.k, 1, 3, 36900.75f); // the finish, on this PC
    EndreCelle(*start.k, 2, Kol::Starttid, Tallform(36031.0f), QStringLiteral("edit"), 1); // as the time editor does
    // Seven events: start's two registrations (4), maal's finish (2) and the edit of one cell (1).
    ASSERT_TRUE(VentTil({&start, &maal}, [&] {
        return start.okt->venter() == 0 && maal.okt->venter() == 0 && maal.okt->tilstand().sisteNr() == 7
            && start.okt->tilstand().sisteNr() == 7;
    })) << start.okt->venter() << " " << maal.okt->venter() << " " << maal.okt->tilstand().sisteNr() << " "
        << start.okt->tilstand().sisteNr();
    EXPECT_EQ(Sjekksum(*maal.k), Sjekksum(*start.k));
    EXPECT_EQ(maal.k->celle(2, Kol::Starttid), Tallform(36031.0f));
    // Nothing of the other PC came back from this one.
    EXPECT_EQ(ServerTall("SELECT count(*) FROM rt_journalen.hendelse WHERE pc = 'maal'"), 2);
    EXPECT_EQ(ServerTall("SELECT count(*) FROM rt_journalen.hendelse"), 7);

    jf.skriver().vent();
    const Historikk h = LesHistorikk({jf.sti()});
    const std::vector<HistorikkLinje> linjer = HistorikkLinjer(*maal.k, h);
    // Four history lines, newest first: start's edit, maal's finish at place 3, then start's
    // registrations of 2 and 1.
    ASSERT_EQ(linjer.size(), 4u);
    EXPECT_EQ(linjer[0].hva, QStringLiteral("Redigert (Start-PC)"));
    EXPECT_EQ(linjer[0].startnr, QStringLiteral("2"));
    EXPECT_EQ(linjer[1].hva, QStringLiteral("Registrering"));
    EXPECT_EQ(linjer[1].sted, QStringLiteral("3"));
    EXPECT_EQ(linjer[2].hva, QStringLiteral("Registrering (Start-PC)"));
    EXPECT_EQ(linjer[2].startnr, QStringLiteral("2"));
    EXPECT_EQ(linjer[3].hva, QStringLiteral("Registrering (Start-PC)"));
    EXPECT_EQ(linjer[3].startnr, QStringLiteral("1"));
    EXPECT_EQ(linjer[3].sted, QStringLiteral("Start"));
    EXPECT_EQ(h.poster[0].celler.size(), 2u); // the time and the progress, one entry

    // After a crash: the journal replayed onto its base is the competition this PC showed.
    auto gjenopprettet = std::make_unique<Competition>();
    // Recovery reads the journal together with the competition file written before the PCs
    // started. Replaying its events must give the participants maal shows.
    const Gjenoppretting g = LesForGjenoppretting(jf.sti(), konfil, *gjenopprettet);
    ASSERT_TRUE(g.ok) << g.feil.toStdString();
    SpillAv(*gjenopprettet, g.journal.hendelser);
    EXPECT_EQ(gjenopprettet->Deltaker, maal.k->Deltaker);
}

}
