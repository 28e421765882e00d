#include "HtmlSider.h"

#include "Listetall.h"
#include "Resultatliste.h"
#include "Resultatrangering.h"

#include "data/Competition.h"
#include "data/Cp1252.h"
#include "data/Filfeil.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/Styretegn.h"
#include "data/TimeText.h"
#include "setup/Klasser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <string>

namespace {
const QString CRLF = QStringLiteral("\r\n");
const QString NBSP2 = QStringLiteral("&nbsp;&nbsp;");

int antallRader(const Competition& k) { return qBound(0, k.AntallDeltakere, MaksDeltakere); }
int antallPoster(const Competition& k) { return qBound(1, k.AntallPoster, MaksPoster); }

// Folder (with its separator), stem and extension of the chosen path. Both separators count,
// so that a path of this system and one typed the old way split alike.
struct Stidel {
    QString mappe, stamme, ending;
    bool harPunktum = false;
};
Stidel delSti(const QString& sti)
{
    Stidel d;
    const qsizetype skille = std::max(sti.lastIndexOf(QLatin1Char('/')), sti.lastIndexOf(QLatin1Char('\\')));
    d.mappe = sti.left(skille + 1);
    const QString navn = sti.mid(skille + 1);
    const qsizetype punkt = navn.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0) {
        d.stamme = navn;
    } else {
        d.stamme = navn.left(punkt);
        d.ending = navn.mid(punkt + 1);
        d.harPunktum = true;
    }
    return d;
}

QString filnavn(const QString& sti)
{
    const qsizetype skille = std::max(sti.lastIndexOf(QLatin1Char('/')), sti.lastIndexOf(QLatin1Char('\\')));
    return sti.mid(skille + 1);
}

// A JPEG, GIF, PNG, BMP or WebP file by its first bytes.
bool erBildefil(const QString& sti)
{
    QFile f(sti);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.read(12);
    return b.startsWith("\xFF\xD8\xFF") || b.startsWith("GIF87a") || b.startsWith("GIF89a")
           || b.startsWith("\x89PNG\r\n\x1A\n") || b.startsWith("BM")
           || (b.startsWith("RIFF") && b.mid(8, 4) == "WEBP");
}

QString tresifret(int p) { return QStringLiteral("%1").arg(p, 3, 10, QLatin1Char('0')); }

// Appends a participant cell as HtmlCelle gives it: "&", "<" and ">" as entities.
void leggTilCelle(QString& s, const QString& tekst)
{
    const QChar* d = tekst.constData();
    const qsizetype n = tekst.size();
    qsizetype fra = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c != '&' && c != '<' && c != '>')
            continue;
        s.append(d + fra, i - fra);
        s += c == '&' ? QLatin1String("&amp;") : c == '<' ? QLatin1String("&lt;") : QLatin1String("&gt;");
        fra = i + 1;
    }
    s.append(d + fra, n - fra);
}

struct Bygger {
    const Competition& k;
    const HtmlValg& v;
    const HtmlPlan& plan;
    const ListeTilstand& t;
    // The pieces every cell repeats, made once per run.
    std::array<QString, HtmlAntallRegioner> bakgrunnTekst;
    std::array<QString, HtmlTekstRegioner> fontTekst, fontSluttTekst;
    std::array<QString, 16> justerTekst;
    // Numbers only, whatever the template or the window holds.
    QString cellpadding, cellspacing;
    std::array<QString, 16> celleStartTekst;
    QString celleSluttTekst, radStartTekst, ikkeTid;
    mutable QString tid; // the time text of the cell being written
    // The best (finish - start) of each row's class, or of all when there is no class division.
    std::vector<float> beste;

    Bygger(const Competition& k_, const HtmlValg& v_, const HtmlPlan& p_, const ListeTilstand& t_)
        : k(k_), v(v_), plan(p_), t(t_)
    {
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
        for (int c = 0; c < 16; ++c)
            celleStartTekst[size_t(c)] = QStringLiteral("<TD") + juster(c) + QStringLiteral(">&nbsp;") + font(5);
        celleSluttTekst = fontSlutt(5) + QStringLiteral("&nbsp;</TD>") + CRLF;
        radStartTekst = QStringLiteral("<TR") + bakgrunn(5) + QStringLiteral(" VALIGN=\"BOTTOM\">");
        ikkeTid = Melding::IkkeTid();
        if (!v.inn.startliste)
            beregnBeste();
    }

    // As BesteTidKlasse for every row at once: the same comparison, one pass per class.
    void beregnBeste()
    {
        const int n = antallRader(k);
        const int maal = Kol::Starttid + antallPoster(k);
        QHash<QString, float> perKlasse;
        float alle = IngenBesteTid;
        for (int i = 1; i <= n; ++i) {
            const float tid = float(k.tall(i, maal));
            const float start = float(k.tall(i, Kol::Starttid));
            const float d = tid - start;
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
        beste.assign(size_t(n) + 1, alle);
        if (v.inn.klasser)
            for (int i = 1; i <= n; ++i)
                beste[size_t(i)] = perKlasse.value(k.Deltaker[size_t(i)][Kol::Klasse], IngenBesteTid);
    }

    const HtmlRegion& reg(int r) const { return v.inn.region[size_t(r)]; }

    const QString& bakgrunn(int r) const { return bakgrunnTekst[size_t(r)]; }
    const QString& font(int r) const { return fontTekst[size_t(r)]; }
    const QString& fontSlutt(int r) const { return fontSluttTekst[size_t(r)]; }
    const QString& juster(int c) const { return justerTekst[size_t(qBound(0, c, 15))]; }

    QString lagBakgrunn(int r) const
    {
        if (!reg(r).bakPa)
            return {};
        return QStringLiteral(" BGCOLOR=\"") + HtmlFargetekst(reg(r).bakFarge) + QLatin1Char('"');
    }
    QString lagFont(int r) const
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
    QString lagFontSlutt(int r) const
    {
        return reg(r).halvfet ? QStringLiteral("</B></FONT>") : QStringLiteral("</FONT>");
    }
    QString lagJuster(int c) const
    {
        QString a;
        if (c == 1)
            a = QStringLiteral("RIGHT");
        else if (c == 2 || (c == 3 && !v.inn.startliste))
            a = QStringLiteral("LEFT");
        else if (c >= 3 && c <= 14)
            a = QStringLiteral("RIGHT");
        return QStringLiteral(" ALIGN=\"") + a + QLatin1Char('"');
    }
    QString fil(int side, int orden) const { return filnavn(plan.filer[size_t(orden)][side - 1]); }

    QString hode() const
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

    QString navigasjon(int orden) const
    {
        const QString forste = v.inn.startliste ? Melding::HtmlStartnr() : Melding::HtmlResultat();
        QString s = QStringLiteral("<BIG>") + Melding::Sortering() + QStringLiteral("</BIG><BR>") + CRLF;
        if (orden == 0) {
            s += forste + QStringLiteral("<BR>") + CRLF;
            s += QStringLiteral("<A HREF=\"") + fil(1, 1) + QStringLiteral("\">") + Melding::HtmlNavn() + QStringLiteral("</A><BR>") + CRLF;
        } else {
            s += QStringLiteral("<A HREF=\"") + fil(1, 0) + QStringLiteral("\">") + forste + QStringLiteral("</A><BR>") + CRLF;
            s += Melding::HtmlNavn() + QStringLiteral("<BR>") + CRLF;
        }
        if (v.inn.klasser) {
            s += QStringLiteral("<br><br><BIG>") + Melding::VelgKlasse() + QStringLiteral("</BIG><BR>") + CRLF;
            const int n = qBound(0, k.AntallKlasser, MaksKlasser);
            for (int i = 0; i <= n; ++i) {
                const QString& lenke = plan.klasseLenke[size_t(orden)][size_t(i + 1)];
                const QString navn = HtmlCelle(k.Klasser[size_t(i)][0]);
                // A class placed after the last participant gets no page: its name stays
                // plain text rather than a link to nothing.
                if (lenke.isEmpty())
                    s += navn + QStringLiteral("<BR>") + CRLF;
                else
                    s += QStringLiteral("<A HREF=\"") + lenke + QStringLiteral("\">") + navn + QStringLiteral("</A><BR>") + CRLF;
            }
            s += QStringLiteral("<BR>");
        }
        return s;
    }

    QString topp(int orden) const
    {
        QString s;
        s += QStringLiteral("<TABLE WIDTH=\"95%\" CELLPADDING=\"0\" CELLSPACING=\"0\" BORDER=\"0\">") + CRLF;
        s += QStringLiteral("<TR><TD") + bakgrunn(0) + QStringLiteral(" WIDTH=\"100\" HEIGHT=\"40\"></TD>") + CRLF;
        s += QStringLiteral("<TD COLSPAN=\"5\" ALIGN=\"CENTER\"") + bakgrunn(0) + QStringLiteral(" VALIGN=\"MIDDLE\">") + CRLF;
        s += font(0) + HtmlFritekst(v.inn.tekst[0]) + fontSlutt(0) + QStringLiteral("</TD>") + CRLF;
        s += QStringLiteral("<TD") + bakgrunn(0) + QStringLiteral("></TD></TR>") + CRLF;
        s += QStringLiteral("<TR><TD") + bakgrunn(1) + QStringLiteral(" WIDTH=\"100\"></TD> <TD WIDTH=\"3\" HEIGHT=\"10\"></TD>"
                                                           "<TD COLSPAN=\"3\"></TD><TD HEIGHT=\"10\" WIDTH=\"3\"></TD><TD></TD></TR>") + CRLF;
        s += QStringLiteral("<TR><TD VALIGN=\"TOP\" ALIGN=\"CENTER\"") + bakgrunn(1) + QStringLiteral(" HEIGHT=\"20\">") + font(1)
             + navigasjon(orden) + fontSlutt(1) + QStringLiteral("</TD>") + CRLF;
        s += QStringLiteral("<TD ROWSPAN=\"3\" HEIGHT=\"95\"></TD>") + CRLF;
        s += QStringLiteral("<TD ROWSPAN=\"3\" HEIGHT=\"95\" COLSPAN=\"3\" ALIGN=\"CENTER\">") + CRLF;
        return s;
    }

    // A page holds a few hundred cells: each goes straight onto the page, its start and end
    // (alignment, font) made once per run, its value escaped as it is appended.
    void celleStart(QString& s, int c) const { s += celleStartTekst[size_t(qBound(0, c, 15))]; }
    void celleSlutt(QString& s) const { s += celleSluttTekst; }
    void celle(QString& s, int c, const QString& verdi) const
    {
        celleStart(s, c);
        leggTilCelle(s, verdi);
        celleSlutt(s);
    }
    void navnCelle(QString& s, int rad) const
    {
        const auto& c = k.Deltaker[size_t(rad)];
        celleStart(s, 2);
        leggTilCelle(s, v.fornavnForst ? c[Kol::Fornavn] : c[Kol::Etternavn]);
        s += QLatin1Char(' ');
        leggTilCelle(s, v.fornavnForst ? c[Kol::Etternavn] : c[Kol::Fornavn]);
        celleSlutt(s);
    }
    // TidTilTekst(t, with or without hundredths, no leading zero, no negatives) as a cell.
    void tidCelle(QString& s, int c, float t, bool medHundredeler) const
    {
        tid.clear();
        LeggTilTid(tid, t, medHundredeler, ikkeTid);
        celle(s, c, tid);
    }

    QString tabell(int side, int forskyvning) const
    {
        const int n = int(plan.kolonner.size());
        QString s;
        s += QStringLiteral("<TABLE BORDER=\"") + QString::number(v.inn.tabellramme ? 1 : 0) + QLatin1Char('"') + bakgrunn(6)
             + QStringLiteral(" CELLPADDING=\"") + cellpadding + QStringLiteral("\" CELLSPACING=\"") + cellspacing
             + QStringLiteral("\">");
        s += QStringLiteral("<TR><TD COLSPAN=\"") + QString::number(n) + QStringLiteral("\" ALIGN=\"CENTER\"") + bakgrunn(3)
             + QStringLiteral(" HEIGHT=\"30\">") + CRLF;
        s += font(3) + HtmlFritekst(v.inn.tekst[3]) + QLatin1Char(' ') + HtmlCelle(plan.sideTittel[side - 1]) + fontSlutt(3)
             + QStringLiteral("</TD></TR>") + CRLF;
        s += QStringLiteral("<TR") + bakgrunn(4) + QStringLiteral(">") + CRLF;
        for (int c = 1; c <= n; ++c)
            s += QStringLiteral("<TD") + juster(c) + QStringLiteral(">&nbsp;") + font(4) + HtmlFritekst(plan.kolonner[c - 1])
                 + fontSlutt(4) + QStringLiteral("&nbsp;</TD>") + CRLF;
        s += QStringLiteral("</TR>");

        const int poster = antallPoster(k);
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
                tidCelle(s, poster, float((maal - start) - beste[size_t(rad)]), true);
                tidCelle(s, poster, float(LesCelletall(c[Kol::Resultat])), true);
            }
            s += QStringLiteral("</TR>");
        }
        s += QStringLiteral("</TABLE>");
        return s;
    }

    // The page numbers of the bottom bar, made once per order: every page's number as a link,
    // one after the other, and where each begins. A page's bar is the same row with its own
    // number as plain text instead of its link.
    struct Lenkerad {
        QString lenker;
        std::vector<qsizetype> start; // index i: where page i + 1's link begins; one more at the end
    };
    Lenkerad lagLenkerad(int orden) const
    {
        Lenkerad l;
        const int P = plan.sider();
        l.start.reserve(size_t(P) + 1);
        for (int i = 1; i <= P; ++i) {
            l.start.push_back(l.lenker.size());
            l.lenker += QStringLiteral("<A HREF=\"") + fil(i, orden) + QStringLiteral("\">") + QString::number(i)
                        + QStringLiteral("</A> ") + NBSP2;
        }
        l.start.push_back(l.lenker.size());
        return l;
    }

    // Appends the page links of page j: with hundreds of pages the row is long, so it is put
    // together in place rather than through copies.
    void sidelenker(QString& s, int j, int orden, const Lenkerad& rad) const
    {
        const int P = plan.sider();
        if (P < 2)
            return;
        const QStringView alle(rad.lenker);
        s += HtmlFritekst(v.inn.tekst[2]);
        s += NBSP2;
        if (j == 1) {
            s += QStringLiteral("&lt;");
            s += Melding::Forrige();
        } else {
            s += QStringLiteral("<A HREF=\"");
            s += fil(j < P ? j - 1 : P - 1, orden);
            s += QStringLiteral("\">&lt;");
            s += Melding::Forrige();
            s += QStringLiteral("</A>");
        }
        s += NBSP2;
        s += alle.left(rad.start[size_t(j - 1)]);
        s += QString::number(j);
        s += NBSP2;
        s += alle.mid(rad.start[size_t(j)]);
        if (j < P) {
            s += QStringLiteral("<A HREF=\"");
            s += fil(j + 1, orden);
            s += QStringLiteral("\">");
            s += Melding::Neste();
            s += j == 1 ? QStringLiteral("&gt;</A>") : QStringLiteral("&gt; </A>");
        } else {
            s += Melding::Neste();
            s += QStringLiteral("&gt;");
        }
    }

    QString bunn(int j, int orden, const Lenkerad& lenker) const
    {
        QString s;
        s += QStringLiteral("</TD><TD ROWSPAN=\"3\"></TD><TD ROWSPAN=\"3\"></TD>") + CRLF;
        s += QStringLiteral("</TR><TR><TD") + bakgrunn(1) + QStringLiteral("><CENTER>") + font(1) + HtmlFritekst(v.inn.tekst[1])
             + fontSlutt(1) + QStringLiteral("</CENTER></TD></TR>") + CRLF;
        s += QStringLiteral("<TR><TD") + bakgrunn(1) + QStringLiteral(" HEIGHT=\"10\"></TD>") + CRLF;
        s += QStringLiteral("<TR><TD") + bakgrunn(1) + QStringLiteral(" HEIGHT=\"10\"></TD><TD></TD><TD COLSPAN=\"3\"></TD><TD></TD><TD></TD></TR>") + CRLF;
        s += QStringLiteral("<TR><TD") + bakgrunn(2) + QStringLiteral("></TD><TD") + bakgrunn(2) + QStringLiteral(" HEIGHT=\"10\"></TD>") + CRLF;
        s += QStringLiteral("<TD HEIGHT=\"30\"") + bakgrunn(2) + QStringLiteral("></TD>") + CRLF;
        s += QStringLiteral("<TD HEIGHT=\"30\"") + bakgrunn(2) + QStringLiteral(" ALIGN=\"CENTER\">") + font(2);
        sidelenker(s, j, orden, lenker);
        s += fontSlutt(2) + QStringLiteral("</TD>") + CRLF;
        s += QStringLiteral("<TD") + bakgrunn(2) + QStringLiteral("></TD><TD") + bakgrunn(2) + QStringLiteral("></TD><TD></TD>") + CRLF;
        s += QStringLiteral("</TR></TABLE></BODY></HTML>") + CRLF;
        return s;
    }
};

QString sorteringsnokkel(const Competition& k, const QString& tekst, int kolonne, QStringList* ukjente)
{
    QString key;
    if (kolonne == Kol::Startnr)
        key = Nullfyll(tekst, 8, true);
    else if (kolonne == Kol::Klasse)
        key = Nullfyll(QString::number(KlasseNummer(k, tekst, ukjente)), 4, true);
    else
        key = tekst;
    if (key.trimmed().isEmpty())
        return QStringLiteral("___");
    return key;
}

void sorterEtter(Competition& k, ListeTilstand& t, int k1, int k2, bool klasser)
{
    const int n = antallRader(k);
    t.Rekkefolge.assign(size_t(n) + 1, 0);
    std::iota(t.Rekkefolge.begin() + 1, t.Rekkefolge.end(), 1);
    // The result order and places are the print list's, by the same rule.
    if (k1 == Kol::Resultat) {
        RangerResultater(k, t.Rekkefolge, k2, klasser, nullptr);
        return;
    }
    std::vector<QString> nokkel(size_t(n) + 1);
    QHash<QString, QString> klassenokler;
    for (int r = 1; r <= n; ++r) {
        const auto& rad = k.Deltaker[size_t(r)];
        QString key;
        if (klasser) {
            auto it = klassenokler.constFind(rad[Kol::Klasse]);
            if (it == klassenokler.constEnd())
                it = klassenokler.insert(rad[Kol::Klasse], sorteringsnokkel(k, rad[Kol::Klasse], Kol::Klasse, nullptr));
            key = *it;
        }
        key += sorteringsnokkel(k, rad[size_t(k1)], k1, nullptr);
        key += sorteringsnokkel(k, rad[size_t(k2)], k2, nullptr);
        nokkel[size_t(r)] = key;
    }
    Bytesorter(t.Rekkefolge, n, nokkel);
}
}

std::array<HtmlRegion, HtmlAntallRegioner> HtmlInnstillinger::standardRegioner()
{
    std::array<HtmlRegion, HtmlAntallRegioner> r;
    // A dark blue frame with white text around a plain white table with a grey heading row.
    const int morkBla = 0x663300;   // #003366
    const int lysGra = 0xEEEEEE;
    const int hvit = 0xFFFFFF;
    r[0] = {morkBla, hvit, true, true, true, QStringLiteral("+2"), QStringLiteral("Times New Roman")};
    r[1] = {lysGra, 0x000000, true, false, false, QStringLiteral("0"), QStringLiteral("Times New Roman")};
    r[2] = {morkBla, hvit, true, true, false, QStringLiteral("0"), QStringLiteral("Times New Roman")};
    r[3] = {hvit, morkBla, false, true, true, QStringLiteral("+1"), QStringLiteral("Times New Roman")};
    r[4] = {0xCCCCCC, 0x000000, true, false, true, QStringLiteral("0"), QStringLiteral("Times New Roman")};
    r[5] = {hvit, 0x000000, false, false, false, QStringLiteral("0"), QStringLiteral("Times New Roman")};
    r[6] = {hvit, 0x000000, false, false, false, QStringLiteral("0"), QStringLiteral("Times New Roman")};
    r[7] = {hvit, 0x000000, true, false, false, QStringLiteral("0"), QStringLiteral("Times New Roman")};
    return r;
}

int HtmlNavnPrSide(const QString& tekst)
{
    const double v = LesTall(tekst);
    if (!(v >= 1))
        return 0;
    return int(std::floor(std::min(v, 1.0e6)));
}

QString HtmlNavnPrSideFeil()
{
    return QCoreApplication::translate("HtmlSider", "Antall navn pr. side må være et tall fra og med 1");
}

QString HtmlSideFil(const QString& sti, int side, int orden)
{
    if (side == 1 && orden == 0)
        return sti;
    const Stidel d = delSti(sti);
    const QString punktum = d.harPunktum ? QStringLiteral(".") : QString();
    if (side == 1)
        return d.mappe + d.stamme + QStringLiteral("N") + punktum + d.ending;
    return d.mappe + d.stamme + (orden == 0 ? QStringLiteral("S") : QStringLiteral("N")) + tresifret(side) + punktum + d.ending;
}

HtmlPlan PlanleggHtml(Competition& k, const HtmlValg& v)
{
    HtmlPlan plan;
    if (v.inn.startliste) {
        plan.kolonner = {Melding::Startnr(), Melding::Navn(), Melding::Starttidspunkt()};
    } else {
        plan.kolonner = {Melding::Plass(), Melding::Startnr(), Melding::Navn()};
        for (int p = 1; p <= antallPoster(k) - 1; ++p)
            plan.kolonner << k.Postnavn[size_t(p)];
        plan.kolonner << QStringLiteral("Diff.") << Melding::Resultat();
    }
    plan.antallNavn = antallRader(k);
    const int pp = HtmlNavnPrSide(v.inn.navnPrSide);
    if (pp < 1)
        return plan;
    const KlasseData d = InitKlasse(k);

    std::array<int, 52> klasseSide{};   // first page of each class-table position (+1), 0 = none
    if (!v.inn.klasser) {
        int sider = plan.antallNavn / pp;
        const int rest = plan.antallNavn - sider * pp;
        for (int s = 0; s < sider; ++s)
            plan.sideNavn << pp;
        if (rest > 0)
            plan.sideNavn << rest;
        for (int s = 0; s < plan.sider(); ++s)
            plan.sideTittel << QString();
    } else {
        int plassert = 0;
        for (int c = 0; c < d.AntallKlasseOversikt && plassert < plan.antallNavn; ++c) {
            const QString& navn = d.KlasseOversikt[c][0];
            int igjen = std::max(0, LesHeltall(d.KlasseOversikt[c][1]));
            igjen = std::min(igjen, plan.antallNavn - plassert);
            const int pos = k.klasseIndeks(navn);
            if (pos >= 0 && pos <= MaksKlasser && klasseSide[size_t(pos + 1)] == 0)
                klasseSide[size_t(pos + 1)] = plan.sider() + 1;
            while (igjen > pp) {
                plan.sideNavn << pp;
                plan.sideTittel << navn;
                igjen -= pp;
                plassert += pp;
            }
            plan.sideNavn << igjen;
            plan.sideTittel << navn;
            plassert += igjen;
        }
    }
    for (int orden = 0; orden < 2; ++orden) {
        for (int s = 1; s <= plan.sider(); ++s)
            plan.filer[size_t(orden)] << HtmlSideFil(v.sti, s, orden);
        for (int pos = 1; pos <= MaksKlasser + 1; ++pos)
            if (klasseSide[size_t(pos)] > 0)
                plan.klasseLenke[size_t(orden)][size_t(pos)] = filnavn(plan.filer[size_t(orden)][klasseSide[size_t(pos)] - 1]);
    }
    return plan;
}

QString HtmlFargetekst(int farge)
{
    const QString hex = QStringLiteral("%1").arg(uint(farge) & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('#') + hex.mid(4, 2) + hex.mid(2, 2) + hex.left(2);
}

QString HtmlFritekst(const QString& tekst)
{
    QString s = tekst;
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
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
    const bool fortegn = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'));
    return sifre(QStringView(t).mid(fortegn ? 1 : 0));
}

bool HtmlErCelleavstand(const QString& tekst)
{
    const QString t = tekst.trimmed();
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
        while (i < n && d[i].unicode() < 0x80 && !ErUtelattTegn(d[i].unicode()))
            o[pos++] = char(d[i++].unicode());
        if (i == n)
            break;
        const char16_t c = d[i].unicode();
        char32_t kode = c;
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
    ut.truncate(pos);
    return ut;
}

void SorterHtml(Competition& k, ListeTilstand& t, const HtmlValg& v, int orden)
{
    const bool klasser = v.inn.klasser;
    const int navn1 = v.fornavnForst ? Kol::Fornavn : Kol::Etternavn;
    const int navn2 = v.fornavnForst ? Kol::Etternavn : Kol::Fornavn;
    if (orden == 0) {
        sorterEtter(k, t, v.inn.startliste ? Kol::Startnr : Kol::Resultat, 0, klasser);
    } else {
        if (!v.inn.startliste)
            sorterEtter(k, t, Kol::Resultat, 0, klasser);
        sorterEtter(k, t, navn1, navn2, klasser);
    }
}

QList<HtmlSide> ByggHtmlSett(Competition& k, ListeTilstand& t, const HtmlValg& v, QString* melding)
{
    if (HtmlNavnPrSide(v.inn.navnPrSide) < 1) {
        if (melding)
            *melding = HtmlNavnPrSideFeil();
        return {};
    }
    const HtmlPlan plan = PlanleggHtml(k, v);
    BeregnResultater(k);
    QList<HtmlSide> sider;
    sider.reserve(plan.sider() * 2);
    const Bygger b(k, v, plan, t);
    const QString hode = b.hode();
    for (int orden = 0; orden < 2; ++orden) {
        SorterHtml(k, t, v, orden);
        const QString topp = b.topp(orden);
        const Bygger::Lenkerad lenker = b.lagLenkerad(orden);
        int forskyvning = 0;
        qsizetype storrelse = 16384;
        for (int j = 1; j <= plan.sider(); ++j) {
            QString s;
            s.reserve(storrelse);
            for (const QString& del : {hode, topp, b.tabell(j, forskyvning), b.bunn(j, orden, lenker)}) {
                s += del;
                s += CRLF;
            }
            storrelse = std::max(storrelse, s.size() + s.size() / 8);
            sider.append({plan.filer[size_t(orden)][j - 1], HtmlKod(s)});
            forskyvning += plan.sideNavn[j - 1];
        }
    }
    return sider;
}

bool SkrivHtmlSide(const HtmlSide& side, QString* grunn, bool* uendret)
{
    if (uendret)
        *uendret = false;
    const QFileInfo info(side.fil);
    if (info.exists() && !info.isFile()) {
        if (grunn)
            *grunn = info.isDir() ? Filfeil::ErMappe() : Filfeil::IkkeVanligFil();
        return false;
    }
    // A page already on disk byte for byte is left alone: a live rewrite then touches only the
    // pages that changed, and the disk is spared a write and a rename for every page.
    if (info.exists() && info.size() == side.innhold.size()) {
        QFile gammel(side.fil);
        if (gammel.open(QIODevice::ReadOnly) && gammel.readAll() == side.innhold) {
            if (uendret)
                *uendret = true;
            return true;
        }
    }
    if (!info.absoluteDir().exists()) {
        if (grunn)
            *grunn = Filfeil::MappeFinnesIkke();
        return false;
    }
    const QString midlertidig = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".skrives");
    QFile f(midlertidig);
    errno = 0;
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (ok)
        ok = f.write(side.innhold) == side.innhold.size();
    if (ok)
        ok = f.flush();
    if (!ok) {
        if (grunn)
            *grunn = Filfeil::Grunn(errno, f);
        f.close();
        QFile::remove(midlertidig);
        return false;
    }
    f.close();
    std::error_code ec;
    std::filesystem::rename(midlertidig.toStdString(), info.absoluteFilePath().toStdString(), ec);
    if (ec) {
        if (grunn)
            *grunn = Filfeil::Grunn(ec.value(), f);
        QFile::remove(midlertidig);
        return false;
    }
    return true;
}

HtmlResultat SkrivHtml(Competition& k, ListeTilstand& t, const HtmlValg& v, const std::function<void(int, int)>& fremdrift)
{
    HtmlResultat res;
    QString melding;
    const QList<HtmlSide> sider = ByggHtmlSett(k, t, v, &melding);
    if (sider.isEmpty()) {
        res.ok = false;
        res.melding = melding;
        return res;
    }
    for (const HtmlSide& side : sider) {
        QString grunn;
        bool uendret = false;
        if (!SkrivHtmlSide(side, &grunn, &uendret)) {
            res.ok = false;
            res.melding = QDir::toNativeSeparators(side.fil) + QStringLiteral(": ") + grunn;
            return res;
        }
        res.skrevet << side.fil;
        if (uendret)
            ++res.uendret;
        if (fremdrift)
            fremdrift(int(res.skrevet.size()), int(sider.size()));
    }
    if (v.inn.bakbildePa && !v.inn.bakbilde.isEmpty()) {
        // The picture goes beside the pages so that the set can be moved or served as a whole.
        const QString mal = QFileInfo(v.sti).absolutePath() + QLatin1Char('/') + filnavn(v.inn.bakbilde);
        // The path may come from a template of another club: only a picture is published,
        // never whatever other file it names.
        if (QFileInfo(v.inn.bakbilde).absoluteFilePath() != QFileInfo(mal).absoluteFilePath()
            && QFileInfo(v.inn.bakbilde).isFile() && erBildefil(v.inn.bakbilde)) {
            QFile::remove(mal);
            QFile::copy(v.inn.bakbilde, mal);
        }
    }
    return res;
}
