// html: the linked result pages, once or kept up to date while a race runs.
#include "Cli.h"
#include "HtmlCommand.h"

#include "data/Competition.h"
#include "reports/HtmlMal.h"
#include "reports/HtmlSider.h"
#include "reports/Resultatliste.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <csignal>
#include <memory>

namespace {
const char* const Bruk =
    "html FILE OUT.htm [--template T.htt] [--list start|results] [--classes|--no-classes] [--per-page N] "
    "[--last-name-first] [--watch SECONDS]";

std::atomic<bool> avbrutt{false};
extern "C" void vedAvbrudd(int) { avbrutt = true; }

struct Filmerke {
    QDateTime endret;
    qint64 storrelse = -1;
    bool operator==(const Filmerke&) const = default;
};
Filmerke merke(const QString& fil)
{
    const QFileInfo i(fil);
    return {i.lastModified(), i.exists() ? i.size() : -1};
}

bool skriv(const HtmlKommando& valg, const HtmlValg& v, QTextStream& err, int* sider)
{
    auto k = std::make_unique<Competition>();
    if (!cliLes(valg.fil, *k, err))
        return false;
    ListeTilstand t;
    const HtmlResultat r = SkrivHtml(*k, t, v);
    if (!r.ok) {
        err << r.melding << "\n";
        return false;
    }
    *sider = int(r.skrevet.size());
    return true;
}
}

int kjorHtml(const HtmlKommando& valg, QTextStream& out, QTextStream& err, const std::function<bool()>& stopp)
{
    HtmlValg v;
    if (!valg.mal.isEmpty()) {
        QString grunn;
        if (!LesHtmlMal(valg.mal, v.inn, &grunn)) {
            err << QFileInfo(valg.mal).fileName() << ": "
                << (grunn.isEmpty() ? QStringLiteral("not a template (\"%1\")").arg(HtmlMalHode()) : grunn) << "\n";
            return 1;
        }
    }
    if (valg.startliste)
        v.inn.startliste = *valg.startliste;
    if (valg.klasser)
        v.inn.klasser = *valg.klasser;
    if (valg.navnPrSide)
        v.inn.navnPrSide = *valg.navnPrSide;
    v.fornavnForst = !valg.etternavnForst;
    v.sti = valg.ut;
    v.oppfriskSekunder = valg.vaktSekunder;
    // Refused before the competition is even read, so nothing is written.
    if (HtmlNavnPrSide(v.inn.navnPrSide) < 1) {
        err << HtmlNavnPrSideFeil() << "\n";
        return 1;
    }

    int sider = 0;
    Filmerke sist = merke(valg.fil);
    if (!skriv(valg, v, err, &sider))
        return 1;
    out << sider << " pages written\n";
    out.flush();
    if (valg.vaktSekunder <= 0)
        return 0;

    avbrutt = false;
    auto forrige = std::signal(SIGINT, vedAvbrudd);
    auto stoppes = [&] { return avbrutt.load() || (stopp && stopp()); };
    while (!stoppes()) {
        for (int ms = 0; ms < valg.vaktSekunder * 1000 && !stoppes(); ms += 100)
            QThread::msleep(100);
        if (stoppes())
            break;
        const Filmerke na = merke(valg.fil);
        if (na == sist)
            continue;
        sist = na;
        // A file caught half-saved by the timing program reads as faulty; the next round
        // tries again, and the pages already out stay as they were.
        if (skriv(valg, v, err, &sider)) {
            out << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")) << " " << sider << " pages written\n";
            out.flush();
        }
    }
    std::signal(SIGINT, forrige);
    return 0;
}

int cmdHtml(const QStringList& args, QTextStream& out, QTextStream& err)
{
    HtmlKommando valg;
    QStringList filer;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool harVerdi = i + 1 < args.size();
        if (a == QLatin1String("--template") && harVerdi) {
            valg.mal = args[++i];
        } else if (a == QLatin1String("--list") && harVerdi) {
            const QString l = args[++i];
            if (l == QLatin1String("start"))
                valg.startliste = true;
            else if (l == QLatin1String("results"))
                valg.startliste = false;
            else
                return cliBruk(err, QLatin1String(Bruk));
        } else if (a == QLatin1String("--classes")) {
            valg.klasser = true;
        } else if (a == QLatin1String("--no-classes")) {
            valg.klasser = false;
        } else if (a == QLatin1String("--per-page") && harVerdi) {
            valg.navnPrSide = args[++i];
        } else if (a == QLatin1String("--last-name-first")) {
            valg.etternavnForst = true;
        } else if (a == QLatin1String("--watch") && harVerdi) {
            bool ok = false;
            valg.vaktSekunder = args[++i].toInt(&ok);
            if (!ok || valg.vaktSekunder < 1)
                return cliBruk(err, QLatin1String(Bruk));
        } else if (!a.startsWith(QLatin1String("--")) && filer.size() < 2) {
            filer << a;
        } else {
            return cliBruk(err, QLatin1String(Bruk));
        }
    }
    if (filer.size() != 2)
        return cliBruk(err, QLatin1String(Bruk));
    valg.fil = filer[0];
    valg.ut = filer[1];
    return kjorHtml(valg, out, err);
}
