// sort: the participant sort of the sort window, then the competition is written out.
#include "Cli.h"

#include "data/Competition.h"
#include "setup/Sortering.h"

#include <memory>

int cmdSort(const Kall& kall, QTextStream&, QTextStream& err)
{
    const QStringList& args = kall.argumenter();
    bool ok = false;
    const int valg = kall.verdi(QStringLiteral("by")).toInt(&ok);
    if (!ok || valg < 0 || valg > 5)
        return kall.bruksfeil(QStringLiteral("--by takes a choice 0..5, not '%1'").arg(kall.verdi(QStringLiteral("by"))));

    auto k = std::make_unique<Competition>();
    if (!cliLes(args[0], *k, err))
        return 1;
    QStringList ukjente;
    SorterDeltakere(*k, valg, &ukjente);
    // The window shows each unknown class once; here they go to stderr and the sort stands.
    for (const QString& navn : std::as_const(ukjente))
        err << UkjentKlasseMelding(navn) << "\n";
    return cliSkriv(args[1], *k, err) ? 0 : 1;
}
