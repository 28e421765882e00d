#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

struct Competition;

// Results for other systems: one CSV table or one IOF XML 3.0 ResultList. The order and the
// places come from the result list of the print window (result order within each class,
// Resultatrangering.h); this file only decides what each participant's status is and writes
// it out.

enum class Eksportstatus { OK, DidNotFinish, DidNotStart };

struct Eksportdeltaker {
    int rad = 0;
    Eksportstatus status = Eksportstatus::DidNotStart;
    // The result list's place in the class for a finisher (equal results share it), 0 for
    // everybody else.
    int plass = 0;
    // Seconds since midnight, or -1 where no time was taken.
    double start = -1;
    double maal = -1;
    // Finish minus start (the list's result column); meaningful for a finisher only.
    double resultat = 0;
    // Times of day at timing points 1..AntallPoster-1, -1 where none was taken.
    std::vector<double> mellomtider;
};

struct Eksportklasse {
    QString navn;
    std::vector<Eksportdeltaker> deltakere; // finishers by place, then the others in list order
};

struct Resultateksport {
    std::vector<Eksportklasse> klasser;
    // Class names not in the class table, each once.
    QStringList ukjenteKlasser;
};

// The participants grouped by class in the result list's order, with statuses and places.
// The competition is not changed (the places are numbered on a copy).
Resultateksport LagResultateksport(const Competition& k);

// The CSV table: UTF-8, a header row, CR LF line ends, RFC 4180 quoting with the given
// delimiter. The header words follow the current language. Control characters are left out
// (UtenStyretegn). A text cell (what was typed: start number, names, club, class, the timing
// places' names) that a spreadsheet would take for a formula gets a leading "'" unless raa is
// set, which writes the texts as they are for a round trip into another program.
QByteArray SkrivCsv(const Competition& k, const Resultateksport& e, QChar skilletegn = QLatin1Char(','),
                    bool raa = false);

// A text that starts with "=", "+", "-", "@", a tab or a carriage return: a spreadsheet may
// read it as a formula.
bool CsvKanStarteFormel(const QString& tekst);
// A text cell's content before the quoting: without control characters, and guarded with a
// leading "'" when it could start a formula and raa is not set.
QString CsvTekstcelle(const QString& tekst, bool raa);

// The competition's free-text date read as a date ("12. mars 2026", "12.03.2026",
// "2026-03-12", "March 12, 2026", ...). Invalid when it cannot be read.
QDate LesKonkurransedato(const QString& tekst);

// The date the IOF file carries: the competition's date, or when that cannot be read the
// date of the competition file (today for a competition never saved). When the fallback is
// used, advarsel gets the text that says so.
QDate Eksportdato(const Competition& k, QString* advarsel);

// The IOF XML 3.0 ResultList (UTF-8). laget is the document's createTime.
QByteArray SkrivIof(const Competition& k, const Resultateksport& e, const QDate& dato, const QDateTime& laget);

// Writes bytes to path through a temporary file and a rename. A target that exists and is
// not a regular file is refused. On failure returns false with the reason in feil.
bool SkrivEksportfil(const QString& path, const QByteArray& bytes, QString* feil);
