/*
 * Reads and writes the HTML template. HtmlMalTekst turns the settings into lines in a fixed order,
 * and SkrivHtmlMal joins them with CR LF and saves them as code page 1252. LesHtmlMal decodes a
 * file into lines, which LesHtmlMalLinjer reads back in the same order. Reading stops quietly
 * wherever the lines run out, so a short file changes only the settings it reaches. The writing
 * and reading orders must stay in step, because a line added to one and not the other shifts every
 * later setting.
 */
#include "HtmlMal.h"

#include "data/Competition.h"
#include "data/Cp1252.h"
#include "data/Filfeil.h"
#include "data/Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {
// A number not below zero gets a leading space, as in a sign column: 5 gives " 5" and -3 gives
// "-3". boks writes a flag as " 1" or " 0".
QString tall(int v) { return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v); }
QString boks(bool b) { return tall(b ? 1 : 0); }
QString sannhet(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// A 63-line template can never come near this; anything larger is not one.
constexpr qint64 MaksMalStorrelse = 1 << 20;
}

QString HtmlMalHode() { return QStringLiteral("Rennteller HTML Template V.2"); }

QString HtmlStandardBanner(const Competition& k)
{
    // Row 0 of Deltaker holds the competition's header fields, here its name and its date, joined
    // on two lines.
    return k.Deltaker[0][Hode::Navn] + QStringLiteral("\r\n") + k.Deltaker[0][Hode::Dato];
}

QStringList HtmlMalTekst(const HtmlInnstillinger& inn)
{
    QStringList l;
    l << HtmlMalHode();
    for (int r = 0; r < HtmlTekstRegioner; ++r) {
        const HtmlRegion& g = inn.region[size_t(r)];
        // Seven lines per text region, in the order LesHtmlMalLinjer takes them back.
        l << tall(g.bakFarge) << tall(g.tekstFarge) << boks(g.bakPa) << boks(g.tekstPa) << boks(g.halvfet) << g.storrelse
          << g.font;
    }
    // The regions after the text ones hold only a background colour and its on flag.
    for (int r = HtmlTekstRegioner; r < HtmlAntallRegioner; ++r)
        l << tall(inn.region[size_t(r)].bakFarge) << boks(inn.region[size_t(r)].bakPa);
    for (const QString& t : inn.tekst)
        l << HtmlFritekst(t);
    l << boks(inn.tabellramme) << inn.cellpadding << inn.cellspacing << inn.navnPrSide;
    // The list kind is written as two complementary lines: the start-list flag and then its
    // negation.
    l << sannhet(inn.startliste) << sannhet(!inn.startliste);
    l << inn.bakbilde << boks(inn.bakbildePa);
    l << tall(inn.tabHTM) << tall(inn.tabYtter) << tall(inn.tabTabell) << boks(inn.klasser);
    return l;
}

bool LesHtmlMalLinjer(const QStringList& linjer, HtmlInnstillinger& inn)
{
    if (linjer.isEmpty() || linjer[0] != HtmlMalHode())
        return false;
    const HtmlInnstillinger standard;
    qsizetype i = 1;
    // Every read is preceded by a har check; a missing line ends the reading with true and keeps
    // the settings reached so far.
    auto har = [&] { return i < linjer.size(); };
    auto neste = [&] { return linjer[i++]; };
    auto heltall = [&] { return LesHeltall(neste()); };
    auto sannhetsverdi = [&](bool& ok) {
        const QString t = neste();
        ok = t == QLatin1String("True") || t == QLatin1String("False");
        return t == QLatin1String("True");
    };
    auto fritekst = [&] {
        QString t = neste();
        // In a free-text line, <BR> stands for a line break and is turned back into CR LF.
        t.replace(QStringLiteral("<BR>"), QStringLiteral("\r\n"));
        return t;
    };
    // A tab setting is clamped to 0..2, so 5 reads as 2 and -1 reads as 0.
    auto fane = [&] { return qBound(0, heltall(), 2); };

    for (int r = 0; r < HtmlTekstRegioner; ++r) {
        HtmlRegion& g = inn.region[size_t(r)];
        if (!har()) return true;
        g.bakFarge = heltall();
        if (!har()) return true;
        g.tekstFarge = heltall();
        if (!har()) return true;
        g.bakPa = heltall() != 0;
        if (!har()) return true;
        g.tekstPa = heltall() != 0;
        if (!har()) return true;
        g.halvfet = heltall() != 0;
        if (!har()) return true;
        // A template may come from anyone: a size, CELLPADDING or CELLSPACING that is no
        // number takes the built-in value, which is also what the pages would write.
        g.storrelse = HtmlStorrelse(neste(), standard.region[size_t(r)].storrelse);
        if (!har()) return true;
        g.font = neste();
    }
    for (int r = HtmlTekstRegioner; r < HtmlAntallRegioner; ++r) {
        if (!har()) return true;
        inn.region[size_t(r)].bakFarge = heltall();
        if (!har()) return true;
        inn.region[size_t(r)].bakPa = heltall() != 0;
    }
    for (QString& t : inn.tekst) {
        if (!har()) return true;
        t = fritekst();
    }
    if (!har()) return true;
    inn.tabellramme = heltall() != 0;
    if (!har()) return true;
    inn.cellpadding = HtmlCelleavstand(neste(), standard.cellpadding);
    if (!har()) return true;
    inn.cellspacing = HtmlCelleavstand(neste(), standard.cellspacing);
    if (!har()) return true;
    inn.navnPrSide = neste();
    bool ok = false;
    if (!har()) return true;
    // The first list line sets startliste, and a True on the second forces it to false, so
    // "True","True" gives a result list. A line that is neither True nor False ends the reading
    // there; when the first line fails, startliste is left unchanged.
    const bool start = sannhetsverdi(ok);
    if (!ok) return true;
    inn.startliste = start;
    if (!har()) return true;
    const bool resultat = sannhetsverdi(ok);
    if (!ok) return true;
    if (resultat)
        inn.startliste = false;
    if (!har()) return true;
    inn.bakbilde = neste();
    if (!har()) return true;
    inn.bakbildePa = heltall() != 0;
    if (!har()) return true;
    inn.tabHTM = fane();
    if (!har()) return true;
    inn.tabYtter = fane();
    if (!har()) return true;
    inn.tabTabell = fane();
    if (!har()) return true;
    inn.klasser = heltall() != 0;
    return true;
}

bool LesHtmlMal(const QString& sti, HtmlInnstillinger& inn, QString* grunn)
{
    const QFileInfo info(sti);
    auto feil = [&](const QString& g) {
        if (grunn)
            *grunn = g;
        return false;
    };
    if (!info.exists())
        return feil(Filfeil::FinnesIkke());
    if (info.isDir())
        return feil(Filfeil::ErMappe());
    if (!info.isFile() || info.size() > MaksMalStorrelse)
        return feil(Filfeil::IkkeVanligFil());
    QFile f(sti);
    // errno is cleared so that the reason Filfeil::Grunn builds comes from this open.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return feil(Filfeil::Grunn(errno, f));
    // Even if the file grew after the size check, the read stops one byte past the limit.
    const QByteArray bytes = f.read(MaksMalStorrelse + 1);
    // Templates pass between clubs and are edited by hand, sometimes in UTF-8.
    QStringList linjer = Cp1252::decodeOutside(bytes).split(QLatin1Char('\n'));
    for (QString& l : linjer)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // grunn is cleared before parsing, so a false caused by a foreign header leaves it empty.
    if (grunn)
        grunn->clear();
    return LesHtmlMalLinjer(linjer, inn);
}

bool SkrivHtmlMal(const QString& sti, const HtmlInnstillinger& inn, QString* grunn)
{
    const QFileInfo info(sti);
    // A folder or special file at the path is refused before anything is written.
    if (info.exists() && !info.isFile()) {
        if (grunn)
            *grunn = info.isDir() ? Filfeil::ErMappe() : Filfeil::IkkeVanligFil();
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier template as it was.
    QSaveFile f(sti);
    errno = 0;
    // The final CR LF ends the last line as well.
    const QByteArray bytes = Cp1252::encode(HtmlMalTekst(inn).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (grunn)
            *grunn = Filfeil::Grunn(errno, f);
        return false;
    }
    return true;
}
