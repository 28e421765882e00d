#pragma once
#include "journal/Journal.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

struct Competition;

// ---- the race's history: every change the journals of one competition hold ----

// One cell of an entry: the column and its text before and after.
struct HistorikkCelle {
    int kol = 0;
    QString gammel;
    QString ny;
};

// One change as the operator sees it. A registration is two journal lines (the time, then the
// progress) and one entry; an import's undo is one entry per row.
struct HistorikkPost {
    int journal = 0; // index into Historikk::journaler
    qint64 nr = 0;   // the line number of its first event in that journal
    QDateTime tid;   // UTC
    QString hva;     // the event kind: reg, start, startall, undo, edit, import, import-undo, hundo, hredo
    QString pc;      // the PC that made it, when the event names one
    int rad = 0;
    QString startnr;
    int sted = 0;    // the place (1 = start); 0 when none can be told
    std::vector<HistorikkCelle> celler;
    int mal = -1;        // an undo or redo from the history: the entry it acts on (-1 when not found)
    bool angret = false; // taken back from the history and not done again since
};

struct Historikk {
    QStringList journaler; // each journal by the time of its header (what undo and redo refer to)
    QStringList filer;     // the file each was read from
    std::vector<HistorikkPost> poster; // oldest first
    int skadde = 0;        // lines that did not check out, skipped
    QStringList feil;      // journals that could not be read
    QHash<QPair<int, qint64>, int> postVedRef; // (journal, line number of its first event) -> entry
};

// The folder the program moves closed journals to: NAME.kon.history beside the competition
// file, or unsaved.kon.history in the data folder for a competition never saved.
QString HistorikkMappe(const QString& konkurransefil, const QString& datamappe);
// The journals of a competition oldest first: those in its history folder (not the ones set
// aside, which were never applied), then the current one when it exists.
QStringList HistorikkJournaler(const QString& konkurransefil, const QString& datamappe, const QString& gjeldende);

// Adds one journal's events; a journal already added (same header) is skipped.
void LeggTilJournal(Historikk& h, const JournalInnhold& journal, const QString& fil = QString());
// Reads the journals in order.
Historikk LesHistorikk(const QStringList& journalfiler);

// Reads the history again and again (each time its window opens or follows a change) as
// LesHistorikk does, without reading again what it has read: a journal whose size and time of
// change are as they were is not read again (a closed journal never changes), one that only
// grew (the journal in use) is read from where its last whole line ended and only its new
// events are added to the entries, and the entries of the journals before the last are kept
// as long as those journals are the same.
class HistorikkLeser {
public:
    // The history as it is now; valid until the next call.
    const Historikk& les(const QStringList& journalfiler);

private:
    struct Lest {
        qint64 storrelse = -1;
        QDateTime endret;
        QByteArray forsteLinje; // tells a new journal under the same name
        JournalInnhold innhold;
    };
    enum class Lesing { Uendret, Vokst, Hel, Feil };
    // The file read or brought up to date: unchanged, grown (its new events appended to what
    // was read), read whole, or not readable (the fault as LesJournal gives it).
    Lesing lesFil(const QString& fil, QString& feil);

    QHash<QString, Lest> lest_;
    QStringList grunnFiler_; // the journals before the last, when all of them were read
    Historikk grunn_;        // their history
    QStringList filer_;      // the journals h_ was made from
    bool sisteBrukt_ = false; // the last of them was read and is in h_ from its first event
    int sisteJournal_ = -1;   // its index in h_.journaler (-1: left out as a journal seen before)
    size_t brukt_ = 0;        // its events in h_
    int sisteSkadde_ = 0;     // its damaged lines counted in h_
    Historikk h_;
};

// The kind's name in the current language ("Registrering", ...); kinds in the order a filter offers them.
QString HistorikkTypeNavn(const QString& hva);
QStringList HistorikkTyper();

// ---- the list ----

// One line of the list, in text, made once so that filtering is only comparing.
struct HistorikkLinje {
    int post = 0; // the entry
    QString tid;  // time of day (local)
    QString hva;  // kind in words, with the other PC's name
    QString startnr;
    QString navn;
    QString sted; // the place's name
    QString gammel;
    QString ny;
};

// Makes the lines of one history one entry at a time, so that a list of thousands of entries
// only makes the texts of the lines it shows. Names and place names are the competition's as
// they are when it is made; both must outlive it.
class HistorikkTekster {
public:
    HistorikkTekster(const Competition& k, const Historikk& h);
    HistorikkLinje linje(int post);

private:
    const Competition& k_;
    const Historikk& h_;
    QHash<QString, int> radVedNr_;
    QHash<qint64, int> forskyvning_; // the offset from UTC, by hour
    QString angret_;
};

// Every entry newest first. Names and place names are the competition's as they are now.
std::vector<HistorikkLinje> HistorikkLinjer(const Competition& k, const Historikk& h);

struct HistorikkFilter {
    QString startnr; // exact start number, empty for all
    int sted = 0;    // place (1 = start), 0 for all
    QString hva;     // kind, empty for all
};
// The entries (indexes into h.poster) that pass the filter, newest first.
std::vector<int> FiltrerHistorikk(const Historikk& h, const HistorikkFilter& f);
// The lines (indexes into linjer, as HistorikkLinjer made them) that pass the filter, in order.
std::vector<int> FiltrerHistorikk(const Historikk& h, const std::vector<HistorikkLinje>& linjer,
                                  const HistorikkFilter& f);

// The list as tab-separated text: a heading line, then one line per entry.
QString HistorikkTekst(const std::vector<HistorikkLinje>& linjer, const std::vector<int>& valgt);

// ---- undo and redo from the history ----

struct HistorikkSvar {
    bool ok = false;
    QString melding; // why not, naming the later change
    int endret = 0;  // cells changed
};
// Puts the cells of the entries back as they were before them, newest first, as one step: when
// any of them cannot be undone (a cell changed since), nothing is changed. Undoing an undo from
// the history does the entry again; undoing a redo takes it back again. Each change is reported
// through EndreCelle as kind "hundo" naming the entry.
HistorikkSvar AngreHistorikk(Competition& k, const Historikk& h, const std::vector<int>& poster);
// Does undone entries again, oldest first, under the same rule (kind "hredo").
HistorikkSvar GjorOmHistorikk(Competition& k, const Historikk& h, const std::vector<int>& poster);
// True when "Gjør om" applies to the entry (an undone entry or an undo from the history).
bool KanGjoresOm(const Historikk& h, int post);
