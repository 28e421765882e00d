// The journal where a race begins: the first registration after an Open or a save, and the
// mass start, with 1000 participants; the time the user-interface thread is held.
#include <benchmark/benchmark.h>

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "journal/Journalforer.h"
#include "timing/Timing.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {
using Klokke = std::chrono::steady_clock;

std::unique_ptr<Competition> tusen()
{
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
    return k;
}

void settTall(benchmark::State& state, std::vector<double>& ms)
{
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// The journal prepared as an Open or a save does (not timed); then the first space-bar press:
// the registration with its journal lines handed to the system, on the calling thread.
void BM_ForsteRegistreringEtterApning(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("journal-bench-XXXXXX"));
    auto k = tusen();
    const QString fil = dir.filePath(QStringLiteral("bench.kon"));
    SkrivKonkurranse(fil, *k);
    float justering = 0;
    Journalforer jf(*k, justering, dir.filePath(QStringLiteral("data")));
    std::vector<double> ms;
    int rad = 1;
    for (auto _ : state) {
        state.PauseTiming();
        jf.lagret(fil);
        jf.forbered(*k);
        state.ResumeTiming();
        const auto t0 = Klokke::now();
        RegistrerTid(*k, rad, 1, Klokketid(justering));
        const double d = std::chrono::duration<double, std::milli>(Klokke::now() - t0).count();
        ms.push_back(d);
        state.SetIterationTime(d / 1000.0);
        rad = rad % MaksDeltakere + 1;
    }
    jf.skriver().vent();
    settTall(state, ms);
}
BENCHMARK(BM_ForsteRegistreringEtterApning)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// A mass start of 1000: the user-interface thread from the command to its return (2000 cell
// changes, their journal lines handed over as one batch).
void BM_MassestartMedJournal(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("journal-bench-XXXXXX"));
    auto k = tusen();
    const auto tom = k->Deltaker;
    const QString fil = dir.filePath(QStringLiteral("bench.kon"));
    SkrivKonkurranse(fil, *k);
    float justering = 0;
    Journalforer jf(*k, justering, dir.filePath(QStringLiteral("data")));
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh race each time, its journal prepared as after an Open, and the lines of the
        // last one written: a mass start begins a race, the journal writer is idle then.
        jf.skriver().vent();
        k->Deltaker = tom;
        jf.lagret(fil);
        jf.forbered(*k);
        state.ResumeTiming();
        const auto t0 = Klokke::now();
        StartAlle(*k, justering);
        const double d = std::chrono::duration<double, std::milli>(Klokke::now() - t0).count();
        ms.push_back(d);
        state.SetIterationTime(d / 1000.0);
    }
    jf.skriver().vent();
    settTall(state, ms);
}
BENCHMARK(BM_MassestartMedJournal)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
}
