/*
 * Turns clock readings and time cells into seconds since midnight and back into text, and finds
 * best times and leaders over a competition's rows. Every clock reading goes through
 * systemtidSidenMidnatt, which a test can redirect with settKlokkekilde, and Klokketid subtracts
 * the correction from that reading. BesteTidKlasse and Leder walk rows 1..AntallDeltakere with the
 * same TellerForBesteTid test. Leader and best time therefore agree, except that Leder also skips
 * times within 0.01 of zero.
 */
#include "TimeText.h"

#include "Competition.h"
#include "Messages.h"
#include "Numbers.h"

#include <QDateTime>
#include <QTime>

#include <cmath>

namespace {
std::function<double()>& kildeRef()
{
    // Held inside a function, so the source exists on first use, whatever order the statics are
    // set up in.
    static std::function<double()> kilde;
    return kilde;
}
}

void settKlokkekilde(std::function<double()> kilde) { kildeRef() = std::move(kilde); }

qint64 LokaleMsSidenMidnatt(qint64 utcMs, Lokaltidsminne& minne)
{
    // Time zones change their offset on whole minutes, so the offset found for one instant
    // holds for the rest of its UTC minute.
    const qint64 minutt = utcMs >= 0 ? utcMs / 60000 : (utcMs - 59999) / 60000;
    if (!minne.gyldig || minutt != minne.minutt) {
        minne.forskyvningMs = qint64(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc()) * 1000;
        minne.minutt = minutt;
        minne.gyldig = true;
    }
    constexpr qint64 dogn = 86400000;
    // The double modulo keeps the result in 0..86399999 even when the sum is negative. For
    // example, a sum of -3600000 gives -3600000, then 82800000 after adding a day, which is 23:00.
    return ((utcMs + minne.forskyvningMs) % dogn + dogn) % dogn;
}

double systemtidSidenMidnatt()
{
    if (kildeRef())
        return kildeRef()();
    // As QTime::currentTime(), without working out the local time anew on every reading: a
    // mass start reads the clock a thousand times in a row.
    thread_local Lokaltidsminne minne;
    // thread_local gives each thread its own remembered minute and offset, so threads never share
    // one memory.
    return LokaleMsSidenMidnatt(QDateTime::currentMSecsSinceEpoch(), minne) / 1000.0;
}

float Klokketid(float klokkejustering)
{
    return float(systemtidSidenMidnatt() - double(klokkejustering));
}

QString TidsDel(qint64 verdi, bool alltid, const QString& suffix)
{
    if (verdi == 0 && !alltid)
        return QString();
    QString s = QString::number(verdi);
    if (verdi < 10)
        s.prepend(QLatin1Char('0'));
    return s + suffix;
}

QString TidTilTekst(float t, bool medHundredeler, bool ledendeNull, bool tillatNegativ)
{
    // Work in whole hundredths so no field can show 60 seconds or 100 hundredths.
    const double hundredths100 = rundAv(double(t) * 100.0);
    // Garbage in a time cell (1E+30, or beyond float range) is no time, not a crash.
    if (!std::isfinite(hundredths100) || std::fabs(hundredths100) > 1e15)
        return Melding::IkkeTid();
    qint64 h100 = qint64(hundredths100);
    if (h100 < 0 && !tillatNegativ)
        return Melding::IkkeTid();
    QString sign;
    if (h100 < 0) {
        sign = QStringLiteral("-");
        h100 = -h100;
    }
    // Only one day is taken off: 25 hours (9000000 hundredths) shows as 1:00:00 without leading
    // zero.
    if (h100 >= 8640000)
        h100 -= 8640000;
    const qint64 hours = h100 / 360000;
    const qint64 minutes = (h100 - hours * 360000) / 6000;
    const qint64 seconds = (h100 - hours * 360000 - minutes * 6000) / 100;
    const qint64 hundredths = h100 % 100;
    const QString colon = QStringLiteral(":");
    QString text = TidsDel(hours, ledendeNull, colon) + TidsDel(minutes, true, colon)
        + TidsDel(seconds, true, QString());
    // The first shown field loses one '0'. With 65.5 s the hours are empty, the text is "01:05",
    // and it becomes "1:05,50".
    if (!ledendeNull && text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    if (medHundredeler)
        text += QLatin1Char(',') + TidsDel(hundredths, true, QString());
    return sign + text;
}

float TekstTilTid(const QString& text, bool medHundredeler)
{
    // Fields are read by position: 0-1 hours, 3-4 minutes, 6-7 seconds, and the last two
    // characters as hundredths. So "01:02:03,45" gives 3723 whole seconds.
    const double hours = LesTall(text.mid(0, 2));
    const double minutes = LesTall(text.mid(3, 2));
    const double seconds = LesTall(text.mid(6, 2));
    const QString frac = medHundredeler ? text.right(2) : QStringLiteral("0");
    const double whole = hours * 3600 + minutes * 60 + seconds;
    // The whole seconds and the hundredth digits are joined as text and read once: 3723 and "45"
    // give "3723.45", that is 3723.45 s. Without hundredths the text is "3723.0".
    return float(LesTall(TallformUtenBlank(whole, 15) + QLatin1Char('.') + frac));
}

bool ErKlokkeformat(const QString& text)
{
    if (text.size() != 8)
        return false;
    // Positions 2 and 5 are not checked, so any separator passes.
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!text[i].isDigit())
            return false;
    return true;
}

float VisningsTidTekst(const QString& tidCelle, const QString& startCelle, float best, int tidsvisning)
{
    return VisningsTid(float(LesTall(tidCelle)), float(LesTall(startCelle)), best, tidsvisning);
}

static_assert(Kol::Starttid == 15, "TellerForBesteTid knows the start column");

float BesteTidKlasse(const Competition& k, int kolonne, int rad, bool perKlasse)
{
    float best = IngenBesteTid;
    const QString& klasse = k.Deltaker[rad][Kol::Klasse];
    // qBound keeps the loop within the table's rows whatever the stored count holds.
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int i = 1; i <= n; ++i) {
        if (perKlasse && k.Deltaker[i][Kol::Klasse] != klasse)
            continue;
        const float tid = float(k.tall(i, kolonne));
        const float start = float(k.tall(i, Kol::Starttid));
        const float d = tid - start;
        if (TellerForBesteTid(kolonne, tid, start) && d < best)
            best = d;
    }
    return best;
}

// Row 0 is passed only for its class cell, which is never compared when perKlasse is false.
float BesteTid(const Competition& k, int kolonne) { return BesteTidKlasse(k, kolonne, 0, false); }

int Leder(const Competition& k, int kolonne)
{
    float best = IngenBesteTid;
    int leder = 0;
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int i = 1; i <= n; ++i) {
        const float tid = float(k.tall(i, kolonne));
        const float start = float(k.tall(i, Kol::Starttid));
        const float d = tid - start;
        // A time within 0.01 of zero is skipped here but still counts in BesteTidKlasse.
        if (std::fabs(tid) >= 0.01f && TellerForBesteTid(kolonne, tid, start) && d < best) {
            best = d;
            leder = i;
        }
    }
    return leder;
}
