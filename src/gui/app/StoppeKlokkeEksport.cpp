// Result export from the file menu: CSV or IOF XML for other systems.
#include "StoppeKlokke.h"

#include "DialogService.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "export/Resultateksport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

// Adds the two File-menu entries just above mnuSlutt, export first and raw export second, with a
// separator between them and mnuSlutt. They have no text until eksportTekster runs, which
// dereferences both, so this must come first.
void StoppeKlokke::byggEksportmeny()
{
    mnuEksporter = new QAction(this);
    mnuEksporter->setObjectName(QStringLiteral("mnuEksporter"));
    mnuFil->insertAction(mnuSlutt, mnuEksporter);
    mnuEksporterRaa = new QAction(this);
    mnuEksporterRaa->setObjectName(QStringLiteral("mnuEksporterRaa"));
    mnuFil->insertAction(mnuSlutt, mnuEksporterRaa);
    mnuFil->insertSeparator(mnuSlutt);
    connect(mnuEksporter, &QAction::triggered, this, &StoppeKlokke::mnuEksporter_Click);
    connect(mnuEksporterRaa, &QAction::triggered, this, &StoppeKlokke::mnuEksporterRaa_Click);
}

// The texts go through tr, so calling this again after a change of language relabels both entries.
void StoppeKlokke::eksportTekster()
{
    mnuEksporter->setText(tr("Eksporter resultater..."));
    mnuEksporterRaa->setText(tr("Eksporter resultater som rå CSV..."));
    mnuEksporterRaa->setStatusTip(
        tr("Navn som begynner med = + - @ skrives uten ' foran: for innlesing i et annet program, ikke i et regneark"));
}

bool StoppeKlokke::mnuEksporter_Click() { return eksporter(false); }

bool StoppeKlokke::mnuEksporterRaa_Click() { return eksporter(true); }

// raa picks the CSV form without the formula guard the status tip describes. The result is false
// when the dialog is cancelled or the file cannot be written, and true otherwise, even if warnings
// are shown.
bool StoppeKlokke::eksporter(bool raa)
{
    lagreOppsettsfelter();
    const QFileInfo kon(k_.Filnavn);
    // The suggestion swaps only the last suffix for .csv, so "løp.2.rtk" becomes "løp.2.csv" in
    // the same folder. An unsaved competition (empty Filnavn) gets no suggestion.
    const QString forslag = k_.Filnavn.isEmpty() ? QString() : kon.absoluteDir().filePath(kon.completeBaseName() + QStringLiteral(".csv"));
    // The raw form is CSV only: an IOF file never carries a formula guard.
    const QString path = DialogService::saveFileName(
        this, tr("Eksporter resultater"),
        raa ? tr("CSV-tabell (*.csv)|*.csv") : tr("CSV-tabell (*.csv)|*.csv|IOF XML 3.0 (*.xml)|*.xml"), forslag);
    if (path.isEmpty())
        return false;
    // The format follows the suffix of the chosen name, ignoring case, so "res.XML" gives IOF. Any
    // other suffix, or none, gives CSV, and the raw form is never IOF.
    const bool iof = !raa && QFileInfo(path).suffix().compare(QStringLiteral("xml"), Qt::CaseInsensitive) == 0;

    const Resultateksport e = LagResultateksport(k_);
    QStringList advarsler;
    // Each class the export does not know adds one warning line.
    for (const QString& n : e.ukjenteKlasser)
        advarsler << UkjentKlasseMelding(n);
    QByteArray bytes;
    if (iof) {
        QString advarsel;
        // Eksportdato may add a warning about the date it chose.
        const QDate dato = Eksportdato(k_, &advarsel);
        if (!advarsel.isEmpty())
            advarsler << advarsel;
        bytes = SkrivIof(k_, e, dato, QDateTime::currentDateTime());
    } else {
        // Spreadsheets where the decimal mark is a comma take the semicolon as field delimiter.
        const QChar skilletegn = QLocale().decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
        bytes = SkrivCsv(k_, e, skilletegn, raa);
    }
    QString feil;
    // On a write failure the error names the path and the reason, and the gathered warnings are
    // not shown.
    if (!SkrivEksportfil(path, bytes, &feil)) {
        DialogService::message(this, Melding::Programnavn(),
                               Melding::LagreFeilTekst() + QStringLiteral("\n") + path + QStringLiteral(": ") + feil,
                               QMessageBox::Critical);
        return false;
    }
    // Warnings appear only after the file was written, one per line.
    if (!advarsler.isEmpty())
        DialogService::message(this, Melding::Advarsel(), advarsler.join(QLatin1Char('\n')), QMessageBox::Warning);
    return true;
}
