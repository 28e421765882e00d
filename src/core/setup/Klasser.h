#pragma once
#include "data/Competition.h"

#include <QList>
#include <QStringList>

#include <array>

// The class table and the class overview of the setup window.

// One row of the class distribution; every field is the text shown.
struct Klassefordelingsrad {
    QString navn;
    QString status;   // "3" in the table and used, "2" used but not in the table, "1" unused
    QString posisjon; // class-table position (" 0", " 1", ...), "-1" when not in the table
    QString indeks;   // found-class number (" 1", ...), "-1" when no participant has it
    QString antall;   // participants (" 4"), "0" when none
};

// The overview rebuilt by InitKlasse.
struct KlasseData {
    // The distinct class texts of the participants in order of first appearance, and how
    // many participants have each (found class i is entry i-1).
    QStringList FunnetKlasse;
    QList<int> FunnetAntall;
    QList<Klassefordelingsrad> Klassefordeling;
    // One line per distribution row; the class-table entries sit at their positions, the
    // other lines are " ".
    QStringList lstKlasser; // count right-aligned in 4, a blank, the name
    QStringList cboKlasse;  // the name
    // The class summary read by the HTML pages: (name, count text) at each list position.
    QList<std::array<QString, 2>> KlasseOversikt;
    int AntallKlasseOversikt = 0;
};

enum class NyKlasseSvar { LagtTil, Finnes, ForMange };

// True when the name equals a class name of entries 0..AntallKlasser.
bool DenneKlasseFinnes(const Competition& k, const QString& navn);
// The last position whose name equals the trimmed text, -1 if none.
int Dublikatklasse(const Competition& k, const QString& tekst);
// The lowest position whose name occurs at another position (compared with 1..AntallKlasser),
// -1 if every name is unique.
int Dublikatklasse2(const Competition& k);
// Searches found classes 1..n for the name; hvor gets its number (1-based).
bool ErFraFor(const KlasseData& d, const QString& navn, int n, int* hvor = nullptr);

void FinnKlassefordeling(const Competition& k, KlasseData& d);
void FinnNyeKlasser(const Competition& k, KlasseData& d);
// Adds every class that participants use but the table lacks; messages collects what the
// new-class command reports.
void LeggInnFunnetKlasser(Competition& k, KlasseData& d, QStringList* meldinger);
void OppdaterKlasser(const Competition& k, KlasseData& d);
// The whole overview: distribution, new classes into the table, list lines and summary.
void InitKlasse(Competition& k, KlasseData& d, QStringList* meldinger = nullptr);
// The summary for callers that only want it (the HTML pages).
KlasseData InitKlasse(Competition& k, QStringList* meldinger = nullptr);

// "Ny klasse": inserts the text (as typed) at AktivKlasse, then InitKlasse. Refused with a
// message when the trimmed text is already a class or 50 classes exist.
NyKlasseSvar NyKlasse(Competition& k, const QString& tekst, KlasseData& d, QStringList* meldinger);
// "Slett klasse" on list position s: its participants lose their class, the entry goes.
bool SlettKlasse(Competition& k, int s, KlasseData& d, QStringList* meldinger);
// "Erstatt" on list position s: entry and participants get the text; a name that now occurs
// twice merges the two entries.
bool ErstattKlasse(Competition& k, int s, const QString& tekst, KlasseData& d, QStringList* meldinger);
// "Fjern alle klasser".
void FjernAlleKlasser(Competition& k, KlasseData& d, QStringList* meldinger);
// Drag in the class list: entry a moves to b.
bool FlyttKlasse(Competition& k, int a, int b, KlasseData& d, QStringList* meldinger);
