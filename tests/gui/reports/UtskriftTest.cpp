#include <gtest/gtest.h>

#include "app/Hurtigtaster.h"
#include "app/DialogService.h"
#include "app/StoppeKlokke.h"
#include "app/Twips.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "reports/Resultatliste.h"
#include "reports/Utskrift.h"
#include "reports/utskriftslister.h"

#include "TestUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

#include <memory>

namespace {

struct Deltaker {
    const char* startnr;
    const char* fornavn;
    const char* etternavn;
    const char* klasse;
    double start; // 0 = not started
    double maal;  // 0 = not finished
};

// Three classes in class-table order Jenter, Gutter, Voksne, plus one participant without class.
void fyll(Competition& k, const std::vector<Deltaker>& d)
{
    StandardKonkurranse(k);
    k.Deltaker[0][Hode::Navn] = QStringLiteral("Skolerenn 2026");
    k.Deltaker[0][Hode::Dato] = QStringLiteral("12.12.2026");
    const QStringList klasser = {QStringLiteral("Jenter"), QStringLiteral("Gutter"), QStringLiteral("Voksne")};
    k.AntallKlasser = int(klasser.size());
    for (int i = 0; i < klasser.size(); ++i)
        k.Klasser[size_t(i)][0] = klasser[i];
    k.Klasser[size_t(klasser.size())][0].clear();
    k.AntallDeltakere = int(d.size());
    for (size_t i = 0; i < d.size(); ++i) {
        auto& c = k.Deltaker[i + 1];
        c[Kol::Startnr] = QString::fromUtf8(d[i].startnr);
        c[Kol::Fornavn] = QString::fromUtf8(d[i].fornavn);
        c[Kol::Etternavn] = QString::fromUtf8(d[i].etternavn);
        c[Kol::Klasse] = QString::fromUtf8(d[i].klasse);
        c[Kol::Planlagt] = Tallform(36000 + 30.0 * double(i));
        if (d[i].start > 0)
            c[Kol::Starttid] = Tallform(d[i].start);
        if (d[i].maal > 0)
            c[Kol::Starttid + 1] = Tallform(d[i].maal);
    }
    k.LagretSjekksum = Sjekksum(k);
}

const std::vector<Deltaker> Standard = {
    {"1", "Ola", "Nordmann", "Gutter", 36000, 36185.25},
    {"2", "Kari", "Nordmann", "Jenter", 36030, 36190.5},
    {"3", "Per", "Hansen", "Gutter", 36060, 36220.75},
    {"4", "Anne", "Berg", "Jenter", 36090, 36300},
    {"5", "Knut", "Lie", "Voksne", 36120, 0},
    {"6", "Lise", "Dahl", "", 36150, 36350.1},
    {"7", "Tor", "Moe", "Gutter", 0, 0},
};

// Posted events (language change) and the rebuild they schedule.
void vent()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The main window with the print window opened through it, as the menu opens it.
struct Oppsett {
    std::unique_ptr<Competition> k = std::make_unique<Competition>();
    Settings s;
    std::unique_ptr<StoppeKlokke> hoved;
    Utskrift* w = nullptr;
    utskriftslister* f = nullptr;

    explicit Oppsett(const std::vector<Deltaker>& d = Standard)
    {
        fyll(*k, d);
        hoved = std::make_unique<StoppeKlokke>(*k, s);
        hoved->show();
        hoved->mnuUtskrifter->trigger();
        vent();
        w = hoved->vindu<Utskrift>();
        f = hoved->vindu<utskriftslister>();
    }
};

QString plass(const Competition& k, int rad) { return k.Deltaker[size_t(rad)][Kol::Plass]; }

// The preview's text with the list's line breaks, as the text box holds it.
QString somITekstboks(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

void klikk(QAbstractButton* b)
{
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    b->click();
    vent();
}

bool harPdftotext() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QString pdfTekst(const QString& fil)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class UtskriftTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettNorsk();
        DialogService::setTestMode(true);
        DialogService::clearLog();
        DialogService::setPrintOutputFile(QString());
    }
    void TearDown() override
    {
        DialogService::setPrintOutputFile(QString());
        DialogService::setTestMode(false);
    }
};

TEST_F(UtskriftTest, MenuOpensThePrintWindowAndCreatesThePreviewHidden)
{
    Oppsett o;
    ASSERT_NE(o.w, nullptr);
    ASSERT_NE(o.f, nullptr);
    EXPECT_TRUE(o.w->isVisible());
    EXPECT_FALSE(o.f->isVisible());
    EXPECT_EQ(o.w->windowTitle(), QStringLiteral("Utskrift"));
    // The print window fits into the main window of a laptop screen.
    EXPECT_LE(o.w->sizeHint().width(), 700);
    EXPECT_LE(o.w->sizeHint().height(), 400);
    klikk(o.w->comVis);
    EXPECT_TRUE(o.f->isVisible());
    klikk(o.f->comLukk);

    EXPECT_FALSE(o.f->parentWidget()->isVisible());
    klikk(o.w->comLukk);
    EXPECT_FALSE(o.w->parentWidget()->isVisible());
    // Opening again keeps the choices.
    klikk(o.w->optResultater);
    o.hoved->mnuUtskrifter->trigger();
    vent();
    EXPECT_EQ(o.hoved->vindu<Utskrift>(), o.w);
    EXPECT_TRUE(o.w->optResultater->isChecked());
}

TEST_F(UtskriftTest, FirstOpeningShowsStartListWithResultPlaces)
{
    Oppsett o;
    EXPECT_TRUE(o.w->optStartListe->isChecked());
    EXPECT_TRUE(o.w->optStartnr->isChecked());
    EXPECT_TRUE(o.w->cheKlasserForst->isChecked());
    EXPECT_FALSE(o.w->optTid->isEnabled());

    // Places in result order within each class, for participants with a result only.
    // Gutter: 3 (160.75), 1 (185.25); 7 never started.
    EXPECT_EQ(plass(*o.k, 3), QStringLiteral(" 1"));
    EXPECT_EQ(plass(*o.k, 1), QStringLiteral(" 2"));
    EXPECT_EQ(plass(*o.k, 7), QString());
    EXPECT_EQ(plass(*o.k, 2), QStringLiteral(" 1")); // Jenter: 160.5 before 210
    EXPECT_EQ(plass(*o.k, 4), QStringLiteral(" 2"));
    EXPECT_EQ(plass(*o.k, 5), QString());            // Voksne: started, not finished
    EXPECT_EQ(plass(*o.k, 6), QStringLiteral(" 1")); // no class

    // The preview holds the start list in start number order, grouped in class table order.
    Competition kopi = *o.k;
    ListeTilstand t = o.w->tilstand();
    ListeValg v;
    v.art = Listeart::Startliste;
    v.sortering = Sortering::Startnr;
    const Liste forventet = ByggListe(kopi, t, v);
    EXPECT_EQ(o.f->RTF1->toPlainText(), somITekstboks(forventet.tekst));
    EXPECT_TRUE(forventet.tekst.startsWith(QStringLiteral("\tSkolerenn 2026\r\n\t12.12.2026\r\n\tNormal (medgått tid fra start)\r\n\n\n\tJenter\n\tStartnr\tNavn\tStarttidspunkt\r\n\t2\tKari Nordmann\t10:00:30")));

    // A fresh competition's start list stops after the first rebuild: the defaults, the
    // stop after the names moved right as far as the longest name needs.
    for (int s = 0; s <= 2; ++s)
        EXPECT_EQ(o.k->Tabulator[size_t(s)][1], float(s * 1000)) << s;
    for (int s = 3; s <= 4; ++s)
        EXPECT_GE(o.k->Tabulator[size_t(s)][1], float(s * 1000)) << s;
    EXPECT_EQ(o.f->oppsett(), 1);
    EXPECT_EQ(o.f->antallTabulatorer(), 4);
    // The defaults count as a change to save.
    EXPECT_NE(Sjekksum(*o.k), o.k->LagretSjekksum);
}

TEST_F(UtskriftTest, StartListSwitchesResultSortToStartNumberOrder)
{
    Oppsett o;
    klikk(o.w->optResultater);
    EXPECT_TRUE(o.w->optTid->isEnabled());
    klikk(o.w->optTid);
    EXPECT_EQ(o.f->oppsett(), 12);
    klikk(o.w->optStartListe);
    EXPECT_TRUE(o.w->optStartnr->isChecked());
    EXPECT_FALSE(o.w->optTid->isChecked());
    EXPECT_FALSE(o.w->optTid->isEnabled());
    EXPECT_EQ(o.f->oppsett(), 1);
    EXPECT_TRUE(o.f->RTF1->toPlainText().contains(QStringLiteral("\tStartnr\tNavn\tStarttidspunkt")));
    // Another kind enables the result sort again without changing the selection.
    klikk(o.w->optNavnliste);
    EXPECT_TRUE(o.w->optTid->isEnabled());
    EXPECT_TRUE(o.w->optStartnr->isChecked());
    EXPECT_EQ(o.f->oppsett(), 13);
    // Start list with a name sort keeps that sort.
    klikk(o.w->optEtternavn);
    klikk(o.w->optStartListe);
    EXPECT_TRUE(o.w->optEtternavn->isChecked());
    EXPECT_EQ(o.f->oppsett(), 3);
}

TEST_F(UtskriftTest, EveryChoiceRebuildsThePreview)
{
    Oppsett o;
    struct Steg {
        QAbstractButton* knapp;
        int oppsett;
        const char* inneholder;
    };
    const Steg steg[] = {
        {o.w->optMellomtider, 5, "\tStartnr\tResultat\tNavn\tMål"},
        {o.w->optFornavn, 6, "\tStartnr\tResultat\tNavn\tMål"},
        {o.w->optResultater, 10, "\tNavn\tResultat\tTid"},
        {o.w->optTid, 12, "\tResultat\tStartnr\tNavn\tTid"},
        {o.w->optNavnliste, 16, "\tResultat\tStartnr\tNavn\tAdresse\tSted\tTid"},
        {o.w->optEtternavn, 15, "\tNavn\tStartnr\tAdresse\tSted"},
    };
    for (const Steg& s : steg) {
        klikk(s.knapp);
        EXPECT_EQ(o.f->oppsett(), s.oppsett) << s.knapp->objectName().toStdString();
        EXPECT_TRUE(o.f->RTF1->toPlainText().contains(QString::fromUtf8(s.inneholder)))
            << s.knapp->objectName().toStdString();
    }
}

TEST_F(UtskriftTest, NewTimesAndTheClassDivisionBoxRenumberThePlaces)
{
    Oppsett o;
    EXPECT_EQ(plass(*o.k, 2), QStringLiteral(" 1"));
    EXPECT_EQ(plass(*o.k, 7), QString());
    // New times count at the next rebuild.
    o.k->Deltaker[7][Kol::Starttid] = QStringLiteral("36180");
    o.k->Deltaker[7][Kol::Starttid + 1] = QStringLiteral("36300");
    klikk(o.w->optResultater);
    EXPECT_EQ(plass(*o.k, 7), QStringLiteral(" 1"));
    EXPECT_EQ(plass(*o.k, 3), QStringLiteral(" 2"));
    klikk(o.w->cheKlasserForst);
    EXPECT_FALSE(o.w->cheKlasserForst->isChecked());
    // Without classes, over everybody: 7 (120 s), 2 (160.5 s); 5 (started, not finished) none.
    EXPECT_EQ(plass(*o.k, 7), QStringLiteral(" 1"));
    EXPECT_EQ(plass(*o.k, 2), QStringLiteral(" 2"));
    EXPECT_EQ(plass(*o.k, 5), QString());
    EXPECT_FALSE(o.f->RTF1->toPlainText().contains(QStringLiteral("\n\n\tGutter")));
}

TEST_F(UtskriftTest, UnknownClassIsReportedOncePerRebuild)
{
    std::vector<Deltaker> d = Standard;
    d.push_back({"8", "Ukjent", "En", "Senior", 36200, 36400});
    d.push_back({"9", "Ukjent", "To", "Senior", 36230, 36420});
    Oppsett o(d);
    const QString melding = QStringLiteral("Klasse: Senior finnes ikke ?**");
    // The first opening numbers places and builds twice, and still names the class once.
    EXPECT_EQ(DialogService::log().filter(melding).size(), 1) << DialogService::log().join('\n').toStdString();
    DialogService::clearLog();
    klikk(o.w->optResultater);
    EXPECT_EQ(DialogService::log().filter(melding).size(), 1);
    DialogService::clearLog();
    // Reactivation (which follows every message box) does not name it again.
    o.w->Form_Activate();
    vent();
    EXPECT_EQ(DialogService::log().filter(melding).size(), 0);
    // The list is built all the same, the unknown class sorting with the first class.
    EXPECT_TRUE(o.f->RTF1->toPlainText().contains(QStringLiteral("\n\n\tSenior\n")));
}

TEST_F(UtskriftTest, SmallFontSettingIsRaised)
{
    Oppsett o;
    o.s.Utskriftsstorrelse = QStringLiteral("6");
    klikk(o.w->optResultater);
    EXPECT_EQ(o.s.Utskriftsstorrelse, QStringLiteral(" 8"));
    QTextCursor c(o.f->RTF1->document());
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().fontPointSize(), 9.0);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::blue));
    // A participant line: base size, regular, black, the print font.
    const QTextBlock linje = o.f->RTF1->document()->findBlockByNumber(7);
    ASSERT_TRUE(linje.text().contains(QStringLiteral("Kari")));
    c.setPosition(linje.position() + 3);
    EXPECT_EQ(c.charFormat().fontPointSize(), 8.0);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::black));
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList(), QStringList{o.s.Utskriftsfont});
    // The class heading and the column heading after it: bold in the base size.
    for (int b : {5, 6}) {
        c.setPosition(o.f->RTF1->document()->findBlockByNumber(b).position() + 2);
        EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold) << b;
        EXPECT_EQ(c.charFormat().fontPointSize(), 8.0) << b;
    }
}

namespace {
// x (pixels in the text box) where each tab-started column of a line begins.
std::vector<int> kolonner(const QTextBlock& b)
{
    std::vector<int> x;
    const QString t = b.text();
    // The text box lays out only what is on screen; asking for the block's place lays it out.
    b.document()->documentLayout()->blockBoundingRect(b);
    if (b.layout()->lineCount() == 0)
        return x;
    const QTextLine l = b.layout()->lineAt(0);
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == QLatin1Char('\t'))
            x.push_back(qRound(l.cursorToX(i + 1) - l.x()));
    return x;
}

void sendDra(QWidget* w, int fraX, int tilX)
{
    QMouseEvent trykk(QEvent::MouseButtonPress, QPointF(fraX, 5), w->mapToGlobal(QPointF(fraX, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &trykk);
    QMouseEvent flytt(QEvent::MouseMove, QPointF(tilX, 5), w->mapToGlobal(QPointF(tilX, 5)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &flytt);
    QMouseEvent slipp(QEvent::MouseButtonRelease, QPointF(tilX, 5), w->mapToGlobal(QPointF(tilX, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &slipp);
}
}

TEST_F(UtskriftTest, ColumnsFollowTheTabStopsAndTheMarks)
{
    Oppsett o;
    // Stops far enough apart for the names (the defaults are too close for them, and a text
    // running past the next stop moves its line's later columns, as it always has).
    const float valgt[] = {0, 300, 1600, 2800, 6000};
    for (int s = 1; s <= 4; ++s)
        o.k->Tabulator[size_t(s)][12] = valgt[s];
    klikk(o.w->optResultater);
    klikk(o.w->optTid);
    klikk(o.w->comVis);
    vent();
    const int L = o.f->oppsett();
    ASSERT_EQ(L, 12);
    QTextDocument* doc = o.f->RTF1->document();
    // The column heading and every participant line start their columns at the stops.
    std::vector<int> stopp;
    for (int s = 1; s <= 4; ++s)
        stopp.push_back(twipsTilPiksler(o.k->Tabulator[size_t(s)][size_t(L)], o.f->RTF1));
    int linjer = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.text().count(QLatin1Char('\t')) == 4) {
            EXPECT_EQ(kolonner(b), stopp) << b.text().toStdString();
            ++linjer;
        }
    }
    EXPECT_GE(linjer, 7 + 4); // participants and the four column headings
    // The marks sit over the columns.
    o.f->picTabBar->repaint();
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(o.f->picTabBar->tegnet()[size_t(s - 1)], o.f->tekstStartX() + stopp[size_t(s - 1)]);
    const QPoint tekst0 = o.f->RTF1->viewport()->mapTo(o.f, QPoint(int(doc->documentMargin()), 0));
    EXPECT_EQ(o.f->picTabBar->x() + o.f->tekstStartX(), tekst0.x());

    // Dragging the second mark 300 twips to the left moves marks 2..4 and the text with them.
    const int x2 = o.f->picTabBar->twipsTilX(o.k->Tabulator[2][size_t(L)]);
    const int dx = twipsTilPiksler(300, o.f->picTabBar);
    const float foer1 = o.k->Tabulator[1][size_t(L)];
    sendDra(o.f->picTabBar, x2, x2 - dx);
    EXPECT_EQ(o.k->Tabulator[1][size_t(L)], foer1);
    EXPECT_NEAR(o.k->Tabulator[2][size_t(L)], 1600 - 300, 15);
    EXPECT_NEAR(o.k->Tabulator[3][size_t(L)], 2800 - 300, 15);
    EXPECT_NEAR(o.k->Tabulator[4][size_t(L)], 6000 - 300, 15);
    const QTextBlock heading = doc->findBlockByNumber(6);
    ASSERT_EQ(heading.text().count(QLatin1Char('\t')), 4);
    EXPECT_EQ(kolonner(heading)[1], twipsTilPiksler(o.k->Tabulator[2][size_t(L)], o.f->RTF1));

    // The other layouts kept their stops.
    EXPECT_EQ(o.k->Tabulator[2][9], 2000.0f);

    // Reset puts this layout's stops at 1100..4100, the one after the names further right
    // as the names need.
    klikk(o.f->comResetTab);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(o.k->Tabulator[size_t(s)][size_t(L)], float(s * 1000 + 100));
    EXPECT_GT(o.k->Tabulator[4][size_t(L)], 4100.0f);
    EXPECT_EQ(kolonner(heading)[0], twipsTilPiksler(1100, o.f->RTF1));

    // Each layout keeps its own stops: back to another list and its stops apply.
    klikk(o.w->optNavnliste);
    EXPECT_EQ(o.f->oppsett(), 16);
}

// Long names do not run into the next column, on screen or on paper: the stops the program
// places make room for the widest text of each column, keep their defaults where these are
// wide enough, and leave a stop the operator dragged where it was put.
TEST_F(UtskriftTest, DefaultStopsMakeRoomForTheWidestText)
{
    std::vector<Deltaker> lange = Standard;
    lange[0] = {"1", "Eirik", "Fjære", "Gutter", 36000, 36185.25};
    lange[2] = {"3", "Maximilian Alexander", "Kristoffersen-Haugland", "Gutter", 36060, 36220.75};
    for (const int art : {Listeart::Startliste, Listeart::Resultater, Listeart::Navneliste}) {
        Oppsett o(lange);
        klikk(art == Listeart::Startliste ? o.w->optStartListe
                                          : (art == Listeart::Resultater ? o.w->optResultater : o.w->optNavnliste));
        if (art != Listeart::Startliste)
            klikk(o.w->optTid);
        const int L = o.f->oppsett();
        std::vector<int> stopp;
        for (int s = 1; s <= o.f->antallTabulatorer(); ++s)
            stopp.push_back(twipsTilPiksler(o.k->Tabulator[size_t(s)][size_t(L)], o.f->RTF1));
        // Every column starts at its stop: a text running past the next stop would push its
        // line's later columns on to the stop after.
        int linjer = 0;
        for (QTextBlock b = o.f->RTF1->document()->begin(); b.isValid(); b = b.next()) {
            const std::vector<int> x = kolonner(b);
            if (x.size() < 2)
                continue;
            ++linjer;
            EXPECT_EQ(x, std::vector<int>(stopp.begin(), stopp.begin() + qsizetype(x.size())))
                << "layout " << L << ": " << b.text().toStdString();
        }
        EXPECT_GE(linjer, 8) << L;
        // Stop 1 needs no room before it; it keeps its default.
        EXPECT_EQ(o.k->Tabulator[1][size_t(L)], 1000.0f) << L;

        if (art == Listeart::Resultater && harPdftotext()) {
            QTemporaryDir dir;
            const QString fil = dir.filePath(QStringLiteral("liste.pdf"));
            DialogService::queueAnswer(fil);
            ASSERT_TRUE(o.f->lagrePdf());
            const QString tekst = pdfTekst(fil);
            EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("Eirik Fjære\\s{2,}\\S")))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("Kristoffersen-Haugland\\s{2,}\\S"))))
                << tekst.toStdString();
        }

        // A stop the operator put somewhere else stays there, however narrow, through rebuilds.
        const int s = o.f->antallTabulatorer();
        const float satt = o.k->Tabulator[size_t(s - 1)][size_t(L)] + 210;
        o.k->Tabulator[size_t(s)][size_t(L)] = satt;
        o.w->Oppdater();
        EXPECT_EQ(o.k->Tabulator[size_t(s)][size_t(L)], satt) << L;
    }
}

// Stops that are wide enough keep their defaults: a list of short names shows the marks at
// 1000, 2000, 3000 and 4000 twips, and at 1100..4100 after a reset.
TEST_F(UtskriftTest, ShortNamesKeepTheDefaultStops)
{
    std::vector<Deltaker> korte;
    for (int i = 0; i < 4; ++i)
        korte.push_back({"1", "Ola", "Li", "Gutter", 0, 0});
    Oppsett o(korte);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(o.k->Tabulator[size_t(s)][1], float(s * 1000)) << s;
    klikk(o.f->comResetTab);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(o.k->Tabulator[size_t(s)][1], float(s * 1000 + 100)) << s;
}

TEST_F(UtskriftTest, PrintsThePreviewToPdf)
{
    if (!harPdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    Oppsett o;
    klikk(o.w->optResultater);
    klikk(o.w->optTid);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    DialogService::setPrintOutputFile(pdf);
    DialogService::queueAnswer(true);
    klikk(o.w->comSkriv); // the print window's button runs the preview's print
    EXPECT_TRUE(DialogService::log().contains(QStringLiteral("print: <print dialog>")));
    const QString tekst = pdfTekst(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Skolerenn 2026"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Normal (medgått tid fra start)")));
    EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("1\\s+2\\s+Kari Nordmann\\s+2:40,50"))))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QRegularExpression(QStringLiteral("\\n\\s*\\d+\\s*\\n\\s*$")))); // no page number

    // With text selected only the selection is printed.
    QTextCursor c = o.f->RTF1->textCursor();
    const QTextBlock linje = o.f->RTF1->document()->findBlockByNumber(7);
    ASSERT_TRUE(linje.text().contains(QStringLiteral("Kari")));
    c.setPosition(linje.position());
    c.setPosition(linje.position() + linje.length() - 1, QTextCursor::KeepAnchor);
    o.f->RTF1->setTextCursor(c);
    const QString utvalg = dir.filePath(QStringLiteral("utvalg.pdf"));
    DialogService::setPrintOutputFile(utvalg);
    DialogService::queueAnswer(true);
    klikk(o.f->comSkriv);
    const QString t2 = pdfTekst(utvalg);
    EXPECT_TRUE(t2.contains(QStringLiteral("Kari Nordmann")));
    EXPECT_FALSE(t2.contains(QStringLiteral("Skolerenn")));
    EXPECT_FALSE(t2.contains(QStringLiteral("Ola")));

    if (!qEnvironmentVariableIsEmpty("RENNTELLER_SCREENSHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("RENNTELLER_SCREENSHOTS") + QStringLiteral("/utskrift.pdf"));
}

TEST_F(UtskriftTest, CancelledOrFailedPrint)
{
    Oppsett o;
    // Cancel: nothing printed, nothing said.
    DialogService::queueAnswer(false);
    EXPECT_FALSE(o.f->skrivUt());
    EXPECT_EQ(DialogService::log(), QStringList{QStringLiteral("print: <print dialog>")});
    // A printer that cannot take the job: one message that nothing was printed.
    DialogService::clearLog();
    DialogService::setPrintOutputFile(QStringLiteral("/finnes/ikke/mappe/liste.pdf"));
    DialogService::queueAnswer(true);
    EXPECT_FALSE(o.f->skrivUt());
    EXPECT_EQ(DialogService::log().filter(QStringLiteral("Ingenting ble skrevet ut.")).size(), 1)
        << DialogService::log().join('\n').toStdString();
}

TEST_F(UtskriftTest, PdfButtonWritesTheList)
{
    if (!harPdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    Oppsett o;
    klikk(o.w->optResultater);
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("resultater.pdf"));
    writeBytes(fil, "gammel");
    DialogService::queueAnswer(fil);
    klikk(o.f->comPDF);
    const QString tekst = pdfTekst(fil);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Skolerenn 2026")));
    EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("Ola Nordmann\\s+2\\s+3:05,25")))) << tekst.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("resultater.pdf")});

    // Cancel writes nothing; a folder that does not exist gives a message and no file.
    DialogService::clearLog();
    EXPECT_FALSE(o.f->lagrePdf());
    EXPECT_TRUE(DialogService::log().filter(QStringLiteral("PDF-filen")).isEmpty());
    DialogService::queueAnswer(QStringLiteral("/finnes/ikke/liste.pdf"));
    EXPECT_FALSE(o.f->lagrePdf());
    EXPECT_EQ(DialogService::log().filter(QStringLiteral("PDF-filen ble ikke skrevet")).size(), 1);
}

TEST_F(UtskriftTest, EnglishCaptionsAndList)
{
    Oppsett o;
    SettEngelsk();
    vent();
    EXPECT_EQ(o.w->windowTitle(), QStringLiteral("Printing"));
    EXPECT_EQ(o.w->optTid->text(), QStringLiteral("Time (Result)"));
    EXPECT_EQ(o.w->cheKlasserForst->text(), QStringLiteral("Use Clases"));
    EXPECT_EQ(o.f->windowTitle(), QStringLiteral("Print preview"));
    EXPECT_EQ(Hurtigtaster::utenTast(o.f->comResetTab->text()), QStringLiteral("Reset tab."));
    // The list itself follows the language.
    EXPECT_TRUE(o.f->RTF1->toPlainText().contains(QStringLiteral("\tStartno\tName\tStart time"))) << o.f->RTF1->toPlainText().toStdString();
    SettNorsk();
    vent();
    EXPECT_EQ(o.w->optTid->text(), QStringLiteral("Resultat"));
}

namespace {
bool overlapper(const QWidget* a, const QWidget* b) { return a->geometry().intersects(b->geometry()); }
}

// The preview keeps its parts apart at any size it can take, the smallest included.
TEST_F(UtskriftTest, PreviewLayoutAtEverySize)
{
    Oppsett o;
    klikk(o.w->optResultater);
    klikk(o.w->optTid);
    klikk(o.w->comVis);
    QWidget* ramme = o.f->parentWidget();
    ASSERT_NE(ramme, nullptr);
    for (QSize str : {QSize(100, 100), QSize(700, 450), QSize(1200, 600)}) {
        ramme->resize(str);
        vent();
        const QSize s = o.f->size();
        EXPECT_GE(s.width(), twipsTilPiksler(4200, o.f));
        EXPECT_GE(s.height(), twipsTilPiksler(3500, o.f));
        EXPECT_EQ(o.f->picTabBar->geometry().bottom() + 1, o.f->RTF1->y());
        EXPECT_EQ(o.f->RTF1->width(), s.width() - twipsTilPiksler(110, o.f));
        EXPECT_EQ(o.f->picTabBar->width(), o.f->RTF1->width());
        const QList<QPushButton*> knapper = {o.f->comSkriv, o.f->comResetTab, o.f->comPDF, o.f->comLukk};
        for (int i = 0; i < knapper.size(); ++i) {
            EXPECT_TRUE(o.f->rect().contains(knapper[i]->geometry())) << i;
            EXPECT_GT(knapper[i]->y(), o.f->RTF1->geometry().bottom());
            for (int j = i + 1; j < knapper.size(); ++j)
                EXPECT_FALSE(overlapper(knapper[i], knapper[j])) << i << " " << j << " at " << s.width();
        }
        EXPECT_EQ(o.f->comLukk->x(), s.width() - twipsTilPiksler(1450, o.f));
    }
    // Both windows fit into the main window on a 1366x768 screen.
    ramme->resize(ramme->sizeHint());
    EXPECT_LE(o.f->parentWidget()->width(), 1366);
    EXPECT_LE(o.w->parentWidget()->height(), 500);

    const QString bilder = qEnvironmentVariable("RENNTELLER_SCREENSHOTS");
    if (!bilder.isEmpty()) {
        o.hoved->resize(1366, 740);
        o.w->parentWidget()->move(0, 0);
        ramme->setGeometry(QRect(o.w->parentWidget()->width() + 4, 0, 820, 520));
        vent();
        // The name column made wide enough by dragging the time column's mark to the right.
        const int x4 = o.f->picTabBar->twipsTilX(o.k->Tabulator[4][12]);
        sendDra(o.f->picTabBar, x4, x4 + twipsTilPiksler(1000, o.f));
        vent();
        o.hoved->grab().save(bilder + QStringLiteral("/hovedvindu.png"));
        o.f->grab().save(bilder + QStringLiteral("/forhandsvisning.png"));
    }
}

// The program starts with ten stops in use, and a list with more columns gives its own stops
// their defaults: the first timing point list of a race with intermediate points places
// every column at once, with five points and with the most the setup allows.
TEST_F(UtskriftTest, FirstTimingPointListHasEveryStopSet)
{
    for (const int poster : {5, 10}) {
        Oppsett o;
        // The first opening gave stops 1..10 of every layout their defaults.
        for (int L = 1; L <= 16; ++L)
            EXPECT_EQ(o.k->Tabulator[10][size_t(L)], 10000.0f) << L;
        o.k->AntallPoster = poster;
        for (int p = 1; p <= poster; ++p)
            o.k->Postnavn[size_t(p)] = QStringLiteral("P%1").arg(p);
        klikk(o.w->optMellomtider);
        ASSERT_EQ(o.f->oppsett(), 5);
        ASSERT_EQ(o.f->antallTabulatorer(), 3 + poster);
        for (int s = 1; s <= 3 + poster; ++s)
            EXPECT_GE(o.k->Tabulator[size_t(s)][5], float(s * 1000)) << poster << " points, stop " << s;
    }
}

// The choices work from the keyboard: arrow keys move between the option buttons of a frame
// and select, space toggles the class division, each one rebuilding the list.
TEST_F(UtskriftTest, ChoicesFromTheKeyboard)
{
    Oppsett o;
    o.w->optStartListe->setFocus();
    QKeyEvent ned(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(o.w->optStartListe, &ned);
    vent();
    EXPECT_TRUE(o.w->optMellomtider->isChecked());
    EXPECT_EQ(o.f->oppsett(), 5);
    QKeyEvent mellomrom(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent slipp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(o.w->cheKlasserForst, &mellomrom);
    QApplication::sendEvent(o.w->cheKlasserForst, &slipp);
    vent();
    EXPECT_FALSE(o.w->cheKlasserForst->isChecked());
    EXPECT_FALSE(o.f->RTF1->toPlainText().contains(QStringLiteral("\tJenter\n")));
}

// A long list runs over several pages without losing a line; a page range prints only those.
TEST_F(UtskriftTest, LongListOverSeveralPages)
{
    if (!harPdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    std::vector<Deltaker> d;
    std::vector<QByteArray> navn;
    for (int i = 0; i < 150; ++i)
        navn.push_back(QStringLiteral("Navn%1").arg(i + 1, 3, 10, QLatin1Char('0')).toUtf8());
    for (int i = 0; i < 150; ++i)
        d.push_back({"9", navn[size_t(i)].constData(), "X", i % 2 ? "Jenter" : "Gutter", 36000.0 + i, 36300.0 + i});
    Oppsett o(d);
    klikk(o.w->optResultater);
    QTemporaryDir dir;
    const QString alle = dir.filePath(QStringLiteral("alle.pdf"));
    DialogService::setPrintOutputFile(alle);
    DialogService::queueAnswer(true);
    ASSERT_TRUE(o.f->skrivUt());
    const QString tekst = pdfTekst(alle);
    const int sider = int(tekst.count(QLatin1Char('\f')));
    EXPECT_GE(sider, 3);
    for (const QByteArray& n : navn)
        EXPECT_EQ(tekst.count(QString::fromUtf8(n) + QStringLiteral(" X")), 1) << n.constData();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString side2 = dir.filePath(QStringLiteral("side2.pdf"));
    printer.setOutputFileName(side2);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(o.f->skrivTil(printer, false));
    const QString t2 = pdfTekst(side2);
    EXPECT_EQ(t2.count(QLatin1Char('\f')), 1);
    EXPECT_FALSE(t2.contains(QStringLiteral("Skolerenn")));
    EXPECT_TRUE(tekst.contains(t2.trimmed().left(40)));
}

// With text selected the print dialog offers the selection, chosen beforehand; without, it
// does not offer it.
TEST_F(UtskriftTest, PrintDialogOffersTheSelection)
{
    Oppsett o;
    klikk(o.w->optResultater);
    DialogService::setTestMode(false);
    struct Sett {
        bool vist = false;
        bool tilbyr = false;
        bool valgt = false;
    };
    auto undersok = [](Sett& s) {
        QTimer::singleShot(0, [&s] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            s.vist = true;
            s.tilbyr = d->testOption(QAbstractPrintDialog::PrintSelection);
            s.valgt = d->printer()->printRange() == QPrinter::Selection;
            d->reject();
        });
    };

    Sett uten;
    undersok(uten);
    EXPECT_FALSE(o.f->skrivUt());
    ASSERT_TRUE(uten.vist);
    EXPECT_FALSE(uten.tilbyr);
    EXPECT_FALSE(uten.valgt);

    QTextCursor c = o.f->RTF1->textCursor();
    c.setPosition(2);
    c.setPosition(12, QTextCursor::KeepAnchor);
    o.f->RTF1->setTextCursor(c);
    Sett med;
    undersok(med);
    EXPECT_FALSE(o.f->skrivUt());
    ASSERT_TRUE(med.vist);
    EXPECT_TRUE(med.tilbyr);
    EXPECT_TRUE(med.valgt);
}

// On a laptop screen the preview opens at a useful size beside the print window, leaving
// its choices visible.
TEST_F(UtskriftTest, PreviewOpensBesideThePrintWindow)
{
    Oppsett o;
    o.hoved->resize(1366, 740);
    vent();
    klikk(o.w->comVis);
    const QRect utskrift = o.w->parentWidget()->geometry();
    const QRect forh = o.f->parentWidget()->geometry();
    EXPECT_FALSE(utskrift.intersects(forh)) << forh.x() << "," << forh.y();
    EXPECT_GE(o.f->height(), 400);
    EXPECT_LE(forh.right(), 1366);
}

namespace {
// "Page size: 841.89 x 595.28 pts (A4)" -> true for a page wider than high.
bool liggendePdf(const QString& fil)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {fil});
    p.waitForFinished(30000);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    EXPECT_TRUE(m.hasMatch()) << fil.toStdString();
    return m.captured(1).toDouble() > m.captured(2).toDouble();
}

// The timing point list of a race with ten places: every participant has a time at each.
void tiPlasser(Oppsett& o)
{
    o.k->AntallPoster = 10;
    for (int p = 1; p < 10; ++p)
        o.k->Postnavn[size_t(p)] = QStringLiteral("Passering %1").arg(p);
    o.k->Postnavn[10] = QStringLiteral("Mål");
    for (int r = 1; r <= o.k->AntallDeltakere; ++r) {
        auto& c = o.k->Deltaker[size_t(r)];
        const double start = 36000 + 30.0 * r;
        c[Kol::Starttid] = Tallform(start);
        for (int p = 1; p <= 10; ++p)
            c[Kol::Starttid + p] = Tallform(start + 3600 + p * 61.37);
    }
    klikk(o.w->optMellomtider);
}
}

// A list wider than a portrait page goes on landscape paper, or, where the operator keeps
// portrait, is printed smaller; its lines never wrap onto a second line.
TEST_F(UtskriftTest, WideListGoesLandscapeOrSmallerAndNeverWraps)
{
    if (!harPdftotext() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    Oppsett o;
    tiPlasser(o);
    ASSERT_GT(o.f->listebredde(), 11000) << "the list must be wider than a portrait page";
    EXPECT_TRUE(o.w->optPapirAuto->isChecked());
    // Landscape; ten places at the default stops may even need a slightly smaller print.
    EXPECT_TRUE(o.w->labPapir->text().startsWith(QStringLiteral("Listen skrives ut på liggende ark")))
        << o.w->labPapir->text().toStdString();

    QTemporaryDir dir;
    // Every row on one line: the first name and the last place's time together.
    const auto helLinje = [](const QString& tekst) {
        for (const char* navn : {"Ola Nordmann", "Kari Nordmann", "Lise Dahl"})
            EXPECT_TRUE(tekst.contains(QRegularExpression(QString::fromUtf8(navn) + QStringLiteral("[^\\n]*(\\d:\\d\\d:\\d\\d|\\d\\d:\\d\\d)[^\\n]*\\n")))
                        && !tekst.contains(QRegularExpression(QString::fromUtf8(navn) + QStringLiteral("\\s*\\n"))))
                << navn << "\n" << tekst.toStdString();
        // The ten columns of times stand on the participant's line.
        const QRegularExpression tider(QStringLiteral("Ola Nordmann((?:[^\\n]*?\\d\\d[:.,]\\d\\d){10})"));
        EXPECT_TRUE(tider.match(tekst).hasMatch()) << tekst.toStdString();
    };

    const QString auto_ = dir.filePath(QStringLiteral("auto.pdf"));
    DialogService::queueAnswer(auto_);
    ASSERT_TRUE(o.f->lagrePdf());
    EXPECT_TRUE(liggendePdf(auto_));
    helLinje(pdfTekst(auto_));

    // Portrait by choice: smaller print, still whole lines.
    klikk(o.w->optStaaende);
    EXPECT_TRUE(o.w->labPapir->text().startsWith(QStringLiteral("Listen skrives ut på stående ark, med skriften forminsket til ")))
        << o.w->labPapir->text().toStdString();
    const QString staaende = dir.filePath(QStringLiteral("staaende.pdf"));
    DialogService::setPrintOutputFile(staaende);
    DialogService::queueAnswer(true);
    ASSERT_TRUE(o.f->skrivUt());
    EXPECT_FALSE(liggendePdf(staaende));
    helLinje(pdfTekst(staaende));

    // A narrow list stays on portrait paper at full size when the choice is what fits.
    klikk(o.w->optPapirAuto);
    klikk(o.w->optStartListe);
    EXPECT_EQ(o.w->labPapir->text(), QStringLiteral("Listen skrives ut på stående ark."));
    const QString smal = dir.filePath(QStringLiteral("smal.pdf"));
    DialogService::queueAnswer(smal);
    ASSERT_TRUE(o.f->lagrePdf());
    EXPECT_FALSE(liggendePdf(smal));
}

