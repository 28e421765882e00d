#include "CompetitionFile.h"

#include "Competition.h"
#include "Cp1252.h"
#include "Filfeil.h"
#include "Numbers.h"

#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The lines of a file, taking CR LF and a lone LF as line ends.
class LineReader {
public:
    explicit LineReader(const QString& text)
    {
        if (text.isEmpty())
            return;
        lines_ = text.split(QLatin1Char('\n'));
        for (QString& l : lines_)
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
        // A final line end does not start another line.
        if (!lines_.isEmpty() && lines_.last().isEmpty() && text.endsWith(QLatin1Char('\n')))
            lines_.removeLast();
    }
    bool next(QString& out)
    {
        if (pos_ >= lines_.size())
            return false;
        out = lines_[pos_++];
        return true;
    }
    qsizetype antall() const { return lines_.size(); }
    // The number of the line read last (1 = the first line).
    qsizetype linje() const { return pos_; }
    bool skip(qsizetype count)
    {
        if (pos_ + count > lines_.size())
            return false;
        pos_ += count;
        return true;
    }

private:
    QStringList lines_;
    qsizetype pos_ = 0;
};

struct Fault {
    Lesefeil feil;
    QString detalj;
};

QString tr(const char* tekst) { return QCoreApplication::translate("Filfeil", tekst); }

// A count outside the table's limits, with the line it stands on.
QString tallUtenfor(const char* hva, qsizetype linje, int verdi, int fra, int til)
{
    return tr("linje %1: %2 %3 er utenfor %4..%5").arg(linje).arg(tr(hva)).arg(verdi).arg(fra).arg(til);
}

std::optional<QString> readText(const QString& path, QString* detalj)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *detalj = Filfeil::FinnesIkke();
        return std::nullopt;
    }
    if (info.isDir()) {
        *detalj = Filfeil::ErMappe();
        return std::nullopt;
    }
    if (!info.isFile()) {
        *detalj = Filfeil::IkkeVanligFil();
        return std::nullopt;
    }
    QFile f(path);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        *detalj = Filfeil::Grunn(errno, f);
        return std::nullopt;
    }
    errno = 0;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *detalj = Filfeil::Grunn(errno, f);
        return std::nullopt;
    }
    return Cp1252::decode(bytes);
}

#define NEXT_LINE(var)                                                        \
    if (!in.next(var))                                                        \
        return Fault{Lesefeil::Lesefeil, Filfeil::SlutterEtterLinje(in.antall())};

// Reads items 2..17 (format 2.0) or 2..13 (format 1.0) into k.
std::optional<Fault> readBody(LineReader& in, Competition& k, bool v1)
{
    QString line;
    QString navn, dato;
    NEXT_LINE(navn);
    NEXT_LINE(dato);
    NEXT_LINE(line);
    const int n = LesHeltall(line);
    NEXT_LINE(line);
    const int aktiv = LesHeltall(line);
    NEXT_LINE(line);
    const int p = LesHeltall(line);
    if (n < 1 || n > MaksDeltakere)
        return Fault{Lesefeil::Lesefeil, tallUtenfor(QT_TRANSLATE_NOOP("Filfeil", "antall deltakere"), 4, n, 1, MaksDeltakere)};
    if (p < 1 || p > MaksPoster)
        return Fault{Lesefeil::Lesefeil, tallUtenfor(QT_TRANSLATE_NOOP("Filfeil", "antall poster"), 6, p, 1, MaksPoster)};
    k.AntallDeltakere = n;
    // The row shown in the setup window; a value outside the rows would point nowhere.
    k.AktivDeltaker = qBound(1, aktiv, n);
    k.AntallPoster = p;
    const int cells = v1 ? 27 : AntallKolonner;
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c < cells; ++c)
            NEXT_LINE(k.Deltaker[r][c]);
    // Items 2 and 3 repeat header cells 1 and 2; the row read above is what counts.
    Q_UNUSED(navn);
    Q_UNUSED(dato);
    for (int i = 0; i <= p; ++i)
        NEXT_LINE(k.Postnavn[i]);
    for (int t = 0; t < AntallTabStopp; ++t)
        for (int o = 0; o < AntallOppsett; ++o) {
            NEXT_LINE(line);
            k.Tabulator[t][o] = float(LesTall(line));
        }
    for (int v = 1; v <= 10; ++v)
        for (int f = 1; f <= 2; ++f)
            NEXT_LINE(k.Vindusplass[v][f]);
    NEXT_LINE(k.Intervall);
    NEXT_LINE(k.Nedtell);
    NEXT_LINE(k.Starttidspunkt);
    if (!v1) {
        NEXT_LINE(line);
        const int antallKlasser = LesHeltall(line);
        if (antallKlasser < 0 || antallKlasser > MaksKlasser)
            return Fault{Lesefeil::Lesefeil,
                         tallUtenfor(QT_TRANSLATE_NOOP("Filfeil", "antall klasser"), in.linje(), antallKlasser, 0, MaksKlasser)};
        k.AntallKlasser = antallKlasser;
        NEXT_LINE(line);
        k.AktivKlasse = qBound(0, LesHeltall(line), antallKlasser);
        NEXT_LINE(line);
        k.Klasseverdi = float(LesTall(line));
        for (int i = 0; i <= antallKlasser; ++i) {
            NEXT_LINE(k.Klasser[i][0]);
            NEXT_LINE(k.Klasser[i][1]);
        }
    }
    for (int r = 0; r <= n; ++r)
        k.Deltaker[r][Kol::Andre] = DekodLinjeskift(k.Deltaker[r][Kol::Andre]);
    return std::nullopt;
}

} // namespace

QByteArray KonkurranseTekst(Competition& k)
{
    const int n = qBound(1, k.AntallDeltakere, MaksDeltakere);
    const int p = qBound(1, k.AntallPoster, MaksPoster);
    const int antallKlasser = qBound(0, k.AntallKlasser, MaksKlasser);
    QString out;
    out.reserve(64 * 1024);
    // One value per line: a line break inside a value would shift every later line and make
    // the file unreadable, so any that is left is written as a blank.
    auto line = [&out](const QString& s) {
        if (s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'))) {
            QString flat = s;
            flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            out += flat;
        } else {
            out += s;
        }
        out += kCrLf;
    };
    // The other information keeps its line breaks as "&lf;", whichever form they came in.
    auto andre = [](const QString& s) {
        QString t = s;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return KodLinjeskift(t);
    };
    line(FilHodeV2);
    line(k.Deltaker[0][1]);
    line(k.Deltaker[0][2]);
    line(HeltallLinje(n));
    line(HeltallLinje(k.AktivDeltaker));
    line(HeltallLinje(p));
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c < AntallKolonner; ++c)
            line(c == Kol::Andre ? andre(k.Deltaker[r][c]) : k.Deltaker[r][c]);
    for (int i = 0; i <= p; ++i)
        line(k.Postnavn[i]);
    for (int t = 0; t < AntallTabStopp; ++t)
        for (int o = 0; o < AntallOppsett; ++o)
            line(Tallform(k.Tabulator[t][o]));
    for (int v = 1; v <= 10; ++v)
        for (int f = 1; f <= 2; ++f) {
            if (k.Vindusplass[v][f].isEmpty())
                k.Vindusplass[v][f] = QStringLiteral(" ");
            line(k.Vindusplass[v][f]);
        }
    line(k.Intervall);
    line(k.Nedtell);
    line(k.Starttidspunkt);
    line(Tallform(antallKlasser));
    line(Tallform(k.AktivKlasse));
    line(Tallform(k.Klasseverdi));
    for (int i = 0; i <= antallKlasser; ++i) {
        line(k.Klasser[i][0]);
        line(k.Klasser[i][1]);
    }
    return Cp1252::encode(out);
}

bool SkrivKonkurranse(const QString& path, Competition& k, QString* errorText, Skrivefeil* art)
{
    if (art)
        *art = Skrivefeil::Ingen;
    // Renaming the written file over a folder fails, and over a device or a pipe it would
    // replace that with a file: such a target is refused before anything is written.
    const QFileInfo mal(path);
    if (path.isEmpty() || (mal.exists() && !mal.isFile())) {
        if (errorText)
            *errorText = mal.isDir() ? Filfeil::ErMappe() : Filfeil::IkkeVanligFil();
        if (art)
            *art = Skrivefeil::UgyldigMal;
        return false;
    }
    const QByteArray bytes = KonkurranseTekst(k);
    QSaveFile f(path);
    errno = 0;
    bool ok = f.open(QIODevice::WriteOnly);
    if (ok)
        ok = f.write(bytes) == bytes.size();
    if (ok)
        ok = f.commit();
    if (!ok) {
        if (errorText)
            *errorText = mal.absoluteDir().exists() ? Filfeil::Grunn(errno, f) : Filfeil::MappeFinnesIkke();
        f.cancelWriting();
        if (art)
            *art = Skrivefeil::Skriving;
        return false;
    }
    k.Filnavn = path;
    k.LagretSjekksum = Sjekksum(k);
    return true;
}

LesResultat LesKonkurranse(const QString& path, Competition& k)
{
    LesResultat res;
    const std::optional<QString> text = readText(path, &res.detalj);
    if (!text) {
        res.feil = Lesefeil::Lesefeil;
        return res;
    }
    LineReader in(*text);
    QString first;
    if (!in.next(first) || (first != FilHodeV2 && first != FilHodeV1)) {
        res.feil = Lesefeil::FeilFil;
        res.detalj = in.antall() == 0 ? Filfeil::TomFil() : tr("første linje er ikke \"%1\"").arg(FilHodeV2);
        return res;
    }
    const bool v1 = first == FilHodeV1;
    Competition fresh = k;
    if (const std::optional<Fault> fault = readBody(in, fresh, v1)) {
        res.feil = fault->feil;
        res.detalj = fault->detalj;
        return res;
    }
    fresh.Filnavn = path;
    fresh.LagretSjekksum = Sjekksum(fresh);
    k = std::move(fresh);
    res.format = v1 ? QStringLiteral("1.0") : QStringLiteral("2.0");
    return res;
}

LesResultat ImporterNavn(const QString& path, Competition& k)
{
    LesResultat res;
    const std::optional<QString> text = readText(path, &res.detalj);
    if (!text) {
        res.feil = Lesefeil::FeilFil;
        return res;
    }
    LineReader in(*text);
    QString first;
    if (!in.next(first) || !first.startsWith(FilHodeV2.left(15))) {
        res.feil = Lesefeil::FeilFil;
        res.detalj = in.antall() == 0 ? Filfeil::TomFil() : tr("første linje er ikke \"%1\"").arg(FilHodeV2);
        return res;
    }
    const bool v1 = first == FilHodeV1;
    const int cells = v1 ? 27 : AntallKolonner;
    auto fail = [&res](const QString& why) {
        res.feil = Lesefeil::FeilFil;
        res.detalj = why;
        return res;
    };
    QString line;
    if (!in.skip(2) || !in.next(line))
        return fail(Filfeil::SlutterEtterLinje(in.antall()));
    const int m = LesHeltall(line);
    if (m < 0 || m > MaksDeltakere)
        return fail(tallUtenfor(QT_TRANSLATE_NOOP("Filfeil", "antall deltakere"), 4, m, 0, MaksDeltakere));
    const int old = k.AntallDeltakere;
    const int n = qMin(old + m, MaksDeltakere);
    if (!in.skip(2 + cells))
        return fail(Filfeil::SlutterEtterLinje(in.antall()));
    Competition fresh = k;
    for (int i = old + 1; i <= n; ++i) {
        Competition::Rad& row = fresh.Deltaker[i];
        for (QString& cell : row)
            cell.clear();
        for (int c = 0; c <= Kol::Andre; ++c)
            if (!in.next(row[c]))
                return fail(Filfeil::SlutterEtterLinje(in.antall()));
        if (v1) {
            if (!in.skip(27 - 11))
                return fail(Filfeil::SlutterEtterLinje(in.antall()));
        } else {
            for (int c = 11; c < AntallKolonner; ++c) {
                if (!in.next(line))
                    return fail(Filfeil::SlutterEtterLinje(in.antall()));
                if (c == Kol::Klasse)
                    row[Kol::Klasse] = line;
            }
        }
        row[Kol::Andre] = DekodLinjeskift(row[Kol::Andre]);
    }
    fresh.AntallDeltakere = n;
    fresh.LagretSjekksum = Sjekksum(fresh);
    k = std::move(fresh);
    res.format = v1 ? QStringLiteral("1.0") : QStringLiteral("2.0");
    return res;
}
