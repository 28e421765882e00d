// The time import with full tables: 1000 participants and 10 places after the start.
#include <benchmark/benchmark.h>

#include "data/Competition.h"
#include "data/Numbers.h"
#include "import/Importtider.h"

#include <algorithm>

namespace {
// Here: everybody started, the odd rows through every place. The other PC: everybody
// through every place, a few seconds off here and there.
struct ToPCer {
    Competition her;
    Importtabell der;
};

ToPCer& toPCer(bool omvendt)
{
    auto lag = [](bool omvendt) {
        ToPCer p;
        Competition& k = p.her;
        k.AntallDeltakere = MaksDeltakere;
        k.AntallPoster = MaksPoster;
        p.der.Rad.resize(MaksDeltakere + 1);
        for (int i = 1; i <= MaksDeltakere; ++i) {
            auto& r = k.Deltaker[size_t(i)];
            r[Kol::Startnr] = QString::number(i);
            r[Kol::Fornavn] = QStringLiteral("Fornavn%1").arg(i);
            r[Kol::Etternavn] = QStringLiteral("Etternavn%1").arg(i);
            r[Kol::Starttid] = Tallform(36000 + 30 * i);
            r[Kol::Framdrift] = QStringLiteral("1");
            Competition::Rad d = r;
            for (int sted = 1; sted <= MaksPoster; ++sted) {
                const double t = 36000 + 30 * i + 300 * sted + (i * 7919 + sted) % 97;
                d[size_t(ImportKolonne(sted))] = Tallform(t + (i % 13 == 0 ? 4 : 0));
                if (i % 2)
                    r[size_t(ImportKolonne(sted))] = Tallform(t);
            }
            d[Kol::Framdrift] = QString::number(MaksPoster + 1);
            if (i % 2)
                r[Kol::Framdrift] = d[Kol::Framdrift];
            p.der.Rad[size_t(i)] = d;
        }
        if (omvendt)
            std::reverse(p.der.Rad.begin() + 1, p.der.Rad.end());
        p.der.ImportAntall = MaksDeltakere;
        p.der.AntallPoster = MaksPoster;
        return p;
    };
    static ToPCer sammeRekkefolge = lag(false);
    static ToPCer baklengs = lag(true);
    return omvendt ? baklengs : sammeRekkefolge;
}

// What the window does when it is activated or a file was read: match, count, find conflicts.
void BM_ImportTelling(benchmark::State& state)
{
    const ToPCer& p = toPCer(state.range(0) != 0);
    for (auto _ : state) {
        const Kobling kobling = KoblRader(p.her, p.der);
        benchmark::DoNotOptimize(TestInnhold(p.her, p.der, kobling));
        benchmark::DoNotOptimize(Konflikter(p.her, p.der, kobling));
    }
}
BENCHMARK(BM_ImportTelling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The Import button: match, merge every place (the undo copy included), then count again.
void BM_ImportFletting(benchmark::State& state)
{
    const ToPCer& p = toPCer(state.range(0) != 0);
    Stedvalg alle{};
    alle.fill(true);
    for (auto _ : state) {
        state.PauseTiming();
        Competition k = p.her;
        state.ResumeTiming();
        const Kobling kobling = KoblRader(k, p.der);
        benchmark::DoNotOptimize(SlaSammen(k, p.der, kobling, alle, false));
        benchmark::DoNotOptimize(TestInnhold(k, p.der, KoblRader(k, p.der)));
    }
}
BENCHMARK(BM_ImportFletting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}
