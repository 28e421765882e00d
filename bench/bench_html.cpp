// The HTML page set for a full race, and what live publishing costs the timing window: the
// space bar's time stamp must not wait for a rewrite.
#include <benchmark/benchmark.h>

#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "reports/HtmlPublisering.h"
#include "reports/HtmlSider.h"
#include "reports/Resultatliste.h"
#include "timing/TaTiden.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// 1000 participants in 50 classes, 9 timing points; most have finished.
std::unique_ptr<Competition> fullKonkurranse(bool startet)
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
        if (!startet || r % 50 == 0)
            continue;
        c[Kol::Starttid] = Tallform(start);
        c[Kol::Framdrift] = QStringLiteral("1");
        double t = start;
        for (int p = 1; p <= 9; ++p) {
            t += 100 + rng.bounded(20000) / 100.0;
            c[size_t(Kol::Starttid + p)] = Tallform(t);
        }
        c[Kol::Framdrift] = QStringLiteral("10");
    }
    return k;
}

HtmlValg valg(const QString& mappe, bool startliste)
{
    HtmlValg v;
    v.inn.navnPrSide = QStringLiteral("10");
    v.inn.klasser = true;
    v.inn.startliste = startliste;
    v.sti = QDir(mappe).filePath(QStringLiteral("renn.htm"));
    return v;
}

// The whole set, both orders, written to disk: goal at most 100 ms.
void BM_HtmlSideSett(benchmark::State& state)
{
    auto k = fullKonkurranse(true);
    QTemporaryDir dir;
    const HtmlValg v = valg(dir.path(), state.range(0) == 0);
    ListeTilstand t;
    qsizetype filer = 0;
    for (auto _ : state) {
        const HtmlResultat r = SkrivHtml(*k, t, v);
        filer = r.skrevet.size();
        if (!r.ok)
            state.SkipWithError("write failed");
    }
    state.counters["files"] = double(filer);
}
BENCHMARK(BM_HtmlSideSett)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Building the pages without writing them.
void BM_HtmlBygg(benchmark::State& state)
{
    auto k = fullKonkurranse(true);
    const HtmlValg v = valg(QStringLiteral("/tmp"), false);
    ListeTilstand t;
    for (auto _ : state)
        benchmark::DoNotOptimize(ByggHtmlSett(*k, t, v));
}
BENCHMARK(BM_HtmlBygg)->Unit(benchmark::kMillisecond);

// The copy live publishing takes on the user-interface thread before handing over.
void BM_HtmlKopi(benchmark::State& state)
{
    auto k = fullKonkurranse(true);
    for (auto _ : state) {
        auto kopi = std::make_shared<Competition>(*k);
        benchmark::DoNotOptimize(kopi);
    }
}
BENCHMARK(BM_HtmlKopi)->Unit(benchmark::kMicrosecond);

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

// Key to stamp while live publishing rewrites the whole set over and over: the space bar is
// posted right behind a publishing request (which copies the competition on this thread),
// and the time from posting the key to the moment the registration reads the clock is what
// a runner would lose. Reported per key as manual time; the counter tells how many rewrites
// ran meanwhile.
void BM_TastTilStempelUnderOmskriving(benchmark::State& state)
{
    app();
    auto k = fullKonkurranse(false);
    Settings s;
    QElapsedTimer ur;
    ur.start();
    double stempel = -1;
    bool venter = false;
    settKlokkekilde([&] {
        const double na = double(ur.nsecsElapsed()) / 1e9;
        if (venter) {
            stempel = na;
            venter = false;
        }
        return 36000.0 + na;
    });
    TaTiden w(*k, s);
    w.Timer1->stop();
    w.Timer2->stop();
    w.show();
    w.Form_Activate();
    w.Timer1->stop();
    w.Timer2->stop();

    QTemporaryDir dir;
    const HtmlValg v = valg(dir.path(), false);
    ListeTilstand t;
    HtmlPublisering pub;
    int omskrivinger = 0;
    const bool medOmskriving = state.range(0) == 1;
    QObject::connect(&pub, &HtmlPublisering::ferdig, [&](const HtmlResultat&) { ++omskrivinger; });
    std::vector<double> alle;
    for (auto _ : state) {
        if (medOmskriving && !pub.arbeider())
            QTimer::singleShot(0, &pub, [&] { pub.publiser(*k, t, v); });
        QCoreApplication::processEvents();
        if (medOmskriving && !pub.arbeider())
            QTimer::singleShot(0, &pub, [&] { pub.publiser(*k, t, v); });
        if (w.lisNavn->count() == 0 || w.lisNavn->currentRow() < 0)
            w.lisNavn->setCurrentRow(0);
        stempel = -1;
        const double sendt = double(ur.nsecsElapsed()) / 1e9;
        venter = true;
        QCoreApplication::postEvent(w.lisNavn, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        while (stempel < 0)
            QCoreApplication::processEvents();
        QCoreApplication::postEvent(w.lisNavn, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        const double forsinkelse = stempel - sendt;
        alle.push_back(forsinkelse);
        state.SetIterationTime(forsinkelse);
    }
    pub.vent();
    settKlokkekilde({});
    std::sort(alle.begin(), alle.end());
    state.counters["rewrites"] = omskrivinger;
    if (!alle.empty()) {
        state.counters["median_ms"] = alle[alle.size() / 2] * 1000;
        state.counters["max_ms"] = alle.back() * 1000;
    }
}
BENCHMARK(BM_TastTilStempelUnderOmskriving)->Arg(0)->Arg(1)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
}
