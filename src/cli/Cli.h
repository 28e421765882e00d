#pragma once
#include <QStringList>
#include <QTextStream>

// rennteller-cli: every subcommand is a function taking its arguments (without the
// subcommand name and the common options) and the two output streams, returning the exit
// status. Tests call them in-process with string streams.
using CliCommand = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

// Runs a whole command line (without the program name): common options, then the subcommand.
int runCli(const QStringList& args, QTextStream& out, QTextStream& err);

int cmdCheck(const QStringList& args, QTextStream& out, QTextStream& err);
int cmdConvert(const QStringList& args, QTextStream& out, QTextStream& err);
int cmdImportNames(const QStringList& args, QTextStream& out, QTextStream& err);
int cmdSort(const QStringList& args, QTextStream& out, QTextStream& err);
int cmdList(const QStringList& args, QTextStream& out, QTextStream& err);
int cmdImportTimes(const QStringList& args, QTextStream& out, QTextStream& err);

// Helpers shared by the subcommands.
struct Competition;
// Reads a competition file as Open does; on failure prints the program's message and returns false.
bool cliLes(const QString& path, Competition& k, QTextStream& err);
// The program's message for a refused file and, on a second line, the file and why.
struct LesResultat;
void cliLesefeil(const LesResultat& res, const QString& path, QTextStream& err);
// Writes a competition file as Save does; on failure prints the message and returns false.
bool cliSkriv(const QString& path, Competition& k, QTextStream& err);
// Prints "usage: ..." to err and returns 1.
int cliBruk(QTextStream& err, const QString& usage);
