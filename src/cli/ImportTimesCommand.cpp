// import-times: the times of another PC's copy of the competition merged in, place by place.
#include "Cli.h"

#include "data/Competition.h"
#include "data/Messages.h"
#include "import/Importtider.h"

#include <memory>

// Reads the competition from args[0] and the other copy's times from args[1], merges them, and
// writes the result to args[2]. Returns 1 on a read failure, a bad --places or a failed write.
// Only stderr gets warnings, unknown rows and conflicts; stdout gets the per-place counts.
int cmdImportTimes(const Kall& kall, QTextStream& out, QTextStream& err)
{
    const QStringList& args = kall.argumenter();
    const bool overskriv = kall.satt(QStringLiteral("overwrite"));
    const bool harSteder = kall.satt(QStringLiteral("places"));
    const QString stedtekst = kall.verdi(QStringLiteral("places"));

    auto k = std::make_unique<Competition>();
    if (!cliLes(args[0], *k, err))
        return 1;

    // The places are those of this competition: 0 is the start, AntallPoster the finish.
    Stedvalg valgte{};
    if (harSteder) {
        const QStringList deler = stedtekst.split(QLatin1Char(','));
        for (const QString& del : deler) {
            bool ok = false;
            const int sted = del.trimmed().toInt(&ok);
            // Places run 0..AntallPoster inclusive, matching the indexes of valgte. With
            // AntallPoster 3, "0,3" selects places 0 and 3, while "4" or "x" is a usage error that
            // quotes the whole --places text.
            if (!ok || sted < 0 || sted > k->AntallPoster) {
                return kall.bruksfeil(cliTekst("--places tar stedsnumre 0..%1, skilt med komma, ikke '%2'")
                                          .arg(k->AntallPoster)
                                          .arg(stedtekst));
            }
            valgte[size_t(sted)] = true;
        }
    }

    auto tabell = std::make_unique<Importtabell>();
    const ImportLesing les = ImportTid(args[1], *k, *tabell);
    if (!les.ok) {
        err << Melding::FeilFil() << "\n";
        if (!les.detalj.isEmpty())
            err << args[1] << ": " << les.detalj << "\n";
        return 1;
    }
    // Each non-empty line of the warning text becomes its own prefixed stderr line.
    for (const QString& linje : les.advarsel.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        err << Melding::Advarsel() << ": " << linje.trimmed() << "\n";

    const Kobling kobling = KoblRader(*k, *tabell);
    for (int rad : kobling.ukjente)
        err << UkjentRadTekst(*tabell, rad) << "\n";
    for (const Konflikt& x : Konflikter(*k, *tabell, kobling))
        err << KonfliktTekst(*k, x) << "\n";

    const Teller teller = TestInnhold(*k, *tabell, kobling);
    // One line per place, 0 through AntallPoster: the place number, then the two counts
    // TestInnhold gave it.
    for (int sted = 0; sted <= k->AntallPoster; ++sted)
        out << sted << ' ' << teller[size_t(sted)][0] << ' ' << teller[size_t(sted)][1] << "\n";
    // Without --places, ForhandsvalgteSteder picks the places from these counts, so TestInnhold
    // must run before the merge.
    if (!harSteder)
        valgte = ForhandsvalgteSteder(*k, teller);

    // The merge changes only the competition in memory; it reaches disk only through the write to
    // args[2].
    SlaSammen(*k, *tabell, kobling, valgte, overskriv);
    return cliSkriv(args[2], *k, err) ? 0 : 1;
}
