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
// Set by the SIGINT handler and polled by the watch loop; atomic, so the handler's store is seen
// by the loop.
std::atomic<bool> avbrutt{false};
extern "C" void vedAvbrudd(int) { avbrutt = true; }

// Detects changes by modification time and size; a missing file has size -1. The defaulted ==
// compares both fields.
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

// Reads the competition again on every call, so each round publishes the file as it stands. The
// default banner is used only when no template was given, and *sider changes only on success.
bool skriv(const HtmlKommando& valg, const HtmlValg& v, QTextStream& err, int* sider)
{
    auto k = std::make_unique<Competition>();
    if (!cliLes(valg.fil, *k, err))
        return false;
    ListeTilstand t;
    HtmlValg medBanner = v;
    // Pages without a template carry the competition's name and date, as the window's do.
    if (valg.mal.isEmpty())
        medBanner.inn.tekst[0] = HtmlStandardBanner(*k);
    const HtmlResultat r = SkrivHtml(*k, t, medBanner);
    if (!r.ok) {
        err << r.melding << "\n";
        return false;
    }
    *sider = int(r.skrevet.size());
    return true;
}
}

// The template is read first and the command-line values then override it. stopp lets a caller end
// the watch loop as Ctrl+C does.
int kjorHtml(const HtmlKommando& valg, QTextStream& out, QTextStream& err, const std::function<bool()>& stopp)
{
    HtmlValg v;
    if (!valg.mal.isEmpty()) {
        QString grunn;
        if (!LesHtmlMal(valg.mal, v.inn, &grunn)) {
            err << QFileInfo(valg.mal).fileName() << ": "
                << (grunn.isEmpty() ? cliTekst("ingen mal (\"%1\")").arg(HtmlMalHode()) : grunn) << "\n";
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
    // The mark is taken before the first write, so a save during that write triggers another
    // round.
    Filmerke sist = merke(valg.fil);
    if (!skriv(valg, v, err, &sider))
        return 1;
    out << cliTekst("%1 sider skrevet").arg(sider) << "\n";
    out.flush();
    // Without --watch the run ends after the single write.
    if (valg.vaktSekunder <= 0)
        return 0;

    avbrutt = false;
    // The handler is installed only for the watch loop, and the previous one is restored when the
    // loop ends.
    auto forrige = std::signal(SIGINT, vedAvbrudd);
    auto stoppes = [&] { return avbrutt.load() || (stopp && stopp()); };
    while (!stoppes()) {
        // Sleeps in 100 ms steps, so Ctrl+C or stopp is noticed within about a tenth of a second.
        // Example: --watch 5 is up to 50 naps.
        for (int ms = 0; ms < valg.vaktSekunder * 1000 && !stoppes(); ms += 100)
            QThread::msleep(100);
        if (stoppes())
            break;
        const Filmerke na = merke(valg.fil);
        // An unchanged mark means the file is not read and the pages are not rewritten.
        if (na == sist)
            continue;
        sist = na;
        // A file caught half-saved by the timing program reads as faulty; the next round
        // tries again, and the pages already out stay as they were.
        if (skriv(valg, v, err, &sider)) {
            out << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")) << " "
                << cliTekst("%1 sider skrevet").arg(sider) << "\n";
            out.flush();
        }
    }
    std::signal(SIGINT, forrige);
    return 0;
}

// Only the options actually given fill their fields; the others stay empty, so the template's
// value or the built-in value stands.
int cmdHtml(const Kall& kall, QTextStream& out, QTextStream& err)
{
    HtmlKommando valg;
    valg.fil = kall.arg(0);
    valg.ut = kall.arg(1);
    if (kall.satt(QStringLiteral("template")))
        valg.mal = kall.verdi(QStringLiteral("template"));
    if (kall.satt(QStringLiteral("list"))) {
        const int liste = kall.valg(QStringLiteral("list"), {QStringLiteral("start"), QStringLiteral("results")});
        if (liste < 0)
            return 1;
        // Index 0 of {start, results} selects the start list.
        valg.startliste = liste == 0;
    }
    const bool klasser = kall.satt(QStringLiteral("classes"));
    const bool ikkeKlasser = kall.satt(QStringLiteral("no-classes"));
    // Giving both is a usage error; giving neither leaves the class choice to the template.
    if (klasser && ikkeKlasser)
        return kall.bruksfeil(cliTekst("--classes og --no-classes kan ikke gis sammen"));
    if (klasser || ikkeKlasser)
        valg.klasser = klasser;
    if (kall.satt(QStringLiteral("per-page")))
        valg.navnPrSide = kall.verdi(QStringLiteral("per-page"));
    valg.etternavnForst = kall.satt(QStringLiteral("last-name-first"));
    if (kall.satt(QStringLiteral("watch"))) {
        const QString tekst = kall.verdi(QStringLiteral("watch"));
        bool ok = false;
        // Must parse as a whole integer of at least 1. Example: "0", "-3" and "2s" are refused.
        valg.vaktSekunder = tekst.toInt(&ok);
        if (!ok || valg.vaktSekunder < 1)
            return kall.bruksfeil(cliTekst("--watch tar et helt antall sekunder fra 1, ikke '%1'").arg(tekst));
    }
    return kjorHtml(valg, out, err);
}
