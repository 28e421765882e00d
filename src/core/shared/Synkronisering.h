#pragma once
#include "DeltHendelse.h"
#include "Pg.h"
#include "Tjenerskjema.h"

#include <QDateTime>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class Utboks;

// The connection as the status bar and the "Several PCs" window show it.
struct Tilkoblingsstatus {
    bool tilkoblet = false;
    QDateTime frakobletSiden; // local time the connection was lost (or the attempts began)
    QString feil;             // the server's or the network's last message
    std::optional<double> klokkeavvik; // server clock minus this PC's, seconds
    double rundtur = 0;                 // of the measurement, seconds
    std::vector<PcStatus> pcer;
    QDateTime sistKontakt;
    QString melding; // a note for the operator (a set-up change refused ...)
};

// What the server sent since the last look.
struct Innboks {
    std::vector<DeltHendelse> hendelser; // confirmed, in the server's order
    std::optional<std::pair<int, QByteArray>> oppsett; // a newer set-up version and its file text
    std::optional<int> publisert;       // the answer to a publish: the new version, or -1
    qint64 kvittert = 0;                 // the server holds this PC's events through this number
};

// Talks to the server on a thread of its own: connects (with a deadline, and again with a
// growing pause after a failure), sends this PC's events once they are on disk, fetches the
// events and set-up versions of the others, listens for the server's notice of new events and
// looks every 2 s anyway, and measures the clock offset. The UI thread only queues and collects,
// under a short lock; it never waits for the network.
class Synkronisering {
public:
    Synkronisering(Tilkoblingsvalg valg, QString konkurranse, QString pc, QString sted, Utboks& utboks);
    ~Synkronisering();

    // Starts the thread; sisteNr and versjon are what the caller has already.
    void start(qint64 sisteNr, int versjon, std::vector<DeltHendelse> usendte);
    void stopp();

    void nyEgen(const DeltHendelse& h);
    void publiser(int basertPa, QByteArray fil);
    Innboks hent();
    Tilkoblingsstatus status() const;
    // Called on the sync thread whenever something arrived for hent() or the status changed.
    void vedNytt(std::function<void()> f) { vedNytt_ = std::move(f); }
    // Stays away from the server while true (the operator's Disconnect; tests' offline periods).
    void settFrakoblet(bool frakoblet);
    void vekk();

    // Called on the sync thread when the server has taken a batch, before the outbox hears of
    // it (the tests end a PC just there).
    std::function<void()> etterSending;

    // Deadlines and pauses (tests shorten them).
    int tidsfristMs = 5000;
    int pollMs = 2000;
    int maksPauseMs = 8000;

private:
    void kjor();
    bool runde();
    void mistet(const QString& feil);
    void meld(bool medKlokke);

    Tilkoblingsvalg valg_;
    QString konkurranse_, pc_, sted_;
    Utboks& utboks_;
    Pg pg_;
    int vekkFd_ = -1;
    std::thread trad_;
    std::atomic<bool> stopp_{false};
    std::atomic<bool> frakoblet_{false};
    std::function<void()> vedNytt_;

    mutable std::mutex mutex_;
    std::vector<DeltHendelse> usendte_; // in running number order
    std::optional<std::pair<int, QByteArray>> tilPublisering_;
    Innboks inn_;
    Tilkoblingsstatus status_;

    // Sync thread only.
    qint64 hentet_ = 0;
    int versjon_ = 0;
    qint64 sisteMelding_ = 0;
};
