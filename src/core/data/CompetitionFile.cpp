#include "CompetitionFile.h"
#include "Rydding.h"

#include "Competition.h"
#include "Cp1252.h"
#include "Filfeil.h"
#include "Fillesing.h"
#include "Numbers.h"

#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <limits>
#include <memory>
#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The lines of a file, taking CR LF and a lone LF as line ends. A file without a line end
// after its last line is read the same as one with it, also when that last value is empty:
// its line then has no character at all, and only the format's last value may be taken
// from that empty end.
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
        slutterMedLinjeskift_ = text.endsWith(QLatin1Char('\n'));
        if (lines_.last().isEmpty() && slutterMedLinjeskift_)
            lines_.removeLast();
    }
    bool next(QString& out)
    {
        if (pos_ >= lines_.size())
            return false;
        out = lines_[pos_++];
        return true;
    }
    // The format's last value: an empty one may have lost its line end with nothing else.
    bool last(QString& out)
    {
        if (next(out))
            return true;
        if (!slutterMedLinjeskift_ || pos_ != lines_.size())
            return false;
        out.clear();
        ++pos_;
        return true;
    }
    bool tom() const { return lines_.isEmpty(); }
    // The number of the line read last (1 = the first line).
    qsizetype linje() const { return pos_; }
    // The first line after the current one that is not empty, with its number; 0 when none.
    qsizetype forsteIkkeTomme(QString* tekst) const
    {
        for (qsizetype i = pos_; i < lines_.size(); ++i)
            if (!lines_[i].isEmpty()) {
                *tekst = lines_[i];
                return i + 1;
            }
        return 0;
    }

private:
    QStringList lines_;
    qsizetype pos_ = 0;
    bool slutterMedLinjeskift_ = false;
};

struct Fault {
    Lesefeil feil;
    QString detalj;
};

QString tr(const char* tekst) { return QCoreApplication::translate("Filfeil", tekst); }

// A whole number as a count line holds it: blanks around, an optional sign, digits, and at
// most a fraction of zeros. Anything else is not a count, however leniently it could be read.
std::optional<qint64> strengtHeltall(const QString& linje)
{
    QString t = linje.trimmed();
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    if (punkt >= 0) {
        for (qsizetype i = punkt + 1; i < t.size(); ++i)
            if (t[i] != QLatin1Char('0'))
                return std::nullopt;
        t.truncate(punkt);
    }
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype j = i; j < t.size(); ++j)
        if (t[j] < QLatin1Char('0') || t[j] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok) // too many digits for any count: out of every range
        return t.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return v;
}

// What each line of the file holds, for the message that names a missing or wrong line.
QString hvaDeltaker(int rad, int celle)
{
    return rad == 0 ? tr("overskriftsraden, celle %1").arg(celle) : tr("deltaker %1, celle %2").arg(rad).arg(celle);
}

#define NEXT_LINE(var, hva)                                                             \
    if (!in.next(var))                                                                  \
        return Fault{Lesefeil::Lesefeil, Filfeil::SlutterEtterLinje(in.linje(), (hva))};
#define LAST_LINE(var, hva)                                                             \
    if (!in.last(var))                                                                  \
        return Fault{Lesefeil::Lesefeil, Filfeil::SlutterEtterLinje(in.linje(), (hva))};

// Reads a count line: a whole number within fra..til, else a fault naming the line.
#define COUNT_LINE(var, hva, fra, til)                                                                  \
    {                                                                                                   \
        QString tekst_;                                                                                 \
        NEXT_LINE(tekst_, (hva));                                                                       \
        const std::optional<qint64> v_ = strengtHeltall(tekst_);                                        \
        if (!v_)                                                                                        \
            return Fault{Lesefeil::Lesefeil, Filfeil::IkkeEtTall(in.linje(), (hva), tekst_)};           \
        if (*v_ < (fra) || *v_ > (til))                                                                 \
            return Fault{Lesefeil::Lesefeil, Filfeil::Utenfor(in.linje(), (hva), tekst_.trimmed(), (fra), (til))}; \
        var = int(*v_);                                                                                 \
    }

// Reads items 2..17 (format 2.0) or 2..13 (format 1.0) into k.
std::optional<Fault> readBody(LineReader& in, Competition& k, bool v1, int minDeltakere = 1)
{
    QString line;
    QString navn, dato;
    NEXT_LINE(navn, tr("konkurransens navn"));
    NEXT_LINE(dato, tr("datoen"));
    int n = 0, p = 0;
    COUNT_LINE(n, tr("antall deltakere"), minDeltakere, MaksDeltakere);
    NEXT_LINE(line, tr("aktiv deltaker"));
    const int aktiv = LesHeltall(line);
    COUNT_LINE(p, tr("antall poster"), 1, MaksPoster);
    k.AntallDeltakere = n;
    // The row shown in the setup window; a value outside the rows would point nowhere.
    k.AktivDeltaker = qBound(1, aktiv, qMax(1, n));
    k.AntallPoster = p;
    const int cells = v1 ? 27 : AntallKolonner;
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c < cells; ++c)
            NEXT_LINE(k.Deltaker[r][c], hvaDeltaker(r, c));
    // Items 2 and 3 repeat header cells 1 and 2; the row read above is what counts.
    Q_UNUSED(navn);
    Q_UNUSED(dato);
    for (int i = 0; i <= p; ++i)
        NEXT_LINE(k.Postnavn[i], tr("navnet på post %1").arg(i));
    for (int t = 0; t < AntallTabStopp; ++t)
        for (int o = 0; o < AntallOppsett; ++o) {
            NEXT_LINE(line, tr("tabulator %1 i oppsett %2").arg(t).arg(o));
            k.Tabulator[t][o] = float(LesTall(line));
        }
    for (int v = 1; v <= 10; ++v)
        for (int f = 1; f <= 2; ++f)
            NEXT_LINE(k.Vindusplass[v][f], tr("vindusplass %1, felt %2").arg(v).arg(f));
    NEXT_LINE(k.Intervall, tr("startintervallet"));
    NEXT_LINE(k.Nedtell, tr("nedtellingen"));
    if (v1) {
        LAST_LINE(k.Starttidspunkt, tr("starttidspunktet"));
    } else {
        NEXT_LINE(k.Starttidspunkt, tr("starttidspunktet"));
        int antallKlasser = 0;
        COUNT_LINE(antallKlasser, tr("antall klasser"), 0, MaksKlasser);
        k.AntallKlasser = antallKlasser;
        NEXT_LINE(line, tr("aktiv klasse"));
        k.AktivKlasse = qBound(0, LesHeltall(line), antallKlasser);
        NEXT_LINE(line, tr("klasseverdien"));
        k.Klasseverdi = float(LesTall(line));
        for (int i = 0; i <= antallKlasser; ++i) {
            NEXT_LINE(k.Klasser[i][0], tr("navnet på klasse %1").arg(i));
            if (i < antallKlasser) {
                NEXT_LINE(k.Klasser[i][1], tr("verdien til klasse %1").arg(i));
            } else {
                LAST_LINE(k.Klasser[i][1], tr("verdien til klasse %1").arg(i));
            }
        }
    }
    // A line more or a line less in the middle shifts every later value: what is left over
    // after the last value tells such a file from a sound one.
    QString rest;
    if (const qsizetype nr = in.forsteIkkeTomme(&rest))
        return Fault{Lesefeil::Lesefeil, Filfeil::Overskytende(nr, rest)};
    for (int r = 0; r <= n; ++r)
        k.Deltaker[r][Kol::Andre] = DekodLinjeskift(k.Deltaker[r][Kol::Andre]);
    return std::nullopt;
}

// The first line: a header of either format, else the file is not a competition file.
std::optional<QString> lesHode(LineReader& in, const QString& text, bool bareStarten)
{
    QString first;
    if (in.tom())
        return Filfeil::TomFil();
    in.next(first);
    const bool ok = bareStarten ? first.startsWith(FilHodeV2.left(15)) : (first == FilHodeV2 || first == FilHodeV1);
    if (ok)
        return std::nullopt;
    // A file from a system that ends lines with CR alone reads as one long line.
    if (!text.contains(QLatin1Char('\n')) && text.contains(QLatin1Char('\r')))
        return tr("linjene slutter med CR alene; en konkurransefil har CR LF");
    return tr("første linje er ikke \"%1\"").arg(FilHodeV2);
}

// What the file did not fill is left from the competition read before: rows past its
// participants, places past its finish, classes past its class count, and for a format 1.0
// file (which has no classes) the old classes and the cells past its 27 per row. None of
// that belongs to this competition; a window or command that later raises a count would
// bring it back as participants of this one.
void glemForrige(Competition& k, bool v1)
{
    RyddUtenforAntall(k);
    if (v1) {
        const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
        for (int r = 0; r <= n; ++r)
            for (int c = 27; c < AntallKolonner; ++c)
                k.Deltaker[r][c].clear();
        k.AntallKlasser = 0;
        k.AktivKlasse = 0;
        k.Klasseverdi = 0;
        for (int i = 1; i <= MaksKlasser; ++i)
            k.Klasser[i] = {};
        k.Klasser[0] = {};
    }
}

LesResultat lesTekst(const QString& text, const QString& path, Competition& k)
{
    LesResultat res;
    LineReader in(text);
    if (const std::optional<QString> hode = lesHode(in, text, false)) {
        res.feil = Lesefeil::FeilFil;
        res.detalj = *hode;
        return res;
    }
    in = LineReader(text);
    QString first;
    in.next(first);
    const bool v1 = first == FilHodeV1;
    Competition fresh = k;
    if (const std::optional<Fault> fault = readBody(in, fresh, v1)) {
        res.feil = fault->feil;
        res.detalj = fault->detalj;
        return res;
    }
    glemForrige(fresh, v1);
    fresh.Filnavn = path;
    fresh.LagretSjekksum = Sjekksum(fresh);
    k = std::move(fresh);
    res.format = v1 ? QStringLiteral("1.0") : QStringLiteral("2.0");
    return res;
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

namespace {
// What is at the target: nothing, a regular file (or a link to one), or something a save
// must not replace (a folder, a device, a pipe, a socket).
enum class Mal { Ingen, Fil, Mappe, Annet };
Mal malTilstand(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? Mal::Ingen : Mal::Fil; // QSaveFile reports the real fault
    if (S_ISREG(st.st_mode))
        return Mal::Fil;
    return S_ISDIR(st.st_mode) ? Mal::Mappe : Mal::Annet;
}

// After the rename the new name lives only in the folder's cached entries until the folder
// is written out: a power cut then could bring back the old file, or none.
void synkMappe(const QString& path)
{
    const QByteArray mappe = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(mappe.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
}

bool SkrivKonkurranse(const QString& path, Competition& k, QString* errorText, Skrivefeil* art)
{
    if (art)
        *art = Skrivefeil::Ingen;
    // Renaming the written file over a folder fails, and over a device or a pipe it would
    // replace that with a file: such a target is refused before anything is written.
    const Mal mal = path.isEmpty() ? Mal::Annet : malTilstand(path);
    if (mal == Mal::Mappe || mal == Mal::Annet) {
        if (errorText)
            *errorText = mal == Mal::Mappe ? Filfeil::ErMappe() : Filfeil::IkkeVanligFil();
        if (art)
            *art = Skrivefeil::UgyldigMal;
        return false;
    }
    const QByteArray bytes = KonkurranseTekst(k);
    QSaveFile f(path);
    // The system's error number is taken right after the call that failed: anything done
    // afterwards (removing the temporary file, looking at the folder) may change it.
    int feil = 0;
    auto steg = [&feil](bool ok) {
        if (!ok && feil == 0)
            feil = errno;
        return ok;
    };
    errno = 0;
    bool ok = steg(f.open(QIODevice::WriteOnly));
    if (ok) {
        errno = 0;
        ok = steg(f.write(bytes) == bytes.size());
    }
    if (ok) {
        errno = 0;
        ok = steg(f.flush());
    }
    if (ok) {
        errno = 0;
        ok = steg(f.commit());
    }
    if (!ok) {
        const QFileDevice::FileError qtFeil = f.error();
        f.cancelWriting();
        if (errorText) {
            if (!QFileInfo(path).absoluteDir().exists())
                *errorText = Filfeil::MappeFinnesIkke();
            else if (feil != 0)
                *errorText = Filfeil::Grunn(feil);
            else
                *errorText = qtFeil == QFileDevice::NoError ? Filfeil::SkrivingMislyktes() : Filfeil::Grunn(0, f);
        }
        if (art)
            *art = Skrivefeil::Skriving;
        return false;
    }
    synkMappe(path);
    k.Filnavn = path;
    k.LagretSjekksum = Sjekksum(k);
    return true;
}

LesResultat LesKonkurranse(const QString& path, Competition& k)
{
    LesResultat res;
    const std::optional<QByteArray> bytes = LesVanligFil(path, MaksKonkurransefil, &res.detalj);
    if (!bytes) {
        res.feil = Lesefeil::Lesefeil;
        return res;
    }
    return lesTekst(Cp1252::decode(*bytes), path, k);
}

LesResultat LesKonkurranseTekst(const QByteArray& bytes, Competition& k)
{
    return lesTekst(Cp1252::decode(bytes), QString(), k);
}

LesResultat LesAnnenKonkurranse(const QString& path, Competition& k)
{
    LesResultat res;
    const std::optional<QByteArray> bytes = LesVanligFil(path, MaksKonkurransefil, &res.detalj);
    if (!bytes) {
        res.feil = Lesefeil::Lesefeil;
        return res;
    }
    return lesTekst(Cp1252::decodeOutside(*bytes), path, k);
}

LesResultat LesAnnenKonkurranseTekst(const QByteArray& bytes, Competition& k)
{
    return lesTekst(Cp1252::decodeOutside(bytes), QString(), k);
}

LesResultat ImporterNavnTekst(const QByteArray& bytes, Competition& k)
{
    LesResultat res;
    // A names file is often made outside the program, and then as often in UTF-8.
    const QString text = Cp1252::decodeOutside(bytes);
    LineReader in(text);
    if (const std::optional<QString> hode = lesHode(in, text, true)) {
        res.feil = Lesefeil::FeilFil;
        res.detalj = *hode;
        return res;
    }
    // The other file is read whole and strictly, so that a damaged one cannot bring shifted
    // names; only its participants are taken. A first line that merely starts like a header
    // counts as format 2.0.
    QString first;
    LineReader hel(text);
    hel.next(first);
    const bool v1 = first == FilHodeV1;
    auto annen = std::make_unique<Competition>();
    StandardKonkurranse(*annen);
    if (const std::optional<Fault> fault = readBody(hel, *annen, v1, 0)) {
        res.feil = Lesefeil::FeilFil;
        res.detalj = fault->detalj;
        return res;
    }
    const int m = annen->AntallDeltakere;
    const int old = k.AntallDeltakere;
    const int n = qMin(old + m, MaksDeltakere);
    Competition fresh = k;
    for (int i = old + 1; i <= n; ++i) {
        Competition::Rad& row = fresh.Deltaker[i];
        const Competition::Rad& fra = annen->Deltaker[i - old];
        for (QString& cell : row)
            cell.clear();
        for (int c = 0; c <= Kol::Andre; ++c)
            row[c] = fra[c];
        if (!v1)
            row[Kol::Klasse] = fra[Kol::Klasse];
    }
    fresh.AntallDeltakere = n;
    // The names are not in the competition's file yet: the import is a change to save.
    fresh.Endret = true;
    k = std::move(fresh);
    res.format = v1 ? QStringLiteral("1.0") : QStringLiteral("2.0");
    return res;
}

LesResultat ImporterNavn(const QString& path, Competition& k)
{
    LesResultat res;
    const std::optional<QByteArray> bytes = LesVanligFil(path, MaksKonkurransefil, &res.detalj);
    if (!bytes) {
        res.feil = Lesefeil::FeilFil;
        return res;
    }
    return ImporterNavnTekst(*bytes, k);
}

void RyddUtenforAntall(Competition& k)
{
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int r = n + 1; r <= MaksDeltakere; ++r)
        for (QString& celle : k.Deltaker[r])
            celle.clear();
    for (int i = qBound(0, k.AntallPoster, MaksPoster) + 1; i <= MaksPoster; ++i)
        k.Postnavn[i].clear();
    for (int i = qBound(0, k.AntallKlasser, MaksKlasser) + 1; i <= MaksKlasser; ++i)
        k.Klasser[i] = {};
}
