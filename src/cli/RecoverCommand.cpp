// recover: the registration journal a run left beside a competition file, applied from a script.
#include "Cli.h"

#include "data/Competition.h"
#include "journal/Journal.h"

#include <QFileInfo>

#include <memory>

int cmdRecover(const Kall& kall, QTextStream& out, QTextStream& err)
{
    const QStringList& args = kall.argumenter();
    QString journal = kall.verdi(QStringLiteral("journal"));
    if (journal.isEmpty())
        journal = JournalSti(args[0], QString());
    if (!QFileInfo(journal).isFile()) {
        err << cliTekst("ingen journal: %1").arg(journal) << "\n";
        return 1;
    }
    auto k = std::make_unique<Competition>();
    const Gjenoppretting g = LesForGjenoppretting(journal, args[0], *k);
    if (!g.ok) {
        err << g.feil << "\n";
        return 1;
    }
    // A journal whose every event is in the file already (a save cut off before it closed
    // its journal) gives the file as it is.
    const Avspilling a = g.allerede ? Avspilling{} : SpillAv(*k, g.journal.hendelser);
    if (!cliSkriv(args[1], *k, err))
        return 1;
    if (g.allerede)
        out << cliTekst("alle hendelsene er i filen allerede") << "\n";
    if (!g.merknad.isEmpty())
        out << g.merknad << "\n";
    out << cliTekst("brukt: %1").arg(a.brukt) << "\n";
    if (a.hoppetOver) {
        out << cliTekst("hoppet over (raden mangler eller har et annet startnummer): %1").arg(a.hoppetOver) << "\n";
        QStringList rader;
        for (int r : a.rader)
            rader << QString::number(r);
        out << cliTekst("rader hoppet over: %1").arg(rader.join(QStringLiteral(", "))) << "\n";
    }
    if (g.journal.skadde)
        out << cliTekst("skadde linjer oversett: %1").arg(g.journal.skadde) << "\n";
    if (g.journal.avrevet)
        out << cliTekst("ufullstendig siste linje oversett") << "\n";
    return 0;
}
