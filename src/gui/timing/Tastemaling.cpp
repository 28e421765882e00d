#include "Tastemaling.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <cmath>

namespace {
// The monotonic clock, which X servers on Linux also stamp their events with (milliseconds).
double monotonMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<Tastemaling>& gjeldende()
{
    static std::unique_ptr<Tastemaling> m;
    return m;
}
}

Tastemaling* Tastemaling::instans()
{
    static const bool fraMiljo = [] {
        const QString fil = qEnvironmentVariable("RENNTELLER_TAST_TIL_SKJERM");
        if (!fil.isEmpty() && !gjeldende())
            maalTil(fil);
        return true;
    }();
    (void)fraMiljo;
    return gjeldende().get();
}

void Tastemaling::maalTil(const QString& fil)
{
    gjeldende().reset(fil.isEmpty() ? nullptr : new Tastemaling(fil));
}

Tastemaling::Tastemaling(const QString& fil) : fil_(fil)
{
    fil_.open(QIODevice::WriteOnly | QIODevice::Append);
}

void Tastemaling::tast(const QKeyEvent* e)
{
    tast_ = Maling{monotonMs(), qint64(e->timestamp()), -1};
}

void Tastemaling::behandlet(bool registrert)
{
    if (registrert && tast_.levert >= 0) {
        tast_.behandlet = monotonMs();
        venter_ = tast_;
    }
    tast_ = Maling{};
}

void Tastemaling::malt()
{
    if (venter_.behandlet < 0)
        return;
    // The due list is one of the widgets painted in this pass; the others (the running times
    // beside it, the time list) follow, and the window is handed to the window system at the
    // end of the pass. A call queued now runs once the pass is over.
    const Maling m = venter_;
    venter_ = Maling{};
    QTimer::singleShot(0, QCoreApplication::instance(), [m] {
        if (Tastemaling* t = instans())
            t->skriv(m);
    });
}

void Tastemaling::skriv(const Maling& m)
{
    const double na = monotonMs();
    // The window system's stamp is 32-bit milliseconds.
    const double fraStempel = std::fmod(na, 4294967296.0) - double(m.stemplet & 0xffffffffLL);
    fil_.write(QByteArray::number((na - m.levert) * 1000.0, 'f', 1) + ' ' + QByteArray::number(fraStempel, 'f', 2) + ' '
               + QByteArray::number((m.behandlet - m.levert) * 1000.0, 'f', 1) + '\n');
    fil_.flush();
}
