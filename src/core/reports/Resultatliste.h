#pragma once
#include <QString>
#include <QStringList>

#include "Listetall.h"
#include "Resultatrangering.h"

#include <array>
#include <vector>

struct Competition;

// The four participant lists of the print window, built as one tab-separated text.
//
// List kinds (FinnList): 1 start list, 2 times at the timing points, 3 results, 4 name list.
// Sort codes (Sorter): 0 start number order (no sorting), 1 first name, 2 last name, 3 result.

namespace Listeart {
inline constexpr int Startliste = 1;
inline constexpr int Mellomtider = 2;
inline constexpr int Resultater = 3;
inline constexpr int Navneliste = 4;
}

namespace Sortering {
inline constexpr int Startnr = 0;
inline constexpr int Fornavn = 1;
inline constexpr int Etternavn = 2;
inline constexpr int Tid = 3;
}

// What the print window keeps between rebuilds. The HTML pages read the order, so it lives
// outside the window.
struct ListeTilstand {
    // List position -> participant row; index 0 holds 0 after a rebuild.
    std::vector<int> Rekkefolge;
    // Layout number (1..16) and tab stops in use of the last list built. The tab stop
    // defaults of a rebuild look at the count left by the one before.
    int Listeoppsett = 1;
    int AntallTabulatorer = 0;
    // The position each tab stop (stop, layout) was last moved to so that a column's text
    // fits; 0 for none. A stop still there was placed by the program, not by the operator.
    std::array<std::array<float, 17>, 16> Tilpasset{};

    // The keys a rebuild sorted by and the order they gave, so that a rebuild whose keys are
    // all the same (another list kind, or nothing changed) takes the order without sorting.
    struct Sortert {
        std::vector<Listenokkel> nokler;
        std::vector<int> rekkefolge;
    };
    Sortert Resultatorden; // the result order the places are numbered in
    Sortert Listeorden;    // the order of a list sorted by something else
    // The result cell (column 26) each row was last given and the difference it was made from.
    struct Resultattekst {
        bool satt = false;
        double differanse = 0;
        QString tekst;
    };
    std::vector<Resultattekst> Resultattekster;
    // The number cells read by the last rebuilds, and the class numbers of the class cells.
    Celletall Tall;
    Klassenumre Klassenummer;
    // The text sort key (columns k1 and k2) of each row, made from the cells named: while they
    // are the very strings they were, the key is the same.
    struct Tekstnokkel {
        int k1 = -1;
        int k2 = -1;
        QString celle1;
        QString celle2;
        QString nokkel;
    };
    std::vector<Tekstnokkel> Tekstnokler;
};

// One formatting run of the list text: characters [start, start + lengde) of the text
// (CR LF counted as two characters) get this size, colour (blue*65536 + green*256 + red),
// weight and print font. Later runs win over earlier ones.
struct Formatpost {
    int start = 0;
    int lengde = 0;
    int storrelse = 0;
    int farge = 0;
    bool fet = false;
    int fontIndeks = 0;
};

inline constexpr int TittelFarge = 16711680; // blue

// The print window's choices and the settings a list depends on.
struct ListeValg {
    int art = Listeart::Startliste;
    int sortering = Sortering::Startnr;
    bool klasserForst = true;
    int tidsvisning = 1;               // 1 elapsed, 2 time of day, 3 behind the best
    QString skriftstorrelse = QStringLiteral("10"); // the print font size setting
};

struct Liste {
    QString tekst;                   // the list text, character for character
    std::vector<Formatpost> format;  // entry 0 whole text, 1 title block, then one per heading
    int oppsett = 1;                 // Listeoppsett: which tab stop set applies
    int antallTabulatorer = 0;       // AntallTabulatorer: stops 1..n are in use
    // The font size setting after the rebuild: sizes below 8 are raised to " 8", and the
    // caller stores this back into the settings.
    QString skriftstorrelse;
    // Class names not in the class table, each once, in the order they were met.
    QStringList ukjenteKlasser;
};

// Column 26 of every participant: finish time minus start time as number text.
void BeregnResultater(Competition& k);
// The same, taking the text of a difference that is unchanged since the last call from minne
// and the numbers of unchanged cells from tall.
void BeregnResultater(Competition& k, std::vector<ListeTilstand::Resultattekst>& minne, Celletall& tall);

// The sort key of one cell. Unknown class names are added once to ukjente.
QString SjNr(const Competition& k, const QString& tekst, int kolonne, QStringList* ukjente = nullptr);

// The exchange sort of the lists: for i = 1..n, for j = i..n, positions i and j are swapped
// when the key of the row at i is greater than the key of the row at j. Not stable, and the
// order it leaves among equal keys is what users see, so it is kept exactly. nokkel[row] is
// the key of each participant row, computed once.
void Bytesorter(std::vector<int>& rekkefolge, int n, const std::vector<QString>& nokkel);
void Bytesorter(std::vector<int>& rekkefolge, int n, const std::vector<Listenokkel>& nokkel);

// Sorts rekkefolge (positions 1..AntallDeltakere) by the key of column k1 then k2, the class
// first when klasserForst. The result column (k1 = 26) gives the result order of
// Resultatrangering.h and numbers the places (column 13).
void Sorter2(Competition& k, ListeTilstand& t, int k1, int k2, bool klasserForst, QStringList* ukjente);

// Computes the results, numbers the places (always in result order, whatever the sort) and
// puts the list order for the sort code into t.Rekkefolge. Returns the code.
int Sorter(Competition& k, ListeTilstand& t, int sortering, bool klasserForst, QStringList* ukjente);

// Builds the list text from the order in t (SkrivTilRTF with Overskrift, SjekkNyKlasse and
// UtAlle). Sets t.Listeoppsett and t.AntallTabulatorer.
Liste SkrivTilRTF(const Competition& k, ListeTilstand& t, int sortering, int art, const ListeValg& valg);

// A full rebuild: Sorter, then SkrivTilRTF. The unknown class names of both are reported
// together, once each.
Liste ByggListe(Competition& k, ListeTilstand& t, const ListeValg& valg);

// The heading words of a list variant and its layout number; kind 1 with code 3 has none.
struct Kolonneoverskrift {
    int oppsett = 1;
    QStringList ord;
};
Kolonneoverskrift KolonneOverskrift(int art, int sortering);

// The third title line: the caption of the time display mode.
QString TidsvisningTekst(int tidsvisning);

// The base and title font sizes of a font size setting that has already been raised to 8.
int Grunnstorrelse(const QString& skriftstorrelse);
int Tittelstorrelse(const QString& skriftstorrelse);
