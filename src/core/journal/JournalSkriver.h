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

// Appends journal lines to a file on a thread of its own and syncs them to disk, so the
// thread that made a change never waits for the disk. Lines queued while a sync runs go out
// together with the next one. Other file work (the base copy, autosaves) runs on the same
// thread in the order it was queued.
class JournalSkriver {
public:
    JournalSkriver();
    ~JournalSkriver(); // writes and syncs what is queued, then stops

    // The file the following lines go to. A file that ends inside a line (a write cut short)
    // is cut back to helLengde, its last whole line, so the next line starts clean. A new file
    // starts with the line hode makes (on the writer thread, so it may do slow work).
    void apne(const QString& path, qint64 helLengde, std::function<QByteArray()> hode = {});
    // Queues one line; returns its number (1, 2, ... over the writer's life).
    quint64 legg(QByteArray linje);
    // Queues an event; its line is made on the writer thread, so the caller only copies it.
    quint64 legg(JournalHendelse h);
    // Queues other work, done after the lines queued before it are synced.
    void oppgave(std::function<void()> f);
    // Closes the file after the queued lines; fjern deletes it and the given other files.
    void lukk(bool fjern, const QStringList& ogsa = {});

    // Waits until everything queued so far is done.
    void vent();
    // The number of the last line synced to disk.
    quint64 synket() const { return synket_.load(std::memory_order_acquire); }
    // Called on the writer thread after each sync, with the last line number synced (for
    // measurements).
    void vedSynk(std::function<void(quint64)> f);
    // The last write fault, empty when none.
    QString feil() const;

private:
    struct Jobb {
        enum Art { Linje, Apne, Oppgave, Lukk } art;
        QByteArray data;
        std::optional<JournalHendelse> hendelse;
        QString sti;
        qint64 lengde = 0;
        std::function<void()> f;
        std::function<QByteArray()> hode;
        bool fjern = false;
        QStringList ogsa;
        quint64 nr = 0;
    };
    void kjor();
    void skrivUt(QByteArray& buffer, quint64 sisteNr);
    void lukkFil();

    mutable std::mutex mutex_;
    std::condition_variable vekk_;
    std::condition_variable ferdig_;
    std::deque<Jobb> ko_;
    quint64 neste_ = 0;  // line numbers handed out
    quint64 lagt_ = 0;   // jobs queued
    quint64 utfort_ = 0; // jobs done
    bool stopp_ = false;
    std::atomic<quint64> synket_{0};
    std::function<void(quint64)> vedSynk_;
    QString feil_;
    int fd_ = -1;
    QString sti_;
    std::thread trad_;
};
