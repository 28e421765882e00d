#pragma once
#include <QString>
#include <QStringList>

#include <memory>

struct Competition;
struct Settings;
class StoppeKlokke;

// The running program: its one competition, the user's settings and the main window.
struct Program {
    Program();
    ~Program();
    std::unique_ptr<Competition> k;
    std::unique_ptr<Settings> s;
    std::unique_ptr<StoppeKlokke> hovedvindu;
    QString initfil;
};

// The program's icon, compiled into the program.
inline const QString ProgramIkon = QStringLiteral(":/ikoner/rennteller.svg");

// Start-up in order: splash window, the main window's load step, the settings file, the
// language, then the main window is shown (unless vis is false, for tests).
std::unique_ptr<Program> StartProgram(const QString& initfil, bool splash, bool vis = true);

// The program's command line: rennteller [--help] [--version] [FILE.kon].
struct Kommandolinje {
    bool hjelp = false;
    bool versjon = false;
    QString fil;          // absolute path of the file to open, empty for none
    QString feil;         // what is wrong with the command line, empty when nothing
    QString hjelpetekst;
};
Kommandolinje LesKommandolinje(const QStringList& args);

// The command line without the options QApplication takes for itself (-platform, -style, ...).
QStringList UtenQtValg(const QStringList& args);

// Opens the command line's file as Open does, once the event loop runs, then offers the
// journal the last run left (when the file's own was not it).
void ApneVedOppstart(Program& p, const QString& fil);

// Starts the journal (its data folder datamappe) and then, once the event loop runs, opens the
// command line's file and offers what the last run left: each journal once.
void StartJournalOgFil(Program& p, const QString& fil, const QString& datamappe);

// The whole program: application object, start-up and event loop.
int KjorRennteller(int argc, char** argv);
