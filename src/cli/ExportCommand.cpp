// export: the results as CSV or IOF XML for other systems.
#include "Cli.h"

#include "data/Competition.h"
#include "data/Messages.h"
#include "export/Resultateksport.h"

#include <QDateTime>

#include <memory>

// All option checks come before the file is read, so a bad argument gives 1 with nothing read or
// written.
int cmdExport(const Kall& kall, QTextStream&, QTextStream& err)
{
    // 0 means csv and 1 means iof; -1 has already been reported as a usage error.
    const int format = kall.valg(QStringLiteral("format"), {QStringLiteral("csv"), QStringLiteral("iof")});
    if (format < 0)
        return 1;
    QChar skilletegn = QLatin1Char(',');
    if (kall.satt(QStringLiteral("delimiter"))) {
        const QString d = kall.verdi(QStringLiteral("delimiter"));
        if (format != 0)
            return kall.bruksfeil(cliTekst("--delimiter gjelder bare --format csv"));
        // A quote or a line break as delimiter would make every quoted field ambiguous.
        if (d.size() != 1 || d == QLatin1String("\"") || d == QLatin1String("\r") || d == QLatin1String("\n"))
            return kall.bruksfeil(
                cliTekst("--delimiter tar ett tegn som ikke er et anførselstegn eller et linjeskift, ikke '%1'").arg(d));
        // Exactly one character other than a quote, CR or LF. Example: ";" and a tab are accepted,
        // while "" or ";;" are refused above.
        skilletegn = d[0];
    }
    const bool raa = kall.satt(QStringLiteral("raw"));
    if (raa && format != 0)
        return kall.bruksfeil(QStringLiteral("--raw applies to --format csv only"));

    auto k = std::make_unique<Competition>();
    if (!cliLes(kall.arg(0), *k, err))
        return 1;
    // Unknown classes produce a warning on err but do not stop the export.
    const Resultateksport e = LagResultateksport(*k);
    for (const QString& n : e.ukjenteKlasser)
        err << UkjentKlasseMelding(n) << "\n";
    QByteArray bytes;
    if (format == 0) {
        bytes = SkrivCsv(*k, e, skilletegn, raa);
    } else {
        QString advarsel;
        // For IOF the list date comes from the competition; a warning is printed, but the export
        // still goes ahead.
        const QDate dato = Eksportdato(*k, &advarsel);
        if (!advarsel.isEmpty())
            err << Melding::Advarsel() << ": " << advarsel << "\n";
        bytes = SkrivIof(*k, e, dato, QDateTime::currentDateTime());
    }
    QString feil;
    // A failed write names the output path and the reason, and gives 1.
    if (!SkrivEksportfil(kall.arg(1), bytes, &feil)) {
        err << Melding::LagreFeilTekst() << ": " << kall.arg(1) << ": " << feil << "\n";
        return 1;
    }
    return 0;
}
