#include "Tastemaling.h"

#include <QKeyEvent>

#include <chrono>
#include <cmath>

namespace {
// The monotonic clock, which X servers on Linux also stamp their events with (milliseconds).
double monotonMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}

Tastemaling* Tastemaling::instans()
{
    static Tastemaling* m = [] {
        const QString fil = qEnvironmentVariable("RENNTELLER_TAST_TIL_SKJERM");
        return fil.isEmpty() ? nullptr : new Tastemaling(fil);
    }();
    return m;
}

Tastemaling::Tastemaling(const QString& fil) : fil_(fil)
{
    fil_.open(QIODevice::WriteOnly | QIODevice::Append);
}

void Tastemaling::tast(const QKeyEvent* e)
{
    levert_ = monotonMs();
    stemplet_ = qint64(e->timestamp());
}

void Tastemaling::malt()
{
    if (levert_ < 0)
        return;
    const double na = monotonMs();
    // The window system's stamp is 32-bit milliseconds.
    const double fraStempel = std::fmod(na, 4294967296.0) - double(stemplet_ & 0xffffffffLL);
    fil_.write(QByteArray::number((na - levert_) * 1000.0, 'f', 1) + ' ' + QByteArray::number(fraStempel, 'f', 2) + '\n');
    fil_.flush();
    levert_ = -1;
}
