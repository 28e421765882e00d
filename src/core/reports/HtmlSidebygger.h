#pragma once
#include "HtmlSider.h"
#include "Resultatliste.h"

#include "data/Competition.h"

#include <QString>

#include <array>
#include <vector>

// What the parts of the HTML page sets share: HtmlSider.cpp makes the page plan, sorts and
// writes the files; HtmlSidetekst.cpp makes the text of a page (head, top, table) and the
// escaping; HtmlLenkerad.cpp makes the navigation and the bar of page links.

namespace HtmlSidedel {
inline const QString CRLF = QStringLiteral("\r\n");

inline int antallRader(const Competition& k) { return qBound(0, k.AntallDeltakere, MaksDeltakere); }
inline int antallPoster(const Competition& k) { return qBound(1, k.AntallPoster, MaksPoster); }

inline QString filnavn(const QString& sti)
{
    const qsizetype skille = std::max(sti.lastIndexOf(QLatin1Char('/')), sti.lastIndexOf(QLatin1Char('\\')));
    return sti.mid(skille + 1);
}
} // namespace HtmlSidedel

// Builds the pages of one run: the pieces every page repeats are made once.
struct HtmlSidebygger {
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

    HtmlSidebygger(const Competition& k_, const HtmlValg& v_, const HtmlPlan& p_, const ListeTilstand& t_);

    // As BesteTidKlasse for every row at once: the same comparison, one pass per class.
    void beregnBeste();

    const HtmlRegion& reg(int r) const { return v.inn.region[size_t(r)]; }

    const QString& bakgrunn(int r) const { return bakgrunnTekst[size_t(r)]; }
    const QString& font(int r) const { return fontTekst[size_t(r)]; }
    const QString& fontSlutt(int r) const { return fontSluttTekst[size_t(r)]; }
    const QString& juster(int c) const { return justerTekst[size_t(qBound(0, c, 15))]; }

    QString lagBakgrunn(int r) const;
    QString lagFont(int r) const;
    QString lagFontSlutt(int r) const;
    QString lagJuster(int c) const;
    QString fil(int side, int orden) const { return HtmlSidedel::filnavn(plan.filer[size_t(orden)][side - 1]); }

    QString hode() const;

    QString navigasjon(int orden) const;

    QString topp(int orden) const;

    // A page holds a few hundred cells: each goes straight onto the page, its start and end
    // (alignment, font) made once per run, its value escaped as it is appended.
    void celleStart(QString& s, int c) const { s += celleStartTekst[size_t(qBound(0, c, 15))]; }
    void celleSlutt(QString& s) const { s += celleSluttTekst; }
    void celle(QString& s, int c, const QString& verdi) const;
    void navnCelle(QString& s, int rad) const;
    // TidTilTekst(t, with or without hundredths, no leading zero, no negatives) as a cell.
    void tidCelle(QString& s, int c, float t, bool medHundredeler) const;

    QString tabell(int side, int forskyvning) const;

    // The page numbers of the bottom bar, made once per order: every page's number as a link,
    // one after the other, and where each begins. A page's bar is the same row with its own
    // number as plain text instead of its link.
    struct Lenkerad {
        QString lenker;
        std::vector<qsizetype> start; // index i: where page i + 1's link begins; one more at the end
    };
    Lenkerad lagLenkerad(int orden) const;

    // Appends the page links of page j: with hundreds of pages the row is long, so it is put
    // together in place rather than through copies.
    void sidelenker(QString& s, int j, int orden, const Lenkerad& rad) const;

    QString bunn(int j, int orden, const Lenkerad& lenker) const;
};
