#pragma once
#include <QLatin1String>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

// Appends to a QString through a raw pointer into room made beforehand. A list text is put
// together from some fifty thousand short pieces; QString::append checks sharing and capacity
// and may move the text on every one of them, this only on growing. The text has its true
// length again once avslutt() has run (the destructor runs it too); read it only after that.
class Tekstskriver {
public:
    explicit Tekstskriver(QString& ut, qsizetype forventet = 0)
        : ut_(ut), lengde_(ut.size())
    {
        ut_.resize(std::max<qsizetype>({ut_.capacity(), lengde_ + forventet, lengde_ + 64}));
        p_ = ut_.data();
    }
    ~Tekstskriver() { avslutt(); }
    Tekstskriver(const Tekstskriver&) = delete;
    Tekstskriver& operator=(const Tekstskriver&) = delete;

    qsizetype size() const { return lengde_; }

    Tekstskriver& operator+=(const QString& s)
    {
        skriv(s.constData(), s.size());
        return *this;
    }
    Tekstskriver& operator+=(QChar c)
    {
        *plass(1) = c;
        ++lengde_;
        return *this;
    }
    Tekstskriver& operator+=(QLatin1String s)
    {
        QChar* p = plass(s.size());
        for (const char c : s)
            *p++ = QLatin1Char(c);
        lengde_ += s.size();
        return *this;
    }

    void skriv(const QChar* tegn, qsizetype n)
    {
        if (n <= 0)
            return;
        kopier(plass(n), tegn, n);
        lengde_ += n;
    }

    // Room for n more characters at the end; write at most n there, then call skrevet().
    QChar* plass(qsizetype n)
    {
        if (n > ut_.size() - lengde_)
            vokse(n);
        return p_ + lengde_;
    }
    void skrevet(qsizetype n) { lengde_ += n; }

    void avslutt()
    {
        if (ut_.size() != lengde_)
            ut_.resize(lengde_);
    }

private:
    // Most pieces are a few characters long, where a call to memcpy costs more than the copy:
    // those are moved eight bytes at a time, never reading or writing past either end.
    static void kopier(QChar* ut, const QChar* inn, qsizetype n)
    {
        if (n > 24) {
            std::memcpy(static_cast<void*>(ut), inn, size_t(n) * sizeof(QChar));
            return;
        }
        for (; n >= 4; n -= 4, ut += 4, inn += 4) {
            std::uint64_t v;
            std::memcpy(&v, inn, sizeof v);
            std::memcpy(static_cast<void*>(ut), &v, sizeof v);
        }
        if (n >= 2) {
            std::uint32_t v;
            std::memcpy(&v, inn, sizeof v);
            std::memcpy(static_cast<void*>(ut), &v, sizeof v);
            ut += 2;
            inn += 2;
        }
        if (n & 1)
            *ut = *inn;
    }

    void vokse(qsizetype n)
    {
        ut_.resize(std::max(2 * ut_.size(), lengde_ + n + 64));
        p_ = ut_.data();
    }

    QString& ut_;
    qsizetype lengde_;
    QChar* p_ = nullptr;
};
