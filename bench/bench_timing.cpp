// Timing work that runs on the user-interface thread, with a full table of 1000 participants.
#include <benchmark/benchmark.h>

#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "timing/Timing.h"

namespace {
// 1000 participants, all started; every one but the last has passed the intermediate
// point, in an order that is not the row order (the ranking then has real sorting to do).
Competition& fullKonkurranse()
{
    static Competition k = [] {
        Competition c;
        c.AntallDeltakere = MaksDeltakere;
        c.AntallPoster = 2;
        for (int i = 1; i <= MaksDeltakere; ++i) {
            auto& r = c.Deltaker[i];
            r[Kol::Startnr] = QString::number(i);
            r[Kol::Fornavn] = QStringLiteral("Fornavn%1").arg(i);
            r[Kol::Etternavn] = QStringLiteral("Etternavn%1").arg(i);
            r[Kol::Planlagt] = Tallform(36000 + 30 * (i - 1));
            r[Kol::Starttid] = Tallform(36000 + 30 * (i - 1) + 0.37);
            if (i < MaksDeltakere) {
                r[StedKolonne(2)] = Tallform(36000 + 30 * (i - 1) + 600 + (i * 7919) % 997 + 0.25);
                r[Kol::Framdrift] = QStringLiteral("2");
            } else {
                r[Kol::Framdrift] = QStringLiteral("1");
            }
        }
        return c;
    }();
    return k;
}

// Place 2 with only the last row due: the whole table is examined.
void BM_ForfalteVedSted(benchmark::State& state)
{
    const Competition& k = fullKonkurranse();
    for (auto _ : state)
        benchmark::DoNotOptimize(ForfalteVedSted(k, 2, 1));
}
BENCHMARK(BM_ForfalteVedSted)->Unit(benchmark::kMicrosecond);

// A start number typed at place 2: every due row, then the number looked up among them and,
// when it is not there, in the whole table (the slowest answer, "not due here").
void BM_StartnrOppslag(benchmark::State& state)
{
    const Competition& k = fullKonkurranse();
    const QString nr = QStringLiteral("999");
    for (auto _ : state)
        benchmark::DoNotOptimize(FinnStartnr(k, AlleForfalte(k, 2), nr, true));
}
BENCHMARK(BM_StartnrOppslag)->Unit(benchmark::kMicrosecond);

// A space-bar registration at the finish when the 999 others are in already: the time cell,
// the due list refilled and the time list at the finish rebuilt with its 16 shown lines.
void BM_RegistreringMedTidsliste(benchmark::State& state)
{
    Competition k = fullKonkurranse();
    for (int i = 1; i <= MaksDeltakere; ++i) {
        k.Deltaker[i][StedKolonne(3)] = Tallform(37000 + 30 * (i - 1) + (i * 31) % 1000 + 0.5);
        k.Deltaker[i][Kol::Framdrift] = QStringLiteral("3");
    }
    float klokke = 40000;
    for (auto _ : state) {
        const int rad = 500;
        k.Deltaker[rad][Kol::Framdrift] = QStringLiteral("2");
        RegistrerTid(k, rad, 3, klokke += 0.01f);
        Forfalte f = ForfalteVedSted(k, 3, 1);
        RangeringTabell r = Rangering(k, 3, 1);
        Tidslinjer l = VisRangering(k, r, 1);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_RegistreringMedTidsliste)->Unit(benchmark::kMicrosecond);

void BM_Rangering(benchmark::State& state)
{
    const Competition& k = fullKonkurranse();
    const int modus = int(state.range(0));
    for (auto _ : state) {
        RangeringTabell r = Rangering(k, 2, modus);
        benchmark::DoNotOptimize(VisRangering(k, r, 1));
    }
}
BENCHMARK(BM_Rangering)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The 100 ms refresh of the registration window: 16 running times and the countdown.
void BM_LopendeTiderOgNedtelling(benchmark::State& state)
{
    const Competition& k = fullKonkurranse();
    const Forfalte f = ForfalteVedSted(k, 2, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LopendeTider(k, f.LinjeRad, 40000));
        benchmark::DoNotOptimize(BeregnNedtelling(k, f.LinjeRad.front(), 40000));
    }
}
BENCHMARK(BM_LopendeTiderOgNedtelling)->Unit(benchmark::kMicrosecond);
}
