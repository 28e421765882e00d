// Where the operator waits, with 1000 participants: the space bar to the new line on the screen,
// both timing windows after one registration, an unchanged live rewrite of the HTML pages, the
// mass start and the first registration after opening a file (both with the journal running).
// The result-list rebuilds are in bench_reports.cpp, the whole page set in bench_html.cpp and
// the core of a registration in bench_timing.cpp (BM_RegistreringMedTidsliste).
#include <benchmark/benchmark.h>

#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "journal/Journalforer.h"
#include "reports/HtmlSider.h"
#include "reports/Resultatliste.h"
#include "timing/StartnrFelt.h"
#include "timing/TaTiden.h"
#include "timing/TidsListe.h"
#include "timing/Timing.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {
using Klokke = std::chrono::steady_clock;

double msSiden(Klokke::time_point t0) { return std::chrono::duration<double, std::milli>(Klokke::now() - t0).count(); }

void fordeling(benchmark::State& state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
}

QApplication* app()
{
    static int argc = 1;
    static char navn[] = "rennteller_bench";
    static char* argv[] = {navn, nullptr};
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(qApp);
}

// 1000 participants, start and finish with one point between: rows 1..500 have finished,
// rows 501..1000 are due at the finish (place 3).
std::unique_ptr<Competition> vedMaal()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = MaksDeltakere;
    k->AntallPoster = 2;
    for (int i = 1; i <= MaksDeltakere; ++i) {
        auto& r = k->Deltaker[i];
        r[Kol::Startnr] = QString::number(i);
        r[Kol::Fornavn] = QStringLiteral("Fornavn%1").arg(i);
        r[Kol::Etternavn] = QStringLiteral("Etternavn%1").arg(i);
        r[Kol::Planlagt] = Tallform(36000 + 30 * (i - 1));
        r[Kol::Starttid] = Tallform(36000 + 30 * (i - 1) + 0.37);
        r[StedKolonne(2)] = Tallform(36000 + 30 * (i - 1) + 600 + (i * 7919) % 997 + 0.25);
        r[Kol::Framdrift] = QStringLiteral("2");
        if (i <= 500) {
            r[StedKolonne(3)] = Tallform(37000 + 30 * (i - 1) + (i * 31) % 1000 + 0.5);
            r[Kol::Framdrift] = QStringLiteral("3");
        }
    }
    return k;
}

// Both timing windows at the finish, as the main window wires them: a registration in the
// registration window rebuilds the time list.
struct Vinduer {
    QApplication* a = app(); // before any widget
    std::unique_ptr<Competition> k = vedMaal();
    Settings s;
    QWidget ramme;
    TaTiden* ta = nullptr;
    TidsListe* liste = nullptr;
    int neste = 501; // the first row still due

    Vinduer()
    {
        ramme.resize(1300, 700);
        ta = new TaTiden(*k, s, &ramme);
        liste = new TidsListe(*k, s, &ramme);
        ta->move(0, 0);
        liste->move(650, 0);
        QObject::connect(ta, &TaTiden::registrert, liste, &TidsListe::OppdaterForm);
        ramme.show();
        ta->settSted(3);
        liste->settSted(3);
        for (QTimer* t : {ta->Timer1, ta->Timer2, liste->Timer1})
            t->stop();
        ta->lisNavn->setCurrentRow(0);
        ta->lisNavn->setFocus();
        QCoreApplication::processEvents();
    }
    // Everybody due again once the due rows run out (not timed).
    void fyllPa()
    {
        if (neste <= MaksDeltakere)
            return;
        for (int i = 501; i <= MaksDeltakere; ++i)
            k->Deltaker[i][Kol::Framdrift] = QStringLiteral("2");
        neste = 501;
        ta->OppdaterForm();
        ta->lisNavn->setCurrentRow(0);
        QCoreApplication::processEvents();
    }
};

// The space bar on the first due line to the end of the next paint of the due list (which then
// shows the next runner first), with both windows open: the key goes through the event queue,
// the registration, both windows' refresh and the paint. The time list is painted in the same
// pass. Offscreen, so without the window system's share.
void BM_TastTilSkjerm(benchmark::State& state)
{
    Vinduer v;
    auto* navn = dynamic_cast<ListeUtenSok*>(v.ta->lisNavn);
    if (!navn) {
        state.SkipWithError("the due list cannot report its paint");
        return;
    }
    bool malt = false;
    navn->etterMaling = [&] { malt = true; };
    std::vector<double> ms;
    for (auto _ : state) {
        v.fyllPa();
        malt = false;
        const auto t0 = Klokke::now();
        QCoreApplication::postEvent(v.ta->lisNavn, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        while (!malt)
            QCoreApplication::processEvents();
        const double d = msSiden(t0);
        ++v.neste;
        QCoreApplication::postEvent(v.ta->lisNavn, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        QCoreApplication::processEvents();
        ms.push_back(d);
        state.SetIterationTime(d / 1000.0);
    }
    navn->etterMaling = nullptr;
    fordeling(state, ms);
}
BENCHMARK(BM_TastTilSkjerm)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

// The registration and both windows' refresh, without the paint: what the key handler does.
void BM_BeggeListerIVinduene(benchmark::State& state)
{
    Vinduer v;
    std::vector<double> ms;
    for (auto _ : state) {
        v.fyllPa();
        v.ta->lisNavn->setCurrentRow(0);
        const auto t0 = Klokke::now();
        v.ta->StartLoper(Klokketid(0));
        const double d = msSiden(t0);
        ++v.neste;
        ms.push_back(d);
        state.SetIterationTime(d / 1000.0);
    }
    fordeling(state, ms);
}
BENCHMARK(BM_BeggeListerIVinduene)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

// 1000 participants in 50 classes, 9 timing points; most have finished.
std::unique_ptr<Competition> fullRenn()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    QRandomGenerator rng(2026);
    k->AntallKlasser = 50;
    for (int c = 0; c < 50; ++c)
        k->Klasser[size_t(c)][0] = QStringLiteral("Klasse %1").arg(c + 1, 2, 10, QLatin1Char('0'));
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
        c[Kol::Klasse] = k->Klasser[size_t(rng.bounded(50))][0];
        const double start = 36000 + 30.0 * r;
        c[Kol::Planlagt] = Tallform(start);
        if (r % 50 == 0)
            continue;
        c[Kol::Starttid] = Tallform(start);
        double t = start;
        for (int p = 1; p <= 9; ++p) {
            t += 100 + rng.bounded(20000) / 100.0;
            c[size_t(Kol::Starttid + p)] = Tallform(t);
        }
        c[Kol::Framdrift] = QStringLiteral("10");
    }
    return k;
}

// A live rewrite of the result pages (242 files, 10 names a page, classes) when nothing
// changed since the last one: the pages are built and compared, and no file is written.
void BM_HtmlOmskrivingUendret(benchmark::State& state)
{
    auto k = fullRenn();
    QTemporaryDir dir;
    HtmlValg v;
    v.inn.navnPrSide = QStringLiteral("10");
    v.inn.klasser = true;
    v.inn.startliste = false;
    v.sti = QDir(dir.path()).filePath(QStringLiteral("renn.htm"));
    ListeTilstand t;
    SkrivHtml(*k, t, v);
    HtmlResultat r;
    for (auto _ : state)
        r = SkrivHtml(*k, t, v);
    state.counters["files"] = double(r.skrevet.size());
    state.counters["written"] = double(r.skrevet.size() - r.uendret);
}
BENCHMARK(BM_HtmlOmskrivingUendret)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

std::unique_ptr<Competition> ikkeStartet()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = MaksDeltakere;
    for (int i = 1; i <= MaksDeltakere; ++i) {
        k->celle(i, Kol::Startnr) = QString::number(i);
        k->celle(i, Kol::Planlagt) = Tallform(36000);
        k->celle(i, Kol::Framdrift) = QStringLiteral("0");
    }
    return k;
}

// The mass start of 1000 with the journal running: how long the user-interface thread is busy,
// started again over a race already started (BM_MassestartMedJournal starts a fresh one).
void BM_MassestartPaNytt(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("journal-bench-XXXXXX"));
    auto k = ikkeStartet();
    float justering = 0;
    Journalforer jf(*k, justering, dir.filePath(QStringLiteral("data")));
    RegistrerTid(*k, 1, 1, Klokketid(justering)); // the journal's start is not the mass start's cost
    jf.skriver().vent();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = Klokke::now();
        StartAlle(*k, justering);
        const double d = msSiden(t0);
        ms.push_back(d);
        state.SetIterationTime(d / 1000.0);
        jf.skriver().vent();
    }
    fordeling(state, ms);
}
BENCHMARK(BM_MassestartPaNytt)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// The first registration when the journal has not been prepared: the journal begins on the key
// path. This is the cost an Open, New or Save now pays instead, before any key
// (BM_ForsteRegistreringEtterApning measures the key after an Open).
void BM_ForsteRegistreringUforberedt(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("journal-bench-XXXXXX"));
    auto k = vedMaal();
    float justering = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto jf = std::make_unique<Journalforer>(*k, justering, dir.filePath(QStringLiteral("data")));
        state.ResumeTiming();
        const auto t0 = Klokke::now();
        RegistrerTid(*k, 600, 3, Klokketid(justering));
        const double d = msSiden(t0);
        ms.push_back(d);
        state.SetIterationTime(d / 1000.0);
        state.PauseTiming();
        jf->skriver().vent();
        jf.reset();
        k->Deltaker[600][Kol::Framdrift] = QStringLiteral("2");
        state.ResumeTiming();
    }
    fordeling(state, ms);
}
BENCHMARK(BM_ForsteRegistreringUforberedt)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
}
