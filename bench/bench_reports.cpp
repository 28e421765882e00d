// A rebuild of the print window's list runs on every click there, so a full rebuild (results,
// sort, places, list text) has to stay within a few milliseconds for a full competition.
#include <benchmark/benchmark.h>

#include "data/Competition.h"
#include "data/Numbers.h"
#include "reports/Resultatliste.h"

#include <QRandomGenerator>

#include <memory>

namespace {
// 1000 participants in 50 classes, 9 timing points (8 on the way and the finish); most have
// finished, some are still out, a few never started.
std::unique_ptr<Competition> fullKonkurranse()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    QRandomGenerator rng(2026);
    k->AntallKlasser = 50;
    for (int c = 0; c < 50; ++c) {
        k->Klasser[size_t(c)][0] = QStringLiteral("Klasse %1").arg(c + 1, 2, 10, QLatin1Char('0'));
        k->Klasser[size_t(c)][1] = Tallform(c + 1);
    }
    k->AntallPoster = 9;
    for (int p = 1; p <= 8; ++p)
        k->Postnavn[size_t(p)] = QStringLiteral("Post %1").arg(p);
    k->Postnavn[9] = QStringLiteral("Mål");
    k->AntallDeltakere = 1000;
    for (int r = 1; r <= 1000; ++r) {
        auto& c = k->Deltaker[size_t(r)];
        c[Kol::Startnr] = QString::number(r);
        c[Kol::Fornavn] = QStringLiteral("Fornavn%1").arg(rng.bounded(400));
        c[Kol::Etternavn] = QStringLiteral("Etternavn%1").arg(rng.bounded(400));
        c[Kol::Adresse1] = QStringLiteral("Skiveien %1").arg(r);
        c[Kol::Postnr] = QStringLiteral("0150");
        c[Kol::Sted] = QStringLiteral("Oslo");
        c[Kol::Klasse] = k->Klasser[size_t(rng.bounded(50))][0];
        const double start = 36000 + 30.0 * r;
        c[Kol::Planlagt] = Tallform(start);
        if (r % 50 == 0)
            continue;
        c[Kol::Starttid] = Tallform(start);
        const int passert = r % 7 == 0 ? int(rng.bounded(9)) : 9;
        double t = start;
        for (int p = 1; p <= passert; ++p) {
            t += 100 + rng.bounded(20000) / 100.0;
            c[size_t(Kol::Starttid + p)] = Tallform(t);
        }
    }
    return k;
}

ListeValg valg(int art, int sortering, int tidsvisning)
{
    ListeValg v;
    v.art = art;
    v.sortering = sortering;
    v.klasserForst = true;
    v.tidsvisning = tidsvisning;
    return v;
}

// One full rebuild after another, nothing changed between them (a click in the print window).
// The cells each rebuild keeps from the one before are all still valid.
void rebuild(benchmark::State& state, int art, int sortering, int tidsvisning, bool)
{
    auto k = fullKonkurranse();
    ListeTilstand t;
    const ListeValg v = valg(art, sortering, tidsvisning);
    ByggListe(*k, t, v);
    qsizetype lengde = 0;
    for (auto _ : state) {
        const Liste l = ByggListe(*k, t, v);
        lengde = l.tekst.size();
        benchmark::DoNotOptimize(lengde);
    }
    state.counters["chars"] = double(lengde);
}

// The same after a new time: one finish cell gets a new text before every rebuild, as when the
// list is rebuilt during the race (what a rebuild keeps from the one before is then partly out
// of date).
void rebuildAfterTime(benchmark::State& state, int art, int sortering, int tidsvisning)
{
    auto k = fullKonkurranse();
    ListeTilstand t;
    const ListeValg v = valg(art, sortering, tidsvisning);
    ByggListe(*k, t, v);
    int rad = 1;
    for (auto _ : state) {
        QString& maal = k->Deltaker[size_t(rad)][Kol::Starttid + 9];
        maal = Tallform(LesTall(k->Deltaker[size_t(rad)][Kol::Starttid]) + 900 + rad % 97);
        rad = rad % 1000 + 1;
        const Liste l = ByggListe(*k, t, v);
        benchmark::DoNotOptimize(l.tekst.size());
    }
}

// The first rebuild of a list state (a list kind shown for the first time, or the command-line
// tool): nothing kept yet.
void rebuildFresh(benchmark::State& state, int art, int sortering, int tidsvisning)
{
    auto k = fullKonkurranse();
    const ListeValg v = valg(art, sortering, tidsvisning);
    for (auto _ : state) {
        ListeTilstand t;
        const Liste l = ByggListe(*k, t, v);
        benchmark::DoNotOptimize(l.tekst.size());
    }
}
}

// The start list is never sorted by result (the window switches it to start number order).
BENCHMARK_CAPTURE(rebuild, start_list_startno, Listeart::Startliste, Sortering::Startnr, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuild, points_result_elapsed, Listeart::Mellomtider, Sortering::Tid, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuild, points_result_leader, Listeart::Mellomtider, Sortering::Tid, 3, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuild, results_result, Listeart::Resultater, Sortering::Tid, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuild, names_result, Listeart::Navneliste, Sortering::Tid, 1, true)->Unit(benchmark::kMillisecond);
// Every rebuild numbers the places; these two are kept so earlier figures compare.
BENCHMARK_CAPTURE(rebuild, results_result_renumber, Listeart::Resultater, Sortering::Tid, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuild, start_list_lastname_renumber, Listeart::Startliste, Sortering::Etternavn, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuildAfterTime, results_result, Listeart::Resultater, Sortering::Tid, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuildAfterTime, points_result_leader, Listeart::Mellomtider, Sortering::Tid, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuildFresh, points_result_leader, Listeart::Mellomtider, Sortering::Tid, 3)->Unit(benchmark::kMillisecond);
