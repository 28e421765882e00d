#pragma once
#include "data/Competition.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Merging the times another PC took for the same competition into the open one, place by
// place. Place k is timing point k (0 = the start); its time cell is column 15 + k.
inline constexpr int AntallImportsteder = MaksPoster + 1; // places 0..10
inline int ImportKolonne(int sted) { return Kol::Starttid + sted; }

// The other PC's participant table as read from its competition file.
struct Importtabell {
    std::vector<Competition::Rad> Rad; // rows 0..ImportAntall; empty until a file was read
    int ImportAntall = 0;              // participant count of the file
    int AntallPoster = 0;              // timing points of the file
    QString fil;
    bool lest() const { return !Rad.empty(); }
};

struct ImportLesing {
    bool ok = false;
    QString detalj;             // why a file was refused (for the command-line tool)
    QString advarsel;           // differing counts, for the warning box; empty when none
};

// Reads a competition file of format 2.0 into the table. Anything else (another format, a
// file that ends early, counts outside the table limits, an unreadable file) is refused with
// the table left as it was; the caller shows the wrong-file message.
ImportLesing ImportTid(const QString& path, const Competition& k, Importtabell& tabell);
// The same from the file's bytes; for the fuzz tests.
ImportLesing ImportTidTekst(const QByteArray& bytes, const Competition& k, Importtabell& tabell);

// Which row of the other file holds each participant here. A row is matched where it is
// the same participant (start number, first and last name) at the same position; the rest
// are matched by start number and name when that finds exactly one row on each side. Rows
// of the other file that match nobody are not imported.
struct Kobling {
    std::vector<int> importRad;  // index = row here (1..AntallDeltakere), 0 = no match
    std::vector<int> ukjente;    // rows of the other file (1..ImportAntall) matching nobody
    bool iRekkefolge = true;     // every match is by position
};
Kobling KoblRader(const Competition& k, const Importtabell& tabell);

// Teller[k][0]: participants with a time at place k in the other file and none here (can be
// taken over safely); Teller[k][1]: participants that have a time at place k here.
using Teller = std::array<std::array<int, 2>, AntallImportsteder>;
Teller TestInnhold(const Competition& k, const Importtabell& tabell, const Kobling& kobling);

using Stedvalg = std::array<bool, AntallImportsteder>;
// The places the window ticks: those of this competition (0..AntallPoster) with something
// to take over safely.
Stedvalg ForhandsvalgteSteder(const Competition& k, const Teller& teller);

// A participant with a time at the same place in both files, the two more than a second
// apart.
struct Konflikt {
    int rad = 0;
    int importRad = 0;
    int sted = 0;
    QString her, der; // the two cells
};
// Over the places of this competition, in row order then place order.
std::vector<Konflikt> Konflikter(const Competition& k, const Importtabell& tabell, const Kobling& kobling);
// "7 Kari Olsen, Mål: 10:31:02,45 her, 10:31:05,10 i importfilen"
QString KonfliktTekst(const Competition& k, const Konflikt& konflikt);
// "Rad 12 i importfilen (31 Per Hansen) finnes ikke her og blir ikke importert"
QString UkjentRadTekst(const Importtabell& tabell, int importRad);

// How many existing times a merge with overwrite would change: replaced by another time or
// erased by an empty cell.
struct Overskriving {
    int erstattet = 0;
    int slettet = 0;
    int sum() const { return erstattet + slettet; }
};
Overskriving TellOverskriving(const Competition& k, const Importtabell& tabell, const Kobling& kobling,
                              const Stedvalg& steder);
// "2 eksisterende tider blir erstattet og 1 slettet. Vil du fortsette?"
QString OverskrivSporsmal(const Overskriving& o);

// What a merge changed, so that it can be taken back.
struct ImportAngring {
    int antallDeltakere = 0;
    int antallPoster = 0;
    std::vector<Competition::Rad> for_, etter; // rows 1..antallDeltakere before and after
    int kopierteTider = 0;
    bool tom() const { return for_.empty(); }
};

// Copies the other file's time cells at the chosen places into the matched participants.
// Without overwrite a participant who has a time here keeps it; with overwrite the other
// file's cell is taken, also an empty one. After a copy that brought a time at place k the
// progress is raised towards the other file's, but no further than k + 1 (place k passed),
// and never lowered. Participants without a match are left alone.
ImportAngring SlaSammen(Competition& k, const Importtabell& tabell, const Kobling& kobling, const Stedvalg& steder,
                        bool overskriv);

// True while the participant rows are exactly as the merge left them.
bool KanAngre(const Competition& k, const ImportAngring& angring);
// Restores the rows as they were before the merge; false (nothing changed) when something
// else changed them since.
bool AngreImport(Competition& k, ImportAngring& angring);

// "Det er ikke samme ant deltakere i den importerte filen. " and the place-count text.
QString UlikeDeltakereTekst();
QString UlikePosterTekst();
