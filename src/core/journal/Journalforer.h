#pragma once
#include "Journal.h"
#include "JournalSkriver.h"

#include <QString>

#include <functional>

#include <memory>
#include <vector>

struct Competition;
class KonkurranseLas;

// Keeps the journal of the program's competition: installed as the change receiver, it queues
// every change to the journal. The journal is prepared (header, base copy) when a competition
// is opened, created or saved, so that the first change costs no more than any other.
class Journalforer : public EndringsMottaker {
public:
    // klokkejustering is read at each change; datamappe holds journals of unsaved competitions
    // (and of files whose folder cannot be written) and the note of which journal is in use.
    Journalforer(const Competition& k, const float& klokkejustering, const QString& datamappe);
    ~Journalforer() override;

    void endring(const Competition& k, const CelleEndring& e) override;
    void buntStart() override;
    void buntSlutt() override;

    // Starts the journal of the competition as it is now unless one is open: the header and
    // the base copy are written on the writer thread. The competition is copied here.
    void forbered(const Competition& k);
    // A save to fil went through: the journal and its base copy move into the archive folder
    // (ArkiverJournal); a new journal is prepared (forbered) by the caller.
    void lagret(const QString& fil);
    // Another competition took over (New, Open): the journal is closed and kept.
    void byttet();
    // The competition was just read or saved: its saved fingerprint is the file's.
    void filLest(double sjekksum) { filSjekksum_ = sjekksum; }
    // Goes on writing to a journal just replayed into the competition.
    void fortsett(const QString& journalsti, const JournalInnhold& innhold);
    // Moves a journal (and its base copy) into the archive folder as set aside; returns the new
    // name, empty when it could not be moved.
    static QString settTilSide(const QString& journalsti);

    // Queues a save of the competition to its autosave file when it changed since the last
    // one; false when there was nothing to save.
    bool autolagre(const Competition& k);

    bool apen() const { return apen_; }
    const QString& sti() const { return sti_; }
    const QString& datamappe() const { return datamappe_; }
    JournalSkriver& skriver() { return skriver_; }
    // What keeps the journal from the disk now; empty when every change is on disk or on its way.
    QString feil() const { return skriver_.feil(); }

    // The journal of an unsaved competition, unsaved.kon.journal in the data folder, belongs to
    // one running program at a time (the first to need it; the others keep theirs as
    // unsaved-PID.kon.journal). True when this program has it or could take it now.
    bool harUlagretJournal();

    // The journal the last run was writing, from the note in the data folder; empty if none.
    static QString sisteJournal(const QString& datamappe);
    // Called on the thread that made the change, for every event the journal takes (a window
    // that shows the journal follows it; it must only take note, the line may be on its way).
    void vedHendelse(std::function<void()> f) { vedHendelse_ = std::move(f); }
    // Journal lines written (for tests and measurements).
    quint64 antallLinjer() const { return linjer_; }

private:
    void begynn(const Competition& k);
    void legg(JournalHendelse h);
    // Row changes the journal has not seen (a late entry keyed in the setup window, a row
    // renumbered) go in as "entry" events before the row's next change, so a replay onto the
    // base copy finds the row as it was.
    void ajourforRad(const Competition& k, int rad);
    QString pekerfil() const;

    const Competition& k_;
    const float& klokkejustering_;
    QString datamappe_;
    JournalSkriver skriver_;
    bool apen_ = false;
    QString sti_;
    quint64 linjer_ = 0;
    quint64 hendelser_ = 0; // events in the journal now open
    qint64 nr_ = 0;
    double autolagret_ = 0;
    bool harAutolagret_ = false;
    double filSjekksum_ = 0;
    // The competition as a replay of the journal so far would make it: the base copy with
    // every event written since.
    std::unique_ptr<Competition> kjent_;
    std::unique_ptr<KonkurranseLas> ulagretLas_;
    int bunt_ = 0;
    QByteArray samlet_; // the lines of the batch under way
    quint64 samletAntall_ = 0;
    int buntRad_ = -1;  // the row the batch's last change was made in, and when
    QDateTime buntTid_;
    float buntKlokke_ = 0;
    std::function<void()> vedHendelse_;
};
