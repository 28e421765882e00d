// check, convert and import-names: the competition file jobs.
#include "Cli.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Messages.h"

#include <memory>

// Reads with LesKonkurranse directly rather than through cliLes, because it needs the returned
// format. The name and date come from row 0 of Deltaker, and the fingerprint is written as a
// signed 64-bit number.
int cmdCheck(const Kall& kall, QTextStream& out, QTextStream& err)
{
    const QStringList& args = kall.argumenter();
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    const LesResultat res = LesKonkurranse(args[0], *k);
    if (!res.ok()) {
        cliLesefeil(res, args[0], err);
        return 1;
    }
    out << "format: " << res.format << "\n";
    out << "name: " << k->Deltaker[0][Hode::Navn] << "\n";
    out << "date: " << k->Deltaker[0][Hode::Dato] << "\n";
    out << "participants: " << k->AntallDeltakere << "\n";
    out << "points: " << k->AntallPoster << "\n";
    out << "classes: " << k->AntallKlasser << "\n";
    out << "fingerprint: " << QString::number(qint64(Sjekksum(*k))) << "\n";
    return 0;
}

// One read and one write; either failure writes its own message and gives 1.
int cmdConvert(const Kall& kall, QTextStream&, QTextStream& err)
{
    const QStringList& args = kall.argumenter();
    auto k = std::make_unique<Competition>();
    if (!cliLes(args[0], *k, err))
        return 1;
    return cliSkriv(args[1], *k, err) ? 0 : 1;
}

// The base comes from FILE and OTHER's participants are merged into it. A refusal of OTHER is
// reported under OTHER's path, and OUT is written only when both reads succeed.
int cmdImportNames(const Kall& kall, QTextStream&, QTextStream& err)
{
    const QStringList& args = kall.argumenter();
    auto k = std::make_unique<Competition>();
    if (!cliLes(args[0], *k, err))
        return 1;
    const LesResultat res = ImporterNavn(args[1], *k);
    if (!res.ok()) {
        cliLesefeil(res, args[1], err);
        return 1;
    }
    return cliSkriv(args[2], *k, err) ? 0 : 1;
}
