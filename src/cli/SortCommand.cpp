// sort: the participant sort of the sort window, then the competition is written out.
#include "Cli.h"

#include "data/Competition.h"
#include "setup/Sortering.h"

#include <memory>

int cmdSort(const QStringList& argsIn, QTextStream&, QTextStream& err)
{
    const QString bruk = QStringLiteral("sort IN OUT --by K");
    QStringList args = argsIn;
    int valg = -1;
    for (int i = 0; i < args.size();) {
        QString verdi;
        if (args[i] == QLatin1String("--by") && i + 1 < args.size()) {
            verdi = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(QLatin1String("--by="))) {
            verdi = args[i].mid(5);
            args.remove(i);
        } else {
            ++i;
            continue;
        }
        bool ok = false;
        valg = verdi.toInt(&ok);
        if (!ok || valg < 0 || valg > 5) {
            err << "sort: --by takes a choice 0..5\n";
            return cliBruk(err, bruk);
        }
    }
    if (args.size() != 2 || valg < 0)
        return cliBruk(err, bruk);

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
