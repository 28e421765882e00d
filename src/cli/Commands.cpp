// The table of rennteller-cli's subcommands. Each entry declares what the command takes;
// the runner in Cli.cpp does the parsing, the usage errors and --help from it.
#include "Cli.h"

namespace {
// An option that takes a value; verdinavn is shown after the option in help, for example "--by K",
// and the value is read with Kall::verdi or Kall::valg.
QCommandLineOption verdivalg(const QString& navn, const QString& beskrivelse, const QString& verdinavn)
{
    return QCommandLineOption(navn, beskrivelse, verdinavn);
}
// An option without a value; only its presence is tested, with Kall::satt.
QCommandLineOption flagg(const QString& navn, const QString& beskrivelse)
{
    return QCommandLineOption(navn, beskrivelse);
}
using Arg = QPair<QString, QString>;
// The FILE argument that most entries begin with. Its name and description appear in each
// command's "Arguments" help and in the "missing argument" error.
const Arg Fil{QStringLiteral("FILE"), QStringLiteral("the competition file (.kon)")};
}

// Built once, on the first call, as a function-local static. Its order sets the order of the
// overview and usage lists and the order runCli searches by name. The fields of each braced entry
// follow Kommando: name, synopsis, description, positional arguments, options, required options,
// kjor, raa.
const std::vector<Kommando>& kommandoer()
{
    // Every entry sets exactly one of kjor and raa; server is the only raw one and declares no
    // arguments or options, so its function parses init, status, pull and --db itself. The
    // synopsis strings are help text only: the parser enforces the declared options and argument
    // count, not bruk. Required options are "by" for sort, "kind" and "sort" for list, and
    // "format" for export; the runner refuses a line without them before the command starts. Only
    // the first line of each description appears in the overview.
    static const std::vector<Kommando> tabell = {
        {QStringLiteral("check"), QStringLiteral("FILE"),
         QStringLiteral("Reads FILE as Open does and prints its format, name, date, counts and change fingerprint."),
         {Fil}, {}, {}, cmdCheck, nullptr},
        {QStringLiteral("convert"), QStringLiteral("IN OUT"),
         QStringLiteral("Reads IN (either file format) and writes OUT as Save does."),
         {{QStringLiteral("IN"), QStringLiteral("the competition file to read")},
          {QStringLiteral("OUT"), QStringLiteral("the competition file to write")}},
         {}, {}, cmdConvert, nullptr},
        {QStringLiteral("import-names"), QStringLiteral("FILE OTHER OUT"),
         QStringLiteral("Takes the participants of OTHER into FILE's competition and writes OUT.\n"
                        "OTHER may be in UTF-8 (with or without a byte-order mark) or in code page 1252."),
         {Fil, {QStringLiteral("OTHER"), QStringLiteral("the competition file whose participants are taken over")},
          {QStringLiteral("OUT"), QStringLiteral("the competition file to write")}},
         {}, {}, cmdImportNames, nullptr},
        {QStringLiteral("sort"), QStringLiteral("IN OUT --by K"),
         QStringLiteral("Sorts the participants as the sort window does with choice K, then writes OUT."),
         {{QStringLiteral("IN"), QStringLiteral("the competition file to read")},
          {QStringLiteral("OUT"), QStringLiteral("the competition file to write")}},
         {verdivalg(QStringLiteral("by"), QStringLiteral("the sort window's choice, 0..5"), QStringLiteral("K"))},
         {QStringLiteral("by")}, cmdSort, nullptr},
        {QStringLiteral("import-times"), QStringLiteral("FILE OTHER OUT [--places K,K,...] [--overwrite]"),
         QStringLiteral("Merges the times of another PC's copy of the competition, place by place, and writes OUT.\n"
                        "Prints per place: place, times to import, times already there.\n"
                        "A participant's progress is raised only as far as the times copied."),
         {Fil, {QStringLiteral("OTHER"), QStringLiteral("the other PC's competition file")},
          {QStringLiteral("OUT"), QStringLiteral("the competition file to write")}},
         {verdivalg(QStringLiteral("places"),
                    QStringLiteral("the places to import (0 the start); default: those the import window ticks"),
                    QStringLiteral("K,K,...")),
          flagg(QStringLiteral("overwrite"), QStringLiteral("replace times that are already there"))},
         {}, cmdImportTimes, nullptr},
        {QStringLiteral("list"),
         QStringLiteral("FILE --kind start|points|results|names --sort startno|firstname|lastname|result "
                        "[--no-classes] [--display elapsed|clock|leader]"),
         QStringLiteral("Prints the print window's list text, character for character."),
         {Fil},
         {verdivalg(QStringLiteral("kind"), QStringLiteral("start, points, results or names"), QStringLiteral("KIND")),
          verdivalg(QStringLiteral("sort"), QStringLiteral("startno, firstname, lastname or result"),
                    QStringLiteral("ORDER")),
          flagg(QStringLiteral("no-classes"), QStringLiteral("one list, not divided by class")),
          verdivalg(QStringLiteral("display"), QStringLiteral("elapsed (default), clock or leader"),
                    QStringLiteral("MODE"))},
         {QStringLiteral("kind"), QStringLiteral("sort")}, cmdList, nullptr},
        {QStringLiteral("export"), QStringLiteral("FILE OUT --format csv|iof [--delimiter ';'] [--raw]"),
         QStringLiteral("Writes the results for other systems as CSV or IOF XML 3.0.\n"
                        "CSV: UTF-8, a header row, RFC 4180 quoting. IOF: a ResultList.\n"
                        "Places and statuses as in the result list; only finishers get a place.\n"
                        "A CSV text cell (name, club, class, start number, place name) that starts with\n"
                        "= + - @, a tab or a carriage return gets a leading ' so that a spreadsheet does\n"
                        "not run it as a formula; --raw writes such texts unchanged. Control characters\n"
                        "(NUL, ESC, ...) are left out of both formats."),
         {Fil, {QStringLiteral("OUT"), QStringLiteral("the file to write")}},
         {verdivalg(QStringLiteral("format"), QStringLiteral("csv or iof"), QStringLiteral("FORMAT")),
          verdivalg(QStringLiteral("delimiter"), QStringLiteral("the CSV field delimiter, one character (default ,)"),
                    QStringLiteral("C")),
          flagg(QStringLiteral("raw"),
                QStringLiteral("CSV texts as they are, without the ' before a possible formula (for a round trip)"))},
         {QStringLiteral("format")}, cmdExport, nullptr},
        {QStringLiteral("html"),
         QStringLiteral("FILE OUT.htm [--template T.htt] [--list start|results] [--classes|--no-classes] "
                        "[--per-page N] [--last-name-first] [--watch SECONDS]"),
         QStringLiteral("Writes both HTML page sets as the HTML window's \"Lagre HTML\" does.\n"
                        "Options override the template's values. With --watch the pages carry a refresh and\n"
                        "are rewritten every SECONDS while FILE changes, until Ctrl+C.\n"
                        "A template's font sizes, CELLPADDING and CELLSPACING must be numbers (else the\n"
                        "built-in value is used); its faces, picture name and texts are written escaped."),
         {Fil, {QStringLiteral("OUT.htm"), QStringLiteral("the first page; the others are named after it")}},
         {verdivalg(QStringLiteral("template"), QStringLiteral("an HTML template file (.htt)"), QStringLiteral("T.htt")),
          verdivalg(QStringLiteral("list"), QStringLiteral("start or results"), QStringLiteral("LIST")),
          flagg(QStringLiteral("classes"), QStringLiteral("one page set divided by class")),
          flagg(QStringLiteral("no-classes"), QStringLiteral("not divided by class")),
          verdivalg(QStringLiteral("per-page"), QStringLiteral("names per page, 1 or more"), QStringLiteral("N")),
          flagg(QStringLiteral("last-name-first"), QStringLiteral("names as last name, first name")),
          verdivalg(QStringLiteral("watch"), QStringLiteral("live publishing: rewrite every SECONDS while FILE changes"),
                    QStringLiteral("SECONDS"))},
         {}, cmdHtml, nullptr},
        {QStringLiteral("recover"), QStringLiteral("FILE OUT [--journal JOURNAL]"),
         QStringLiteral("Applies the registration journal a run left without saving to FILE, and writes OUT.\n"
                        "Prints how many events it applied. FILE and the journal are left as they are."),
         {Fil, {QStringLiteral("OUT"), QStringLiteral("the competition file to write")}},
         {verdivalg(QStringLiteral("journal"), QStringLiteral("the journal (default: FILE.journal beside FILE)"),
                    QStringLiteral("JOURNAL"))},
         {}, cmdRecover, nullptr},
        {QStringLiteral("history"), QStringLiteral("FILE [--startno N] [--place P]"),
         QStringLiteral("Prints the competition's history as the history window lists it, newest first,\n"
                        "tab-separated: time, kind, start number, name, place, before, after.\n"
                        "It is read from the journals in FILE.history/ and the journal beside FILE."),
         {Fil},
         {verdivalg(QStringLiteral("startno"), QStringLiteral("only this start number"), QStringLiteral("N")),
          verdivalg(QStringLiteral("place"), QStringLiteral("only this place: 1 the start, 2 the first timing point, ..., or its name"),
                    QStringLiteral("P"))},
         {}, cmdHistory, nullptr},
        {QStringLiteral("server"), QStringLiteral("init|status|pull --db URL [--competition NAME] [FILE|OUT]"),
         QStringLiteral("A competition shared by several PCs through a PostgreSQL server.\n"
                        "init FILE: creates the competition's schema and login role from FILE (the name\n"
                        "  defaults to FILE's name; the PCs' password from RENNTELLER_PC_PASSWORD or a prompt);\n"
                        "status: the set-up version, events, conflicts and PCs;\n"
                        "pull OUT: writes the shared competition as it stands to OUT.\n"
                        "--db takes a libpq connection string without a password: the password comes from\n"
                        "PGPASSWORD or a prompt."),
         {}, {}, {}, nullptr, cmdServer},
    };
    // Returns the same vector on every call, so the Kommando references held by Kall and passed to
    // kjorKommando stay valid for the rest of the program.
    return tabell;
}
