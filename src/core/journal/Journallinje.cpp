// Writing the journal's lines (the format is in docs/journal-format.md; reading them is in
// Journal.cpp).
#include "Journal.h"

#include "data/Crc32.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {
// The line is made straight into its buffer: a mass start makes a thousand and more of them
// on the thread that shows the result. Each piece gives what the general way (percent-encoded
// UTF-8, the number with 17 significant digits, the time as ISO text in UTC) gives.
void leggKode(QByteArray& l, const QString& s)
{
    static const char hex[] = "0123456789ABCDEF";
    const qsizetype n = s.size();
    // Encoded in place at the end of the line: at most three bytes for each character.
    const qsizetype start = l.size();
    l.resize(start + 3 * n);
    char* p = l.data() + start;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            // Beyond ASCII: the general way, for the whole value.
            l.truncate(start);
            l += s.toUtf8().toPercentEncoding();
            return;
        }
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '.'
            || u == '_' || u == '~') {
            *p++ = char(u);
        } else {
            *p++ = '%';
            *p++ = hex[(u >> 4) & 0xF];
            *p++ = hex[u & 0xF];
        }
    }
    l.truncate(p - l.constData());
}

void leggHeltall(QByteArray& l, qint64 v)
{
    char buf[24];
    int i = int(sizeof buf);
    const bool minus = v < 0;
    quint64 u = minus ? 0 - quint64(v) : quint64(v);
    do {
        buf[--i] = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (minus)
        buf[--i] = '-';
    l.append(buf + i, qsizetype(sizeof buf) - i);
}

void leggTall(QByteArray& l, double v)
{
    if (v == 0 && !std::signbit(v)) {
        l += '0';
        return;
    }
    // 17 significant digits as the general way writes them, which rounds a half up: when the
    // digits left out are exactly a half (a float's exact value often ends so), the general
    // way is asked.
    if (v != 0 && std::isfinite(v)) {
        char b[80];
        // The 18th significant digit rounded: below 5 or above it, the 17 digits are sure.
        auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, 17);
        const char* p = b[0] == '-' ? b + 1 : b;
        bool halv = r.ec != std::errc() || p[2 + 16] == '5';
        if (halv && r.ec == std::errc()) {
            // Perhaps exactly a half: the exact digits tell.
            r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, 40);
            const char* rest = p + 2 + 16;
            halv = r.ec != std::errc() || *rest == '5';
            for (const char* q = rest + 1; halv && q < r.ptr && *q != 'e'; ++q)
                halv = *q == '0';
        }
        if (!halv) {
            r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, 17);
            if (r.ec == std::errc()) {
                l.append(b, r.ptr - b);
                return;
            }
        }
    }
    l += QByteArray::number(v, 'g', 17);
}

char* leggTo(char* p, int v)
{
    *p++ = char('0' + v / 10);
    *p++ = char('0' + v % 10);
    return p;
}

void leggTid(QByteArray& l, const QDateTime& t)
{
    const QDateTime utc = t.toUTC();
    const QDate d = utc.date();
    if (!utc.isValid() || d.year() < 1000 || d.year() > 9999) {
        l += utc.toString(Qt::ISODateWithMs).toLatin1();
        return;
    }
    const QTime k = utc.time();
    char b[24];
    char* p = leggTo(b, d.year() / 100);
    p = leggTo(p, d.year() % 100);
    *p++ = '-';
    p = leggTo(p, d.month());
    *p++ = '-';
    p = leggTo(p, d.day());
    *p++ = 'T';
    p = leggTo(p, k.hour());
    *p++ = ':';
    p = leggTo(p, k.minute());
    *p++ = ':';
    p = leggTo(p, k.second());
    *p++ = '.';
    *p++ = char('0' + k.msec() / 100);
    p = leggTo(p, k.msec() % 100);
    *p++ = 'Z';
    l.append(b, p - b);
}

// The last value written and its text: the correction is the same on every line of a run, and
// the two lines of one participant in a mass start share their moment.
struct SistTall {
    double verdi = 0;
    QByteArray tekst;
    bool satt = false;
};

void leggTallHusket(QByteArray& l, double v, SistTall& sist)
{
    if (!sist.satt || std::memcmp(&sist.verdi, &v, sizeof v) != 0) {
        sist.tekst.clear();
        leggTall(sist.tekst, v);
        sist.verdi = v;
        sist.satt = true;
    }
    l += sist.tekst;
}

struct SistTid {
    QDateTime tid;
    QByteArray tekst;
};

void leggTidHusket(QByteArray& l, const QDateTime& t, SistTid& sist)
{
    // The text is the instant's in UTC: the same instant, the same text.
    if (sist.tekst.isEmpty() || !t.isValid() || !sist.tid.isValid()
        || t.toMSecsSinceEpoch() != sist.tid.toMSecsSinceEpoch()) {
        sist.tekst.clear();
        leggTid(sist.tekst, t);
        sist.tid = t;
    }
    l += sist.tekst;
}
}

void LeggTilJournalLinje(QByteArray& ut, const JournalHendelse& h)
{
    thread_local SistTid sistTid;
    thread_local SistTall sistKlokke;
    thread_local SistTall sistJustering;
    const qsizetype start = ut.size();
    QByteArray& l = ut;
    l += JournalMerke;
    l += ' ';
    leggHeltall(l, h.nr);
    l += ' ';
    leggTidHusket(l, h.tid, sistTid);
    l += " kind=";
    leggKode(l, h.e.hva);
    if (h.e.hva == QLatin1String("journal")) {
        l += " file=";
        leggKode(l, h.fil);
        l += " filefingerprint=";
        l += QByteArray::number(h.filSjekksum, 'g', 17);
        l += " base=";
        leggKode(l, h.grunnlag);
        l += " fingerprint=";
        l += QByteArray::number(h.sjekksum, 'g', 17);
    } else {
        l += " row=";
        leggHeltall(l, h.e.rad);
        l += " nr=";
        leggKode(l, h.e.startnr);
        l += " place=";
        leggHeltall(l, h.e.sted);
        l += " col=";
        leggHeltall(l, h.e.kol);
        l += " old=";
        leggKode(l, h.e.gammel);
        l += " new=";
        leggKode(l, h.e.ny);
        if (!h.e.refJournal.isEmpty()) {
            l += " refjournal=";
            leggKode(l, h.e.refJournal);
            l += " refseq=";
            leggHeltall(l, h.e.refNr);
        }
    }
    for (const auto& [navn, verdi] : h.andre) {
        l += ' ';
        l += navn;
        l += '=';
        leggKode(l, verdi);
    }
    l += " clock=";
    leggTallHusket(l, h.klokke, sistKlokke);
    l += " corr=";
    leggTallHusket(l, h.klokkejustering, sistJustering);
    static const char hex[] = "0123456789abcdef";
    const quint32 sum = Crc32(l.constData() + start, l.size() - start);
    char s[11] = {' ', '#'};
    for (int i = 0; i < 8; ++i)
        s[2 + i] = hex[(sum >> (28 - 4 * i)) & 0xF];
    s[10] = '\n';
    l.append(s, 11);
}

QByteArray JournalLinje(const JournalHendelse& h)
{
    QByteArray l;
    l.reserve(256);
    LeggTilJournalLinje(l, h);
    return l;
}

