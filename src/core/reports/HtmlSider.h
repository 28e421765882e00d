#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct Competition;
struct ListeTilstand;

// The linked HTML page sets: the list cut into pages, written once in start-number (or
// result) order and once in name order.

// Regions of a page: 0 title banner, 1 navigation column and footer text, 2 bottom bar with the
// page links, 3 table caption, 4 table heading row, 5 table rows, 6 the table (background
// only), 7 the page body (background only).
inline constexpr int HtmlAntallRegioner = 8;
inline constexpr int HtmlTekstRegioner = 6;

struct HtmlRegion {
    int bakFarge = 0xFFFFFF;   // blue*65536 + green*256 + red
    int tekstFarge = 0x000000;
    bool bakPa = false;
    bool tekstPa = false;
    bool halvfet = false;
    QString storrelse = QStringLiteral("0");
    QString font = QStringLiteral("Times New Roman");

    bool operator==(const HtmlRegion&) const = default;
};

// Everything the HTML options window holds that a template file keeps. The defaults are the
// window's built-in values, which the command-line tool shares.
struct HtmlInnstillinger {
    std::array<HtmlRegion, HtmlAntallRegioner> region = standardRegioner();
    std::array<QString, 4> tekst;    // 0 title banner, 1 footer, 2 page links label, 3 table caption
    bool tabellramme = true;
    QString cellpadding = QStringLiteral("2");
    QString cellspacing = QStringLiteral("0");
    QString navnPrSide = QStringLiteral("25");
    bool startliste = true;          // false: result list
    QString bakbilde;                // background picture path
    bool bakbildePa = false;
    int tabHTM = 0;                  // the tab shown in each tab strip
    int tabYtter = 0;
    int tabTabell = 0;
    bool klasser = true;             // class division

    bool operator==(const HtmlInnstillinger&) const = default;
    static std::array<HtmlRegion, HtmlAntallRegioner> standardRegioner();
};

struct HtmlValg {
    HtmlInnstillinger inn;
    QString sti;                     // path of the first page of order 0
    bool fornavnForst = true;        // name order of the lists
    // Pages written while live publishing carry a refresh of this many seconds (0: none).
    int oppfriskSekunder = 0;
};

// The page plan of one run.
struct HtmlPlan {
    QStringList kolonner;            // column headings
    int antallNavn = 0;
    QList<int> sideNavn;             // names on each page (index 0 = page 1)
    QStringList sideTittel;          // class caption of each page
    std::array<QStringList, 2> filer;                   // full path of each page, per order
    // Per order: the file name (no folder) of the first page of each class-table position,
    // empty when the class got no page.
    std::array<std::array<QString, 52>, 2> klasseLenke;
    int sider() const { return int(sideNavn.size()); }
};

struct HtmlSide {
    QString fil;
    QByteArray innhold;              // code page 1252, CR LF
};

// The result of a run. A refused run (names per page) writes nothing; a file that cannot be
// written stops the run with one message, the files written before it stay.
struct HtmlResultat {
    bool ok = true;
    QString melding;                 // why it failed, in the program's language
    QStringList skrevet;             // pages of the set, in order, all on disk as built
    int uendret = 0;                 // of those, pages left alone because their bytes were there already
};

// Names per page as the run reads it: the lenient number, whole; 0 when the text is below 1 or
// no number (the run refuses it).
int HtmlNavnPrSide(const QString& tekst);
QString HtmlNavnPrSideFeil();

// Splits the chosen path into folder, stem and extension and gives the page file names.
// Order 0 page 1 is the path itself.
QString HtmlSideFil(const QString& sti, int side, int orden);

// Plans the pages (with the class summary when class division is on).
HtmlPlan PlanleggHtml(Competition& k, const HtmlValg& v);

// "#RRGGBB" of a colour value whose low byte is red.
QString HtmlFargetekst(int farge);
// A free text: "<" and ">" become entities and every CR LF "<BR>"; "&" is left for the user.
QString HtmlFritekst(const QString& tekst);
// A participant cell: "&" first, then "<" and ">".
QString HtmlCelle(const QString& tekst);
// A value inside a double-quoted attribute (a font face, the picture's name): "&", the quote,
// "<" and ">" become entities, so that a value can never end the attribute or the tag.
QString HtmlAttributt(const QString& tekst);
// Code page 1252 bytes; characters it cannot hold become numeric character references. Control
// characters other than tab and line ends are left out (ErUtelattTegn).
QByteArray HtmlKod(const QString& tekst);

// Template values the pages write as numbers. A font size is a whole number with or without a
// sign ("3", "+2", "-1"); CELLPADDING and CELLSPACING are whole pixels, or a percentage
// ("10%"). Blanks around the number are allowed. Anything else is no number: a template that
// holds one reads the built-in value instead, and a page never writes one.
bool HtmlErStorrelse(const QString& tekst);
bool HtmlErCelleavstand(const QString& tekst);
// The value a page writes: the trimmed text when it is a number of its kind, else standard.
QString HtmlStorrelse(const QString& tekst, const QString& standard);
QString HtmlCelleavstand(const QString& tekst, const QString& standard);

// Sorts for order 0 or 1 (results, places and the list order in t as the print list would
// leave them).
void SorterHtml(Competition& k, ListeTilstand& t, const HtmlValg& v, int orden);

// Every page of both orders, order 0 first. Refused (empty, melding set) when the names per
// page are not a number of at least 1.
QList<HtmlSide> ByggHtmlSett(Competition& k, ListeTilstand& t, const HtmlValg& v, QString* melding = nullptr);

// Writes one page through a temporary file in the same folder that is renamed over the old
// page, so a reader never sees half a page. A page whose file already holds exactly these
// bytes is not written again (uendret is then set).
bool SkrivHtmlSide(const HtmlSide& side, QString* grunn, bool* uendret = nullptr);

// The whole run: class summary, plan, both orders, the background picture copied beside the
// first page. fremdrift(written, total) is called after every page.
HtmlResultat SkrivHtml(Competition& k, ListeTilstand& t, const HtmlValg& v,
                       const std::function<void(int, int)>& fremdrift = {});
