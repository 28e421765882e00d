// The analog clock: one 50 ms tick (three hands moved) and one full dial, on surfaces of a
// small window and of a full screen. A tick must leave the user-interface thread free.
#include "clocks/AnalogTegner.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "timing/Startpip.h"

#include <benchmark/benchmark.h>

namespace {

AnalogTegner lagTegner(int bredde, int hoyde)
{
    AnalogTegner t;
    t.settFarger({0x0000FF, 0, 0, 0, 0, 0xFFFFFF});
    const double skala = 96.0 / 1440.0;
    t.oppsett(BeregnAnalogGeometri(bredde / skala, hoyde / skala, 40), QSize(bredde, hoyde - 30), skala);
    return t;
}

void BM_AnalogTick(benchmark::State& state)
{
    AnalogTegner t = lagTegner(int(state.range(0)), int(state.range(1)));
    // Every tick moves all three hands: the hour and minute hands a step each time too.
    int i = 0;
    for (auto _ : state) {
        const double sek = 10 * 3600 + 7 * 60 * (i % 2) + 0.05 * i + 13 * (i % 3);
        const AnalogVerdier v = LesAnalogTid(TidTilTekst(float(sek), true, true, false), true);
        benchmark::DoNotOptimize(t.tikk(v, true, true));
        ++i;
    }
}
BENCHMARK(BM_AnalogTick)->Args({207, 253})->Args({600, 600})->Args({1366, 740})->Unit(benchmark::kMicrosecond);

void BM_AnalogDial(benchmark::State& state)
{
    AnalogTegner t = lagTegner(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        t.TegnSirkel();
        benchmark::DoNotOptimize(t.bilde().constBits());
    }
}
BENCHMARK(BM_AnalogDial)->Args({207, 253})->Args({600, 600})->Args({1366, 740})->Unit(benchmark::kMicrosecond);

// The beep schedule looks at every participant on each 100 ms countdown refresh.
void BM_StartBeepSchedule(benchmark::State& state)
{
    static Competition k = [] {
        Competition c;
        c.AntallDeltakere = MaksDeltakere;
        for (int i = 1; i <= MaksDeltakere; ++i)
            c.Deltaker[i][Kol::Planlagt] = Tallform(36000 + 30 * (i - 1));
        return c;
    }();
    float t = 36000 + 30 * 500 - 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StartpipMellom(k, t, t + 0.1f));
        t += 0.1f;
    }
}
BENCHMARK(BM_StartBeepSchedule)->Unit(benchmark::kMicrosecond);

}
