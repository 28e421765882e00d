/*
 * Plans, builds and writes the linked HTML page sets of a list. PlanleggHtml cuts the rows into
 * pages, per class when class division is on, and names each page's file for both orders.
 * ByggHtmlSett then sorts the ListeTilstand for order 0 and then order 1, and has one
 * HtmlSidebygger assemble and encode every page. SkrivHtml writes those pages one at a time
 * through SkrivHtmlSide, stops at the first failure, and finally copies the background picture
 * beside them. Each sort rewrites the list order in t, so an order's pages are built right after
 * its own sort.
 */
#include "HtmlSider.h"
#include "HtmlSidebygger.h"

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

using namespace HtmlSidedel;

namespace {
// Folder (with its separator), stem and extension of the chosen path. Both separators count,
// so that a path of this system and one typed the old way split alike.
struct Stidel {
    QString mappe, stamme, ending;
    bool harPunktum = false;
};
Stidel delSti(const QString& sti)
{
    Stidel d;
    // lastIndexOf gives -1 when there is no separator, so the folder is empty and the name is the
    // whole path. For example, "C:\web\start.htm" gives folder "C:\web\", stem "start" and ending
    // "htm".
    const qsizetype skille = std::max(sti.lastIndexOf(QLatin1Char('/')), sti.lastIndexOf(QLatin1Char('\\')));
    d.mappe = sti.left(skille + 1);
    const QString navn = sti.mid(skille + 1);
    // Only the last dot splits, so "a.b.htm" keeps the stem "a.b". A name that ends in a dot still
    // sets harPunktum with an empty ending, so the dot survives in the page names.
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

// A JPEG, GIF, PNG, BMP or WebP file by its first bytes.
bool erBildefil(const QString& sti)
{
    QFile f(sti);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Twelve bytes cover the longest check, the tag at bytes 8 to 11. A shorter file simply fails
    // the prefix tests it cannot fill.
    const QByteArray b = f.read(12);
    return b.startsWith("\xFF\xD8\xFF") || b.startsWith("GIF87a") || b.startsWith("GIF89a")
           || b.startsWith("\x89PNG\r\n\x1A\n") || b.startsWith("BM")
           || (b.startsWith("RIFF") && b.mid(8, 4) == "WEBP");
}

// The width is a minimum, not a cut: page 7 becomes "007" and page 1000 keeps all four digits.
QString tresifret(int p) { return QStringLiteral("%1").arg(p, 3, 10, QLatin1Char('0')); }

// Builds the text key of one cell for Bytesorter. A start number goes through Nullfyll at width 8,
// and a class is replaced by its KlasseNummer through Nullfyll at width 4. A key that is blank
// after trimming becomes "___".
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
    // Rekkefolge is 1-based: slot 0 stays 0, and slots 1..n start as the identity order before
    // sorting.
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
            // The class key is cached per class text, so KlasseNummer runs once for each distinct
            // class rather than once per row.
            auto it = klassenokler.constFind(rad[Kol::Klasse]);
            if (it == klassenokler.constEnd())
                it = klassenokler.insert(rad[Kol::Klasse], sorteringsnokkel(k, rad[Kol::Klasse], Kol::Klasse, nullptr));
            key = *it;
        }
        // The key joins the class (when dividing), then k1, then k2, so rows group by class first
        // and break ties by the second column.
        key += sorteringsnokkel(k, rad[size_t(k1)], k1, nullptr);
        key += sorteringsnokkel(k, rad[size_t(k2)], k2, nullptr);
        nokkel[size_t(r)] = key;
    }
    Bytesorter(t.Rekkefolge, n, nokkel);
}
} // namespace

std::array<HtmlRegion, HtmlAntallRegioner> HtmlInnstillinger::standardRegioner()
{
    std::array<HtmlRegion, HtmlAntallRegioner> r;
    // A dark blue frame with white text around a plain white table with a grey heading row.
    const int morkBla = 0x663300;   // #003366
    const int lysGra = 0xEEEEEE;
    const int hvit = 0xFFFFFF;
    // Fields follow HtmlRegion: background, text colour, background on, text on, bold, size and
    // face. Index 0 is the title banner.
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
    // Written as a negated test so that a NaN also returns 0. Values are capped at a million
    // before flooring, so "25.9" gives 25.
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
    // For "web/liste.htm", order 0 page 1 is the path itself and order 1 page 1 is
    // "web/listeN.htm". Page 3 is "web/listeS003.htm" in order 0 and "web/listeN003.htm" in order
    // 1.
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
        // There is one column for each post from 1 up to one below antallPoster. The last post is
        // shown through the Diff. and Resultat columns instead.
        for (int p = 1; p <= antallPoster(k) - 1; ++p)
            plan.kolonner << k.Postnavn[size_t(p)];
        plan.kolonner << QStringLiteral("Diff.") << Melding::Resultat();
    }
    plan.antallNavn = antallRader(k);
    const int pp = HtmlNavnPrSide(v.inn.navnPrSide);
    // Without a valid page size, the plan keeps only the columns and the row count and has no
    // pages.
    if (pp < 1)
        return plan;
    const KlasseData d = InitKlasse(k);

    std::array<int, 52> klasseSide{};   // first page of each class-table position (+1), 0 = none
    if (!v.inn.klasser) {
        // With 60 names and 25 names a page, this gives two full pages and a third page of 10,
        // each with an empty caption.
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
        // Pages follow the class summary order. The loop stops once every row is placed, and each
        // class count is clamped so the plan never holds more names than there are rows.
        for (int c = 0; c < d.AntallKlasseOversikt && plassert < plan.antallNavn; ++c) {
            const QString& navn = d.KlasseOversikt[c][0];
            int igjen = std::max(0, LesHeltall(d.KlasseOversikt[c][1]));
            igjen = std::min(igjen, plan.antallNavn - plassert);
            const int pos = k.klasseIndeks(navn);
            // Only the first page of a class position is recorded, so a class listed twice still
            // links to its first page.
            if (pos >= 0 && pos <= MaksKlasser && klasseSide[size_t(pos + 1)] == 0)
                klasseSide[size_t(pos + 1)] = plan.sider() + 1;
            // A class of 60 with 25 names a page gets pages of 25, 25 and 10. A class of exactly
            // 25 gets one page, and a class of 0 still gets one empty page.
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

void SorterHtml(Competition& k, ListeTilstand& t, const HtmlValg& v, int orden)
{
    const bool klasser = v.inn.klasser;
    const int navn1 = v.fornavnForst ? Kol::Fornavn : Kol::Etternavn;
    const int navn2 = v.fornavnForst ? Kol::Etternavn : Kol::Fornavn;
    // Order 0 is start-number order for a start list and result order otherwise. In a result list,
    // order 1 first runs the result sort and then lets the name sort replace the list order.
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
    // Refuses before any planning, sorting or writing, so a refused run touches neither t nor the
    // disk.
    if (HtmlNavnPrSide(v.inn.navnPrSide) < 1) {
        if (melding)
            *melding = HtmlNavnPrSideFeil();
        return {};
    }
    const HtmlPlan plan = PlanleggHtml(k, v);
    // Results are computed before the builder exists, because its constructor takes the best times
    // from k.
    BeregnResultater(k);
    QList<HtmlSide> sider;
    sider.reserve(plan.sider() * 2);
    const HtmlSidebygger b(k, v, plan, t);
    // The head is the same for every page of both orders, so it is built once.
    const QString hode = b.hode();
    for (int orden = 0; orden < 2; ++orden) {
        SorterHtml(k, t, v, orden);
        const QString topp = b.topp(orden);
        const HtmlSidebygger::Lenkerad lenker = b.lagLenkerad(orden);
        // forskyvning counts the names on earlier pages, so page j's rows start right after them
        // in Rekkefolge. With pages of 25, 25 and 10, page 3 starts at position 51.
        int forskyvning = 0;
        qsizetype storrelse = 16384;
        for (int j = 1; j <= plan.sider(); ++j) {
            QString s;
            s.reserve(storrelse);
            for (const QString& del : {hode, topp, b.tabell(j, forskyvning), b.bunn(j, orden, lenker)}) {
                s += del;
                s += CRLF;
            }
            // The reserve grows to the largest page so far plus an eighth, so later pages seldom
            // reallocate while appending.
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
    // Something that exists at the path but is not a regular file is refused before any comparison
    // or write.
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
    // The temporary file is a dot-prefixed name in the target's own folder, so the rename stays
    // within one file system.
    const QString midlertidig = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".skrives");
    QFile f(midlertidig);
    // errno is cleared so that Filfeil::Grunn sees only an error raised by this open, write or
    // flush.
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
    // std::filesystem::rename replaces an existing target file, so readers see either the old page
    // or the new one.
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
    // Pages are written in set order. The first failure returns at once, and the pages already
    // written stay on disk.
    for (const HtmlSide& side : sider) {
        QString grunn;
        bool uendret = false;
        if (!SkrivHtmlSide(side, &grunn, &uendret)) {
            res.ok = false;
            res.melding = QDir::toNativeSeparators(side.fil) + QStringLiteral(": ") + grunn;
            return res;
        }
        // skrevet also lists unchanged pages, so its size is the progress count passed to
        // fremdrift.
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
            // The old copy is removed first because QFile::copy does not overwrite an existing
            // file.
            QFile::remove(mal);
            QFile::copy(v.inn.bakbilde, mal);
        }
    }
    return res;
}
