// list: the print window's list text, as its preview receives it.
#include "Cli.h"

#include "data/Competition.h"
#include "data/Messages.h"
#include "reports/Resultatliste.h"

#include <memory>

// Every option is checked before the competition file is read, so a bad option fails with status 1
// and nothing is read.
int cmdList(const Kall& kall, QTextStream& out, QTextStream& err)
{
    const QString fil = kall.arg(0);
    int art = kall.valg(QStringLiteral("kind"), {QStringLiteral("start"), QStringLiteral("points"),
                                                 QStringLiteral("results"), QStringLiteral("names")});
    if (art < 0)
        return 1;
    // kall.valg returns an index into the list, and adding Listeart::Startliste shifts it onto the
    // list kinds. "results" is index 2, so art becomes Startliste + 2.
    art += Listeart::Startliste;
    const int sortering = kall.valg(QStringLiteral("sort"), {QStringLiteral("startno"), QStringLiteral("firstname"),
                                                             QStringLiteral("lastname"), QStringLiteral("result")});
    if (sortering < 0)
        return 1;
    // The display defaults to 1. A given --display is shifted up by one, so "elapsed" gives the
    // same 1 as no option and "leader" gives 3.
    int tidsvisning = 1;
    if (kall.satt(QStringLiteral("display"))) {
        tidsvisning = kall.valg(QStringLiteral("display"),
                                {QStringLiteral("elapsed"), QStringLiteral("clock"), QStringLiteral("leader")});
        if (tidsvisning < 0)
            return 1;
        ++tidsvisning;
    }
    const bool klasser = !kall.satt(QStringLiteral("no-classes"));

    auto k = std::make_unique<Competition>();
    if (!cliLes(fil, *k, err))
        return 1;

    // A start list is never sorted by result; the window switches it to start number order.
    ListeTilstand t;
    QStringList ukjente;
    ListeValg v;
    v.art = art;
    v.sortering = (art == Listeart::Startliste && sortering == Sortering::Tid) ? Sortering::Startnr : sortering;
    v.klasserForst = klasser;
    v.tidsvisning = tidsvisning;
    const Liste liste = ByggListe(*k, t, v);
    // Duplicates are dropped in first-seen order, so each unknown class is reported once.
    for (const QString& n : liste.ukjenteKlasser)
        if (!ukjente.contains(n))
            ukjente.append(n);
    for (const QString& n : ukjente)
        err << UkjentKlasseMelding(n) << "\n";
    // The text goes out as built; unknown classes only produce stderr lines, and the status stays
    // 0.
    out << liste.tekst;
    return 0;
}
