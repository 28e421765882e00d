// Several PCs through a PostgreSQL server started for the run (loopback): how fast a change on
// one PC reaches another, a mass start, the catch-up after a long time offline, and how long the
// UI thread is held while the server cannot be reached.
#include "ServerTestUtil.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "shared/Tjenerskjema.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {
using Klokke = std::chrono::steady_clock;

double ms(Klokke::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Sorts its own copy and picks by nearest rank: index q·n rounded down, clamped to the last. With
// 300 samples, p95 is v[285], p99 is v[297] and max is v[299]. An empty list sets no counters.
void persentiler(benchmark::State& state, std::vector<double> v, const char* enhet = "ms")
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    auto p = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
    state.counters[std::string("p50_") + enhet] = p(0.50);
    state.counters[std::string("p95_") + enhet] = p(0.95);
    state.counters[std::string("p99_") + enhet] = p(0.99);
    state.counters[std::string("max_") + enhet] = v.back();
}

// Shared by all benchmarks in the process, so each call gives a new competition name on the
// server, such as "latens_1" and then "masse_2".
int teller = 0;
QString nyttNavn(const char* stamme) { return QStringLiteral("%1_%2").arg(QLatin1String(stamme)).arg(++teller); }

// Polls until the predicate holds or the limit passes (30 s unless given). Each round runs taInn
// first and then sleeps 200 µs. It returns false on timeout, and only the catch-up benchmark acts
// on that.
bool ventPa(TestPc& pc, const std::function<bool()>& pred, int grenseMs = 30000)
{
    const auto frist = Klokke::now() + std::chrono::milliseconds(grenseMs);
    while (Klokke::now() < frist) {
        pc.taInn();
        if (pred())
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// Registration on PC A to the changed line on PC B.
void BM_RegistreringTilAnnenPc(benchmark::State& state)
{
    QTemporaryDir dir;
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 1000, 2);
    const QString navn = nyttNavn("latens");
    if (!OpprettPaServer(navn, *fil)) {
        state.SkipWithError("no server");
        return;
    }
    TestPc a(navn, QStringLiteral("a"), *fil, dir.path()), b(navn, QStringLiteral("b"), *fil, dir.path());
    a.valg.pollMs = b.valg.pollMs = 2000;
    a.start();
    b.start();
    // Both sessions must have their setup before the first timed registration.
    ventPa(a, [&] { return a.okt->harOppsett(); });
    ventPa(b, [&] { return b.okt->harOppsett(); });
    std::vector<double> tider;
    int rad = 0;
    for (auto _ : state) {
        // Cycles the row through 1..1000: 0 gives 1 and 1000 gives 1 again.
        rad = rad % 1000 + 1;
        // The next place after the row's current progress, so each registration moves the runner
        // one place on.
        const int sted = a.k->framdrift(rad) + 1;
        const auto t0 = Klokke::now();
        // The time grows by one per sample, so successive registrations differ.
        RegistrerTid(*a.k, rad, sted, 36000.0f + float(tider.size()));
        a.taInn();
        // The measured span ends when B shows the new progress for that row. It includes A's taInn
        // and B's polling.
        ventPa(b, [&] { return b.k->framdrift(rad) == sted; });
        const auto d = Klokke::now() - t0;
        tider.push_back(ms(d));
        state.SetIterationTime(std::chrono::duration<double>(d).count());
    }
    persentiler(state, tider);
}
BENCHMARK(BM_RegistreringTilAnnenPc)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// A mass start of 1000 on PC A until PC B shows every start.
void BM_Massestart1000(benchmark::State& state)
{
    // All setup runs with timing paused. This covers a fresh server competition and two PCs per
    // iteration, so every mass start begins from unstarted rows.
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto fil = std::make_unique<Competition>();
        LagKonkurranse(*fil, 1000, 2);
        const QString navn = nyttNavn("masse");
        if (!OpprettPaServer(navn, *fil)) {
            state.SkipWithError("no server");
            return;
        }
        TestPc a(navn, QStringLiteral("a"), *fil, dir.path()), b(navn, QStringLiteral("b"), *fil, dir.path());
        a.start();
        b.start();
        ventPa(a, [&] { return a.okt->harOppsett(); });
        ventPa(b, [&] { return b.okt->harOppsett(); });
        state.ResumeTiming();
        StartAlle(*a.k, 0);
        // 2000 events for 1000 starts, matching the catch-up below, where each registration goes
        // out as two events.
        ventPa(b, [&] { return b.okt->tilstand().sisteNr() >= 2000; });
    }
}
BENCHMARK(BM_Massestart1000)->Iterations(3)->Unit(benchmark::kMillisecond);

// 50,000 events on the server (1000 runners through ten points, and more) while the PC was
// away: from its start until it shows them all.
void BM_Innhenting50000(benchmark::State& state)
{
    QTemporaryDir dir;
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 1000, 10);
    const QString navn = nyttNavn("innhent");
    if (!OpprettPaServer(navn, *fil)) {
        state.SkipWithError("no server");
        return;
    }
    {
        // Fills the server over an admin connection, as a PC named "annen". 25 rounds × 1000 rows
        // × 2 events give sequence numbers 1..50000. The place cycles 1..11 by round.
        Pg pg;
        AdminTilkobling(pg);
        std::vector<DeltHendelse> bunt;
        qint64 lopenr = 0, siste = 0;
        for (int runde = 0; runde < 25; ++runde)
            for (int r = 1; r <= 1000; ++r) {
                const int sted = runde % 11 + 1;
                for (int del = 0; del < 2; ++del) {
                    DeltHendelse h;
                    h.lopenr = ++lopenr;
                    h.tid = QDateTime::currentDateTimeUtc();
                    h.e.hva = QStringLiteral("reg");
                    h.e.rad = r;
                    h.e.startnr = QString::number(r);
                    h.e.sted = sted;
                    // The first event of each pair sets the place's time cell, the second the
                    // progress cell.
                    h.e.kol = del == 0 ? StedKolonne(sted) : Kol::Framdrift;
                    h.e.ny = del == 0 ? Tallform(36000.0f + float(runde * 100 + r)) : QString::number(sted);
                    bunt.push_back(h);
                }
                // 5000 events are 2500 rows, so exactly 20 batches go out and none is left after
                // the loops.
                if (bunt.size() >= 5000) {
                    SendHendelser(pg, navn, QStringLiteral("annen"), bunt, siste, nullptr);
                    bunt.clear();
                }
            }
    }
    // Each iteration is a new PC with an empty directory of its own. It is timed from start until
    // it has its setup and sequence number 50000, with a 60 s limit.
    for (auto _ : state) {
        QTemporaryDir egen;
        TestPc pc(navn, QStringLiteral("borte"), *fil, egen.path());
        pc.start();
        if (!ventPa(pc, [&] { return pc.okt->harOppsett() && pc.okt->tilstand().sisteNr() >= 50000; }, 60000))
            state.SkipWithError("catch-up did not finish");
    }
}
BENCHMARK(BM_Innhenting50000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The UI thread's longest single piece of work (a registration and taking in what arrived)
// while the server cannot be reached (a network that stopped forwarding).
void BM_UiTradUtenTjener(benchmark::State& state)
{
    QTemporaryDir dir;
    auto fil = std::make_unique<Competition>();
    LagKonkurranse(*fil, 1000, 2);
    const QString navn = nyttNavn("utilgj");
    if (!OpprettPaServer(navn, *fil)) {
        state.SkipWithError("no server");
        return;
    }
    // The PC connects through the proxy. After setup the proxy is stopped, so every request then
    // waits on the 1000 ms limit set below.
    StansProxy proxy(TestServer()->port());
    TestPc a(navn, QStringLiteral("a"), *fil, dir.path(), proxy.port());
    a.valg.tjener.tidsfristMs = 1000;
    a.start();
    ventPa(a, [&] { return a.okt->harOppsett(); });
    proxy.stans(true);
    std::vector<double> tider;
    int rad = 0;
    for (auto _ : state) {
        rad = rad % 1000 + 1;
        // The measured work is the registration, taInn and a status read; the 5 ms sleep lies
        // outside it.
        const auto t0 = Klokke::now();
        RegistrerTid(*a.k, rad, a.k->framdrift(rad) + 1, 36000.0f);
        a.taInn();
        (void)a.okt->status();
        const auto d = Klokke::now() - t0;
        tider.push_back(ms(d));
        state.SetIterationTime(std::chrono::duration<double>(d).count());
        QThread::msleep(5); // a fast operator: 200 registrations a second
    }
    persentiler(state, tider);
    // Set to 1 when the session reports itself disconnected at the end.
    state.counters["frakoblet"] = a.okt->status().tilkoblet ? 0 : 1;
}
BENCHMARK(BM_UiTradUtenTjener)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    // The Qt application must exist before any benchmark. Without a reachable test server the
    // program prints why and exits with 0, running nothing.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QString hvorfor;
    if (!TestServer(&hvorfor)) {
        fprintf(stderr, "no PostgreSQL server to measure against: %s\n", qPrintable(hvorfor));
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
