/*
 * Times saving, loading and computing Sjekksum on the competition that largest() builds, one
 * benchmark each. The save and load benchmarks use a file in a temporary directory. The load
 * benchmark writes that file once before timing and then reads it again on every iteration.
 */
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Numbers.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The largest competition: 1000 participants, nine timing points after the start, 50 classes,
// every participant started with a time at every point.
std::unique_ptr<Competition> largest()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = 1000;
    k->AntallPoster = 9;
    k->AntallKlasser = 50;
    for (int i = 0; i < 50; ++i)
        k->Klasser[i] = {QStringLiteral("Klasse %1").arg(i), Tallform(i + 1)};
    for (int p = 0; p <= 9; ++p)
        k->Postnavn[p] = QStringLiteral("Post %1").arg(p);
    for (int r = 1; r <= 1000; ++r) {
        auto& row = k->Deltaker[r];
        row[Kol::Fornavn] = QStringLiteral("Fornavn%1").arg(r);
        row[Kol::Etternavn] = QStringLiteral("Etternavn%1").arg(r);
        row[Kol::Adresse1] = QStringLiteral("Veien %1").arg(r);
        row[Kol::Sted] = QStringLiteral("Ørsta");
        row[Kol::Startnr] = Tallform(r);
        row[Kol::Kjonn] = QStringLiteral("Kvinne");
        // The field holds a line break, so saving and loading must also handle text that spans
        // lines.
        row[Kol::Andre] = QStringLiteral("Klubb\r\nLag %1").arg(r % 7);
        const float start = 36000.0f + 30.0f * r;
        row[Kol::Planlagt] = Tallform(start);
        row[Kol::Framdrift] = QStringLiteral("10");
        row[Kol::Starttid] = Tallform(start);
        for (int p = 1; p <= 9; ++p)
            row[Kol::Starttid + p] = Tallform(start + 60.37f * p + float(r % 13));
        row[Kol::Resultat] = Tallform(60.37f * 9);
        // Class names are taken as r % 50, so row 50 gets class 0 and every class ends up with 20
        // rows.
        row[Kol::Klasse] = k->Klasser[r % 50][0];
    }
    return k;
}

void BM_SaveLargest(benchmark::State& state)
{
    auto k = largest();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.kon"));
    // Every iteration writes over the same path.
    for (auto _ : state)
        benchmark::DoNotOptimize(SkrivKonkurranse(path, *k));
}
BENCHMARK(BM_SaveLargest)->Unit(benchmark::kMillisecond);

void BM_LoadLargest(benchmark::State& state)
{
    auto k = largest();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.kon"));
    SkrivKonkurranse(path, *k);
    // One target is read into on every iteration, so each iteration times the read alone and not a
    // new allocation.
    auto target = std::make_unique<Competition>();
    for (auto _ : state) {
        const LesResultat res = LesKonkurranse(path, *target);
        if (!res.ok())
            state.SkipWithError("read failed");
    }
}
BENCHMARK(BM_LoadLargest)->Unit(benchmark::kMillisecond);

void BM_FingerprintLargest(benchmark::State& state)
{
    auto k = largest();
    for (auto _ : state)
        benchmark::DoNotOptimize(Sjekksum(*k));
}
BENCHMARK(BM_FingerprintLargest)->Unit(benchmark::kMillisecond);

}
