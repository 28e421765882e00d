#include "Utboks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

namespace {
bool skrivAlt(int fd, const QByteArray& b)
{
    qsizetype n = 0;
    while (n < b.size()) {
        const ssize_t r = ::write(fd, b.constData() + n, size_t(b.size() - n));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        n += r;
    }
    return true;
}

QByteArray hode(const QString& pc, const QString& konkurranse, qint64 kvittert)
{
    // The header's running number keeps what the server confirmed, so numbers are never used twice.
    QByteArray h = UtboksHode(pc, konkurranse);
    return h.replace("RJ1 0 ", "RJ1 " + QByteArray::number(kvittert) + ' ');
}
}

Utboks::Utboks() = default;

Utboks::~Utboks()
{
    {
        std::lock_guard l(mutex_);
        stopp_ = true;
    }
    vekk_.notify_all();
    if (trad_.joinable())
        trad_.join();
    if (fd_ >= 0)
        ::close(fd_);
}

bool Utboks::apne(const QString& sti, const QString& pc, const QString& konkurranse, UtboksInnhold* innhold,
                  QString* feil)
{
    sti_ = sti;
    pc_ = pc;
    konkurranse_ = konkurranse;
    QFile f(sti);
    UtboksInnhold inn;
    qint64 grunn = 0;
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            if (feil)
                *feil = f.errorString();
            return false;
        }
        const QByteArray tekst = f.readAll();
        f.close();
        inn = LesUtboksTekst(tekst);
        if (inn.harHode && (inn.pc != pc || inn.konkurranse != konkurranse) && !inn.hendelser.empty()) {
            if (feil)
                *feil = QStringLiteral("%1: %2 / %3").arg(sti, inn.pc, inn.konkurranse);
            return false;
        }
        // The header's number is the last one the server confirmed.
        const qsizetype mellom = tekst.indexOf(' ');
        grunn = inn.harHode ? tekst.mid(mellom + 1, tekst.indexOf(' ', mellom + 1) - mellom - 1).toLongLong() : 0;
    }
    if (!f.exists()) {
        // A new outbox (a first start, or the file moved to another folder) starts its numbers
        // in a range of its own: the server may hold this PC name's numbers from an outbox that
        // is gone, and a number it already holds would be taken for a resend and dropped.
        grunn = (qint64(QRandomGenerator::system()->bounded(1u << 30)) + 1) << 20;
    }
    qint64 hoyest = grunn;
    for (const DeltHendelse& h : inn.hendelser)
        hoyest = qMax(hoyest, h.lopenr);
    neste_ = hoyest + 1;
    kvittert_ = grunn;
    kuttet_ = grunn;
    synket_ = hoyest;
    for (const DeltHendelse& h : inn.hendelser)
        if (h.lopenr > grunn && h.pc == pc)
            ufjernet_.push_back(h);
    // Start clean: the header and the unconfirmed lines, written anew (this also drops a line cut
    // short by a crash).
    skrivOm(grunn);
    if (fd_ < 0) {
        if (feil)
            *feil = feil_;
        return false;
    }
    if (innhold) {
        inn.hendelser.assign(ufjernet_.begin(), ufjernet_.end());
        *innhold = inn;
    }
    trad_ = std::thread([this] { kjor(); });
    return true;
}

void Utboks::sett(qint64 sisteKjente)
{
    std::lock_guard l(mutex_);
    if (sisteKjente >= neste_)
        neste_ = sisteKjente + 1;
}

qint64 Utboks::taLopenr()
{
    std::lock_guard l(mutex_);
    return neste_++;
}

void Utboks::legg(const DeltHendelse& h)
{
    {
        std::lock_guard l(mutex_);
        ko_.push_back(h);
        neste_ = qMax(neste_, h.lopenr + 1);
        ++lagt_;
    }
    vekk_.notify_one();
}

void Utboks::kvitter(qint64 lopenr)
{
    qint64 f = kvittert_.load();
    while (lopenr > f && !kvittert_.compare_exchange_weak(f, lopenr)) {
    }
    vekk_.notify_one();
}

void Utboks::vent()
{
    std::unique_lock l(mutex_);
    ferdig_.wait(l, [this] { return (ko_.empty() && !skriver_) || fd_ < 0; });
}

QString Utboks::feil() const
{
    std::lock_guard l(mutex_);
    return feil_;
}

// Writes the header and the unconfirmed lines to a new file and puts it in place of the old one.
void Utboks::skrivOm(qint64 gjennom)
{
    while (!ufjernet_.empty() && ufjernet_.front().lopenr <= gjennom)
        ufjernet_.pop_front();
    QByteArray tekst = hode(pc_, konkurranse_, gjennom);
    for (const DeltHendelse& h : ufjernet_)
        tekst += UtboksLinje(h);
    const QByteArray ny = QFile::encodeName(sti_ + QStringLiteral(".tmp"));
    const int fd = ::open(ny.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    auto svikt = [&] {
        std::lock_guard l(mutex_);
        feil_ = QString::fromLocal8Bit(strerror(errno)) + QStringLiteral(": ") + sti_;
    };
    if (fd < 0) {
        svikt();
        return;
    }
    if (!skrivAlt(fd, tekst) || ::fdatasync(fd) != 0 || ::rename(ny.constData(), QFile::encodeName(sti_).constData()) != 0) {
        svikt();
        ::close(fd);
        return;
    }
    const int mappe = ::open(QFile::encodeName(QFileInfo(sti_).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (mappe >= 0) {
        ::fsync(mappe);
        ::close(mappe);
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    ::lseek(fd_, 0, SEEK_END);
    kuttet_ = gjennom;
    std::lock_guard l(mutex_);
    feil_.clear();
}

// Cut back when everything written is confirmed, or when much is (writer thread only).
bool Utboks::skalKutte() const
{
    const qint64 k = kvittert_.load();
    return k > kuttet_ && (ufjernet_.empty() || ufjernet_.back().lopenr <= k || k - kuttet_ >= 500);
}

void Utboks::kjor()
{
    std::unique_lock l(mutex_);
    for (;;) {
        vekk_.wait(l, [this] { return stopp_ || !ko_.empty() || skalKutte(); });
        if (ko_.empty() && stopp_)
            break;
        std::deque<DeltHendelse> jobb;
        jobb.swap(ko_);
        skriver_ = true;
        l.unlock();
        if (!jobb.empty()) {
            QByteArray tekst;
            for (const DeltHendelse& h : jobb)
                tekst += UtboksLinje(h);
            if (fd_ >= 0 && skrivAlt(fd_, tekst) && ::fdatasync(fd_) == 0) {
                for (const DeltHendelse& h : jobb)
                    ufjernet_.push_back(h);
                synket_.store(jobb.back().lopenr, std::memory_order_release);
                if (vedSynk_)
                    vedSynk_();
            } else {
                // Keep them queued: the next round tries the file again.
                std::lock_guard g(mutex_);
                feil_ = QString::fromLocal8Bit(strerror(errno)) + QStringLiteral(": ") + sti_;
                for (auto it = jobb.rbegin(); it != jobb.rend(); ++it)
                    ko_.push_front(*it);
            }
        }
        if (skalKutte())
            skrivOm(kvittert_.load());
        l.lock();
        skriver_ = false;
        ferdig_.notify_all();
        if (!feil_.isEmpty() && !ko_.empty() && !stopp_) {
            // The disk refused: try again shortly instead of spinning.
            vekk_.wait_for(l, std::chrono::milliseconds(200));
        }
    }
}
