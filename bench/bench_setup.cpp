// The setup area's work on a full competition: the participant sort and the class overview.
#include "data/Competition.h"
#include "data/Numbers.h"
#include "setup/Klasser.h"
#include "setup/Sortering.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <memory>

namespace {
// Builds the setup benchmarks' competition: standard settings, `klasser` classes and every row
// from 1 to MaksDeltakere filled. The fixed seed gives every run the same table. The name lists
// hold an empty first name, a name with a space and letters outside ASCII. Start numbers come from
// 1 to 1199, so they can repeat. With zero classes the class cell stays empty.
std::unique_ptr<Competition> fullKonkurranse(int klasser)
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    QRandomGenerator rng(42);
    const QStringList fornavn{"Ola", "Kari", "Per", "Åse", "Nils", "Ingrid", "de Vries", ""};
    const QStringList etternavn{"Nordmann", "Hansen", "Olsen", "Ås", "Berg", "Dahl", "Øye"};
    k->AntallKlasser = klasser;
    for (int i = 0; i < klasser; ++i)
        k->Klasser[i] = {QStringLiteral("Klasse %1").arg(i), Tallform(i + 1)};
    k->AntallDeltakere = MaksDeltakere;
    for (int r = 1; r <= MaksDeltakere; ++r) {
        k->Deltaker[r][Kol::Fornavn] = fornavn[rng.bounded(int(fornavn.size()))];
        k->Deltaker[r][Kol::Etternavn] = etternavn[rng.bounded(int(etternavn.size()))];
        k->Deltaker[r][Kol::Startnr] = QString::number(rng.bounded(1, 1200));
        k->Deltaker[r][Kol::Klasse] = klasser ? k->Klasser[rng.bounded(klasser)][0] : QString();
    }
    return k;
}

void BM_Sortering(benchmark::State& state)
{
    // The table is built once. Each iteration copies it into `k` while timing is paused, so every
    // sort starts from the same unsorted rows.
    const auto original = fullKonkurranse(50);
    auto k = std::make_unique<Competition>();
    for (auto _ : state) {
        state.PauseTiming();
        *k = *original;
        state.ResumeTiming();
        benchmark::DoNotOptimize(SorterDeltakere(*k, int(state.range(0))));
    }
}
// Runs the sort once for each second argument, 0 and 1.
BENCHMARK(BM_Sortering)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_InitKlasse(benchmark::State& state)
{
    // The same competition and KlasseData are reused in every iteration, so each InitKlasse call
    // fills `d` again from the same 50 classes.
    auto k = fullKonkurranse(50);
    KlasseData d;
    for (auto _ : state) {
        InitKlasse(*k, d, nullptr);
        benchmark::DoNotOptimize(d.lstKlasser.size());
    }
}
BENCHMARK(BM_InitKlasse)->Unit(benchmark::kMicrosecond);
}
