#pragma once
#include <QString>
#include <QStringList>

#include <array>

// Table limits.
inline constexpr int MaksDeltakere = 1000;   // participant rows 1..1000
inline constexpr int AntallKolonner = 31;    // cells 0..30 per row
inline constexpr int MaksPoster = 10;        // timing points after the start
inline constexpr int MaksKlasser = 50;       // named classes
inline constexpr int AntallTabStopp = 16;    // tab stops 0..15
inline constexpr int AntallOppsett = 17;     // print-list layouts 0..16 (1..16 used)

// Participant columns that the program gives a meaning.
namespace Kol {
inline constexpr int Fornavn = 1;
inline constexpr int Etternavn = 2;
inline constexpr int Adresse1 = 3;
inline constexpr int Adresse2 = 4;
inline constexpr int Postnr = 5;
inline constexpr int Sted = 6;
inline constexpr int Alder = 7;
inline constexpr int Startnr = 8;
inline constexpr int Kjonn = 9;
inline constexpr int Andre = 10;        // other information, may hold CR LF
inline constexpr int Planlagt = 11;     // planned start time
inline constexpr int Framdrift = 12;    // progress: 0 = not started, k = point k-1 passed
inline constexpr int Plass = 13;        // place in the last list
inline constexpr int Starttid = 15;     // start time; 16..25 = timing points 1..10
inline constexpr int Resultat = 26;
inline constexpr int Klasse = 27;
}

// Header row (row 0) cells.
namespace Hode {
inline constexpr int Navn = 1;
inline constexpr int Dato = 2;
inline constexpr int NesteStart = 5;    // next row of the automatic interval start
inline constexpr int ForsteVinduPos = 6; // 6..23: left/top of nine windows
inline constexpr int Nedtelling = 24;
inline constexpr int Startmodus = 25;
inline constexpr int Klokkejustering = 26;
}

// One competition: the participant table, timing points, classes, tab stops, window
// positions and the setup texts. The application owns exactly one; New, Open and the
// readers replace its content.
struct Competition {
    using Rad = std::array<QString, AntallKolonner>;

    std::array<Rad, MaksDeltakere + 1> Deltaker;   // row 0 = header row
    int AntallDeltakere = 1;
    int AktivDeltaker = 1;

    std::array<QString, MaksPoster + 1> Postnavn;  // 0 = start, AntallPoster = finish
    int AntallPoster = 1;

    // Entries 0..AntallKlasser-1 are the classes, entry AntallKlasser the spare entry.
    std::array<std::array<QString, 2>, MaksKlasser + 1> Klasser;
    int AntallKlasser = 0;
    int AktivKlasse = 0;
    float Klasseverdi = 0;

    // Print tab stops in twips: [stop 0..15][layout 0..16].
    std::array<std::array<float, AntallOppsett>, AntallTabStopp> Tabulator{};

    // Window positions, entries 1..10, fields 1 (top) and 2 (left).
    std::array<std::array<QString, 3>, 11> Vindusplass;

    // The setup window's start interval, countdown and first start time texts.
    QString Intervall;
    QString Nedtell;
    QString Starttidspunkt;

    bool Endret = false;
    double LagretSjekksum = 0;

    // The file the competition was last read from or saved to; empty = none yet
    // (the main window then shows the program name as its caption).
    QString Filnavn;

    QString& celle(int rad, int kol) { return Deltaker[rad][kol]; }
    const QString& celle(int rad, int kol) const { return Deltaker[rad][kol]; }
    // A cell read with the lenient number reading.
    double tall(int rad, int kol) const;
    // Progress (column 12) as a whole number.
    int framdrift(int rad) const;
    // The class table index of a class name over 0..AntallKlasser, -1 if none.
    int klasseIndeks(const QString& navn) const;
};

// The weighted character sum of a text (code page 1252 codes).
double TekstSum(const QString& text, double vekt);

// The change fingerprint: header name and date, counters, every participant cell,
// timing point names, tab stops and window positions. Classes, the setup texts and the
// clock correction are not part of it.
double Sjekksum(const Competition& k);

// Every CR LF as "&lf;" and back.
QString KodLinjeskift(const QString& text);
QString DekodLinjeskift(const QString& text);

// The defaults of the main window's load step: header texts in the current language,
// one empty participant, start and finish only; takes the saved fingerprint.
void StandardKonkurranse(Competition& k);

// Reset for a new competition (the New command).
void NyKonkurranse(Competition& k);

// True when any text the competition file would write holds a character that code
// page 1252 cannot store (it would be saved as '?').
bool HarTegnUtenforTegnsett(const Competition& k);

// The participant's line for the name lists: start number right-aligned in three
// characters, a tab, first name, a blank, last name and CR LF ("  7\tOla Nordmann\r\n").
QString NavnLinje(const Competition& k, int rad);

// The class's position in the class table (0..AntallKlasser, the spare entry with the empty
// name included). A name not in the table gives 0; it is then added once to ukjente, so the
// caller can report each unknown name once per sort or list build.
int KlasseNummer(const Competition& k, const QString& navn, QStringList* ukjente = nullptr);
// "Klasse: NAME finnes ikke ?**"
QString UkjentKlasseMelding(const QString& navn);
