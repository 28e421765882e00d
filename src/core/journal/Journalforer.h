#pragma once
#include "Journal.h"
#include "JournalSkriver.h"

#include <QString>

#include <memory>

struct Competition;

// Keeps the journal of the program's competition: installed as the change receiver, it starts
// a journal with the first change after an Open, New or save and queues every change to it.
class Journalforer : public EndringsMottaker {
public:
    // klokkejustering is read at each change; datamappe holds journals of unsaved competitions
    // and the note of which journal is in use.
    Journalforer(const Competition& k, const float& klokkejustering, const QString& datamappe);
    ~Journalforer() override;

    void endring(const Competition& k, const CelleEndring& e) override;

    // A save to fil went through: the journal and its base copy move into the archive folder
    // (ArkiverJournal); the next change starts a new journal.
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

    // The journal the last run was writing, from the note in the data folder; empty if none.
    static QString sisteJournal(const QString& datamappe);
    // Journal lines written (for tests and measurements).
    quint64 antallLinjer() const { return linjer_; }

private:
    void begynn(const Competition& k);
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
};
