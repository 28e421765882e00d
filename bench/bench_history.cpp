// The race's history of a 1000-runner race with ten places (20,000 journal events in three
// journals): opening the history window and filtering it as a start number is typed.
#include <benchmark/benchmark.h>

#include "data/Competition.h"
#include "data/Numbers.h"
#include "history/Historikk.h"
#include "journal/Journal.h"
#include "timing/Timing.h"
#include "timing/frmHistorikk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {
QApplication* historikkApp()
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

// Writes every reported change as a journal line, to the journal file in use.
class Skriver : public EndringsMottaker {
public:
    Skriver() { SettEndringsMottaker(this); }
    ~Skriver() override { SettEndringsMottaker(nullptr); }
    void apne(const QString& sti, const QDateTime& start)
    {
        f.close();
        f.setFileName(sti);
        (void)f.open(QIODevice::WriteOnly);
        JournalHendelse hode;
        hode.e.hva = QStringLiteral("journal");
        hode.tid = start;
        tid = start;
        nr = 0;
        f.write(JournalLinje(hode));
    }
    void endring(const Competition&, const CelleEndring& e) override
    {
        JournalHendelse h;
        h.nr = ++nr;
        tid = tid.addMSecs(250);
        h.tid = tid;
        h.e = e;
        f.write(JournalLinje(h));
    }
    QFile f;
    QDateTime tid;
    qint64 nr = 0;
};

struct Renn {
    QTemporaryDir dir{QStringLiteral("history-bench-XXXXXX")};
    std::unique_ptr<Competition> k = std::make_unique<Competition>();
    QStringList filer;

    Renn()
    {
        StandardKonkurranse(*k);
        k->AntallDeltakere = MaksDeltakere;
        k->AntallPoster = 9;
        for (int i = 1; i <= MaksDeltakere; ++i) {
            k->celle(i, Kol::Startnr) = QString::number(i);
            k->celle(i, Kol::Fornavn) = QStringLiteral("Fornavn%1").arg(i);
            k->celle(i, Kol::Etternavn) = QStringLiteral("Etternavn%1").arg(i);
            k->celle(i, Kol::Framdrift) = QStringLiteral("0");
        }
        const QString fil = dir.filePath(QStringLiteral("renn.kon"));
        const QString mappe = HistorikkMappe(fil, QString());
        QDir().mkpath(mappe);
        Skriver s;
        QDateTime t(QDate(2026, 3, 12), QTime(9, 0), Qt::UTC);
        // Two journals closed by saves, the third in use: every runner at all ten places.
        const QStringList navn = {mappe + QStringLiteral("/20260312-100000-000.journal"),
                                  mappe + QStringLiteral("/20260312-110000-000.journal"), fil + QStringLiteral(".journal")};
        for (int sted = 1; sted <= 10; ++sted) {
            const int j = sted <= 3 ? 0 : sted <= 6 ? 1 : 2;
            if (s.f.fileName() != navn[j]) {
                s.apne(navn[j], t.addSecs(3600 * j));
                filer << navn[j];
            }
            for (int r = 1; r <= MaksDeltakere; ++r)
                RegistrerTid(*k, r, sted, float(36000 + 60 * sted + r * 0.5));
        }
        s.f.close();
    }
};

Renn& renn()
{
    static Renn r;
    return r;
}

// Opening again (the window's whole refresh, as after an undo or when it is shown again): the
// journals read as far as they are new, the lines made, the list shown.
void BM_HistorikkApnes(benchmark::State& state)
{
    historikkApp();
    Renn& r = renn();
    frmHistorikk w(*r.k, [&r] { return r.filer; });
    w.resize(760, 460);
    for (auto _ : state)
        w.OppdaterForm();
    state.counters["events"] = double(20000);
    state.counters["entries"] = double(w.historikk().poster.size());
}
BENCHMARK(BM_HistorikkApnes)->Unit(benchmark::kMillisecond);

// Opening for the first time: a new window, nothing of the journals read before.
void BM_HistorikkApnesForsteGang(benchmark::State& state)
{
    historikkApp();
    Renn& r = renn();
    for (auto _ : state) {
        frmHistorikk w(*r.k, [&r] { return r.filer; });
        w.resize(760, 460);
        w.OppdaterForm();
    }
}
BENCHMARK(BM_HistorikkApnesForsteGang)->Unit(benchmark::kMillisecond);

// One key typed in the start number filter: the list filtered and shown again.
void BM_HistorikkFiltrererVedTasting(benchmark::State& state)
{
    historikkApp();
    Renn& r = renn();
    frmHistorikk w(*r.k, [&r] { return r.filer; });
    w.OppdaterForm();
    const QStringList taster = {QStringLiteral("5"), QStringLiteral("57"), QStringLiteral("573"), QStringLiteral("57"),
                                QStringLiteral("5"), QString()};
    int i = 0;
    for (auto _ : state) {
        w.texStartnr->setText(taster[i]);
        i = (i + 1) % int(taster.size());
    }
}
BENCHMARK(BM_HistorikkFiltrererVedTasting)->Unit(benchmark::kMillisecond);

// An open window following a mass start of 1000 (2000 journal events appended to the journal
// in use): the one refresh that takes them all in, on a copy of the race's journals.
void BM_HistorikkFolgerMassestart(benchmark::State& state)
{
    historikkApp();
    Renn& r = renn();
    QTemporaryDir kopi(QStringLiteral("history-bench-follow-XXXXXX"));
    QStringList filer;
    for (const QString& f : r.filer) {
        filer << kopi.filePath(QFileInfo(f).fileName());
        QFile::copy(f, filer.back());
    }
    frmHistorikk w(*r.k, [&filer] { return filer; });
    w.resize(760, 460);
    w.OppdaterForm();
    QDateTime tid(QDate(2026, 3, 12), QTime(14, 0), Qt::UTC);
    qint64 nr = 100000;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray linjer;
        for (int rad = 1; rad <= MaksDeltakere; ++rad)
            for (int del = 0; del < 2; ++del) {
                JournalHendelse h;
                h.nr = ++nr;
                h.tid = tid;
                h.e.hva = QStringLiteral("startall");
                h.e.rad = rad;
                h.e.startnr = QString::number(rad);
                h.e.sted = 1;
                h.e.kol = del == 0 ? Kol::Starttid : Kol::Framdrift;
                h.e.ny = del == 0 ? Tallform(50400.0f) : QStringLiteral("1");
                linjer += JournalLinje(h);
            }
        tid = tid.addSecs(60);
        QFile f(filer.back());
        (void)f.open(QIODevice::Append);
        f.write(linjer);
        f.close();
        state.ResumeTiming();
        w.OppdaterForm();
    }
    state.counters["entries"] = double(w.historikk().poster.size());
}
BENCHMARK(BM_HistorikkFolgerMassestart)->Unit(benchmark::kMillisecond)->Iterations(20);

// The core alone: reading and making the lines.
void BM_HistorikkLesOgLinjer(benchmark::State& state)
{
    Renn& r = renn();
    for (auto _ : state) {
        const Historikk h = LesHistorikk(r.filer);
        benchmark::DoNotOptimize(HistorikkLinjer(*r.k, h));
    }
}
BENCHMARK(BM_HistorikkLesOgLinjer)->Unit(benchmark::kMillisecond);
} // namespace
