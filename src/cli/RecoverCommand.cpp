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
        err << "no journal: " << journal << "\n";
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
        out << "every event is in the file already\n";
    if (!g.merknad.isEmpty())
        out << g.merknad << "\n";
    out << "applied: " << a.brukt << "\n";
    if (a.hoppetOver) {
        out << "skipped (row missing or another start number): " << a.hoppetOver << "\n";
        QStringList rader;
        for (int r : a.rader)
            rader << QString::number(r);
        out << "skipped rows: " << rader.join(QStringLiteral(", ")) << "\n";
    }
    if (g.journal.skadde)
        out << "damaged lines ignored: " << g.journal.skadde << "\n";
    if (g.journal.avrevet)
        out << "incomplete last line ignored\n";
    return 0;
}
