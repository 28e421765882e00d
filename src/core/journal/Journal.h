#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

struct Competition;

// ---- reporting every change to a participant's times or progress ----

// One cell change. The kind says which command made it: "reg" a registration at a place,
// "start" the automatic interval start, "startall" the mass start, "undo" a registration taken
// back, "edit" the time editor, "import" a time import, "import-undo" its undo.
struct CelleEndring {
    QString hva;
    int rad = 0;
    int kol = 0;
    int sted = 0;    // the place of the command (1 = start); 0 when it has none
    QString startnr; // the row's start number as typed, so a replay can check the row
    QString gammel;
    QString ny;
};

// Told of each change before the cell takes it. The program installs one for its competition;
// the command-line tool installs none, so its work is journalled by nobody.
class EndringsMottaker {
public:
    virtual ~EndringsMottaker() = default;
    virtual void endring(const Competition& k, const CelleEndring& e) = 0;
};
void SettEndringsMottaker(EndringsMottaker* m);
EndringsMottaker* Endringsmottaker();
// Further receivers, told after the one above (the outbox of a competition shared with other PCs).
void LeggTilEndringsMottaker(EndringsMottaker* m);
void FjernEndringsMottaker(EndringsMottaker* m);

// Puts ny in the participant cell, reporting the change first; nothing when the cell holds it.
void EndreCelle(Competition& k, int rad, int kol, const QString& ny, const QString& hva, int sted = 0);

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
};

// The line, ending in a newline. Every value is percent-encoded so a line holds no blank,
// newline or non-ASCII byte; a CRC-32 of the line closes it.
QByteArray JournalLinje(const JournalHendelse& h);

struct JournalInnhold {
    bool harHode = false;
    JournalHendelse hode;
    std::vector<JournalHendelse> hendelser;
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
    int hoppetOver = 0; // row missing or holding another start number
};
// Applies the changes in order, without reporting them (they are in the journal already). A change is applied only to a row that holds the start number
// it was made for.
Avspilling SpillAv(Competition& k, const std::vector<JournalHendelse>& hendelser);

// ---- where journals live ----

// NAME.kon.journal beside the competition file; for an unsaved competition, in the data folder.
QString JournalSti(const QString& konkurransefil, const QString& datamappe);
// The copy of the competition as it was when a journal began.
QString GrunnlagSti(const QString& journalsti);
// NAME.autosave.kon beside the file (NAME without .kon), or in the data folder.
QString AutolagringSti(const QString& konkurransefil, const QString& datamappe);

// A journal found with its competition, ready to apply.
struct Gjenoppretting {
    bool ok = false;
    QString feil;            // why not (for the command line and the message box)
    JournalInnhold journal;
    QString kilde;           // the file the competition was read from
};
// Reads the journal at journalsti and, into k, the competition as it was when the journal began,
// ready for SpillAv. fil is the competition file the caller expects the journal to belong to
// (empty: whatever the journal names). A journal whose file name or fingerprint does not fit
// the competition file as it is now (saved again since, or another file) is refused, and so is
// a base copy that does not fit its fingerprint; k is then untouched.
Gjenoppretting LesForGjenoppretting(const QString& journalsti, const QString& fil, Competition& k);
