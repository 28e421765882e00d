// From a registration's time stamp to its journal line synced to disk, with 1000 participants.
#include <benchmark/benchmark.h>

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "journal/Journalforer.h"
#include "timing/Timing.h"

#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {
using Klokke = std::chrono::steady_clock;

// Each iteration is what a space-bar press does: the time stamp first, then the registration
// (which queues its journal lines); the time runs until the writer thread has synced the last
// of them. The journal lives in a folder of the build's file system, as it would beside the file.
void BM_TidsstempelTilSynketJournal(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("journal-bench-XXXXXX"));
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = MaksDeltakere;
    k->AntallPoster = 2;
    for (int i = 1; i <= MaksDeltakere; ++i) {
        k->celle(i, Kol::Startnr) = QString::number(i);
        k->celle(i, Kol::Fornavn) = QStringLiteral("Fornavn%1").arg(i);
        k->celle(i, Kol::Etternavn) = QStringLiteral("Etternavn%1").arg(i);
        k->celle(i, Kol::Planlagt) = Tallform(36000 + 30 * (i - 1));
        k->celle(i, Kol::Framdrift) = QStringLiteral("0");
    }
    SkrivKonkurranse(dir.filePath(QStringLiteral("bench.kon")), *k);
    float justering = 0;
    Journalforer jf(*k, justering, dir.filePath(QStringLiteral("data")));
    std::atomic<quint64> synket{0};
    std::atomic<Klokke::rep> synketTid{0};
    jf.skriver().vedSynk([&](quint64 nr) {
        synketTid.store(Klokke::now().time_since_epoch().count());
        synket.store(nr);
    });
    // The first change writes the journal's header and base copy: not what a press costs.
    RegistrerTid(*k, 1, 1, Klokketid(justering));
    jf.skriver().vent();

    std::vector<double> ms;
    int rad = 2;
    int sted = 1;
    quint64 linjer = jf.skriver().synket();
    for (auto _ : state) {
        const auto t0 = Klokke::now();
        const float klokke = Klokketid(justering);
        RegistrerTid(*k, rad, sted, klokke);
        linjer += 2;
        while (synket.load() < linjer)
            std::this_thread::yield();
        const double d = std::chrono::duration<double, std::milli>(
                             Klokke::duration(synketTid.load()) - t0.time_since_epoch())
                             .count();
        ms.push_back(d);
        state.SetIterationTime(d / 1000.0);
        if (++rad > MaksDeltakere) {
            rad = 1;
            sted = sted % 3 + 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["max_ms"] = ms.back();
    }
}
BENCHMARK(BM_TidsstempelTilSynketJournal)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

// What the press itself costs on the user-interface thread: the registration and the queueing
// of its journal lines, without waiting for the disk.
void BM_RegistreringMedJournal(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("journal-bench-XXXXXX"));
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = MaksDeltakere;
    for (int i = 1; i <= MaksDeltakere; ++i)
        k->celle(i, Kol::Startnr) = QString::number(i);
    float justering = 0;
    Journalforer jf(*k, justering, dir.filePath(QStringLiteral("data")));
    int rad = 1, sted = 1;
    for (auto _ : state) {
        RegistrerTid(*k, rad, sted, Klokketid(justering));
        if (++rad > MaksDeltakere) {
            rad = 1;
            sted = sted % 3 + 1;
        }
    }
    jf.skriver().vent();
}
BENCHMARK(BM_RegistreringMedJournal)->Iterations(3000)->Unit(benchmark::kMicrosecond);
}
