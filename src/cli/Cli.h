#pragma once
#include <QCommandLineOption>
#include <QList>
#include <QStringList>
#include <QTextStream>

#include <vector>

class QCommandLineParser;
struct Kommando;

// rennteller-cli: every subcommand is one entry of the table in Commands.cpp: its name, a
// one-line synopsis, a description, its positional arguments and its options. The runner
// parses the command line with QCommandLineParser against that entry (unknown options,
// missing values, wrong argument counts and --help are handled there) and hands the result to
// the command's function. Tests call runCli in-process with string streams.
//
// Adding a command:
//   1. write   int cmdNavn(const Kall& kall, QTextStream& out, QTextStream& err);
//      reading kall.arg(i), kall.satt("option"), kall.verdi("option") and kall.valg(...);
//      return kall.bruksfeil("what is wrong, naming the argument") for a bad value;
//   2. declare it below and add one entry to the table in Commands.cpp (options as
//      QCommandLineOption, value name in capitals);
//   3. add its name and options to rennteller-cli.bash.
// A command that still parses its own argument list can be entered with `raa` set instead
// of `kjor`; it then receives everything after its name except --lang.

// A subcommand that reads its own argument list.
using CliCommand = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

// One parsed subcommand line.
class Kall {
public:
    Kall(const QCommandLineParser& p, const Kommando& k, QTextStream& err, const QStringList& args = {});
    const QStringList& argumenter() const { return args_; }
    QString arg(int i) const { return args_.value(i); }
    bool satt(const QString& valg) const;
    // The value of the option (the last one when given more than once).
    QString verdi(const QString& valg) const;
    // Which of the choices the option's value is (index), or -1 after reporting a wrong value.
    int valg(const QString& valg, const QStringList& lovlige) const;
    // Prints the command's usage line and "rennteller-cli NAME: melding" to err; returns 1.
    int bruksfeil(const QString& melding) const;

private:
    const QCommandLineParser& p_;
    const Kommando& k_;
    QTextStream& err_;
    QStringList args_;
};

using KommandoFunksjon = int (*)(const Kall& kall, QTextStream& out, QTextStream& err);

struct Kommando {
    QString navn;
    QString bruk;                 // synopsis after the name: "FILE OUT --format csv|iof"
    QString beskrivelse;          // one line for the overview, more for the command's --help
    QList<QPair<QString, QString>> argumenter; // positional arguments: name, description
    QList<QCommandLineOption> valg;
    QStringList pakrevd;          // option names that must be given
    KommandoFunksjon kjor = nullptr;
    CliCommand raa = nullptr;
};

// The table of subcommands, in the order the overview lists them.
const std::vector<Kommando>& kommandoer();

// Runs a whole command line (without the program name): common options, then the subcommand.
int runCli(const QStringList& args, QTextStream& out, QTextStream& err);

int cmdCheck(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdConvert(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdImportNames(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdSort(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdList(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdImportTimes(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdExport(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdHtml(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdRecover(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdHistory(const Kall& kall, QTextStream& out, QTextStream& err);
int cmdServer(const QStringList& args, QTextStream& out, QTextStream& err);

// Helpers shared by the subcommands.
struct Competition;
// Reads a competition file as Open does; on failure prints the program's message and returns false.
bool cliLes(const QString& path, Competition& k, QTextStream& err);
// The program's message for a refused file and, on a second line, the file and why.
struct LesResultat;
void cliLesefeil(const LesResultat& res, const QString& path, QTextStream& err);
// Writes a competition file as Save does; on failure prints the message and returns false.
bool cliSkriv(const QString& path, Competition& k, QTextStream& err);
// Prints "usage: rennteller-cli USAGE" to err and returns 1.
int cliBruk(QTextStream& err, const QString& usage);
// A line of the tool's own in the language chosen with --lang (Norwegian source text).
QString cliTekst(const char* norsk);
