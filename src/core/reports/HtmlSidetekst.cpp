/*
 * Turns the page plan and the sorted list into page text and encodes it. HtmlSidebygger's
 * constructor works out, once, the colour and font markup of each region, the column alignments
 * and the cell pieces, and for a result list the best time per row. hode, topp and tabell then
 * only join these pieces. Every value from the operator or a template passes through HtmlFritekst,
 * HtmlCelle or HtmlAttributt before it enters markup. HtmlKod then turns the finished text into
 * code page 1252 bytes, with numeric references for characters outside it.
 */
#include "HtmlSidebygger.h"

#include "Listetall.h"
#include "Resultatrangering.h"

#include "data/Cp1252.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/Styretegn.h"
#include "data/TimeText.h"

#include <QHash>

#include <string>

// The text of a page: its head, the top of the frame, the table of participants, and the
// escaping of every value that goes into it.

using namespace HtmlSidedel;

namespace {
// Appends a participant cell as HtmlCelle gives it: "&", "<" and ">" as entities.
void leggTilCelle(QString& s, const QString& tekst)
{
    const QChar* d = tekst.constData();
    const qsizetype n = tekst.size();
    qsizetype fra = 0;
    // Plain runs between special characters are appended whole rather than character by character.
    // For example, "A&B" appends "A", then "&amp;", then "B".
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c != '&' && c != '<' && c != '>')
            continue;
        s.append(d + fra, i - fra);
        s += c == '&' ? QLatin1String("&amp;") : c == '<' ? QLatin1String("&lt;") : QLatin1String("&gt;");
        fra = i + 1;
    }
    // Appends the tail after the last special character, or the whole text when there was none.
    s.append(d + fra, n - fra);
}
} // namespace

QString HtmlFargetekst(int farge)
{
    // The value is masked to 24 bits so it always gives six hex digits. The bytes are then
    // reversed, so 0x663300 becomes "663300" and then "#003366".
    const QString hex = QStringLiteral("%1").arg(uint(farge) & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('#') + hex.mid(4, 2) + hex.mid(2, 2) + hex.left(2);
}

QString HtmlFritekst(const QString& tekst)
{
    QString s = tekst;
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // Line ends are replaced after the angle brackets, so the "<BR>" added here is not escaped
    // itself.
    s.replace(CRLF, QStringLiteral("<BR>"));
    return s;
}

QString HtmlCelle(const QString& tekst)
{
    QString s;
    s.reserve(tekst.size());
    leggTilCelle(s, tekst);
    return s;
}

QString HtmlAttributt(const QString& tekst)
{
    QString s;
    s.reserve(tekst.size());
    for (QChar c : tekst) {
        if (c == QLatin1Char('&'))
            s += QStringLiteral("&amp;");
        else if (c == QLatin1Char('"'))
            s += QStringLiteral("&quot;");
        else if (c == QLatin1Char('<'))
            s += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            s += QStringLiteral("&gt;");
        else
            s += c;
    }
    return s;
}

namespace {
// Digits 0-9 only: QChar::isDigit would take other scripts' digits too.
bool sifre(QStringView t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
}

bool HtmlErStorrelse(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // One sign at most is allowed: "+2" and "-1" pass, while "+" alone and "++2" fail, because
    // sifre rejects an empty or non-digit rest.
    const bool fortegn = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'));
    return sifre(QStringView(t).mid(fortegn ? 1 : 0));
}

bool HtmlErCelleavstand(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // Only a single trailing "%" is allowed: "10%" passes, while "%" alone and "10 %" fail.
    return sifre(t.endsWith(QLatin1Char('%')) ? QStringView(t).chopped(1) : QStringView(t));
}

QString HtmlStorrelse(const QString& tekst, const QString& standard)
{
    return HtmlErStorrelse(tekst) ? tekst.trimmed() : standard;
}

QString HtmlCelleavstand(const QString& tekst, const QString& standard)
{
    return HtmlErCelleavstand(tekst) ? tekst.trimmed() : standard;
}

QByteArray HtmlKod(const QString& tekst)
{
    // A page is tens of thousands of characters, nearly all of them ASCII: those are copied
    // byte by byte into a buffer sized for one byte per character, and only a character that
    // needs a reference makes it grow. Control characters and halves of a pair are left out.
    const QChar* d = tekst.constData();
    const qsizetype n = tekst.size();
    QByteArray ut(n, Qt::Uninitialized);
    char* o = ut.data();
    qsizetype pos = 0;
    for (qsizetype i = 0; i < n;) {
        // Plain ASCII that is kept is copied straight into the buffer, which was sized for one
        // byte per character.
        while (i < n && d[i].unicode() < 0x80 && !ErUtelattTegn(d[i].unicode()))
            o[pos++] = char(d[i++].unicode());
        if (i == n)
            break;
        const char16_t c = d[i].unicode();
        char32_t kode = c;
        // A valid surrogate pair becomes one code point above the BMP and consumes both units.
        if (QChar::isHighSurrogate(c) && i + 1 < n && d[i + 1].isLowSurrogate()) {
            kode = QChar::surrogateToUcs4(c, d[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c) || ErUtelattTegn(c)) {
            ++i;
            continue; // half a pair, a control character or a non-character
        } else if (Cp1252::canEncode(d[i])) {
            o[pos++] = char(Cp1252::byteOf(d[i]));
            ++i;
            continue;
        }
        ++i;
        // "&#1114111;" is the longest reference; the rest of the text needs at most one byte a character.
        const qsizetype trengs = pos + 10 + (n - i);
        if (trengs > ut.size()) {
            ut.resize(trengs + trengs / 4);
            o = ut.data();
        }
        const std::string tall = std::to_string(uint32_t(kode));
        o[pos++] = '&';
        o[pos++] = '#';
        for (char t : tall)
            o[pos++] = t;
        o[pos++] = ';';
    }
    // Cuts the buffer to the bytes actually written, since skipped characters leave unused space
    // at the end.
    ut.truncate(pos);
    return ut;
}

HtmlSidebygger::HtmlSidebygger(const Competition& k_, const HtmlValg& v_, const HtmlPlan& p_, const ListeTilstand& t_)
    : k(k_), v(v_), plan(p_), t(t_)
{
    // Background markup is made for all 8 regions but font markup only for the 6 text regions. The
    // 16 alignment strings cover the column indices that tabell and celle use.
    for (int r = 0; r < HtmlAntallRegioner; ++r)
        bakgrunnTekst[size_t(r)] = lagBakgrunn(r);
    for (int r = 0; r < HtmlTekstRegioner; ++r) {
        fontTekst[size_t(r)] = lagFont(r);
        fontSluttTekst[size_t(r)] = lagFontSlutt(r);
    }
    for (int c = 0; c < 16; ++c)
        justerTekst[size_t(c)] = lagJuster(c);
    const HtmlInnstillinger standard;
    cellpadding = HtmlCelleavstand(v.inn.cellpadding, standard.cellpadding);
    cellspacing = HtmlCelleavstand(v.inn.cellspacing, standard.cellspacing);
    // Each cell start carries the alignment of its column and the region 5 font, so a row cell is
    // just start, escaped text and end.
    for (int c = 0; c < 16; ++c)
        celleStartTekst[size_t(c)] = QStringLiteral("<TD") + juster(c) + QStringLiteral(">&nbsp;") + font(5);
    celleSluttTekst = fontSlutt(5) + QStringLiteral("&nbsp;</TD>") + CRLF;
    radStartTekst = QStringLiteral("<TR") + bakgrunn(5) + QStringLiteral(" VALIGN=\"BOTTOM\">");
    ikkeTid = Melding::IkkeTid();
    // Best times are needed only for the Diff. column of a result list.
    if (!v.inn.startliste)
        beregnBeste();
}

void HtmlSidebygger::beregnBeste()
{
    const int n = antallRader(k);
    // The finish time is the column that comes antallPoster places after Starttid.
    const int maal = Kol::Starttid + antallPoster(k);
    QHash<QString, float> perKlasse;
    float alle = IngenBesteTid;
    for (int i = 1; i <= n; ++i) {
        const float tid = float(k.tall(i, maal));
        const float start = float(k.tall(i, Kol::Starttid));
        const float d = tid - start;
        // Only times that TellerForBesteTid accepts can lower a best time. A class whose times
        // never count keeps IngenBesteTid.
        const bool teller = TellerForBesteTid(maal, tid, start);
        const QString& klasse = k.Deltaker[size_t(i)][Kol::Klasse];
        auto it = perKlasse.find(klasse);
        if (it == perKlasse.end())
            it = perKlasse.insert(klasse, IngenBesteTid);
        if (teller && d < *it)
            *it = d;
        if (teller && d < alle)
            alle = d;
    }
    // beste is 1-based like Rekkefolge. Each row gets the overall best, or, with class division,
    // the best of its own class.
    beste.assign(size_t(n) + 1, alle);
    if (v.inn.klasser)
        for (int i = 1; i <= n; ++i)
            beste[size_t(i)] = perKlasse.value(k.Deltaker[size_t(i)][Kol::Klasse], IngenBesteTid);
}

QString HtmlSidebygger::lagBakgrunn(int r) const
{
    if (!reg(r).bakPa)
        return {};
    return QStringLiteral(" BGCOLOR=\"") + HtmlFargetekst(reg(r).bakFarge) + QLatin1Char('"');
}

QString HtmlSidebygger::lagFont(int r) const
{
    QString s = QStringLiteral("<FONT");
    if (reg(r).tekstPa)
        s += QStringLiteral(" COLOR=\"") + HtmlFargetekst(reg(r).tekstFarge) + QLatin1Char('"');
    // Template values are data: the size a number, the face a quoted value that cannot end its quotes.
    const QString storrelse = HtmlStorrelse(reg(r).storrelse, HtmlInnstillinger::standardRegioner()[size_t(r)].storrelse);
    s += QStringLiteral(" SIZE=\"") + storrelse + QStringLiteral("\" FACE=\"") + HtmlAttributt(reg(r).font) + QStringLiteral("\">");
    if (reg(r).halvfet)
        s += QStringLiteral("<B>");
    return s;
}

QString HtmlSidebygger::lagFontSlutt(int r) const
{
    return reg(r).halvfet ? QStringLiteral("</B></FONT>") : QStringLiteral("</FONT>");
}

QString HtmlSidebygger::lagJuster(int c) const
{
    QString a;
    // Column 1 is right-aligned and column 2 (the name) left-aligned. Column 3 is left-aligned in
    // a result list but right-aligned as the start time of a start list, and columns up to 14 are
    // right-aligned.
    if (c == 1)
        a = QStringLiteral("RIGHT");
    else if (c == 2 || (c == 3 && !v.inn.startliste))
        a = QStringLiteral("LEFT");
    else if (c >= 3 && c <= 14)
        a = QStringLiteral("RIGHT");
    return QStringLiteral(" ALIGN=\"") + a + QLatin1Char('"');
}

QString HtmlSidebygger::hode() const
{
    QString s;
    s += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//HTML 4.0//EN\">") + CRLF;
    s += QStringLiteral("<!-- Generated with Rennteller V2.0 from https://rennteller.example.org Contact: "
                        "rennteller@example.org -->") + CRLF;
    // The competition name is the operator's text, not markup.
    s += QStringLiteral("<HTML><HEAD><TITLE>") + HtmlCelle(k.Deltaker[0][Hode::Navn]) + QStringLiteral("</TITLE>") + CRLF;
    s += QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">") + CRLF;
    if (v.oppfriskSekunder > 0)
        s += QStringLiteral("<META HTTP-EQUIV=\"refresh\" CONTENT=\"%1\">").arg(v.oppfriskSekunder) + CRLF;
    // Inside an attribute a quote would end the value and a line break tag would show as text.
    QString beskrivelse = HtmlFritekst(v.inn.tekst[0]);
    // The banner text is reused for the description, with line breaks flattened to spaces for the
    // single-line attribute.
    beskrivelse.replace(QStringLiteral("<BR>"), QStringLiteral(" "));
    beskrivelse.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    s += QStringLiteral("<META NAME=\"description\" CONTENT=\"") + beskrivelse + QStringLiteral("\">") + CRLF;
    s += QStringLiteral("</HEAD>") + CRLF;
    s += QStringLiteral("<BODY") + bakgrunn(7);
    if (v.inn.bakbildePa && !v.inn.bakbilde.isEmpty())
        s += QStringLiteral(" BACKGROUND = \"") + HtmlAttributt(filnavn(v.inn.bakbilde)) + QLatin1Char('"');
    s += QStringLiteral(">") + CRLF;
    return s;
}

QString HtmlSidebygger::topp(int orden) const
{
    QString s;
    s += QStringLiteral("<TABLE WIDTH=\"95%\" CELLPADDING=\"0\" CELLSPACING=\"0\" BORDER=\"0\">") + CRLF;
    s += QStringLiteral("<TR><TD") + bakgrunn(0) + QStringLiteral(" WIDTH=\"100\" HEIGHT=\"40\"></TD>") + CRLF;
    s += QStringLiteral("<TD COLSPAN=\"5\" ALIGN=\"CENTER\"") + bakgrunn(0) + QStringLiteral(" VALIGN=\"MIDDLE\">") + CRLF;
    s += font(0) + HtmlFritekst(v.inn.tekst[0]) + fontSlutt(0) + QStringLiteral("</TD>") + CRLF;
    s += QStringLiteral("<TD") + bakgrunn(0) + QStringLiteral("></TD></TR>") + CRLF;
    s += QStringLiteral("<TR><TD") + bakgrunn(1) + QStringLiteral(" WIDTH=\"100\"></TD> <TD WIDTH=\"3\" HEIGHT=\"10\"></TD>"
                                                       "<TD COLSPAN=\"3\"></TD><TD HEIGHT=\"10\" WIDTH=\"3\"></TD><TD></TD></TR>") + CRLF;
    // The navigation cell depends on the order, which is why topp is built once per order rather
    // than once per run.
    s += QStringLiteral("<TR><TD VALIGN=\"TOP\" ALIGN=\"CENTER\"") + bakgrunn(1) + QStringLiteral(" HEIGHT=\"20\">") + font(1)
         + navigasjon(orden) + fontSlutt(1) + QStringLiteral("</TD>") + CRLF;
    s += QStringLiteral("<TD ROWSPAN=\"3\" HEIGHT=\"95\"></TD>") + CRLF;
    s += QStringLiteral("<TD ROWSPAN=\"3\" HEIGHT=\"95\" COLSPAN=\"3\" ALIGN=\"CENTER\">") + CRLF;
    return s;
}

void HtmlSidebygger::celle(QString& s, int c, const QString& verdi) const
{
    celleStart(s, c);
    leggTilCelle(s, verdi);
    celleSlutt(s);
}

void HtmlSidebygger::navnCelle(QString& s, int rad) const
{
    const auto& c = k.Deltaker[size_t(rad)];
    celleStart(s, 2);
    leggTilCelle(s, v.fornavnForst ? c[Kol::Fornavn] : c[Kol::Etternavn]);
    s += QLatin1Char(' ');
    leggTilCelle(s, v.fornavnForst ? c[Kol::Etternavn] : c[Kol::Fornavn]);
    celleSlutt(s);
}

void HtmlSidebygger::tidCelle(QString& s, int c, float t, bool medHundredeler) const
{
    tid.clear();
    LeggTilTid(tid, t, medHundredeler, ikkeTid);
    celle(s, c, tid);
}

QString HtmlSidebygger::tabell(int side, int forskyvning) const
{
    const int n = int(plan.kolonner.size());
    QString s;
    s += QStringLiteral("<TABLE BORDER=\"") + QString::number(v.inn.tabellramme ? 1 : 0) + QLatin1Char('"') + bakgrunn(6)
         + QStringLiteral(" CELLPADDING=\"") + cellpadding + QStringLiteral("\" CELLSPACING=\"") + cellspacing
         + QStringLiteral("\">");
    s += QStringLiteral("<TR><TD COLSPAN=\"") + QString::number(n) + QStringLiteral("\" ALIGN=\"CENTER\"") + bakgrunn(3)
         + QStringLiteral(" HEIGHT=\"30\">") + CRLF;
    // The caption is the template's table text followed by the page's class title, which is empty
    // without class division.
    s += font(3) + HtmlFritekst(v.inn.tekst[3]) + QLatin1Char(' ') + HtmlCelle(plan.sideTittel[side - 1]) + fontSlutt(3)
         + QStringLiteral("</TD></TR>") + CRLF;
    s += QStringLiteral("<TR") + bakgrunn(4) + QStringLiteral(">") + CRLF;
    for (int c = 1; c <= n; ++c)
        s += QStringLiteral("<TD") + juster(c) + QStringLiteral(">&nbsp;") + font(4) + HtmlFritekst(plan.kolonner[c - 1])
             + fontSlutt(4) + QStringLiteral("&nbsp;</TD>") + CRLF;
    s += QStringLiteral("</TR>");

    const int poster = antallPoster(k);
    // Rows are read from Rekkefolge after the names of earlier pages. The size check stops at the
    // end of the list if the plan counts more names than the order holds.
    for (int i = forskyvning + 1; i <= forskyvning + plan.sideNavn[side - 1]; ++i) {
        if (i >= int(t.Rekkefolge.size()))
            break;
        const int rad = t.Rekkefolge[size_t(i)];
        const auto& c = k.Deltaker[size_t(rad)];
        s += radStartTekst;
        if (v.inn.startliste) {
            celle(s, 1, c[Kol::Startnr]);
            navnCelle(s, rad);
            tidCelle(s, 3, float(LesCelletall(c[Kol::Planlagt])), false);
        } else {
            const double start = LesCelletall(c[Kol::Starttid]);
            celle(s, 1, c[Kol::Plass]);
            celle(s, 1, c[Kol::Startnr]);
            navnCelle(s, rad);
            for (int p = 1; p <= poster - 1; ++p)
                tidCelle(s, p + 2, float(LesCelletall(c[size_t(Kol::Starttid + p)]) - start), true);
            const double maal = LesCelletall(c[size_t(Kol::Starttid + poster)]);
            // Diff. is the row's time from start to finish, minus the best time that beregnBeste
            // chose for that row.
            tidCelle(s, poster, float((maal - start) - beste[size_t(rad)]), true);
            tidCelle(s, poster, float(LesCelletall(c[Kol::Resultat])), true);
        }
        s += QStringLiteral("</TR>");
    }
    s += QStringLiteral("</TABLE>");
    return s;
}
