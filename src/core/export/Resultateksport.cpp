/*
 * Builds result exports from a competition. LagResultateksport sorts a copy into the result list's
 * order and groups its rows by class, finishers first and the rest after them. SkrivCsv and
 * SkrivIof turn that grouping into CSV text or an IOF 3.0 XML ResultList, reading names, clubs and
 * start numbers from the competition at each entry's stored row. LesKonkurransedato and
 * Eksportdato find the event date the XML needs, falling back to a file or today's date.
 * SkrivEksportfil writes the finished bytes through QSaveFile and reports a reason on failure.
 */
#include "Resultateksport.h"

#include "data/Competition.h"
#include "data/Filfeil.h"
#include "data/Numbers.h"
#include "data/Styretegn.h"
#include "reports/Listetall.h"
#include "reports/Resultatliste.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimeZone>
#include <QXmlStreamWriter>

#include <cerrno>
#include <cmath>
#include <memory>

namespace {
QString tr(const char* s) { return QCoreApplication::translate("Resultateksport", s); }

// At least one place is assumed, so the finish column is Starttid + poster even for a count of 0.
// With AntallPoster 3, columns 16 and 17 are splits and 18 is the finish.
int antallPoster(const Competition& k) { return qBound(1, k.AntallPoster, MaksPoster); }

// A time cell: seconds since midnight, or -1 when nothing was registered. An empty cell
// reads as 0, which is no time anybody races at.
double tidIcelle(const QString& celle)
{
    const double t = LesCelletall(celle);
    return t > 0 ? t : -1;
}

// Rounds to the nearest hundredth, halves away from zero, so every time field below works in whole
// hundredths.
qint64 hundredeler(double sek) { return qint64(std::llround(sek * 100)); }

// "10:02:05.30" (time of day, two-digit hours) or "0:02:05.30" (a result).
QString tidstekst(double sek, bool toSifferTimer)
{
    const qint64 h = hundredeler(sek);
    // Hours are not limited to 24: a finish at 90000 s gives "25:00:00.00".
    const qint64 timer = h / 360000, min = h / 6000 % 60, s = h / 100 % 60, rest = h % 100;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(timer, toSifferTimer ? 2 : 1, 10, QLatin1Char('0'))
        .arg(min, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

QString statusnavn(Eksportstatus s)
{
    switch (s) {
    case Eksportstatus::OK: return QStringLiteral("OK");
    case Eksportstatus::DidNotFinish: return QStringLiteral("DidNotFinish");
    // Every status other than OK and DidNotFinish is written as DidNotStart.
    default: return QStringLiteral("DidNotStart");
    }
}

QString csvFelt(const QString& feltInn, QChar skilletegn)
{
    const QString felt = UtenStyretegn(feltInn);
    // Quotes are added only when the field holds the separator, a quote or a line break. Inside
    // them a quote is doubled, so a"b becomes "a""b".
    if (!felt.contains(skilletegn) && !felt.contains(QLatin1Char('"')) && !felt.contains(QLatin1Char('\r'))
        && !felt.contains(QLatin1Char('\n')))
        return felt;
    QString s = felt;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// XML 1.0 allows no control characters but tab, LF and CR, and no lone surrogate halves; a
// name typed with one would make the whole document unreadable. Such characters are left out.
QString xmlTekst(const QString& s) { return UtenStyretegn(s); }

int maanedFraNavn(const QString& ord)
{
    // Norwegian names are tried before English ones, and a word matches the first name it begins.
    // So "mar" is month 3, while "ma" is refused as shorter than three letters, and a word longer
    // than every name matches nothing.
    static const char* const navn[2][12] = {
        {"januar", "februar", "mars", "april", "mai", "juni", "juli", "august", "september", "oktober",
         "november", "desember"},
        {"january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
         "november", "december"}};
    const QString o = ord.toLower();
    if (o.size() < 3)
        return 0;
    for (const auto& sprak : navn)
        for (int m = 0; m < 12; ++m)
            if (QString::fromLatin1(sprak[m]).startsWith(o))
                return m + 1;
    return 0;
}

int aar(const QString& tekst)
{
    const int y = tekst.toInt();
    // A two-digit year yy is read as 2000 + yy; any other length is taken as written.
    return tekst.size() == 2 ? 2000 + y : y;
}
}

Resultateksport LagResultateksport(const Competition& kilde)
{
    Resultateksport e;
    // The order and the places are those of the result list, by class; on a copy, so that
    // exporting leaves the competition (and its change fingerprint) as it was.
    auto k = std::make_unique<Competition>(kilde);
    ListeTilstand t;
    // Sorter fills t.Rekkefolge with row numbers in result-list order, which the loop below reads
    // from index 1. It also lists the class names it does not know in e.ukjenteKlasser.
    Sorter(*k, t, Sortering::Tid, true, &e.ukjenteKlasser);

    const int n = qBound(0, k->AntallDeltakere, MaksDeltakere);
    const int poster = antallPoster(*k);
    std::vector<std::vector<Eksportdeltaker>> andre;
    int cur = 0;
    // The loop stops at whichever is shorter, the participant count or the order Sorter returned.
    for (int i = 1; i <= n && size_t(i) < t.Rekkefolge.size(); ++i) {
        const int rad = t.Rekkefolge[size_t(i)];
        const Competition::Rad& c = k->Deltaker[rad];
        const bool nyKlasse = i == 1 || c[Kol::Klasse] != k->Deltaker[t.Rekkefolge[size_t(i - 1)]][Kol::Klasse];
        if (nyKlasse) {
            // A class met again (unknown class names share the first class's key, so their
            // rows can come between) continues its own group.
            cur = 0;
            // A linear search by name, so a class seen before resumes its own group instead of
            // opening a second one with the same name.
            while (size_t(cur) < e.klasser.size() && e.klasser[size_t(cur)].navn != c[Kol::Klasse])
                ++cur;
            if (size_t(cur) == e.klasser.size()) {
                e.klasser.push_back({c[Kol::Klasse], {}});
                // andre grows alongside e.klasser, so index cur addresses a class and its
                // non-finishers together.
                andre.emplace_back();
            }
        }
        Eksportdeltaker d;
        d.rad = rad;
        d.start = tidIcelle(c[Kol::Starttid]);
        d.maal = tidIcelle(c[Kol::Starttid + poster]);
        d.resultat = LesCelletall(c[Kol::Resultat]);
        for (int p = 1; p < poster; ++p)
            d.mellomtider.push_back(tidIcelle(c[Kol::Starttid + p]));
        // A missing start decides first. Then a missing finish or a result of 0 or less gives
        // DidNotFinish, so a start and a finish with an empty result cell still count as not
        // finished.
        if (d.start < 0)
            d.status = Eksportstatus::DidNotStart;
        else if (d.maal < 0 || d.resultat <= 0)
            d.status = Eksportstatus::DidNotFinish;
        else
            d.status = Eksportstatus::OK;
        if (d.status == Eksportstatus::OK) {
            // Only finishers read the place cell; the other entries' place is not read.
            d.plass = LesHeltall(c[Kol::Plass]);
            e.klasser[size_t(cur)].deltakere.push_back(d);
        } else {
            andre[size_t(cur)].push_back(d);
        }
    }
    // Each class's non-finishers follow its finishers, in the order they came.
    for (size_t i = 0; i < e.klasser.size(); ++i)
        e.klasser[i].deltakere.insert(e.klasser[i].deltakere.end(), andre[i].begin(), andre[i].end());
    return e;
}

// Only the first character decides: =, +, -, @, tab or carriage return there make a spreadsheet
// read the cell as a formula.
bool CsvKanStarteFormel(const QString& tekst)
{
    if (tekst.isEmpty())
        return false;
    const QChar c = tekst[0];
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
           || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

QString CsvTekstcelle(const QString& tekst, bool raa)
{
    const QString t = UtenStyretegn(tekst);
    // Unless raw output is asked for, such a text gets a leading apostrophe: "=1+1" is written as
    // "'=1+1". Control characters are removed before the test.
    return !raa && CsvKanStarteFormel(t) ? QLatin1Char('\'') + t : t;
}

QByteArray SkrivCsv(const Competition& k, const Resultateksport& e, QChar skilletegn, bool raa)
{
    // What the operator typed (names, club, class, start number, the timing places' names) is
    // text; the times, results, places and statuses the export makes itself never start a formula.
    auto tekst = [raa](const QString& t) { return CsvTekstcelle(t, raa); };
    const int poster = antallPoster(k);
    QStringList hode = {tr("Startnr"), tr("Fornavn"), tr("Etternavn"), tr("Klubb/sted"), tr("Klasse"),
                        tr("Starttid")};
    for (int p = 1; p <= poster; ++p)
        hode << tekst(k.Postnavn[size_t(p)]);
    hode << tr("Resultat") << tr("Plass") << tr("Status");

    QString ut;
    auto rad = [&](const QStringList& felt) {
        for (qsizetype i = 0; i < felt.size(); ++i) {
            if (i > 0)
                ut += skilletegn;
            ut += csvFelt(felt[i], skilletegn);
        }
        ut += QStringLiteral("\r\n");
    };
    rad(hode);
    // A missing time (-1) gives an empty field; the others are times of day with two-digit hours.
    auto tid = [](double t) { return t < 0 ? QString() : tidstekst(t, true); };
    for (const Eksportklasse& klasse : e.klasser)
        for (const Eksportdeltaker& d : klasse.deltakere) {
            const Competition::Rad& c = k.Deltaker[d.rad];
            QStringList felt = {tekst(c[Kol::Startnr].trimmed()), tekst(c[Kol::Fornavn]), tekst(c[Kol::Etternavn]),
                                tekst(c[Kol::Sted]), tekst(c[Kol::Klasse]), tid(d.start)};
            for (double m : d.mellomtider)
                felt << tid(m);
            felt << tid(d.maal);
            const bool ok = d.status == Eksportstatus::OK;
            // Result and place are written for finishers only; the result uses one-digit hours, so
            // 3723.45 s is "1:02:03.45".
            felt << (ok ? tidstekst(d.resultat, false) : QString()) << (ok ? QString::number(d.plass) : QString())
                 << statusnavn(d.status);
            rad(felt);
        }
    // The text is written out as UTF-8, without a byte order mark.
    return ut.toUtf8();
}

QDate LesKonkurransedato(const QString& tekst)
{
    // simplified trims the text and folds runs of blanks to one, so the patterns need only single
    // blanks.
    const QString t = tekst.simplified();
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    static const QRegularExpression tall(QStringLiteral(R"(^(\d{1,2}) ?[./] ?(\d{1,2}) ?[./] ?(\d{4}|\d{2})$)"));
    // An optional weekday first: "torsdag 12. mars 2026", "Thursday, 12 March 2026".
    static const QRegularExpression dagMaaned(
        QStringLiteral(R"(^(?:\p{L}+,? )?(\d{1,2})\.? (\p{L}+)\.?,? (\d{4})$)"));
    static const QRegularExpression maanedDag(
        QStringLiteral(R"(^(?:\p{L}+,? )?(\p{L}+)\.? (\d{1,2})(?:st|nd|rd|th)?,? (\d{4})$)"));
    QRegularExpressionMatch m;
    // The forms are tried in order: ISO year-month-day, then numbers with day first and month
    // second, then day before a month name, then a month name before the day.
    if ((m = iso.match(t)).hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if ((m = tall.match(t)).hasMatch())
        return QDate(aar(m.captured(3)), m.captured(2).toInt(), m.captured(1).toInt());
    if ((m = dagMaaned.match(t)).hasMatch()) {
        const int maaned = maanedFraNavn(m.captured(2));
        return maaned ? QDate(m.captured(3).toInt(), maaned, m.captured(1).toInt()) : QDate();
    }
    if ((m = maanedDag.match(t)).hasMatch()) {
        const int maaned = maanedFraNavn(m.captured(1));
        return maaned ? QDate(m.captured(3).toInt(), maaned, m.captured(2).toInt()) : QDate();
    }
    return QDate();
}

QDate Eksportdato(const Competition& k, QString* advarsel)
{
    const QString tekst = k.Deltaker[0][Hode::Dato];
    const QDate dato = LesKonkurransedato(tekst);
    if (dato.isValid())
        return dato;
    const QFileInfo fil(k.Filnavn);
    // The fallback is the file's last change date when the competition has an existing file, else
    // today's date.
    const QDate erstatning = !k.Filnavn.isEmpty() && fil.exists() ? fil.lastModified().date() : QDate::currentDate();
    if (advarsel)
        *advarsel = tr("Datoen \"%1\" kan ikke leses som en dato; %2 er brukt i stedet.")
                        .arg(tekst, erstatning.toString(Qt::ISODate));
    return erstatning;
}

QByteArray SkrivIof(const Competition& k, const Resultateksport& e, const QDate& dato, const QDateTime& laget)
{
    const int poster = antallPoster(k);
    // Times past midnight belong to the next day; the offset is the local one of that moment.
    auto tidspunkt = [&](double sek) {
        // Midnight is built in the system time zone, and adding real milliseconds (hundredths
        // times 10) lets a time past 86400 s carry over into the next day.
        const QDateTime midnatt(dato, QTime(0, 0), QTimeZone::systemTimeZone());
        return midnatt.addMSecs(hundredeler(sek) * 10).toString(Qt::ISODateWithMs);
    };
    // Exactly two decimals from whole hundredths: 3723.456 s gives "3723.46".
    auto sekunder = [](double sek) { return QString::number(double(hundredeler(sek)) / 100, 'f', 2); };

    QByteArray ut;
    QXmlStreamWriter w(&ut);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ResultList"));
    w.writeDefaultNamespace(QStringLiteral("http://www.orienteering.org/datastandard/3.0"));
    w.writeAttribute(QStringLiteral("iofVersion"), QStringLiteral("3.0"));
    w.writeAttribute(QStringLiteral("createTime"), laget.toString(Qt::ISODate));
    w.writeAttribute(QStringLiteral("creator"), QStringLiteral("Rennteller"));
    w.writeAttribute(QStringLiteral("status"), QStringLiteral("Complete"));

    w.writeStartElement(QStringLiteral("Event"));
    // The event name and the date both come from header row 0 of the competition.
    w.writeTextElement(QStringLiteral("Name"), xmlTekst(k.Deltaker[0][Hode::Navn]));
    w.writeStartElement(QStringLiteral("StartTime"));
    w.writeTextElement(QStringLiteral("Date"), dato.toString(Qt::ISODate));
    w.writeEndElement();
    w.writeEndElement();

    for (const Eksportklasse& klasse : e.klasser) {
        w.writeStartElement(QStringLiteral("ClassResult"));
        w.writeStartElement(QStringLiteral("Class"));
        // A row with an empty class name is grouped under the translated word for all.
        w.writeTextElement(QStringLiteral("Name"), klasse.navn.isEmpty() ? tr("Alle") : xmlTekst(klasse.navn));
        w.writeEndElement();
        for (const Eksportdeltaker& d : klasse.deltakere) {
            const Competition::Rad& c = k.Deltaker[d.rad];
            w.writeStartElement(QStringLiteral("PersonResult"));
            w.writeStartElement(QStringLiteral("Person"));
            w.writeStartElement(QStringLiteral("Name"));
            w.writeTextElement(QStringLiteral("Family"), xmlTekst(c[Kol::Etternavn]));
            w.writeTextElement(QStringLiteral("Given"), xmlTekst(c[Kol::Fornavn]));
            w.writeEndElement();
            w.writeEndElement();
            if (!c[Kol::Sted].trimmed().isEmpty()) {
                w.writeStartElement(QStringLiteral("Organisation"));
                w.writeTextElement(QStringLiteral("Name"), xmlTekst(c[Kol::Sted]));
                w.writeEndElement();
            }
            w.writeStartElement(QStringLiteral("Result"));
            if (!c[Kol::Startnr].trimmed().isEmpty())
                w.writeTextElement(QStringLiteral("BibNumber"), xmlTekst(c[Kol::Startnr].trimmed()));
            if (d.start >= 0)
                w.writeTextElement(QStringLiteral("StartTime"), tidspunkt(d.start));
            // Non-starters get no finish time even when their finish cell holds one.
            if (d.maal >= 0 && d.status != Eksportstatus::DidNotStart)
                w.writeTextElement(QStringLiteral("FinishTime"), tidspunkt(d.maal));
            if (d.status == Eksportstatus::OK) {
                w.writeTextElement(QStringLiteral("Time"), sekunder(d.resultat));
                w.writeTextElement(QStringLiteral("Position"), QString::number(d.plass));
            }
            w.writeTextElement(QStringLiteral("Status"), statusnavn(d.status));
            // Non-starters get no splits. Every other entry gets one SplitTime per intermediate
            // place, numbered 1..poster-1, marked Missing when the time is absent or earlier than
            // the start.
            if (d.status != Eksportstatus::DidNotStart)
                for (int p = 1; p < poster; ++p) {
                    const double m = d.mellomtider[size_t(p - 1)];
                    w.writeStartElement(QStringLiteral("SplitTime"));
                    if (m < 0 || m < d.start)
                        w.writeAttribute(QStringLiteral("status"), QStringLiteral("Missing"));
                    w.writeTextElement(QStringLiteral("ControlCode"), QString::number(p));
                    if (m >= 0 && m >= d.start)
                        w.writeTextElement(QStringLiteral("Time"), sekunder(m - d.start));
                    w.writeEndElement();
                }
            w.writeEndElement(); // Result
            w.writeEndElement(); // PersonResult
        }
        w.writeEndElement(); // ClassResult
    }
    w.writeEndElement();
    w.writeEndDocument();
    return ut;
}

bool SkrivEksportfil(const QString& path, const QByteArray& bytes, QString* feil)
{
    const QFileInfo mal(path);
    // An existing path that is not a regular file, such as a folder or a device, is refused before
    // anything is opened.
    if (path.isEmpty() || (mal.exists() && !mal.isFile())) {
        if (feil)
            *feil = mal.isDir() ? Filfeil::ErMappe() : Filfeil::IkkeVanligFil();
        return false;
    }
    QSaveFile f(path);
    // errno is cleared so that the reason read after a failure belongs to this attempt.
    errno = 0;
    bool ok = f.open(QIODevice::WriteOnly);
    if (ok)
        ok = f.write(bytes) == bytes.size();
    if (ok)
        ok = f.commit();
    if (!ok) {
        if (feil)
            *feil = mal.absoluteDir().exists() ? Filfeil::Grunn(errno, f) : Filfeil::MappeFinnesIkke();
        // Discards the temporary file, so an earlier file at the path stays as it was.
        f.cancelWriting();
    }
    return ok;
}
