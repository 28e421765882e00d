/*
 * Provides helpers for server tests: a test server started on first use, a sample competition and
 * its creation on that server through an admin connection, TestPc wrapping one DeltOkt session
 * aimed at the server, a polling wait loop, and StansProxy, a loopback TCP relay that can freeze
 * traffic. TestPc::start must run before taInn, since taInn goes through okt, which only start
 * creates. StansProxy runs one accept thread plus one thread per connection, all reading the
 * shared atomic flags stans_ and slutt_.
 */
#include "ServerTestUtil.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Numbers.h"
#include "shared/Tjenerskjema.h"

#include <QCoreApplication>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

PgTestServer* TestServer(QString* hvorfor)
{
    static std::unique_ptr<PgTestServer> server;
    static QString feil;
    // provd lets only the first call try a start; a failed start is never retried, and later calls
    // return null with the same saved reason.
    static bool provd = false;
    if (!provd) {
        provd = true;
        auto s = std::make_unique<PgTestServer>();
        if (s->start(&feil))
            server = std::move(s);
    }
    if (!server && hvorfor)
        *hvorfor = feil;
    return server.get();
}

void LagKonkurranse(Competition& c, int n, int poster)
{
    StandardKonkurranse(c);
    c.AntallDeltakere = n;
    c.AntallPoster = poster;
    for (int i = 1; i <= n; ++i) {
        c.celle(i, Kol::Startnr) = QString::number(i);
        c.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
        c.celle(i, Kol::Etternavn) = QStringLiteral("E%1").arg(i);
        // Planned times step 30 apart from 36000, so participant 3 gets Tallform(36060).
        c.celle(i, Kol::Planlagt) = Tallform(36000 + 30 * (i - 1));
    }
    // As a file read gives it (blank window positions), like every PC's copy.
    KonkurranseTekst(c);
}

QByteArray PcPassord(const QString& navn) { return "pc-" + navn.toUtf8() + "-secret"; }

bool AdminTilkobling(Pg& pg)
{
    PgTestServer* s = TestServer();
    if (!s)
        return false;
    Tilkoblingsvalg v;
    v.tilkoblingstekst = s->adminTekst();
    v.passord = s->adminPassord();
    return pg.kobleTil(v);
}

bool OpprettPaServer(const QString& navn, const Competition& k, QString* feil)
{
    Pg pg;
    return AdminTilkobling(pg) && OpprettKonkurranse(pg, navn, PcPassord(navn), k, feil);
}

TestPc::TestPc(const QString& konkurranse, const QString& navn, const Competition& fil, const QString& mappe, int port)
    : k(std::make_unique<Competition>(fil))
{
    valg.konkurranse = konkurranse;
    valg.pc = navn;
    valg.sted = QStringLiteral("test");
    valg.utboks = mappe + QStringLiteral("/") + navn + QStringLiteral(".kon.outbox");
    valg.tjener.vert = QStringLiteral("127.0.0.1");
    // Port 0 means the test server's own port; passing a StansProxy port routes this PC through
    // the proxy instead.
    valg.tjener.port = port ? port : TestServer()->port();
    // The password comes from the competition name, matching what OpprettPaServer gives the
    // competition.
    valg.tjener.passord = PcPassord(konkurranse);
    valg.tjener.tidsfristMs = 2000;
    valg.pollMs = 200;
    valg.maksPauseMs = 400;
}

// Releases the session before k, the Competition it was constructed from.
TestPc::~TestPc() { okt.reset(); }

bool TestPc::start(QString* feil)
{
    // Each call builds a fresh session from the current k, justering and valg, so settings changed
    // after construction take effect here.
    okt = std::make_unique<DeltOkt>(*k, justering, valg);
    return okt->start(feil);
}

void TestPc::taInn() { okt->taInn(); }

bool VentTil(const std::vector<TestPc*>& pcer, const std::function<bool()>& pred, int ms)
{
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        for (TestPc* p : pcer)
            p->taInn();
        // The deadline is checked only after pred, so pred always gets at least one try, even with
        // ms 0.
        if (pred())
            return true;
        if (std::chrono::steady_clock::now() > frist)
            return false;
        QThread::msleep(5);
    }
}

StansProxy::StansProxy(int malPort)
    : malPort_(malPort)
{
    lytter_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int ja = 1;
    ::setsockopt(lytter_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port stays 0 from value-initialization, so the OS picks a free port, which getsockname
    // then reports.
    socklen_t n = sizeof a;
    ::bind(lytter_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(lytter_, 16);
    ::getsockname(lytter_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
    // The thread starts last, once lytter_ and port_ are set.
    trad_ = std::thread([this] { godta(); });
}

StansProxy::~StansProxy()
{
    // slutt_ is set first so the accept loop and every relay thread see it within one poll
    // timeout; join then waits for all of them.
    slutt_ = true;
    ::shutdown(lytter_, SHUT_RDWR);
    ::close(lytter_);
    trad_.join();
    for (std::thread& t : forbindelser_)
        t.join();
}

void StansProxy::godta()
{
    while (!slutt_) {
        pollfd p{lytter_, POLLIN, 0};
        // The short timeout keeps the loop checking slutt_ while no connection arrives.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int inn = ::accept(lytter_, nullptr, nullptr);
        if (inn < 0)
            continue;
        if (stans_) {
            // A new connection in a stalled network never gets through; keep it open and silent.
            forbindelser_.emplace_back([this, inn] {
                while (!slutt_ && stans_)
                    QThread::msleep(20);
                ::close(inn);
            });
            continue;
        }
        const int ut = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(quint16(malPort_));
        if (::connect(ut, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(inn);
            ::close(ut);
            continue;
        }
        forbindelser_.emplace_back([this, inn, ut] {
            char buf[65536];
            bool apen = true;
            while (!slutt_ && apen) {
                // While stalled nothing is read, so data waits in the socket buffers and flows
                // again after stans(false).
                if (stans_) {
                    QThread::msleep(10);
                    continue;
                }
                pollfd p[2] = {{inn, POLLIN, 0}, {ut, POLLIN, 0}};
                if (::poll(p, 2, 20) <= 0)
                    continue;
                for (int i = 0; i < 2 && apen; ++i) {
                    if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                        continue;
                    const ssize_t n = ::read(p[i].fd, buf, sizeof buf);
                    // End of file or an error on either side, or a short write, ends the relay and
                    // closes both sockets.
                    if (n <= 0 || ::write(p[1 - i].fd, buf, size_t(n)) != n)
                        apen = false;
                }
            }
            ::close(inn);
            ::close(ut);
        });
    }
}
