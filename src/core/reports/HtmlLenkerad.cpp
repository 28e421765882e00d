/*
 * Builds the navigation column of a page and the bar of page links at its bottom for one sort
 * order. In navigasjon, order 0 is the start-number or result order and order 1 is the name order.
 * lagLenkerad builds one row holding every page's link for an order. bunn passes that row to
 * sidelenker, which cuts each page's bar out of the shared row instead of building it again.
 */
#include "HtmlSidebygger.h"

#include "data/Messages.h"

// The navigation of a page (the orders and the classes) and the bar of page links at its
// bottom.

using namespace HtmlSidedel;

namespace {
const QString NBSP2 = QStringLiteral("&nbsp;&nbsp;");
}

QString HtmlSidebygger::navigasjon(int orden) const
{
    const QString forste = v.inn.startliste ? Melding::HtmlStartnr() : Melding::HtmlResultat();
    QString s = QStringLiteral("<BIG>") + Melding::Sortering() + QStringLiteral("</BIG><BR>") + CRLF;
    // The current order is shown as plain text and the other order as a link to its first page:
    // orden 0 links to page 1 of order 1, and any other orden links to page 1 of order 0.
    if (orden == 0) {
        s += forste + QStringLiteral("<BR>") + CRLF;
        s += QStringLiteral("<A HREF=\"") + fil(1, 1) + QStringLiteral("\">") + Melding::HtmlNavn() + QStringLiteral("</A><BR>") + CRLF;
    } else {
        s += QStringLiteral("<A HREF=\"") + fil(1, 0) + QStringLiteral("\">") + forste + QStringLiteral("</A><BR>") + CRLF;
        s += Melding::HtmlNavn() + QStringLiteral("<BR>") + CRLF;
    }
    if (v.inn.klasser) {
        s += QStringLiteral("<br><br><BIG>") + Melding::VelgKlasse() + QStringLiteral("</BIG><BR>") + CRLF;
        // n is clamped to 0..MaksKlasser and the loop runs n + 1 times, i from 0 to n. klasseLenke
        // is indexed one past the class index, so class i's link is at i + 1.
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

HtmlSidebygger::Lenkerad HtmlSidebygger::lagLenkerad(int orden) const
{
    Lenkerad l;
    const int P = plan.sider();
    // P links plus one end mark: the last entry of start is the total length, so start[j] exists
    // for the last page too.
    l.start.reserve(size_t(P) + 1);
    for (int i = 1; i <= P; ++i) {
        // Each offset is taken before the link is appended, so start[i - 1] is where page i's link
        // begins.
        l.start.push_back(l.lenker.size());
        l.lenker += QStringLiteral("<A HREF=\"") + fil(i, orden) + QStringLiteral("\">") + QString::number(i)
                    + QStringLiteral("</A> ") + NBSP2;
    }
    l.start.push_back(l.lenker.size());
    return l;
}

void HtmlSidebygger::sidelenker(QString& s, int j, int orden, const Lenkerad& rad) const
{
    const int P = plan.sider();
    // A single page, or none, gets no bar at all, not even the free text before it.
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
        // Both branches give j - 1 whenever j is at most P, so Previous points to the page before.
        s += fil(j < P ? j - 1 : P - 1, orden);
        s += QStringLiteral("\">&lt;");
        s += Melding::Forrige();
        s += QStringLiteral("</A>");
    }
    s += NBSP2;
    // With P = 3 and j = 2, left(start[1]) is page 1's link, then 2 is written as plain text, and
    // mid(start[2]) is page 3's link through to the end of the row.
    s += alle.left(rad.start[size_t(j - 1)]);
    s += QString::number(j);
    s += NBSP2;
    s += alle.mid(rad.start[size_t(j)]);
    // Next is a link on every page but the last, where it is plain text, as Previous is on page 1.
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

QString HtmlSidebygger::bunn(int j, int orden, const Lenkerad& lenker) const
{
    QString s;
    // Closes the content cell and puts the footer text (region 1, text 1) centred in its own row.
    // Then comes the region 2 row, with the page links inside its font tags, and the end of the
    // document.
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
