#include "JournalSkriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString systemfeil(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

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
    lukkFil();
}

void JournalSkriver::apne(const QString& path, qint64 helLengde, std::function<QByteArray()> hode)
{
    Jobb j{Jobb::Apne};
    j.hode = std::move(hode);
    j.sti = path;
    j.lengde = helLengde;
    std::lock_guard<std::mutex> l(mutex_);
    ++lagt_;
    ko_.push_back(std::move(j));
    vekk_.notify_one();
}

quint64 JournalSkriver::legg(QByteArray linje)
{
    Jobb j{Jobb::Linje};
    j.data = std::move(linje);
    std::lock_guard<std::mutex> l(mutex_);
    j.nr = ++neste_;
    ++lagt_;
    ko_.push_back(std::move(j));
    vekk_.notify_one();
    return neste_;
}

quint64 JournalSkriver::legg(JournalHendelse h)
{
    Jobb j{Jobb::Linje};
    j.hendelse = std::move(h);
    std::lock_guard<std::mutex> l(mutex_);
    j.nr = ++neste_;
    ++lagt_;
    ko_.push_back(std::move(j));
    vekk_.notify_one();
    return neste_;
}

void JournalSkriver::oppgave(std::function<void()> f)
{
    Jobb j{Jobb::Oppgave};
    j.f = std::move(f);
    std::lock_guard<std::mutex> l(mutex_);
    ++lagt_;
    ko_.push_back(std::move(j));
    vekk_.notify_one();
}

void JournalSkriver::lukk(bool fjern, const QStringList& ogsa)
{
    Jobb j{Jobb::Lukk};
    j.fjern = fjern;
    j.ogsa = ogsa;
    std::lock_guard<std::mutex> l(mutex_);
    ++lagt_;
    ko_.push_back(std::move(j));
    vekk_.notify_one();
}

void JournalSkriver::vent()
{
    std::unique_lock<std::mutex> l(mutex_);
    const quint64 maal = lagt_;
    ferdig_.wait(l, [&] { return utfort_ >= maal; });
}

void JournalSkriver::vedSynk(std::function<void(quint64)> f)
{
    std::lock_guard<std::mutex> l(mutex_);
    vedSynk_ = std::move(f);
}

QString JournalSkriver::feil() const
{
    std::lock_guard<std::mutex> l(mutex_);
    return feil_;
}

void JournalSkriver::lukkFil()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void JournalSkriver::skrivUt(QByteArray& buffer, quint64 sisteNr)
{
    if (buffer.isEmpty())
        return;
    QString fault;
    if (fd_ < 0) {
        fault = QStringLiteral("no journal file open");
    } else {
        const char* p = buffer.constData();
        qsizetype igjen = buffer.size();
        while (igjen > 0) {
            const ssize_t n = ::write(fd_, p, size_t(igjen));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                fault = systemfeil(errno);
                break;
            }
            p += n;
            igjen -= n;
        }
        if (fault.isEmpty() && ::fdatasync(fd_) != 0)
            fault = systemfeil(errno);
    }
    buffer.clear();
    std::function<void(quint64)> cb;
    {
        std::lock_guard<std::mutex> l(mutex_);
        if (!fault.isEmpty())
            feil_ = sti_ + QStringLiteral(": ") + fault;
        cb = vedSynk_;
    }
    if (fault.isEmpty()) {
        synket_.store(sisteNr, std::memory_order_release);
        if (cb)
            cb(sisteNr);
    }
}

void JournalSkriver::kjor()
{
    QByteArray buffer;
    quint64 sisteNr = 0;
    for (;;) {
        std::deque<Jobb> jobber;
        {
            std::unique_lock<std::mutex> l(mutex_);
            vekk_.wait(l, [&] { return stopp_ || !ko_.empty(); });
            if (ko_.empty() && stopp_)
                return;
            jobber.swap(ko_);
        }
        for (Jobb& j : jobber) {
            switch (j.art) {
            case Jobb::Linje:
                buffer += j.hendelse ? JournalLinje(*j.hendelse) : j.data;
                sisteNr = j.nr;
                break;
            case Jobb::Apne: {
                skrivUt(buffer, sisteNr);
                lukkFil();
                sti_ = j.sti;
                const bool ny = !QFileInfo::exists(j.sti);
                QDir().mkpath(QFileInfo(j.sti).absolutePath());
                fd_ = ::open(QFile::encodeName(j.sti).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
                if (fd_ < 0) {
                    std::lock_guard<std::mutex> l(mutex_);
                    feil_ = j.sti + QStringLiteral(": ") + systemfeil(errno);
                } else {
                    if (!ny) {
                        (void)::ftruncate(fd_, j.lengde);
                    } else {
                        if (j.hode)
                            buffer += j.hode();
                        skrivUt(buffer, sisteNr);
                        synkMappe(j.sti);
                    }
                }
                break;
            }
            case Jobb::Oppgave:
                skrivUt(buffer, sisteNr);
                j.f();
                break;
            case Jobb::Lukk:
                skrivUt(buffer, sisteNr);
                lukkFil();
                if (j.fjern) {
                    QFile::remove(sti_);
                    for (const QString& s : j.ogsa)
                        QFile::remove(s);
                }
                sti_.clear();
                break;
            }
        }
        skrivUt(buffer, sisteNr);
        {
            std::lock_guard<std::mutex> l(mutex_);
            utfort_ += jobber.size();
        }
        ferdig_.notify_all();
    }
}
