#pragma once
#include "DeltHendelse.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The events of this PC that the server has not confirmed, in a file beside the competition.
// Lines are written and synced to disk on a thread of their own (the thread that made the
// change never waits for the disk); the sync thread sends an event only after its line is on
// disk, so a crash can lose nothing the server has not got. Lines are cut back only after the
// server confirmed them, never by a save.
class Utboks {
public:
    Utboks();
    ~Utboks(); // writes and syncs what is queued, then stops

    // Opens the outbox at sti (created when missing, its numbers then starting at a random
    // multiple of 2^20). innhold receives the events it holds; a file that belongs to another PC
    // or competition is refused.
    bool apne(const QString& sti, const QString& pc, const QString& konkurranse, UtboksInnhold* innhold,
              QString* feil);
    // Hands out the running number for the next event: one past everything this outbox (or the
    // server, see sett) ever held.
    qint64 taLopenr();
    // Called on the writer thread after each sync (to wake the sender).
    void vedSynk(std::function<void()> f) { vedSynk_ = std::move(f); }
    // A running number the server already holds (after a restart with a lost outbox).
    void sett(qint64 sisteKjente);

    // Queues an event (its lopenr from nesteLopenr()).
    void legg(const DeltHendelse& h);
    // The highest running number on disk.
    qint64 synket() const { return synket_.load(std::memory_order_acquire); }
    // The server holds everything through lopenr: those lines may go.
    void kvitter(qint64 lopenr);
    qint64 kvittert() const { return kvittert_.load(std::memory_order_acquire); }
    // Waits until everything queued is on disk.
    void vent();
    QString feil() const;
    const QString& sti() const { return sti_; }

private:
    void kjor();
    void skrivOm(qint64 gjennom);
    bool skalKutte() const;

    mutable std::mutex mutex_;
    std::condition_variable vekk_, ferdig_;
    std::deque<DeltHendelse> ko_;     // queued for the file
    std::deque<DeltHendelse> ufjernet_; // in the file, not yet confirmed (writer thread)
    bool stopp_ = false;
    bool skriver_ = false;
    qint64 neste_ = 1;
    qint64 lagt_ = 0;
    std::atomic<qint64> synket_{0};
    std::atomic<qint64> kvittert_{0};
    qint64 kuttet_ = 0;
    QString sti_, pc_, konkurranse_;
    QString feil_;
    int fd_ = -1;
    std::function<void()> vedSynk_;
    std::thread trad_;
};
