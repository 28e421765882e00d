/*
 * Writes and reads an outbox journal of shared events, one text line each. A line holds
 * JournalMerke, a sequence number, an ISO UTC time and percent-encoded key=value fields, and ends
 * in " #" plus an 8-digit hex CRC-32 of everything before that. UtboksHode writes the header line
 * (number 0, kind=outbox) and UtboksLinje one line per event. LesUtboksTekst reads the lines back,
 * counts damaged ones, separates the header from the events and records how far the complete lines
 * reach. The remaining functions check names and derive the outbox path and schema name.
 */
#include "DeltHendelse.h"

#include "data/Crc32.h"

#include <QList>
#include <QRegularExpression>

#include <array>

namespace {
quint32 crc32(const QByteArray& data) { return Crc32(data); }

// Percent encoding leaves only unreserved characters, so a value never contains the space, '=' or
// " #" that the reader splits on.
QByteArray kode(const QString& s) { return s.toUtf8().toPercentEncoding(); }
QString dekode(const QByteArray& b) { return QString::fromUtf8(QByteArray::fromPercentEncoding(b)); }
// Nine significant digits are enough to read a float back exactly with toFloat.
QByteArray tall(double v) { return QByteArray::number(v, 'g', 9); }

QByteArray lukk(QByteArray l)
{
    // Padding to 8 digits lets the reader demand exactly 8 hex characters after " #".
    l += " #" + QByteArray::number(crc32(l), 16).rightJustified(8, '0') + '\n';
    return l;
}
}

QByteArray UtboksHode(const QString& pc, const QString& konkurranse)
{
    return lukk(QByteArray(JournalMerke) + " 0 "
                + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1() + " kind=outbox pc="
                + kode(pc) + " competition=" + kode(konkurranse));
}

QByteArray UtboksLinje(const DeltHendelse& h)
{
    QByteArray l = JournalMerke;
    // The event time is converted to UTC, so every line is written in the same zone.
    l += ' ' + QByteArray::number(h.lopenr) + ' ' + h.tid.toUTC().toString(Qt::ISODateWithMs).toLatin1();
    l += " kind=" + kode(h.e.hva) + " pc=" + kode(h.pc) + " row=" + QByteArray::number(h.e.rad) + " nr="
        + kode(h.e.startnr) + " place=" + QByteArray::number(h.e.sted) + " col=" + QByteArray::number(h.e.kol)
        + " old=" + kode(h.e.gammel) + " new=" + kode(h.e.ny) + " clock=" + tall(h.klokke)
        + " corr=" + tall(h.klokkejustering);
    return lukk(l);
}

UtboksInnhold LesUtboksTekst(const QByteArray& tekst)
{
    UtboksInnhold ut;
    qsizetype start = 0;
    for (;;) {
        const qsizetype slutt = tekst.indexOf('\n', start);
        if (slutt < 0)
            break;
        const QByteArray linje = tekst.mid(start, slutt - start);
        start = slutt + 1;
        // This records the offset just past the last newline. A trailing piece without a newline
        // is neither read nor counted as damaged.
        ut.helLengde = start;
        const qsizetype skille = linje.lastIndexOf(" #");
        bool ok = false;
        const quint32 sum = skille < 0 ? 0 : linje.mid(skille + 2).toUInt(&ok, 16);
        // A line is damaged when the " #" suffix is missing, is not exactly 8 hex digits, or does
        // not match the checksum of the text before it.
        if (skille < 0 || !ok || linje.size() - skille - 2 != 8 || sum != crc32(linje.left(skille))) {
            ++ut.skadde;
            continue;
        }
        const QList<QByteArray> deler = linje.left(skille).split(' ');
        // At least the marker, sequence number, time and one field are needed.
        if (deler.size() < 4 || deler[0] != JournalMerke) {
            ++ut.skadde;
            continue;
        }
        DeltHendelse h;
        h.lopenr = deler[1].toLongLong(&ok);
        h.tid = QDateTime::fromString(QString::fromLatin1(deler[2]), Qt::ISODateWithMs);
        QString konkurranse;
        for (qsizetype i = 3; i < deler.size(); ++i) {
            const qsizetype lik = deler[i].indexOf('=');
            // Fields without '=', or starting with it, are skipped. Unknown keys are ignored, and
            // a repeated key keeps its last value.
            if (lik <= 0)
                continue;
            const QByteArray navn = deler[i].left(lik);
            const QByteArray verdi = deler[i].mid(lik + 1);
            if (navn == "kind") h.e.hva = dekode(verdi);
            else if (navn == "pc") h.pc = dekode(verdi);
            else if (navn == "row") h.e.rad = verdi.toInt();
            else if (navn == "nr") h.e.startnr = dekode(verdi);
            else if (navn == "place") h.e.sted = verdi.toInt();
            else if (navn == "col") h.e.kol = verdi.toInt();
            else if (navn == "old") h.e.gammel = dekode(verdi);
            else if (navn == "new") h.e.ny = dekode(verdi);
            else if (navn == "clock") h.klokke = verdi.toFloat();
            else if (navn == "corr") h.klokkejustering = verdi.toFloat();
            else if (navn == "competition") konkurranse = dekode(verdi);
        }
        // ok comes only from reading the sequence number; a time that fails to parse does not mark
        // the line damaged.
        if (!ok || h.e.hva.isEmpty()) {
            ++ut.skadde;
        } else if (h.e.hva == QLatin1String("outbox")) {
            // If several header lines occur, the last one supplies pc and competition.
            ut.harHode = true;
            ut.pc = h.pc;
            ut.konkurranse = konkurranse;
        } else {
            ut.hendelser.push_back(h);
        }
    }
    return ut;
}

QString UtboksSti(const QString& konkurransefil) { return konkurransefil + QStringLiteral(".outbox"); }

bool GyldigKonkurransenavn(const QString& navn)
{
    // The name is a lowercase letter followed by up to 39 lowercase letters, digits or
    // underscores.
    static const QRegularExpression m(QStringLiteral("^[a-z][a-z0-9_]{0,39}$"));
    return m.match(navn).hasMatch();
}

bool GyldigPcNavn(const QString& navn)
{
    // The name has 1 to 40 characters, no surrounding whitespace, and printable characters only,
    // so no line breaks or tabs.
    if (navn.trimmed().isEmpty() || navn.size() > 40 || navn != navn.trimmed())
        return false;
    for (QChar c : navn)
        if (!c.isPrint())
            return false;
    return true;
}

bool GyldigVertsnavn(const QString& navn)
{
    static const QRegularExpression m(QStringLiteral("^[A-Za-z0-9._:\\-]{1,253}$"));
    // The name has 1 to 253 characters from letters, digits, '.', '_', ':' and '-', and does not
    // begin with '-'.
    return m.match(navn).hasMatch() && !navn.startsWith(u'-');
}

QString SkjemaNavn(const QString& konkurranse) { return QStringLiteral("rt_") + konkurranse; }
