// history: the race's history, as the history window lists it, for scripts.
#include "Cli.h"

#include "data/Competition.h"
#include "history/Historikk.h"
#include "journal/Journal.h"

#include <QFileInfo>

#include <memory>

int cmdHistory(const Kall& kall, QTextStream& out, QTextStream& err)
{
    const QString fil = kall.arg(0);
    auto k = std::make_unique<Competition>();
    if (!cliLes(fil, *k, err))
        return 1;
    HistorikkFilter f;
    f.startnr = kall.verdi(QStringLiteral("startno")).trimmed();
    if (kall.satt(QStringLiteral("place"))) {
        const QString p = kall.verdi(QStringLiteral("place")).trimmed();
        const int siste = qBound(1, k->AntallPoster, MaksPoster) + 1;
        bool tall = false;
        const int n = p.toInt(&tall);
        if (tall && n >= 1 && n <= siste)
            f.sted = n;
        for (int s = 1; !tall && s <= siste; ++s)
            if (p.compare(k->Postnavn[size_t(s - 1)].trimmed(), Qt::CaseInsensitive) == 0)
                f.sted = s;
        if (f.sted == 0)
            return kall.bruksfeil(QStringLiteral("--place: no place %1 (1..%2 or a place name)").arg(p).arg(siste));
    }
    // The journal beside the file is part of the history only when it belongs to this file
    // (a run that is going on, or one that ended without saving).
    QString gjeldende = JournalSti(QFileInfo(fil).absoluteFilePath(), QString());
    JournalInnhold j;
    if (!LesJournal(gjeldende, j) || !j.harHode || QFileInfo(j.hode.fil).fileName() != QFileInfo(fil).fileName())
        gjeldende.clear();
    const Historikk h = LesHistorikk(HistorikkJournaler(QFileInfo(fil).absoluteFilePath(), QString(), gjeldende));
    for (const QString& feil : h.feil)
        err << "journal not read: " << feil << "\n";
    const std::vector<HistorikkLinje> linjer = HistorikkLinjer(*k, h);
    out << HistorikkTekst(linjer, FiltrerHistorikk(h, linjer, f));
    return 0;
}
