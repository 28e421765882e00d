#pragma once
#include "Delttilstand.h"
#include "Synkronisering.h"
#include "Utboks.h"
#include "data/Competition.h"
#include "journal/Journal.h"

#include <array>
#include <functional>
#include <memory>

struct Competition;

// What a PC needs to take part in a shared competition.
struct DeltValg {
    Tilkoblingsvalg tjener;     // host, port, password ...; the user is the competition's role
    QString konkurranse;        // the competition's name on the server
    QString pc;                 // this PC's name
    QString sted;               // its place: start, a split, finish, secretariat
    QString utboks;             // the outbox file
    int pollMs = 2000;          // look at the server at least this often
    int maksPauseMs = 8000;     // longest pause between connection attempts
    bool frakoblet = false;     // start without connecting
};

// The shared work of one PC, on the UI thread: every change of the competition's times or
// progress goes to the outbox (and from there to the server); what the server sends is taken
// in between key presses by taInn(), which brings the competition to the set-up version plus the
// confirmed events plus this PC's own unconfirmed ones.
class DeltOkt : public EndringsMottaker {
public:
    DeltOkt(Competition& k, const float& klokkejustering, DeltValg valg);
    ~DeltOkt() override;

    // Checks the names and the competition (start numbers unique), opens the outbox and starts
    // the sync thread. feil names what is wrong.
    bool start(QString* feil);
    void stopp();
    bool aktiv() const { return aktiv_; }

    void endring(const Competition& k, const CelleEndring& e) override;

    struct Innhenting {
        int hendelser = 0;
        bool nyttOppsett = false;   // the whole competition was rebuilt
        std::vector<int> rader;     // rows changed otherwise
    };
    // Takes in what the server sent. Call on the UI thread (after vedNytt, or from a timer).
    Innhenting taInn();
    // Publishes the set-up when it was changed here (a late entry, a renumbering ...). Call now
    // and then on the UI thread; cheap when nothing changed. false with feil when the set-up
    // cannot be shared (start numbers not unique).
    bool sjekkOppsett(QString* feil = nullptr);

    Tilkoblingsstatus status() const { return synk_ ? synk_->status() : Tilkoblingsstatus(); }
    // A note for the operator from the last taInn (a set-up change that was not shared); taken once.
    QString taMelding() { return std::exchange(melding_, QString()); }
    bool harOppsett() const { return harOppsett_; }
    // This PC's events the server has not confirmed.
    int venter() const { return int(tilstand_.egne().size()); }
    const Delttilstand& tilstand() const { return tilstand_; }
    const DeltValg& valg() const { return valg_; }
    // Called on the sync thread when something arrived; the GUI posts a call of taInn.
    void vedNytt(std::function<void()> f) { vedNytt_ = std::move(f); }
    void settFrakoblet(bool frakoblet);
    Synkronisering* synkronisering() { return synk_.get(); }
    Utboks& utboks() { return utboks_; }

private:
    // Reports every cell that the server's events changed (rows: those to look at, empty for
    // all) as a change of the PC that made it; forVerdier holds the cells as they were.
    void meldInntatte(std::vector<std::array<QString, AntallKolonner>>& forVerdier,
                      const std::vector<DeltHendelse>& hendelser, const std::vector<int>& rader);

    Competition& k_;
    const float& klokkejustering_;
    DeltValg valg_;
    Delttilstand tilstand_;
    Utboks utboks_;
    std::unique_ptr<Synkronisering> synk_;
    std::function<void()> vedNytt_;
    bool aktiv_ = false;
    bool harOppsett_ = false;
    quint64 oppsettSum_ = 0;
    bool publiserer_ = false;
    QByteArray publisertTekst_;
    QString melding_;
};

// "Startnummer 7, 12 finnes flere ganger" style check before sharing; empty when fine.
QString SjekkForDeling(const Competition& k);
