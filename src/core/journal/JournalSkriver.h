#pragma once
#include "Journal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sys/types.h>

// Keeps a journal file. A line is written (handed to the system) by the thread that made the
// change, before that thread goes on to show it: a kill of the program can no longer lose it.
// The sync to disk (fdatasync) and all slower file work (the header with its base copy,
// autosaves, closing and archiving) run on a thread of its own, in the order they were
// queued, so the thread that made a change never waits for the disk. While such work is
// queued ahead of a line (the header of a journal just begun), the line waits in the queue
// behind it and the writer thread writes it.
//
// A write that fails (a full disk, a file that cannot be made) is cut back to the last whole
// line, so no line is ever appended to a partial one; the lines not written are kept and
// tried again every half second, and feil() says what is wrong until they are on disk.
class JournalSkriver {
public:
    // The call that writes to the file, ::write unless a test plays a full disk.
    using Skrivekall = ssize_t (*)(int fd, const void* data, size_t n);
    static void settSkrivekall(Skrivekall f);

    JournalSkriver();
    ~JournalSkriver(); // writes and syncs what is queued, then stops

    // The file the following lines go to. A file that ends inside a line (a write cut short)
    // is cut back to helLengde, its last whole line, so the next line starts clean. A new file
    // starts with the line hode makes (on the writer thread, so it may do slow work).
    void apne(const QString& path, qint64 helLengde, std::function<QByteArray()> hode = {});
    // The same, done now on the calling thread: the file is opened (cut back to helLengde when
    // it exists; else made, starting with hode) before this returns, so the next line is
    // written at once. Call it only when the writer thread has nothing queued (after vent()).
    // A file that cannot be made or written now is told by feil() and tried again.
    void apneNa(const QString& path, qint64 helLengde, const QByteArray& hode);
    // Writes one line (or queues it behind work it must follow); returns its number (1, 2,
    // ... over the writer's life).
    quint64 legg(QByteArray linje);
    // The same for an event.
    quint64 legg(const JournalHendelse& h);
    // Writes lines that are one batch (antall of them, whole lines) in one write, as legg
    // writes one; returns the last one's number.
    quint64 leggLinjer(QByteArray linjer, quint64 antall);
    // The same for events: their lines made into one buffer and written at once.
    quint64 legg(const std::vector<JournalHendelse>& bunt);
    // Queues other work, done after the lines queued before it are synced.
    void oppgave(std::function<void()> f);
    // Closes the file after the queued lines; fjern deletes it and the given other files.
    void lukk(bool fjern, const QStringList& ogsa = {});

    // Waits until everything queued so far is done.
    void vent();
    // True when nothing waits in the queue: every line given so far is in the file (or kept
    // back by a write fault), though perhaps not synced yet.
    bool alleSkrevet() const;
    // The number of the last line synced to disk.
    quint64 synket() const { return synket_.load(std::memory_order_acquire); }
    // Called on the writer thread after each sync, with the last line number synced (for
    // measurements).
    void vedSynk(std::function<void(quint64)> f);
    // The write fault now: empty when everything queued that could be written is on disk.
    QString feil() const;
    // Lines queued but not on disk because of a write fault.
    bool henger() const;
    // The file lines go to now (the one given to apne).
    QString sti() const;

private:
    struct Jobb {
        enum Art { Linje, Apne, Oppgave, Lukk } art;
        QByteArray data;
        QString sti;
        qint64 lengde = 0;
        std::function<void()> f;
        std::function<QByteArray()> hode;
        bool fjern = false;
        QStringList ogsa;
        quint64 nr = 0;
    };
    void kjor();
    void koe(Jobb j, bool hinder);
    // Writes tekst after what waits from earlier faults; mutex_ held. False on a fault, the
    // file then cut back and everything kept waiting.
    bool skrivLaast(const QByteArray& tekst, quint64 sisteNr);
    bool apneLaast();
    void synk();
    void lukkLaast();

    mutable std::mutex mutex_;
    std::condition_variable vekk_;
    std::condition_variable ferdig_;
    std::deque<Jobb> ko_;
    quint64 neste_ = 0;  // line numbers handed out
    quint64 lagt_ = 0;   // jobs queued
    quint64 utfort_ = 0; // jobs done
    int hinder_ = 0;     // queued jobs a line must not pass (lines, opening, closing)
    bool stopp_ = false;
    std::atomic<quint64> synket_{0};
    std::function<void(quint64)> vedSynk_;
    QString feil_;
    QString synkfeil_;
    int fd_ = -1;          // opened and closed on the writer thread only
    QString sti_;
    qint64 godLengde_ = 0; // bytes of the file known to end in a whole line
    QByteArray venter_;    // lines a fault kept from the file, written before any other
    quint64 skrevetNr_ = 0; // the last line handed to the system
    bool usynket_ = false; // lines handed to the system since the last sync
    std::thread trad_;
};
