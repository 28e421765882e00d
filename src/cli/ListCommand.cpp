// list: the print window's list text, as its preview receives it.
#include "Cli.h"

#include "data/Competition.h"
#include "data/Messages.h"
#include "reports/Resultatliste.h"

#include <memory>

namespace {
const char* const Bruk =
    "list FILE --kind start|points|results|names --sort startno|firstname|lastname|result [--no-classes] "
    "[--display elapsed|clock|leader]";

int velg(const QString& verdi, const QStringList& navn)
{
    return int(navn.indexOf(verdi));
}
}

int cmdList(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString fil;
    int art = -1, sortering = -1, tidsvisning = 1;
    bool klasser = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool harVerdi = i + 1 < args.size();
        if (a == QLatin1String("--kind") && harVerdi) {
            art = velg(args[++i], {QStringLiteral("start"), QStringLiteral("points"), QStringLiteral("results"),
                                   QStringLiteral("names")});
            if (art < 0)
                return cliBruk(err, QLatin1String(Bruk));
            art += Listeart::Startliste;
        } else if (a == QLatin1String("--sort") && harVerdi) {
            sortering = velg(args[++i], {QStringLiteral("startno"), QStringLiteral("firstname"),
                                         QStringLiteral("lastname"), QStringLiteral("result")});
            if (sortering < 0)
                return cliBruk(err, QLatin1String(Bruk));
        } else if (a == QLatin1String("--display") && harVerdi) {
            tidsvisning = velg(args[++i], {QStringLiteral("elapsed"), QStringLiteral("clock"), QStringLiteral("leader")});
            if (tidsvisning < 0)
                return cliBruk(err, QLatin1String(Bruk));
            ++tidsvisning;
        } else if (a == QLatin1String("--no-classes")) {
            klasser = false;
        } else if (!a.startsWith(QLatin1String("--")) && fil.isEmpty()) {
            fil = a;
        } else {
            return cliBruk(err, QLatin1String(Bruk));
        }
    }
    if (fil.isEmpty() || art < 0 || sortering < 0)
        return cliBruk(err, QLatin1String(Bruk));

    auto k = std::make_unique<Competition>();
    if (!cliLes(fil, *k, err))
        return 1;

    // As on the print window's first opening: the places are numbered in result order, then
    // the chosen list is built. A start list is never sorted by result; the window switches
    // it to start number order.
    ListeTilstand t;
    QStringList ukjente;
    NummererForsteGang(*k, t, klasser, &ukjente);
    ListeValg v;
    v.art = art;
    v.sortering = (art == Listeart::Startliste && sortering == Sortering::Tid) ? Sortering::Startnr : sortering;
    v.klasserForst = klasser;
    v.tidsvisning = tidsvisning;
    const Liste liste = ByggListe(*k, t, v);
    for (const QString& n : liste.ukjenteKlasser)
        if (!ukjente.contains(n))
            ukjente.append(n);
    for (const QString& n : ukjente)
        err << UkjentKlasseMelding(n) << "\n";
    out << liste.tekst;
    return 0;
}
