/*
 * Checks the html command, which writes a competition as a set of web pages, and kjorHtml's watch
 * loop. The fixture writes a race with twelve runners in two classes to renn.kon and points the
 * output at web/renn.htm, so sider() lists exactly the files a run left there. The tests cover the
 * pages written, the banner, options that override a template, refusals that leave the folder
 * empty, and a hostile template that must give no markup of its own, checked by fremmedMarkup.
 * They also cover the watch mode that rewrites pages when the file changes, and the pages as a
 * headless browser lays them out. kjor here does not set the language back; the fixture sets
 * Norwegian before each test.
 */
#include <gtest/gtest.h>

#include "Cli.h"
#include "HtmlCommand.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Cp1252.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "reports/HtmlMal.h"

#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

struct Kjoring {
    int status = 0;
    QString ut;
    QString feil;
};

Kjoring kjor(const QStringList& args)
{
    Kjoring k;
    QTextStream ut(&k.ut);
    QTextStream feil(&k.feil);
    k.status = runCli(args, ut, feil);
    ut.flush();
    feil.flush();
    return k;
}

class HtmlCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettNorsk();
        k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        k->Deltaker[0][Hode::Navn] = QStringLiteral("Vinterrennet");
        // Two classes. Clearing the third class line marks where the list of classes ends.
        k->AntallKlasser = 2;
        k->Klasser[0][0] = QStringLiteral("J10");
        k->Klasser[1][0] = QStringLiteral("G10");
        k->Klasser[2][0].clear();
        k->AntallDeltakere = 12;
        for (int r = 1; r <= 12; ++r) {
            auto& c = k->Deltaker[size_t(r)];
            c[Kol::Startnr] = Tallform(r);
            c[Kol::Fornavn] = QStringLiteral("Fornavn%1").arg(r, 2, 10, QLatin1Char('0'));
            c[Kol::Etternavn] = QStringLiteral("Etternavn%1").arg(13 - r, 2, 10, QLatin1Char('0'));
            // Odd start numbers run in J10 and even ones in G10, six each.
            c[Kol::Klasse] = r % 2 ? QStringLiteral("J10") : QStringLiteral("G10");
            c[Kol::Planlagt] = Tallform(36000 + 30 * r);
            // Starts are 30 s apart, from 36000 + 30 s for runner 1.
            c[Kol::Starttid] = Tallform(36000 + 30 * r);
            // The (37r mod 90) term shuffles the results. Runner 1 takes 237 s, runner 2 274 s and
            // runner 3 221 s (111 mod 90 = 21), so result order differs from start order.
            c[Kol::Starttid + 1] = Tallform(36200 + 30 * r + (r * 37) % 90);
        }
        fil = dir.filePath(QStringLiteral("renn.kon"));
        ASSERT_TRUE(SkrivKonkurranse(fil, *k));
        ut = dir.filePath(QStringLiteral("web/renn.htm"));
        // The output folder is made before the run and holds nothing else, so sider() shows only
        // what the command wrote.
        QDir().mkpath(dir.filePath(QStringLiteral("web")));
    }
    // Hidden files are listed too, so a leftover file starting with a dot would show up.
    QStringList sider() const { return QDir(dir.filePath(QStringLiteral("web"))).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Pages are read as CP1252 text.
    QString side(const QString& navn) const { return Cp1252::decode(readBytes(dir.filePath(QStringLiteral("web/") + navn))); }

    QTemporaryDir dir;
    std::unique_ptr<Competition> k;
    QString fil;
    QString ut;
};

TEST_F(HtmlCommand, SkriverBeggeSidesettene)
{
    // Five names per page and no class pages.
    const Kjoring r = kjor({"html", fil, ut, "--per-page", "5", "--no-classes"});
    ASSERT_EQ(r.status, 0) << r.feil.toStdString();
    // Twelve runners at five per page make three pages per set: renn.htm and two numbered S pages,
    // plus three N pages.
    EXPECT_EQ(sider(), (QStringList{"renn.htm", "rennN.htm", "rennN002.htm", "rennN003.htm", "rennS002.htm", "rennS003.htm"}));
    EXPECT_EQ(r.ut, QStringLiteral("6 sider skrevet\n"));
    EXPECT_EQ(kjor({"--lang", "en", "html", fil, ut, "--per-page", "5", "--no-classes"}).ut,
              QStringLiteral("6 pages written\n"));
    // Without --watch the pages carry no refresh.
    EXPECT_FALSE(side(QStringLiteral("renn.htm")).contains(QStringLiteral("refresh")));
}

// Without a template the banner carries the competition's name and date; a template's own
// banner, even an empty one, is kept as it is.
TEST_F(HtmlCommand, BannerUtenMalErKonkurransensNavnOgDato)
{
    ASSERT_EQ(kjor({"html", fil, ut}).status, 0);
    // Without --template, the banner is the competition's name, a line break and the date field.
    EXPECT_TRUE(side(QStringLiteral("renn.htm")).contains(QStringLiteral("Vinterrennet<BR>Konkurranse Dato")));

    const QString mal = dir.filePath(QStringLiteral("tom.htt"));
    // A template written from default settings has an empty banner, and the run keeps it empty.
    ASSERT_TRUE(SkrivHtmlMal(mal, HtmlInnstillinger{}));
    ASSERT_EQ(kjor({"html", fil, ut, "--template", mal}).status, 0);
    EXPECT_FALSE(side(QStringLiteral("renn.htm")).contains(QStringLiteral("Vinterrennet<BR>")));
}

// Options override what the template holds.
TEST_F(HtmlCommand, ValgGarForanMalen)
{
    HtmlInnstillinger inn;
    // The template asks for 50 names per page, class pages, the start list and its own text in
    // region 3.
    inn.navnPrSide = QStringLiteral("50");
    inn.klasser = true;
    inn.startliste = true;
    inn.tekst[3] = QStringLiteral("Fra malen");
    const QString mal = dir.filePath(QStringLiteral("m.htt"));
    ASSERT_TRUE(SkrivHtmlMal(mal, inn));
    Kjoring r = kjor({"html", fil, ut, "--template", mal});
    ASSERT_EQ(r.status, 0) << r.feil.toStdString();
    // The template's region 3 text stands in front of the class name.
    EXPECT_TRUE(side(QStringLiteral("renn.htm")).contains(QStringLiteral("Fra malen J10")));
    EXPECT_TRUE(side(QStringLiteral("renn.htm")).contains(QStringLiteral("Starttidspunkt")));

    // The options turn this into results without class pages, with the last name first.
    r = kjor({"html", fil, ut, "--template", mal, "--list", "results", "--no-classes", "--last-name-first"});
    ASSERT_EQ(r.status, 0);
    const QString s = side(QStringLiteral("renn.htm"));
    EXPECT_TRUE(s.contains(QStringLiteral("Resultat")));
    EXPECT_FALSE(s.contains(QStringLiteral("Velg Klasse")));
    // Runner 12 has last name Etternavn01, since 13 - 12 = 1.
    EXPECT_TRUE(s.contains(QStringLiteral("Etternavn01 Fornavn12")));
}

// Refused before anything is written: bad arguments, names per page, an unreadable
// competition or template.
TEST_F(HtmlCommand, FeilGirStatus1OgIngenFiler)
{
    const QString tom = dir.filePath(QStringLiteral("tom.htt"));
    ASSERT_TRUE(writeBytes(tom, "ikke en mal\r\n"));
    // Each case must exit 1, write a message and leave the web folder empty.
    const QList<QStringList> tilfeller = {
        {"html", fil},
        {"html", fil, ut, "--list", "names"},
        {"html", fil, ut, "--per-page", "0"},
        {"html", fil, ut, "--per-page", "tre"},
        {"html", fil, ut, "--watch", "0"},
        {"html", fil, ut, "--bogus"},
        {"html", dir.filePath(QStringLiteral("finnes-ikke.kon")), ut},
        {"html", fil, ut, "--template", dir.filePath(QStringLiteral("finnes-ikke.htt"))},
        {"html", fil, ut, "--template", tom},
    };
    for (const QStringList& a : tilfeller) {
        const Kjoring r = kjor(a);
        EXPECT_EQ(r.status, 1) << a.join(' ').toStdString();
        EXPECT_FALSE(r.feil.isEmpty()) << a.join(' ').toStdString();
        EXPECT_TRUE(sider().isEmpty()) << a.join(' ').toStdString();
    }
    // The refused per-page count is reported with the setting's own label.
    EXPECT_TRUE(kjor({"html", fil, ut, "--per-page", "0"}).feil.contains(QStringLiteral("Antall navn pr. side")));
}

// Whether a page holds only the markup the program writes: below the two fixed head lines,
// every tag is one of its own with only its own attributes, each with a quoted value, and no
// "<" or ">" stands outside a tag. Gives what is wrong, or nothing.
QString fremmedMarkup(const QString& side)
{
    // Tag names the program writes; any other tag name on a page is foreign.
    static const QStringList tagger = {"HTML", "HEAD", "TITLE", "META", "BODY", "TABLE", "TR", "TD",
                                       "FONT", "B", "BIG", "BR", "A", "CENTER"};
    static const QStringList attributter = {"HTTP-EQUIV", "CONTENT", "NAME", "BGCOLOR", "BACKGROUND", "WIDTH",
                                            "HEIGHT", "CELLPADDING", "CELLSPACING", "BORDER", "COLSPAN", "ROWSPAN",
                                            "ALIGN", "VALIGN", "COLOR", "SIZE", "FACE", "HREF"};
    // Captures an optional closing slash, the tag name and the rest up to ">", which may not hold
    // another bracket.
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z]+)([^<>]*)>"));
    // An attribute is a name, "=" and a double-quoted value without quotes or brackets inside.
    static const QRegularExpression attributt(QStringLiteral("\\s+([A-Za-z-]+)\\s*=\\s*\"[^\"<>]*\""));
    // Drops the first two CRLF-separated lines, the fixed head, and checks the rest.
    const QString kropp = side.section(QStringLiteral("\r\n"), 2);
    QString utenfor = kropp;
    for (const QRegularExpressionMatch& m : tag.globalMatch(kropp)) {
        if (!tagger.contains(m.captured(2).toUpper()))
            return QStringLiteral("a tag of its own: ") + m.captured(0);
        QString rest = m.captured(3);
        for (const QRegularExpressionMatch& a : attributt.globalMatch(m.captured(3))) {
            if (!attributter.contains(a.captured(1).toUpper()))
                return QStringLiteral("an attribute of its own: ") + m.captured(0);
            // Matched attributes are cut from the tag's rest. Anything left that is not whitespace
            // is an unquoted value or stray text.
            rest.replace(a.captured(0), QString());
        }
        if (!rest.trimmed().isEmpty())
            return QStringLiteral("a tag with more than quoted attributes: ") + m.captured(0);
        // Cutting every checked tag out of the copy leaves only the text between tags.
        utenfor.replace(m.captured(0), QString());
    }
    if (utenfor.contains(u'<') || utenfor.contains(u'>'))
        return QStringLiteral("a bracket outside the tags near: ")
               + utenfor.mid(std::max<qsizetype>(0, utenfor.indexOf(QRegularExpression(QStringLiteral("[<>]"))) - 40), 80);
    return {};
}

// A template shared between clubs is data: a font face, size, spacing, picture name or free
// text with markup in it gives pages without any markup of its own; sizes and spacings that
// are no numbers give the built-in values. Control characters of a name are left out.
TEST_F(HtmlCommand, FiendtligMalGirIngenLevendeMarkup)
{
    QStringList l = HtmlMalTekst(HtmlInnstillinger{});
    for (int r = 0; r < HtmlTekstRegioner; ++r) {
        l[1 + 7 * r + 2] = QStringLiteral(" 1");                                    // text colour on
        l[1 + 7 * r + 5] = QStringLiteral("3\"><script>alert('size')</script>");     // size
        l[1 + 7 * r + 6] = QStringLiteral("\"><script>alert('face')</script><x y=\""); // face
    }
    // The remaining lines get script tags, quote breakouts and values that are no numbers. Each
    // alert names the setting it was put in, so a failing page shows which one leaked.
    l[47] = QStringLiteral("<script>alert('text')</script>");
    l[48] = QStringLiteral("&lt;b&gt;fot&lt;/b&gt;\" onmouseover=\"alert('text')");
    l[50] = QStringLiteral("Tabell\"><img src=x onerror=alert('caption')>");
    l[52] = QStringLiteral("0\" onload=\"alert('cp')");
    l[53] = QStringLiteral("1><script>alert('cs')</script>");
    l[54] = QStringLiteral("4");
    l[57] = QStringLiteral("/ingen/mappe/sno\" onerror=\"alert('picture').gif");
    l[58] = QStringLiteral(" 1");
    l[62] = QStringLiteral(" 1");
    const QString mal = dir.filePath(QStringLiteral("fiendtlig.htt"));
    // Written as CP1252 with CRLF line ends, without going through SkrivHtmlMal.
    ASSERT_TRUE(writeBytes(mal, Cp1252::encode(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
    // An escape character in runner 2's first name must not reach the pages.
    k->Deltaker[2][Kol::Fornavn] = QStringLiteral("Esc") + QChar(0x1B) + QStringLiteral("[2J");
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));

    // Both the start list and the result list are written from the hostile template.
    for (const char* liste : {"start", "results"}) {
        const Kjoring r = kjor({"html", fil, ut, "--template", mal, "--list", liste});
        ASSERT_EQ(r.status, 0) << r.feil.toStdString();
        const QStringList filer = sider();
        ASSERT_GE(filer.size(), 4) << liste;
        for (const QString& navn : filer) {
            const QByteArray bytes = readBytes(dir.filePath(QStringLiteral("web/") + navn));
            const QString s = Cp1252::decode(bytes);
            EXPECT_EQ(fremmedMarkup(s), QString()) << liste << " " << navn.toStdString();
            EXPECT_FALSE(s.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << navn.toStdString();
            EXPECT_FALSE(bytes.contains('\x1B')) << navn.toStdString();
            // The font face keeps all its text, escaped inside the quoted value. The size that was
            // no number becomes the built-in value, written as "+2".
            EXPECT_TRUE(s.contains(QStringLiteral("SIZE=\"+2\" FACE=\"&quot;&gt;&lt;script&gt;alert('face')&lt;/script&gt;&lt;x y=&quot;\">")))
                << navn.toStdString();
            // Cell padding and spacing that were no numbers fall back to 2 and 0.
            EXPECT_TRUE(s.contains(QStringLiteral("CELLPADDING=\"2\" CELLSPACING=\"0\"")));
            // The picture keeps only its file name, without its folders, with the quotes escaped.
            EXPECT_TRUE(s.contains(QStringLiteral("BACKGROUND = \"sno&quot; onerror=&quot;alert('picture').gif\"")));
            EXPECT_TRUE(s.contains(QStringLiteral("&lt;script&gt;alert('text')&lt;/script&gt;")));
        }
        // The pages are removed between runs so the next run's files are counted alone.
        for (const QString& navn : filer)
            QFile::remove(dir.filePath(QStringLiteral("web/") + navn));
    }
    // The program's own template of that file reads back the numbers it took.
    HtmlInnstillinger lest;
    // Reading the template back gives the built-in size for region 3 and a padding of "2".
    ASSERT_TRUE(LesHtmlMal(mal, lest));
    EXPECT_EQ(lest.region[3].storrelse, HtmlInnstillinger{}.region[3].storrelse);
    EXPECT_EQ(lest.cellpadding, QStringLiteral("2"));
}

// --watch: pages with a refresh, rewritten after the competition file changed, until stopped.
TEST_F(HtmlCommand, VaktSkriverPaNyttNarFilenEndres)
{
    // Runs kjorHtml directly to pass a callback. Only the file, the output, no class pages and a
    // one-second watch are set.
    HtmlKommando valg;
    valg.fil = fil;
    valg.ut = ut;
    valg.klasser = false;
    valg.vaktSekunder = 1;
    QString utTekst, feilTekst;
    QTextStream o(&utTekst), e(&feilTekst);
    int runder = 0;
    SettNorsk();
    // The watch loop calls this after its rounds and stops once it returns true. The stream is
    // flushed first so utTekst shows every write so far.
    const int status = kjorHtml(valg, o, e, [&] {
        o.flush();
        // After the first write, and only once, the competition file is changed.
        if (runder == 0 && utTekst.count(QStringLiteral("sider skrevet")) == 1) {
            // Make sure the change shows in the file's time stamp or size.
            QThread::msleep(20);
            k->Deltaker[1][Kol::Fornavn] = QStringLiteral("Omdopt");
            EXPECT_TRUE(SkrivKonkurranse(fil, *k));
            ++runder;
        }
        // Stops after the second write, the one that follows the change.
        return utTekst.count(QStringLiteral("sider skrevet")) >= 2;
    });
    EXPECT_EQ(status, 0) << feilTekst.toStdString();
    const QString s = side(QStringLiteral("rennN.htm"));
    // Watch pages refresh themselves every vaktSekunder seconds.
    EXPECT_TRUE(s.contains(QStringLiteral("<META HTTP-EQUIV=\"refresh\" CONTENT=\"1\">")));
    EXPECT_TRUE(s.contains(QStringLiteral("Omdopt")));
    // Every page went through a temporary name; none is left.
    for (const QString& f : sider())
        EXPECT_TRUE(f.endsWith(QStringLiteral(".htm"))) << f.toStdString();
}

// The pages in a real browser: chromium lays out the page and the table with its rows is
// there, with a participant named like markup shown as text.
TEST_F(HtmlCommand, ChromiumViserTabellen)
{
    QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup.sh installs it)";
    // A first name that looks like markup must show as text.
    k->Deltaker[3][Kol::Fornavn] = QStringLiteral("<b>Fet</b>");
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    ASSERT_EQ(kjor({"html", fil, ut, "--per-page", "20", "--list", "results"}).status, 0);
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const QString profil = dir.filePath(QStringLiteral("profil"));
    // The headless browser loads the first page and prints the DOM it built.
    p.start(chromium, QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profil, "--dump-dom",
                       QUrl::fromLocalFile(ut).toString()});
    // Waits up to two minutes for the browser to finish.
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString dom = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_TRUE(dom.contains(QStringLiteral("<table")) || dom.contains(QStringLiteral("<TABLE"))) << dom.left(500).toStdString();
    // Participant rows are the table rows aligned to the bottom; the match ignores case.
    static const QRegularExpression rad(QStringLiteral("<tr[^>]*valign=\"BOTTOM\""), QRegularExpression::CaseInsensitiveOption);
    EXPECT_EQ(dom.count(rad), 6); // J10 has six participants and is the first page
    // The name stays escaped text in the DOM and never became a bold element.
    EXPECT_TRUE(dom.contains(QStringLiteral("&lt;b&gt;Fet&lt;/b&gt;")));
    EXPECT_FALSE(dom.contains(QStringLiteral("<b>Fet</b>")));
}

} // namespace
