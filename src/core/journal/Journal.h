#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

struct Competition;

// ---- reporting every change to a participant's times or progress ----

// One cell change. The kind says which command made it: "reg" a registration at a place,
// "start" the automatic interval start, "startall" the mass start, "undo" a registration taken
// back, "edit" the time editor, "import" a time import, "import-undo" its undo; "entry" is a
// cell of a row the journal found changed outside it (the setup window) before its next change.
struct CelleEndring {
    QString hva;
    int rad = 0;
    int kol = 0;
    int sted = 0;    // the place of the command (1 = start); 0 when it has none
    QString startnr; // the row's start number as typed, so a replay can check the row
    QString gammel;
    QString ny;
    // An undo ("hundo") or redo ("hredo") from the history names the entry it acts on: the
    // journal that holds it (by the time of that journal's header) and the entry's first line.
    QString refJournal;
    qint64 refNr = 0;
    // A change taken in from the server of a shared competition: the PC that made it. Empty
    // for this PC's own changes, which alone go out to the server.
    QString pc;
};

// Told of each change before the cell takes it. The program installs one for its competition;
// the command-line tool installs none, so its work is journalled by nobody.
class EndringsMottaker {
public:
    virtual ~EndringsMottaker() = default;
    virtual void endring(const Competition& k, const CelleEndring& e) = 0;
    // Changes reported between these two belong to one command (a mass start) and may be
    // passed on together at its end.
    virtual void buntStart() {}
    virtual void buntSlutt() {}
};
void SettEndringsMottaker(EndringsMottaker* m);
EndringsMottaker* Endringsmottaker();
// Further receivers, told after the one above (the outbox of a competition shared with other PCs).
void LeggTilEndringsMottaker(EndringsMottaker* m);
void FjernEndringsMottaker(EndringsMottaker* m);

// The changes made while one lives are one batch for the change receiver.
class EndringsBunt {
public:
    EndringsBunt();
    ~EndringsBunt();
    EndringsBunt(const EndringsBunt&) = delete;
    EndringsBunt& operator=(const EndringsBunt&) = delete;

private:
    EndringsMottaker* m_;
};

// Puts ny in the participant cell, reporting the change first; nothing when the cell holds it.
void EndreCelle(Competition& k, int rad, int kol, const QString& ny, const QString& hva, int sted = 0);
// The same, with the kind, place and reference taken from mal.
void EndreCelle(Competition& k, int rad, int kol, const QString& ny, const CelleEndring& mal);

// ---- the journal's lines ----

inline constexpr char JournalMerke[] = "RJ1";

// One line of the journal: its number, wall-clock time, and either the journal's header
// (hva "journal") or a cell change.
struct JournalHendelse {
    qint64 nr = 0;
    QDateTime tid; // UTC
    CelleEndring e;
    float klokke = 0;         // the program clock when the change was made
    float klokkejustering = 0; // the program clock's correction then
    // Header only: the competition file the journal belongs to (empty for an unsaved one) and
    // its fingerprint as last read or saved; the copy of the competition as it was when the
    // journal began (written beside the journal, since it may hold changes never saved) and
    // that copy's fingerprint.
    QString fil;
    double filSjekksum = 0;
    QString grunnlag;
    double sjekksum = 0;
    // Fields this reader has no member for (written by later versions or other PCs), as read;
    // a line made of the event writes them again.
    std::vector<std::pair<QByteArray, QString>> andre;
};

// The line, ending in a newline. Every value is percent-encoded so a line holds no blank,
// newline or non-ASCII byte; a CRC-32 of the line closes it.
QByteArray JournalLinje(const JournalHendelse& h);
// The same line appended to ut (a batch of lines made into one buffer).
void LeggTilJournalLinje(QByteArray& ut, const JournalHendelse& h);

struct JournalInnhold {
    bool harHode = false;
    JournalHendelse hode;
    std::vector<JournalHendelse> hendelser;
    bool skadetHode = false; // the first line is a header whose checksum does not fit; hode
                             // holds what it says, to be trusted only where a fingerprint fits
    int skadde = 0;       // complete lines that did not check out (skipped)
    bool avrevet = false; // the file ended inside a line (a write cut short)
    qint64 helLengde = 0; // bytes up to and including the last newline
};
// Reads the lines of a journal. A line without its newline or whose checksum does not fit is
// never used.
JournalInnhold LesJournalTekst(const QByteArray& tekst);
bool LesJournal(const QString& path, JournalInnhold& innhold, QString* feil = nullptr);

// ---- replay ----

struct Avspilling {
    int brukt = 0;
    int hoppetOver = 0;     // row missing or holding another start number
    std::vector<int> rader; // the rows skipped, each once, in the order met
};
// Applies the changes in order, without reporting them (they are in the journal already). A
// change is applied only to a row that holds the start number it was made for; an "entry"
// change sets its cell whatever the row holds (it tells what the row became).
Avspilling SpillAv(Competition& k, const std::vector<JournalHendelse>& hendelser);

// ---- where journals live ----

// NAME.kon.journal beside the competition file; for an unsaved competition, in the data folder.
QString JournalSti(const QString& konkurransefil, const QString& datamappe);
// Where the journal of a file whose folder cannot be written is kept: in the data folder, as
// journals/NAME-HASH.kon.journal, HASH standing for the file's whole path.
QString ReserveJournalSti(const QString& konkurransefil, const QString& datamappe);
// The copy of the competition as it was when a journal began.
QString GrunnlagSti(const QString& journalsti);
// NAME.autosave.kon beside the file (NAME without .kon), or in the data folder.
QString AutolagringSti(const QString& konkurransefil, const QString& datamappe);

// Clears away what saves of fil (and of its autosave) that were cut off left behind: their
// temporary files NAME.XXXXXX (six letters or digits). One that is empty or cut short is
// removed; a whole competition file (a save cut off just before its rename) is moved into the
// archive folder as YYYYMMDD-HHMMSS-zzz.cut-save-NAME.XXXXXX. Anything else is left alone.
// Call it only with the file locked, so no save of another running program is cut short.
// Returns how many were cleared away.
int FjernGamleMellomfiler(const QString& fil, const QString& datamappe);

// The archive of closed and set-aside journals: NAME.kon.history beside the journal
// NAME.kon.journal (so beside the competition file, or in the data folder for an unsaved
// competition). The program puts journals there and never deletes anything in it.
QString ArkivMappe(const QString& journalsti);
// Moves a journal and its base copy into its archive folder as YYYYMMDD-HHMMSS-zzz.journal
// (UTC time of the move; .aside.journal when tilSide: declined or not fitting its file), the
// base copy as the same name + .base. Returns the journal's new path, empty when it could not
// be moved (it is then left where it was).
QString ArkiverJournal(const QString& journalsti, bool tilSide);

// A journal found with its competition, ready to apply.
struct Gjenoppretting {
    bool ok = false;
    QString feil;            // why not (for the command line and the message box)
    JournalInnhold journal;
    QString kilde;           // the file the competition was read from
    bool allerede = false;   // every event is in the file already (saved after them): nothing
                             // to apply, the journal can be closed; k holds the file
    bool paFilen = false;    // the base copy could not be used: the events go onto the file
    QString merknad;         // why, naming the base copy (for the question and the command line)
};
// Reads the journal at journalsti and, into k, the competition as it was when the journal began,
// ready for SpillAv. fil is the competition file the caller expects the journal to belong to
// (empty: whatever the journal names). The journal belongs to the file when the file's
// fingerprint is the one its header recorded (the header's checksum may even be damaged; a
// fingerprint that fits proves it), whatever the file is called now. The events then go onto
// the base copy when its fingerprint fits too, else onto the file itself (paFilen, with a
// merknad naming the base copy). A file whose fingerprint differs is refused, unless it holds
// every event already (allerede); a journal of an unsaved competition needs its base copy.
// k is untouched unless ok.
Gjenoppretting LesForGjenoppretting(const QString& journalsti, const QString& fil, Competition& k);
// True when the competition holds the last value of every cell the events changed, in rows of
// the same start numbers.
bool HendelseneErIFilen(const Competition& k, const std::vector<JournalHendelse>& hendelser);
