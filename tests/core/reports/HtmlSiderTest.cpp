#include <gtest/gtest.h>

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Cp1252.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "reports/HtmlMal.h"
#include "reports/HtmlPublisering.h"
#include "reports/HtmlSider.h"
#include "reports/Resultatliste.h"

#include "TestUtil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

struct Loper {
    const char* fornavn;
    const char* etternavn;
    const char* klasse;
    double start;            // 0 = not started
    std::vector<double> tid; // times at points 1.. (0 = none)
};

std::unique_ptr<Competition> konkurranse(const QStringList& klasser, int poster, const std::vector<Loper>& l)
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->Deltaker[0][Hode::Navn] = QStringLiteral("Skolerenn 2026");
    k->Deltaker[0][Hode::Dato] = QStringLiteral("12.12.2026");
    k->AntallKlasser = int(klasser.size());
    for (int i = 0; i < klasser.size(); ++i)
        k->Klasser[size_t(i)][0] = klasser[i];
    k->Klasser[size_t(klasser.size())][0].clear();
    k->AntallPoster = poster;
    for (int p = 1; p < poster; ++p)
        k->Postnavn[size_t(p)] = QStringLiteral("Post %1").arg(p);
    k->Postnavn[size_t(poster)] = QStringLiteral("Mål");
    k->AntallDeltakere = int(l.size());
    for (size_t i = 0; i < l.size(); ++i) {
        auto& c = k->Deltaker[i + 1];
        c[Kol::Startnr] = Tallform(double(i + 1));
        c[Kol::Fornavn] = QString::fromUtf8(l[i].fornavn);
        c[Kol::Etternavn] = QString::fromUtf8(l[i].etternavn);
        c[Kol::Klasse] = QString::fromUtf8(l[i].klasse);
        c[Kol::Planlagt] = Tallform(36000 + 30.0 * double(i));
        if (l[i].start > 0)
            c[Kol::Starttid] = Tallform(l[i].start);
        for (size_t p = 0; p < l[i].tid.size(); ++p)
            if (l[i].tid[p] > 0)
                c[Kol::Starttid + 1 + p] = Tallform(l[i].tid[p]);
    }
    return k;
}

std::unique_ptr<Competition> femogtjue()
{
    std::vector<Loper> l;
    static QList<QByteArray> navn;
    navn.clear();
    for (int i = 0; i < 25; ++i)
        navn << QByteArray("Deltaker") + QByteArray::number(25 - i);
    for (int i = 0; i < 25; ++i)
        l.push_back({navn[i].constData(), "Hansen", "", 36000.0 + 30 * i, {36300.0 + 30 * i + (i * 7) % 50}});
    return konkurranse({}, 1, l);
}

// Classes in table order; "Tom" has nobody and sits between two used classes, "Senior" has
// nobody and comes last (everybody has a class, so no page follows it). Names that need
// escaping and one the code page cannot hold.
std::unique_ptr<Competition> klassekonkurranse()
{
    return konkurranse({QStringLiteral("Jenter"), QStringLiteral("Gutter"), QStringLiteral("Tom"), QStringLiteral("Voksne"),
                        QStringLiteral("Senior")},
                       3,
                       {
                           {"Kari", "Nordmann", "Jenter", 36000, {36100.5, 36200.25, 36300}},
                           {"<script>", "alert(1)</script>", "Gutter", 36030, {36120, 36250, 36330.5}},
                           {"Ærlig", "& Redelig", "Jenter", 36060, {36150, 36290, 36390.75}},
                           {"Łukasz", "Żółw", "Gutter", 36090, {36200, 0, 0}},
                           {"Anne", "Berg", "Voksne", 36120, {36220, 36330, 36415}},
                           {"Per", "Ås", "Jenter", 36150, {0, 0, 0}},
                           {"Knut", "Lie", "Voksne", 0, {}},
                       });
}

std::unique_ptr<Competition> startOgMaal()
{
    return konkurranse({QStringLiteral("A"), QStringLiteral("B")}, 1,
                       {
                           {"Ola", "Nordmann", "A", 36000, {36185.25}},
                           {"Kari", "Nordmann", "B", 36030, {36190.5}},
                           {"Uten", "Maal", "A", 36060, {0}},
                           {"Per", "Hansen", "A", 36090, {36250}},
                       });
}

HtmlInnstillinger malMed(const std::function<void(HtmlInnstillinger&)>& f)
{
    HtmlInnstillinger inn;
    inn.tekst = {QStringLiteral("Skolerenn 2026\r\n12.12.2026"), QStringLiteral("Automatisk\r\ngenerert"),
                 QStringLiteral("Velg side:\r\n"), QStringLiteral("Resultatliste")};
    f(inn);
    return inn;
}

// One golden case: the competition and template kept in its folder, the stem of the first page
// and the name order; the expected pages are the folder's expected/ files.
struct Tilfelle {
    const char* mappe;
    std::function<std::unique_ptr<Competition>()> lag;
    std::function<void(HtmlInnstillinger&)> mal;
    const char* fil;
    bool fornavnForst;
};

const std::vector<Tilfelle>& tilfeller()
{
    static const std::vector<Tilfelle> t = {
        {"sider_25_10", femogtjue,
         [](HtmlInnstillinger& i) {
             i.navnPrSide = QStringLiteral("10");
             i.klasser = false;
             i.startliste = true;
             i.tekst[3] = QStringLiteral("Startliste");
         },
         "start.htm", true},
        {"en_side", startOgMaal,
         [](HtmlInnstillinger& i) {
             i.navnPrSide = QStringLiteral("10");
             i.klasser = false;
             i.startliste = false;
         },
         "res.htm", true},
        {"start_og_maal_klasser", startOgMaal,
         [](HtmlInnstillinger& i) {
             i.navnPrSide = QStringLiteral("10");
             i.klasser = true;
             i.startliste = false;
         },
         "res.htm", true},
        // Pure red and pure blue, a region without its background box, a free text with a line
        // break and a less-than sign, classes over several pages, last name first.
        {"klasser_resultat", klassekonkurranse,
         [](HtmlInnstillinger& i) {
             i.navnPrSide = QStringLiteral("2");
             i.klasser = true;
             i.startliste = false;
             i.region[0].bakFarge = 255;
             i.region[0].tekstFarge = 0xFF0000;
             i.region[1].bakPa = false;
             i.tekst[1] = QStringLiteral("Tider < 1 time\r\ner gode");
         },
         "resultater.htm", false},
        {"klasser_start", klassekonkurranse,
         [](HtmlInnstillinger& i) {
             i.navnPrSide = QStringLiteral("3");
             i.klasser = true;
             i.startliste = true;
             i.tabellramme = false;
             i.region[5].bakPa = true;
             i.region[5].bakFarge = 0xF0FFF0;
         },
         "start.htm", true},
    };
    return t;
}

QString gylden(const char* mappe) { return testData(QStringLiteral("html/") + QLatin1String(mappe)); }

QStringList htmFiler(const QString& mappe)
{
    QStringList l = QDir(mappe).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    return l;
}

// Every HREF of every page in the folder names a page of the folder.
QStringList dodeLenker(const QString& mappe)
{
    QStringList dode;
    static const QRegularExpression href(QStringLiteral("HREF=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    for (const QString& f : htmFiler(mappe)) {
        const QString tekst = Cp1252::decode(readBytes(QDir(mappe).filePath(f)));
        auto it = href.globalMatch(tekst);
        while (it.hasNext()) {
            const QString mal = it.next().captured(1);
            if (mal.isEmpty() || mal.contains(QLatin1Char('/')) || !QFileInfo::exists(QDir(mappe).filePath(mal)))
                dode << f + QStringLiteral(" -> \"") + mal + QLatin1Char('"');
        }
    }
    return dode;
}

class HtmlGylden : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override { SettNorsk(); }
};

// The page sets of each case, byte for byte, and no link that leads nowhere.
TEST_P(HtmlGylden, SiderSomForventet)
{
    const Tilfelle& t = tilfeller()[GetParam()];
    const QString mappe = gylden(t.mappe);
    const bool skrivNy = qEnvironmentVariableIsSet("RENNTELLER_HTML_GYLDEN");
    if (skrivNy) {
        // Regenerates the case folder from the builders above (then look at the pages!).
        QDir().mkpath(mappe + QStringLiteral("/expected"));
        auto k = t.lag();
        ASSERT_TRUE(SkrivKonkurranse(mappe + QStringLiteral("/competition.kon"), *k));
        ASSERT_TRUE(SkrivHtmlMal(mappe + QStringLiteral("/template.htt"), malMed(t.mal)));
        writeBytes(mappe + QStringLiteral("/options.txt"),
                   QByteArray(t.fil) + "\n" + (t.fornavnForst ? "first-name-first" : "last-name-first") + "\n");
    }
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    ASSERT_TRUE(LesKonkurranse(mappe + QStringLiteral("/competition.kon"), *k).ok());
    HtmlValg v;
    ASSERT_TRUE(LesHtmlMal(mappe + QStringLiteral("/template.htt"), v.inn));
    const QList<QByteArray> valg = readBytes(mappe + QStringLiteral("/options.txt")).split('\n');
    ASSERT_GE(valg.size(), 2);
    v.fornavnForst = valg[1] == "first-name-first";

    QTemporaryDir ut;
    v.sti = ut.filePath(QString::fromLatin1(valg[0]));
    ListeTilstand lt;
    const HtmlResultat r = SkrivHtml(*k, lt, v);
    ASSERT_TRUE(r.ok) << r.melding.toStdString();

    const QString forventet = mappe + QStringLiteral("/expected");
    if (skrivNy) {
        QDir(forventet).removeRecursively();
        QDir().mkpath(forventet);
        for (const QString& f : htmFiler(ut.path()))
            QFile::copy(ut.filePath(f), QDir(forventet).filePath(f));
    }
    EXPECT_EQ(htmFiler(ut.path()), htmFiler(forventet));
    for (const QString& f : htmFiler(forventet))
        EXPECT_EQ(readBytes(ut.filePath(f)), readBytes(QDir(forventet).filePath(f))) << f.toStdString();
    EXPECT_EQ(dodeLenker(ut.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Tilfeller, HtmlGylden, ::testing::Range(size_t(0), tilfeller().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(tilfeller()[i.param].mappe); });

// ---- the pieces the golden files are made of, checked on their own ----

struct Skrevet {
    QTemporaryDir dir;
    HtmlResultat r;
    QString side(const QString& navn) const { return Cp1252::decode(readBytes(dir.filePath(navn))); }
};

std::unique_ptr<Skrevet> skriv(Competition& k, const std::function<void(HtmlValg&)>& f, const QString& fil = QStringLiteral("side.htm"))
{
    auto s = std::make_unique<Skrevet>();
    HtmlValg v;
    v.inn = malMed([](HtmlInnstillinger&) {});
    v.sti = s->dir.filePath(fil);
    f(v);
    ListeTilstand t;
    s->r = SkrivHtml(k, t, v);
    return s;
}

TEST(HtmlSider, TjuefemNavnTiPrSideGirTreSiderIHverOrden)
{
    SettNorsk();
    auto k = femogtjue();
    auto s = skriv(*k, [](HtmlValg& v) {
        v.inn.navnPrSide = QStringLiteral("10");
        v.inn.klasser = false;
    }, QStringLiteral("stem.htm"));
    ASSERT_TRUE(s->r.ok);
    EXPECT_EQ(htmFiler(s->dir.path()), (QStringList{"stem.htm", "stemN.htm", "stemN002.htm", "stemN003.htm", "stemS002.htm",
                                                    "stemS003.htm"}));
    const auto rader = [&](const QString& f) { return int(s->side(f).count(QStringLiteral("VALIGN=\"BOTTOM\""))); };
    EXPECT_EQ(rader(QStringLiteral("stem.htm")), 10);
    EXPECT_EQ(rader(QStringLiteral("stemS002.htm")), 10);
    EXPECT_EQ(rader(QStringLiteral("stemS003.htm")), 5);
    EXPECT_EQ(rader(QStringLiteral("stemN003.htm")), 5);
}

TEST(HtmlSider, FilnavnAvBeggeOrdener)
{
    struct Rad {
        const char* sti;
        int side, orden;
        const char* fil;
    } rader[] = {
        {"/a/b/stem.htm", 1, 0, "/a/b/stem.htm"},       {"/a/b/stem.htm", 1, 1, "/a/b/stemN.htm"},
        {"/a/b/stem.htm", 2, 0, "/a/b/stemS002.htm"},   {"/a/b/stem.htm", 12, 1, "/a/b/stemN012.htm"},
        {"/a/b/stem.htm", 100, 0, "/a/b/stemS100.htm"}, {"/a/b.c/stem.x.html", 2, 1, "/a/b.c/stem.xN002.html"},
        {"C:\\web\\res.htm", 3, 0, "C:\\web\\resS003.htm"}, {"/a/uten", 2, 0, "/a/utenS002"},
    };
    for (const Rad& r : rader)
        EXPECT_EQ(HtmlSideFil(QString::fromUtf8(r.sti), r.side, r.orden), QString::fromUtf8(r.fil)) << r.sti << " " << r.side;
}

TEST(HtmlSider, FargetekstRodForstDeretterGronnOgBla)
{
    EXPECT_EQ(HtmlFargetekst(255), QStringLiteral("#FF0000"));
    EXPECT_EQ(HtmlFargetekst(0xFF0000), QStringLiteral("#0000FF"));
    EXPECT_EQ(HtmlFargetekst(0x00FF00), QStringLiteral("#00FF00"));
    EXPECT_EQ(HtmlFargetekst(0x663300), QStringLiteral("#003366"));
    EXPECT_EQ(HtmlFargetekst(0), QStringLiteral("#000000"));
}

TEST(HtmlSider, TekstOgCellerEscapes)
{
    struct Rad {
        const char* inn;
        const char* fritekst;
        const char* celle;
    } rader[] = {
        {"a<b>c", "a&lt;b&gt;c", "a&lt;b&gt;c"},
        {"linje 1\r\nlinje 2", "linje 1<BR>linje 2", "linje 1\r\nlinje 2"},
        {"&amp; &", "&amp; &", "&amp;amp; &amp;"},
        {"<script>", "&lt;script&gt;", "&lt;script&gt;"},
    };
    for (const Rad& r : rader) {
        EXPECT_EQ(HtmlFritekst(QString::fromUtf8(r.inn)), QString::fromUtf8(r.fritekst));
        EXPECT_EQ(HtmlCelle(QString::fromUtf8(r.inn)), QString::fromUtf8(r.celle));
    }
}

TEST(HtmlSider, TegnUtenforTegnsettetBlirTegnreferanser)
{
    EXPECT_EQ(HtmlKod(QStringLiteral("Ærlig Šuster €")), QByteArray("\xC6rlig \x8Auster \x80"));
    EXPECT_EQ(HtmlKod(QStringLiteral("Łukasz")), QByteArray("&#321;ukasz"));
    EXPECT_EQ(HtmlKod(QString::fromUtf8("løp \xF0\x9F\x8F\x83")), QByteArray("l\xF8p &#127939;"));
}

// Every kind of character the page encoder meets, and the bytes it writes for it.
TEST(HtmlSider, HtmlKodTabell)
{
    struct Rad {
        const char* navn;
        QString inn;
        QByteArray ut;
    };
    const QChar hoy(char16_t(0xD83C)), lav(char16_t(0xDFC3));
    const std::vector<Rad> rader = {
        {"ASCII as it is", QStringLiteral("<TD>Ola &amp; Kari</TD>"), QByteArray("<TD>Ola &amp; Kari</TD>")},
        {"tab and line ends stay", QStringLiteral("a\tb\r\nc\nd"), QByteArray("a\tb\r\nc\nd")},
        {"NUL and ESC are left out", QStringLiteral("Ola") + QChar(0) + QStringLiteral("x") + QChar(0x1B) + QStringLiteral("[31m"),
         QByteArray("Olax[31m")},
        {"other controls are left out", QString(QChar(0x01)) + QChar(0x08) + QChar(0x0B) + QChar(0x0C) + QChar(0x1F) + QStringLiteral("z"),
         QByteArray("z")},
        {"DEL stays", QString(QChar(0x7F)), QByteArray("\x7F")},
        {"code page letters as bytes", QStringLiteral("æøå ÆØÅ é"), QByteArray("\xE6\xF8\xE5 \xC6\xD8\xC5 \xE9")},
        {"code page punctuation", QStringLiteral("– “” …"), QByteArray("\x96 \x93\x94 \x85")},
        {"outside the code page", QStringLiteral("Ω"), QByteArray("&#937;")},
        {"a pair of halves is one reference", QString(hoy) + lav, QByteArray("&#127939;")},
        {"a lone half is left out", QStringLiteral("a") + hoy + QStringLiteral("b") + lav, QByteArray("ab")},
        {"non-characters are left out", QStringLiteral("a") + QChar(char16_t(0xFFFE)) + QChar(char16_t(0xFFFF)) + QStringLiteral("b"),
         QByteArray("ab")},
        {"empty", QString(), QByteArray()},
    };
    for (const Rad& r : rader)
        EXPECT_EQ(HtmlKod(r.inn), r.ut) << r.navn;
}

// Template values that a page writes as numbers, and how a value inside quotes is written.
TEST(HtmlSider, MalverdierErTallEllerEscapes)
{
    struct Tall {
        const char* tekst;
        bool storrelse, celleavstand;
    } tall[] = {
        {"0", true, true},       {"3", true, true},        {"+2", true, false},   {"-1", true, false},
        {" 4 ", true, true},     {"10%", false, true},     {"", false, false},    {"+", false, false},
        {"2.5", false, false},   {"1e3", false, false},    {"%", false, false},   {"2px", false, false},
        {"3\"><script>", false, false}, {"0\" onload=\"x", false, false}, {"٣", false, false}, {"+-1", false, false},
    };
    for (const Tall& t : tall) {
        const QString s = QString::fromUtf8(t.tekst);
        EXPECT_EQ(HtmlErStorrelse(s), t.storrelse) << t.tekst;
        EXPECT_EQ(HtmlErCelleavstand(s), t.celleavstand) << t.tekst;
        EXPECT_EQ(HtmlStorrelse(s, QStringLiteral("D")), t.storrelse ? s.trimmed() : QStringLiteral("D")) << t.tekst;
        EXPECT_EQ(HtmlCelleavstand(s, QStringLiteral("D")), t.celleavstand ? s.trimmed() : QStringLiteral("D")) << t.tekst;
    }
    struct Attr {
        const char* inn;
        const char* ut;
    } attr[] = {
        {"Times New Roman", "Times New Roman"},
        {"\"><script>alert(1)</script>", "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"A & B 'C'", "A &amp; B 'C'"},
        {"&quot;", "&amp;quot;"},
    };
    for (const Attr& a : attr)
        EXPECT_EQ(HtmlAttributt(QString::fromUtf8(a.inn)), QString::fromUtf8(a.ut)) << a.inn;
}

// A participant's cells are text on the page, never markup, and no character turns into "?".
TEST(HtmlSider, DeltakercellerErTekst)
{
    SettNorsk();
    auto k = klassekonkurranse();
    auto s = skriv(*k, [](HtmlValg& v) {
        v.inn.navnPrSide = QStringLiteral("50");
        v.inn.klasser = false;
    });
    ASSERT_TRUE(s->r.ok);
    const QByteArray side = readBytes(s->dir.filePath(QStringLiteral("side.htm")));
    EXPECT_FALSE(side.contains("<script>"));
    EXPECT_TRUE(side.contains("&lt;script&gt; alert(1)&lt;/script&gt;"));
    EXPECT_TRUE(side.contains("\xC6rlig &amp; Redelig"));
    EXPECT_TRUE(side.contains("&#321;ukasz &#379;\xF3&#322;w"));
    EXPECT_FALSE(side.contains('?'));
}

TEST(HtmlSider, EnSideHarIngenSidelenkerOgIngenTekst2)
{
    SettNorsk();
    auto k = startOgMaal();
    auto s = skriv(*k, [](HtmlValg& v) {
        v.inn.navnPrSide = QStringLiteral("10");
        v.inn.klasser = false;
    });
    const QString side = s->side(QStringLiteral("side.htm"));
    EXPECT_FALSE(side.contains(QStringLiteral("Velg side:")));
    EXPECT_FALSE(side.contains(QStringLiteral("Neste")));
    EXPECT_EQ(htmFiler(s->dir.path()).size(), 2);
}

TEST(HtmlSider, StartOgMaalGirFemKolonnerOgIkkeTidUtenMaaltid)
{
    SettNorsk();
    auto k = startOgMaal();
    auto s = skriv(*k, [](HtmlValg& v) {
        v.inn.startliste = false;
        v.inn.klasser = false;
    });
    const QString side = s->side(QStringLiteral("side.htm"));
    EXPECT_TRUE(side.contains(QStringLiteral("COLSPAN=\"5\" ALIGN=\"CENTER\"")));
    static const QRegularExpression overskrift(QStringLiteral("&nbsp;<FONT[^>]*>(?:<B>)?([^<]*)(?:</B>)?</FONT>&nbsp;</TD>\r\n(?=<TD|</TR>)"));
    const qsizetype start = side.indexOf(QStringLiteral("<TR BGCOLOR"));
    QStringList koler;
    auto it = overskrift.globalMatch(side.mid(start, side.indexOf(QStringLiteral("</TR>"), start) - start + 5));
    while (it.hasNext())
        koler << it.next().captured(1);
    EXPECT_EQ(koler, (QStringList{"Plass", "Startnr", "Navn", "Diff.", "Resultat"}));
    const qsizetype uten = side.indexOf(QStringLiteral("Uten Maal"));
    ASSERT_GT(uten, 0);
    const QString rad = side.mid(uten, side.indexOf(QStringLiteral("</TR>"), uten) - uten);
    EXPECT_EQ(rad.count(QStringLiteral("Ikke Tid")), 2);
}

TEST(HtmlSider, RegionUtenBakgrunnsboksSkriverIngenBgcolor)
{
    SettNorsk();
    auto k = startOgMaal();
    auto s = skriv(*k, [](HtmlValg& v) {
        for (HtmlRegion& r : v.inn.region)
            r.bakPa = false;
    });
    EXPECT_FALSE(s->side(QStringLiteral("side.htm")).contains(QStringLiteral("BGCOLOR")));
}

// Classes after the last participant get no page; their names are not links to nothing.
TEST(HtmlSider, KlasseUtenSideErIkkeLenke)
{
    SettNorsk();
    auto k = klassekonkurranse();
    auto s = skriv(*k, [](HtmlValg& v) { v.inn.navnPrSide = QStringLiteral("2"); });
    ASSERT_TRUE(s->r.ok);
    const QString side = s->side(QStringLiteral("side.htm"));
    EXPECT_TRUE(side.contains(QStringLiteral("\r\nSenior<BR>\r\n")));
    EXPECT_FALSE(side.contains(QStringLiteral("HREF=\"\"")));
    EXPECT_EQ(dodeLenker(s->dir.path()), QStringList());
}

TEST(HtmlSider, NavnPrSideUnderEnEllerIkkeTallNektesOgIngentingSkrives)
{
    SettNorsk();
    for (const char* verdi : {"0", "-3", "abc", "", " ", "0.5"}) {
        auto k = startOgMaal();
        auto s = skriv(*k, [&](HtmlValg& v) { v.inn.navnPrSide = QString::fromUtf8(verdi); });
        EXPECT_FALSE(s->r.ok) << verdi;
        EXPECT_EQ(s->r.melding, QStringLiteral("Antall navn pr. side må være et tall fra og med 1")) << verdi;
        EXPECT_TRUE(QDir(s->dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << verdi;
    }
}

// A page that cannot be written stops the run with one message naming it; what was written
// before stays.
TEST(HtmlSider, SideSomIkkeKanSkrivesStopperMedEnMelding)
{
    SettNorsk();
    auto k = femogtjue();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("stemS003.htm")));
    HtmlValg v;
    v.inn.navnPrSide = QStringLiteral("10");
    v.inn.klasser = false;
    v.sti = dir.filePath(QStringLiteral("stem.htm"));
    ListeTilstand t;
    int kall = 0;
    const HtmlResultat r = SkrivHtml(*k, t, v, [&](int, int) { ++kall; });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.melding, dir.filePath(QStringLiteral("stemS003.htm")) + QStringLiteral(": dette er en mappe, ikke en fil"));
    EXPECT_EQ(r.skrevet.size(), 2);
    EXPECT_EQ(kall, 2);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("stemS002.htm"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("stemN.htm"))));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The background picture is copied beside the pages and named without any folder.
TEST(HtmlSider, BakgrunnsbildetKopieresOgNavngisUtenMappe)
{
    SettNorsk();
    QTemporaryDir bilder;
    const QString bilde = bilder.filePath(QStringLiteral("sno.gif"));
    ASSERT_TRUE(writeBytes(bilde, QByteArray("GIF89a-liksom")));
    auto k = startOgMaal();
    auto s = skriv(*k, [&](HtmlValg& v) {
        v.inn.bakbildePa = true;
        v.inn.bakbilde = bilde;
    });
    ASSERT_TRUE(s->r.ok);
    const QString side = s->side(QStringLiteral("side.htm"));
    EXPECT_TRUE(side.contains(QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND = \"sno.gif\">")));
    EXPECT_FALSE(side.contains(bilder.path()));
    EXPECT_EQ(readBytes(s->dir.filePath(QStringLiteral("sno.gif"))), QByteArray("GIF89a-liksom"));
}

// The picture path may come from another club's template: only a picture file is copied
// beside the pages, whatever else the path names stays where it is.
TEST(HtmlSider, BareEtBildeKopieresBesidenSidene)
{
    SettNorsk();
    QTemporaryDir filer;
    struct Rad {
        const char* navn;
        QByteArray innhold;
        bool kopieres;
    } rader[] = {
        {"a.jpg", QByteArray("\xFF\xD8\xFF\xE0 JFIF"), true},
        {"a.png", QByteArray("\x89PNG\r\n\x1A\n...."), true},
        {"a.gif", QByteArray("GIF87a...."), true},
        {"hemmelig.txt", QByteArray("passord=hemmelig"), false},
        {"id_rsa", QByteArray("-----BEGIN OPENSSH PRIVATE KEY-----"), false},
        {"liksom.jpg", QByteArray("ikke et bilde"), false},
    };
    for (const Rad& r : rader) {
        const QString kilde = filer.filePath(QString::fromUtf8(r.navn));
        ASSERT_TRUE(writeBytes(kilde, r.innhold));
        auto k = startOgMaal();
        auto s = skriv(*k, [&](HtmlValg& v) {
            v.inn.bakbildePa = true;
            v.inn.bakbilde = kilde;
        });
        ASSERT_TRUE(s->r.ok) << r.navn;
        EXPECT_EQ(QFileInfo::exists(s->dir.filePath(QString::fromUtf8(r.navn))), r.kopieres) << r.navn;
    }
}

// A template's sizes and spacings that are no numbers read as the built-in values; its other
// texts are read as they are and written escaped.
TEST(HtmlMal, TallSomIkkeErTallGirStandardverdien)
{
    QStringList l = HtmlMalTekst(HtmlInnstillinger{});
    const int storrelse0 = 1 + 5, font0 = 1 + 6, cp = 52, cs = 53;
    l[storrelse0] = QStringLiteral("7\"><script>alert(1)</script>");
    l[storrelse0 + 7] = QStringLiteral(" -1 ");
    l[font0] = QStringLiteral("\"><script>alert(2)</script>");
    l[cp] = QStringLiteral("0\" onload=\"alert(3)");
    l[cs] = QStringLiteral("5%");
    HtmlInnstillinger inn;
    inn.cellpadding = QStringLiteral("9");
    ASSERT_TRUE(LesHtmlMalLinjer(l, inn));
    const HtmlInnstillinger standard;
    EXPECT_EQ(inn.region[0].storrelse, standard.region[0].storrelse);
    EXPECT_EQ(inn.region[1].storrelse, QStringLiteral("-1"));
    EXPECT_EQ(inn.region[0].font, QStringLiteral("\"><script>alert(2)</script>"));
    EXPECT_EQ(inn.cellpadding, standard.cellpadding);
    EXPECT_EQ(inn.cellspacing, QStringLiteral("5%"));
    // Reading goes on after such a value.
    EXPECT_EQ(inn.klasser, standard.klasser);
    l[62] = QStringLiteral(" 0");
    ASSERT_TRUE(LesHtmlMalLinjer(l, inn));
    EXPECT_FALSE(inn.klasser);
}

// The sort numbers the places and leaves the name order, as the print list would see it.
TEST(HtmlSider, ResultatlistenNummererPlassene)
{
    SettNorsk();
    auto k = startOgMaal();
    HtmlValg v;
    v.inn.startliste = false;
    v.inn.klasser = true;
    QTemporaryDir dir;
    v.sti = dir.filePath(QStringLiteral("r.htm"));
    ListeTilstand t;
    ASSERT_TRUE(SkrivHtml(*k, t, v).ok);
    // Within class A, by result as the print list orders it (no finish time is no result and
    // no place), then class B starts again at 1.
    EXPECT_EQ(k->Deltaker[4][Kol::Plass], QStringLiteral(" 1"));
    EXPECT_EQ(k->Deltaker[1][Kol::Plass], QStringLiteral(" 2"));
    EXPECT_EQ(k->Deltaker[3][Kol::Plass], QString());
    EXPECT_EQ(k->Deltaker[2][Kol::Plass], QStringLiteral(" 1"));
}

// ---- live publishing ----

TEST(HtmlPublisering, SkriverFraEnKopiOgSiderMedOppfrisking)
{
    SettNorsk();
    auto k = startOgMaal();
    QTemporaryDir dir;
    HtmlValg v;
    v.inn.klasser = false;
    v.sti = dir.filePath(QStringLiteral("live.htm"));
    v.oppfriskSekunder = 15;
    HtmlPublisering pub;
    QList<HtmlResultat> ferdige;
    QObject::connect(&pub, &HtmlPublisering::ferdig, [&](const HtmlResultat& r) { ferdige << r; });
    ListeTilstand t;
    pub.publiser(*k, t, v);
    // What the race changes after the copy was taken is not on these pages.
    k->Deltaker[1][Kol::Fornavn] = QStringLiteral("Endret");
    pub.publiser(*k, t, v);
    k->Deltaker[2][Kol::Fornavn] = QStringLiteral("Senere");
    pub.publiser(*k, t, v); // replaces the kept request
    pub.vent();
    ASSERT_EQ(ferdige.size(), 2);
    EXPECT_TRUE(ferdige[0].ok);
    const QString side = Cp1252::decode(readBytes(v.sti));
    EXPECT_TRUE(side.contains(QStringLiteral("<META HTTP-EQUIV=\"refresh\" CONTENT=\"15\">")));
    EXPECT_TRUE(side.contains(QStringLiteral("Endret")));
    EXPECT_TRUE(side.contains(QStringLiteral("Senere")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The file's identity: a page written again through a temporary file and a rename is a new file.
struct Filid {
    quint64 inode = 0;
    bool operator==(const Filid&) const = default;
};
Filid filid(const QString& fil)
{
    struct stat st {};
    if (::stat(QFile::encodeName(fil).constData(), &st) != 0)
        return {};
    return {quint64(st.st_ino)};
}

TEST(HtmlPublisering, EnOmskrivingRorBareSideneSomEndretSeg)
{
    // 25 names, 10 a page, start list in start-number order: a new first name on row 25 changes
    // the last start-number page and, in name order, whichever page the name lands on.
    SettNorsk();
    auto k = femogtjue();
    QTemporaryDir dir;
    HtmlValg v;
    v.inn.klasser = false;
    v.inn.navnPrSide = QStringLiteral("10");
    v.sti = dir.filePath(QStringLiteral("live.htm"));
    HtmlPublisering pub;
    QList<HtmlResultat> ferdige;
    QObject::connect(&pub, &HtmlPublisering::ferdig, [&](const HtmlResultat& r) { ferdige << r; });
    ListeTilstand t;
    pub.publiser(*k, t, v);
    pub.vent();
    ASSERT_EQ(ferdige.size(), 1);
    ASSERT_TRUE(ferdige[0].ok);
    EXPECT_EQ(ferdige[0].uendret, 0);
    const QStringList filer = ferdige[0].skrevet;
    ASSERT_EQ(filer.size(), 6);
    QList<Filid> for_;
    QList<QByteArray> innhold;
    for (const QString& f : filer) {
        for_ << filid(f);
        innhold << readBytes(f);
    }

    // Nothing changed: nothing is written.
    pub.publiser(*k, t, v);
    pub.vent();
    ASSERT_EQ(ferdige.size(), 2);
    EXPECT_TRUE(ferdige[1].ok);
    EXPECT_EQ(ferdige[1].skrevet, filer);
    EXPECT_EQ(ferdige[1].uendret, 6);
    for (int i = 0; i < filer.size(); ++i)
        EXPECT_EQ(filid(filer[i]), for_[i]) << filer[i].toStdString();

    // One name changed: exactly the pages whose bytes differ are new files, with the new bytes.
    k->Deltaker[25][Kol::Fornavn] = QStringLiteral("Aaberg");
    pub.publiser(*k, t, v);
    pub.vent();
    ASSERT_EQ(ferdige.size(), 3);
    EXPECT_TRUE(ferdige[2].ok);
    int endret = 0;
    for (int i = 0; i < filer.size(); ++i) {
        const QByteArray na = readBytes(filer[i]);
        const bool ny = na != innhold[i];
        endret += ny;
        EXPECT_EQ(filid(filer[i]) != for_[i], ny) << filer[i].toStdString();
    }
    EXPECT_GE(endret, 2);
    EXPECT_LT(endret, 6);
    EXPECT_EQ(ferdige[2].uendret, 6 - endret);
    EXPECT_TRUE(readBytes(filer[2]).contains("Aaberg")); // the last page of start-number order
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

TEST(HtmlSider, KodingAvLangeTeksterMedOgUtenTegnreferanser)
{
    // Long runs of ASCII around letters the code page holds and characters it does not, so
    // that the buffer must grow in the middle of a page.
    const QString ascii = QString(5000, QLatin1Char('a'));
    EXPECT_EQ(HtmlKod(ascii), QByteArray(5000, 'a'));
    QString blandet;
    QByteArray ventet;
    for (int i = 0; i < 300; ++i) {
        blandet += QStringLiteral("ab\u00F8") + QString::fromUtf8("\xF0\x9F\x8F\x83") + QChar(0x0141) + QChar(0xD800);
        ventet += QByteArray("ab\xF8&#127939;&#321;"); // half a pair is left out
    }
    EXPECT_EQ(HtmlKod(blandet), ventet);
    EXPECT_EQ(HtmlKod(QString()), QByteArray());
    EXPECT_EQ(HtmlKod(QString(QChar(0xDC00)) + QChar(0x1B) + QLatin1Char('x')), QByteArray("x"));
}

TEST(HtmlSider, UtenLivePubliseringIngenOppfrisking)
{
    SettNorsk();
    auto k = startOgMaal();
    auto s = skriv(*k, [](HtmlValg&) {});
    EXPECT_FALSE(s->side(QStringLiteral("side.htm")).contains(QStringLiteral("refresh")));
}

// ---- the template file ----

// Each of lines 2..63 has its own change; saving and reading back restores every one, and
// the change shows on exactly its own line.
TEST(HtmlMal, LagreOgApneGjenoppretterHverLinje)
{
    using Endring = std::function<void(HtmlInnstillinger&)>;
    std::vector<Endring> endringer;
    for (int r = 0; r < HtmlTekstRegioner; ++r) {
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].bakFarge = 0x123456 + r; });
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].tekstFarge = 0x654321 + r; });
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].bakPa = !i.region[size_t(r)].bakPa; });
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].tekstPa = !i.region[size_t(r)].tekstPa; });
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].halvfet = !i.region[size_t(r)].halvfet; });
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].storrelse = QStringLiteral("-1"); });
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].font = QStringLiteral("Courier New"); });
    }
    for (int r = HtmlTekstRegioner; r < HtmlAntallRegioner; ++r) {
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].bakFarge = 0xABCDEF; });
        endringer.push_back([r](HtmlInnstillinger& i) { i.region[size_t(r)].bakPa = !i.region[size_t(r)].bakPa; });
    }
    for (int t = 0; t < 4; ++t)
        endringer.push_back([t](HtmlInnstillinger& i) { i.tekst[size_t(t)] = QStringLiteral("Linje 1\r\nLinje 2 æøå"); });
    endringer.push_back([](HtmlInnstillinger& i) { i.tabellramme = !i.tabellramme; });
    endringer.push_back([](HtmlInnstillinger& i) { i.cellpadding = QStringLiteral("7"); });
    endringer.push_back([](HtmlInnstillinger& i) { i.cellspacing = QStringLiteral("3"); });
    endringer.push_back([](HtmlInnstillinger& i) { i.navnPrSide = QStringLiteral("12"); });
    // The two list options share one setting, so each line flips it.
    endringer.push_back([](HtmlInnstillinger& i) { i.startliste = !i.startliste; });
    endringer.push_back([](HtmlInnstillinger& i) { i.startliste = !i.startliste; });
    endringer.push_back([](HtmlInnstillinger& i) { i.bakbilde = QStringLiteral("/bilder/sno.jpg"); });
    endringer.push_back([](HtmlInnstillinger& i) { i.bakbildePa = !i.bakbildePa; });
    endringer.push_back([](HtmlInnstillinger& i) { i.tabHTM = 2; });
    endringer.push_back([](HtmlInnstillinger& i) { i.tabYtter = 1; });
    endringer.push_back([](HtmlInnstillinger& i) { i.tabTabell = 2; });
    endringer.push_back([](HtmlInnstillinger& i) { i.klasser = !i.klasser; });
    ASSERT_EQ(endringer.size(), size_t(HtmlMalLinjer - 1));

    const HtmlInnstillinger standard;
    const QStringList standardLinjer = HtmlMalTekst(standard);
    ASSERT_EQ(standardLinjer.size(), HtmlMalLinjer);
    QTemporaryDir dir;
    for (size_t n = 0; n < endringer.size(); ++n) {
        const int linje = int(n) + 2;
        HtmlInnstillinger inn;
        endringer[n](inn);
        const QStringList linjer = HtmlMalTekst(inn);
        for (int i = 0; i < HtmlMalLinjer; ++i) {
            const bool egen = i + 1 == linje || (linje >= 56 && linje <= 57 && i + 1 >= 56 && i + 1 <= 57);
            EXPECT_EQ(linjer[i] != standardLinjer[i], egen) << "change of line " << linje << " shows on line " << i + 1;
        }
        const QString fil = dir.filePath(QStringLiteral("mal%1.htt").arg(linje));
        ASSERT_TRUE(SkrivHtmlMal(fil, inn));
        HtmlInnstillinger lest;
        ASSERT_TRUE(LesHtmlMal(fil, lest));
        EXPECT_EQ(lest, inn) << "line " << linje;
    }
}

TEST(HtmlMal, FilformHarCrLfOgTegnsett1252)
{
    HtmlInnstillinger inn;
    inn.tekst[0] = QStringLiteral("Æ < Ø\r\nny");
    inn.region[0].bakFarge = 0xFFFFFF;
    inn.region[1].bakFarge = -1;
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("m.htt"));
    ASSERT_TRUE(SkrivHtmlMal(fil, inn));
    const QByteArray b = readBytes(fil);
    const QList<QByteArray> linjer = b.split('\n');
    ASSERT_EQ(linjer.size(), HtmlMalLinjer + 1);
    EXPECT_EQ(linjer[0], "Rennteller HTML Template V.2\r");
    EXPECT_EQ(linjer[1], " 16777215\r");
    EXPECT_EQ(linjer[8], "-1\r");
    EXPECT_EQ(linjer[47], "\xC6 &lt; \xD8<BR>ny\r");
    // Read back, the less-than sign stays an entity while the line break returns.
    HtmlInnstillinger lest;
    ASSERT_TRUE(LesHtmlMal(fil, lest));
    EXPECT_EQ(lest.tekst[0], QStringLiteral("Æ &lt; Ø\r\nny"));
}

TEST(HtmlMal, FremmedForsteLinjeEndrerIngenting)
{
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("x.htt"));
    QStringList l = HtmlMalTekst(HtmlInnstillinger{});
    l[0] = QStringLiteral("Rennteller HTML Template V.1");
    l[1] = QStringLiteral(" 42");
    ASSERT_TRUE(writeBytes(fil, l.join(QStringLiteral("\r\n")).toLatin1()));
    HtmlInnstillinger inn;
    QString grunn = QStringLiteral("x");
    EXPECT_FALSE(LesHtmlMal(fil, inn, &grunn));
    EXPECT_TRUE(grunn.isEmpty());
    EXPECT_EQ(inn, HtmlInnstillinger{});
}

// A short file or a list option that is neither True nor False: what was read before stays.
TEST(HtmlMal, FeilUnderveisBeholderDetSomBleLest)
{
    HtmlInnstillinger full;
    full.region[0].bakFarge = 7;
    full.navnPrSide = QStringLiteral("9");
    full.startliste = false;
    full.klasser = false;
    const QStringList alle = HtmlMalTekst(full);

    HtmlInnstillinger kort;
    EXPECT_TRUE(LesHtmlMalLinjer(alle.mid(0, 10), kort));
    EXPECT_EQ(kort.region[0].bakFarge, 7);
    EXPECT_EQ(kort.navnPrSide, HtmlInnstillinger{}.navnPrSide);

    QStringList feil = alle;
    feil[55] = QStringLiteral("Kanskje");
    HtmlInnstillinger lest;
    EXPECT_TRUE(LesHtmlMalLinjer(feil, lest));
    EXPECT_EQ(lest.navnPrSide, QStringLiteral("9"));
    EXPECT_TRUE(lest.startliste);
    EXPECT_TRUE(lest.klasser);

    // Lone line feeds read as well as CR LF.
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("lf.htt"));
    ASSERT_TRUE(writeBytes(fil, Cp1252::encode(alle.join(QLatin1Char('\n')))));
    HtmlInnstillinger lf;
    ASSERT_TRUE(LesHtmlMal(fil, lf));
    EXPECT_EQ(lf, full);
}

TEST(HtmlMal, MappeOgStorFilNektes)
{
    QTemporaryDir dir;
    HtmlInnstillinger inn;
    QString grunn;
    EXPECT_FALSE(LesHtmlMal(dir.path(), inn, &grunn));
    EXPECT_FALSE(grunn.isEmpty());
    const QString stor = dir.filePath(QStringLiteral("stor.htt"));
    ASSERT_TRUE(writeBytes(stor, HtmlMalHode().toLatin1() + "\r\n" + QByteArray(2 << 20, 'x')));
    EXPECT_FALSE(LesHtmlMal(stor, inn, &grunn));
    EXPECT_FALSE(SkrivHtmlMal(dir.path(), inn, &grunn));
}

} // namespace
