#pragma once
#include "DeltHendelse.h"
#include "Flettregel.h"

#include <QHash>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

struct Competition;

// The set-up of a competition: the competition with every time, progress, place and result
// cleared. The snapshot the PCs share as a set-up version.
void TomForTider(Competition& k);
QByteArray OppsettTekst(const Competition& k);
// A quick fingerprint of what a set-up version holds (participants, classes, places), to notice
// a set-up change on the UI thread without writing the file text.
quint64 OppsettSjekksum(const Competition& k);
// Start numbers held by more than one participant (in the order first met), which shared work
// cannot tell apart.
QStringList DupliserteStartnr(const Competition& k);
// True for the cells events may change: progress and the time cells.
bool DeltKolonne(int kol);

// One cell two PCs disagree about.
struct Konflikt {
    int rad = 0; // row in the shown competition
    QString startnr;
    int kol = 0;
    QString verdi;      // what the cell holds
    QString pc;         // who wrote it
    QString annenVerdi; // the value it lost
    QString annenPc;
};

// What a PC shows of a shared competition: the set-up version, the confirmed events in the
// server's order on top, and this PC's own events the server has not confirmed yet on top of
// those. Pure: no files, no network, so every PC (and a replay of the server's log) computes
// the same from the same input.
class Delttilstand {
public:
    explicit Delttilstand(QString pc = {});
    ~Delttilstand();

    const QString& pc() const { return pc_; }
    // A new set-up version; the shown competition must then be rebuilt (byggVist).
    void settOppsett(int versjon, const Competition& oppsett);
    int oppsettversjon() const { return versjon_; }
    const Competition& oppsett() const { return *oppsett_; }

    // Confirmed events in the server's order (each nr one above the one before). Applies them
    // to the confirmed state and to vist, whose rows they touch are listed in endrede.
    void bekreft(const std::vector<DeltHendelse>& hendelser, Competition& vist, std::vector<int>* endrede = nullptr);
    // One of this PC's events, already in vist (the cell change made it).
    void leggEgen(const DeltHendelse& h);
    // Sets vist to the set-up version, the confirmed events and the own ones on top. Keeps the
    // file name, window positions and saved fingerprint of vist.
    void byggVist(Competition& vist) const;

    qint64 sisteNr() const { return logg_.empty() ? 0 : logg_.back().nr; }
    const std::vector<DeltHendelse>& logg() const { return logg_; }
    const std::map<qint64, DeltHendelse>& egne() const { return egne_; }
    // The confirmed competition (set-up version plus confirmed events).
    const Competition& bekreftet() const { return *bekreftet_; }

    // The conflicts in the confirmed state, rows given in vist.
    std::vector<Konflikt> konflikter(const Competition& vist) const;
    bool harKonflikt(const QString& startnr, int kol) const;
    // A row's start number has at least one conflict.
    bool radHarKonflikt(const QString& startnr) const;

private:
    using Nokkel = QPair<QString, int>;
    using Metadata = QHash<Nokkel, Delcelle>;
    // Applies one event to k; false when its start number has no row there.
    static bool anvend(Competition& k, const QHash<QString, int>& rader, Metadata& meta, const DeltHendelse& h);

    QString pc_;
    int versjon_ = 0;
    std::unique_ptr<Competition> oppsett_;
    std::unique_ptr<Competition> bekreftet_;
    QHash<QString, int> rader_; // start number -> row in the set-up version
    Metadata meta_;
    std::vector<DeltHendelse> logg_;
    std::map<qint64, DeltHendelse> egne_; // by running number
};

// Row of each start number (trimmed; empty ones left out).
QHash<QString, int> StartnrRader(const Competition& k);
