#include "JournalSkriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString systemfeil(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

std::atomic<JournalSkriver::Skrivekall> gSkriv{&::write};

// While lines wait for a disk that refused them, they are tried again this often.
constexpr auto NyttForsok = std::chrono::milliseconds(500);

// The folder entry of a newly made file must reach the disk too, or a power cut can lose the
// whole file with its synced lines.
void synkMappe(const QString& fil)
{
    const int d = ::open(QFile::encodeName(QFileInfo(fil).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}
}

void JournalSkriver::settSkrivekall(Skrivekall f) { gSkriv.store(f ? f : &::write); }

JournalSkriver::JournalSkriver()
    : trad_([this] { kjor(); })
{
}

JournalSkriver::~JournalSkriver()
{
    {
        std::lock_guard<std::mutex> l(mutex_);
        stopp_ = true;
    }
    vekk_.notify_all();
    trad_.join();
    std::lock_guard<std::mutex> l(mutex_);
    lukkLaast();
}

void JournalSkriver::koe(Jobb j, bool hinder)
{
    // mutex_ held by the caller.
    ++lagt_;
    if (hinder)
        ++hinder_;
    ko_.push_back(std::move(j));
    vekk_.notify_one();
}

void JournalSkriver::apne(const QString& path, qint64 helLengde, std::function<QByteArray()> hode)
{
    Jobb j{Jobb::Apne};
    j.hode = std::move(hode);
    j.sti = path;
    j.lengde = helLengde;
    std::lock_guard<std::mutex> l(mutex_);
    koe(std::move(j), true);
}

void JournalSkriver::apneNa(const QString& path, qint64 helLengde, const QByteArray& hode)
{
    std::lock_guard<std::mutex> l(mutex_);
    lukkLaast();
    venter_.clear();
    feil_.clear();
    synkfeil_.clear();
    sti_ = path;
    if (QFileInfo::exists(path)) {
        godLengde_ = helLengde;
        if (apneLaast())
            (void)::ftruncate(fd_, helLengde);
    } else {
        godLengde_ = 0;
        skrivLaast(hode, 0);
    }
    // The writer thread syncs it, or tries again what could not be written.
    vekk_.notify_one();
}

quint64 JournalSkriver::legg(QByteArray linje) { return leggLinjer(std::move(linje), 1); }

quint64 JournalSkriver::leggLinjer(QByteArray linjer, quint64 antall)
{
    std::lock_guard<std::mutex> l(mutex_);
    neste_ += antall;
    const quint64 nr = neste_;
    if (hinder_ == 0 && venter_.isEmpty() && fd_ >= 0) {
        // Nothing to wait for: written here and now, in one write; the writer thread syncs it.
        skrivLaast(linjer, nr);
        vekk_.notify_one();
        return nr;
    }
    Jobb j{Jobb::Linje};
    j.data = std::move(linjer);
    j.nr = nr;
    koe(std::move(j), true);
    return nr;
}

quint64 JournalSkriver::legg(const JournalHendelse& h) { return legg(JournalLinje(h)); }

quint64 JournalSkriver::legg(const std::vector<JournalHendelse>& bunt)
{
    QByteArray linjer;
    linjer.reserve(qsizetype(bunt.size()) * 200);
    for (const JournalHendelse& h : bunt)
        LeggTilJournalLinje(linjer, h);
    return leggLinjer(std::move(linjer), bunt.size());
}

void JournalSkriver::oppgave(std::function<void()> f)
{
    Jobb j{Jobb::Oppgave};
    j.f = std::move(f);
    std::lock_guard<std::mutex> l(mutex_);
    koe(std::move(j), false);
}

void JournalSkriver::lukk(bool fjern, const QStringList& ogsa)
{
    Jobb j{Jobb::Lukk};
    j.fjern = fjern;
    j.ogsa = ogsa;
    std::lock_guard<std::mutex> l(mutex_);
    koe(std::move(j), true);
}

void JournalSkriver::vent()
{
    std::unique_lock<std::mutex> l(mutex_);
    const quint64 maal = lagt_;
    const quint64 skrevet = skrevetNr_;
    ferdig_.wait(l, [&] { return utfort_ >= maal && (synket_.load() >= skrevet || !feil_.isEmpty() || !synkfeil_.isEmpty()); });
}

bool JournalSkriver::alleSkrevet() const
{
    std::lock_guard<std::mutex> l(mutex_);
    // Lines wait in the queue only behind a line, an opening or a closing.
    return hinder_ == 0;
}

void JournalSkriver::vedSynk(std::function<void(quint64)> f)
{
    std::lock_guard<std::mutex> l(mutex_);
    vedSynk_ = std::move(f);
}

QString JournalSkriver::feil() const
{
    std::lock_guard<std::mutex> l(mutex_);
    return feil_.isEmpty() ? synkfeil_ : feil_;
}

bool JournalSkriver::henger() const
{
    std::lock_guard<std::mutex> l(mutex_);
    return !venter_.isEmpty();
}

QString JournalSkriver::sti() const
{
    std::lock_guard<std::mutex> l(mutex_);
    return sti_;
}

void JournalSkriver::lukkLaast()
{
    if (fd_ >= 0) {
        if (usynket_)
            ::fdatasync(fd_);
        ::close(fd_);
    }
    fd_ = -1;
    usynket_ = false;
}

bool JournalSkriver::apneLaast()
{
    if (fd_ >= 0)
        return true;
    if (sti_.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(sti_).absolutePath());
    const bool ny = !QFileInfo::exists(sti_);
    fd_ = ::open(QFile::encodeName(sti_).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        feil_ = sti_ + QStringLiteral(": ") + systemfeil(errno);
        return false;
    }
    if (ny)
        synkMappe(sti_);
    return true;
}

bool JournalSkriver::skrivLaast(const QByteArray& tekst, quint64 sisteNr)
{
    // Lines an earlier fault kept back go first, in their order.
    venter_ += tekst;
    if (venter_.isEmpty())
        return true;
    if (!apneLaast()) {
        if (feil_.isEmpty())
            feil_ = QStringLiteral("no journal file open");
        return false;
    }
    const Skrivekall skriv = gSkriv.load();
    const char* p = venter_.constData();
    qsizetype igjen = venter_.size();
    while (igjen > 0) {
        const ssize_t n = skriv(fd_, p, size_t(igjen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            // What part of it got out ends inside a line: cut back to the last whole one, so
            // the next try starts clean.
            (void)::ftruncate(fd_, godLengde_);
            feil_ = sti_ + QStringLiteral(": ") + systemfeil(e);
            return false;
        }
        p += n;
        igjen -= n;
    }
    godLengde_ += venter_.size();
    venter_.clear();
    feil_.clear();
    skrevetNr_ = qMax(skrevetNr_, sisteNr);
    usynket_ = true;
    return true;
}

void JournalSkriver::synk()
{
    // On the writer thread, the only one that opens and closes the file: fd_ stays valid
    // while the lock is let go for the sync.
    quint64 nr = 0;
    int fd = -1;
    std::function<void(quint64)> cb;
    {
        std::lock_guard<std::mutex> l(mutex_);
        if (!usynket_ || fd_ < 0)
            return;
        usynket_ = false;
        nr = skrevetNr_;
        fd = fd_;
        cb = vedSynk_;
    }
    if (::fdatasync(fd) != 0) {
        const int e = errno;
        std::lock_guard<std::mutex> l(mutex_);
        synkfeil_ = sti_ + QStringLiteral(": ") + systemfeil(e);
        usynket_ = true; // tried again
        return;
    }
    {
        std::lock_guard<std::mutex> l(mutex_);
        synkfeil_.clear();
    }
    synket_.store(nr, std::memory_order_release);
    if (cb)
        cb(nr);
}

void JournalSkriver::kjor()
{
    for (;;) {
        std::deque<Jobb> jobber;
        {
            std::unique_lock<std::mutex> l(mutex_);
            const auto klar = [&] { return stopp_ || !ko_.empty() || usynket_; };
            if (venter_.isEmpty() && synkfeil_.isEmpty())
                vekk_.wait(l, klar);
            else
                vekk_.wait_for(l, NyttForsok, klar);
            if (ko_.empty() && stopp_ && !usynket_)
                return;
            jobber.swap(ko_);
            // A retry of what a fault kept back.
            if (!venter_.isEmpty())
                skrivLaast(QByteArray(), 0);
        }
        synk();
        for (Jobb& j : jobber) {
            switch (j.art) {
            case Jobb::Linje: {
                std::lock_guard<std::mutex> l(mutex_);
                skrivLaast(j.data, j.nr);
                --hinder_;
                break;
            }
            case Jobb::Apne: {
                synk();
                {
                    std::lock_guard<std::mutex> l(mutex_);
                    lukkLaast();
                    // Lines still waiting belonged to the file before; they stay for it no longer.
                    venter_.clear();
                    feil_.clear();
                    sti_ = j.sti;
                }
                const bool ny = !QFileInfo::exists(j.sti);
                // The header (and whatever slow work it needs) is made before the lock is
                // taken; if the file cannot be made now it waits with the lines that follow.
                const QByteArray hode = ny && j.hode ? j.hode() : QByteArray();
                std::lock_guard<std::mutex> l(mutex_);
                if (!ny) {
                    godLengde_ = j.lengde;
                    if (apneLaast())
                        (void)::ftruncate(fd_, j.lengde);
                } else {
                    godLengde_ = 0;
                    skrivLaast(hode, 0);
                }
                --hinder_;
                break;
            }
            case Jobb::Oppgave:
                synk();
                j.f();
                break;
            case Jobb::Lukk: {
                synk();
                {
                    std::lock_guard<std::mutex> l(mutex_);
                    lukkLaast();
                    // Lines a fault kept back are dropped with their file: it is closed by a
                    // save that holds them, or by a competition given up without one.
                    venter_.clear();
                    feil_.clear();
                    synkfeil_.clear();
                    usynket_ = false;
                    --hinder_;
                }
                if (j.fjern) {
                    QFile::remove(sti_);
                    for (const QString& s : j.ogsa)
                        QFile::remove(s);
                }
                std::lock_guard<std::mutex> l(mutex_);
                sti_.clear();
                break;
            }
            }
        }
        synk();
        {
            std::lock_guard<std::mutex> l(mutex_);
            utfort_ += jobber.size();
        }
        ferdig_.notify_all();
    }
}
