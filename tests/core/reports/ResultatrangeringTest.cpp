#include <gtest/gtest.h>

#include "data/Competition.h"
#include "data/Language.h"
#include "data/TimeText.h"
#include "export/Resultateksport.h"
#include "reports/HtmlSider.h"
#include "reports/Resultatliste.h"
#include "reports/Resultatrangering.h"
#include "timing/Timing.h"

#include <QRegularExpression>

#include <memory>

namespace {

// One participant of the fixture and where the result rule puts it.
struct Deltaker {
    const char* navn;
    const char* start;
    const char* maal;
    const char* kol0;   // the second key of the result order
    bool angret;        // the finish was registered and then taken back
    int posisjon;       // expected position in the result list (1-based)
    const char* plass;  // expected place, empty for none
};

// Equal whole seconds with different hundredths, an exact tie, a tie only after rounding to the
// hundredth as the time text rounds, a runner without finish, one without any time, one whose
// finish lies before the start and one whose finish was undone.
const Deltaker Tabell[] = {
    {"Anna", "36000", "36125.3", "A", false, 4, "4"},     // 2:05,30
    {"Bjorn", "36000", "36124.7", "2", false, 2, "1"},    // 2:04,70, same whole second as Anna
    {"Cato", "36000", "36124.7", "1", false, 1, "1"},     // exact tie: column 0 decides the order
    {"Dina", "36000", "36124.704", "3", false, 3, "1"},   // prints as 2:04,70: the same result
    {"Erik", "36000", "", "E", false, 6, ""},             // started, no finish
    {"Frida", "", "", "F", false, 9, ""},                 // no time at all
    {"Geir", "36200", "36100", "G", false, 8, ""},        // finish before start
    {"Hege", "36010", "36111", "H", true, 7, ""},         // finish undone
    {"Ivar", "36000", "36130", "I", false, 5, "5"},       // 2:10,00
};
constexpr int Antall = int(std::size(Tabell));

std::unique_ptr<Competition> fikstur()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->Deltaker[0][Hode::Navn] = QStringLiteral("Skolerenn");
    k->AntallDeltakere = Antall;
    k->AntallPoster = 1;
    k->AntallKlasser = 1;
    k->Klasser[0][0] = QStringLiteral("K");
    k->Klasser[1][0].clear();
    for (int i = 0; i < Antall; ++i) {
        auto& c = k->Deltaker[size_t(i + 1)];
        c[0] = QString::fromLatin1(Tabell[i].kol0);
        c[Kol::Startnr] = QString::number(i + 1);
        c[Kol::Fornavn] = QString::fromLatin1(Tabell[i].navn);
        c[Kol::Etternavn] = QStringLiteral("X");
        c[Kol::Klasse] = QStringLiteral("K");
        if (Tabell[i].angret) {
            RegistrerTid(*k, i + 1, 1, float(QString::fromLatin1(Tabell[i].start).toDouble()));
            RegistrerTid(*k, i + 1, 2, float(QString::fromLatin1(Tabell[i].maal).toDouble()));
            EXPECT_TRUE(AngreRegistrering(*k, i + 1));
            continue;
        }
        c[Kol::Starttid] = QString::fromLatin1(Tabell[i].start);
        c[Kol::Starttid + 1] = QString::fromLatin1(Tabell[i].maal);
        c[Kol::Framdrift] = QString::number(!c[Kol::Starttid + 1].isEmpty() ? 2 : !c[Kol::Starttid].isEmpty() ? 1 : 0);
    }
    return k;
}

// Each output reduced to its rows: first name and place, in the order shown.
struct Rad {
    QString navn, plass;
    bool operator==(const Rad&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rad& r)
{
    return os << r.navn.toStdString() << " [" << r.plass.toStdString() << "]";
}

std::vector<Rad> forventet()
{
    std::vector<Rad> rader(Antall);
    for (const Deltaker& d : Tabell)
        rader[size_t(d.posisjon - 1)] = {QString::fromLatin1(d.navn), QString::fromLatin1(d.plass)};
    return rader;
}

// The result list text: "\t" place "\t" start number "\t" name "\t" result per line.
std::vector<Rad> fraListe(const QString& tekst)
{
    std::vector<Rad> rader;
    const QStringList linjer = tekst.split(QStringLiteral("\r\n"));
    for (qsizetype i = 3; i < linjer.size(); ++i) {
        const QStringList celler = linjer[i].split(QLatin1Char('\t'));
        if (celler.size() != 5 || linjer[i].startsWith(QLatin1Char('\n')))
            continue;
        rader.push_back({celler[3].section(QLatin1Char(' '), 0, 0), celler[1].trimmed()});
    }
    return rader;
}

// The cells of every data row of a result page.
std::vector<QStringList> htmlRader(const QString& side)
{
    static const QRegularExpression radUttrykk(QStringLiteral("<TR VALIGN=\"BOTTOM\">(.*?)</TR>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression celleUttrykk(QStringLiteral("&nbsp;<FONT[^>]*>([^<]*)</FONT>&nbsp;</TD>"));
    std::vector<QStringList> rader;
    auto r = radUttrykk.globalMatch(side);
    while (r.hasNext()) {
        QStringList celler;
        auto c = celleUttrykk.globalMatch(r.next().captured(1));
        while (c.hasNext())
            celler << c.next().captured(1);
        rader.push_back(celler);
    }
    return rader;
}

std::vector<Rad> fraHtml(const QString& side)
{
    std::vector<Rad> rader;
    for (const QStringList& c : htmlRader(side))
        rader.push_back({c.value(2).section(QLatin1Char(' '), 0, 0), c.value(0).trimmed()});
    return rader;
}

std::vector<Rad> fraCsv(const QByteArray& csv)
{
    std::vector<Rad> rader;
    const QStringList linjer = QString::fromUtf8(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < linjer.size(); ++i) {
        const QStringList f = linjer[i].split(QLatin1Char(','));
        // start no, first name, last name, town, class, start, finish, result, place, status
        rader.push_back({f.value(1), f.value(8)});
    }
    return rader;
}

HtmlValg resultatsider(const QString& sti, bool klasser)
{
    HtmlValg v;
    v.inn.startliste = false;
    v.inn.klasser = klasser;
    v.inn.navnPrSide = QStringLiteral("25");
    v.sti = sti;
    return v;
}

class Resultatrangering : public ::testing::Test {
protected:
    void SetUp() override { SettNorsk(); }
};

} // namespace

TEST_F(Resultatrangering, ListHtmlAndCsvAgreeOnOrderAndPlaces)
{
    const std::vector<Rad> mal = forventet();
    for (bool klasser : {true, false}) {
        SCOPED_TRACE(klasser ? "class division" : "no class division");
        auto k = fikstur();
        ListeTilstand t;
        ListeValg v;
        v.art = Listeart::Resultater;
        v.sortering = Sortering::Tid;
        v.klasserForst = klasser;
        const Liste liste = ByggListe(*k, t, v);
        EXPECT_EQ(fraListe(liste.tekst), mal) << liste.tekst.toStdString();

        auto h = fikstur();
        ListeTilstand th;
        const QList<HtmlSide> sider = ByggHtmlSett(*h, th, resultatsider(QStringLiteral("/tmp/r.htm"), klasser));
        ASSERT_EQ(sider.size(), 2);
        EXPECT_EQ(fraHtml(QString::fromLatin1(sider[0].innhold)), mal);
    }

    // The export is always by class; the fixture has one.
    auto e = fikstur();
    const Resultateksport eksport = LagResultateksport(*e);
    EXPECT_EQ(fraCsv(SkrivCsv(*e, eksport)), mal);
}

TEST_F(Resultatrangering, ResultTextAndTimeColumnsStayAsTheyWere)
{
    auto k = fikstur();
    ListeTilstand t;
    ListeValg v;
    v.art = Listeart::Resultater;
    v.sortering = Sortering::Tid;
    v.klasserForst = false;
    const Liste liste = ByggListe(*k, t, v);
    EXPECT_TRUE(liste.tekst.endsWith(QStringLiteral("\r\n\t 1\t3\tCato X\t2:04,70"
                                                    "\r\n\t 1\t2\tBjorn X\t2:04,70"
                                                    "\r\n\t 1\t4\tDina X\t2:04,70"
                                                    "\r\n\t 4\t1\tAnna X\t2:05,30"
                                                    "\r\n\t 5\t9\tIvar X\t2:10,00"
                                                    "\r\n\t\t5\tErik X\tIkke Tid"
                                                    "\r\n\t\t8\tHege X\tIkke Tid"
                                                    "\r\n\t\t7\tGeir X\tIkke Tid"
                                                    "\r\n\t\t6\tFrida X\t0:00,00")))
        << liste.tekst.toStdString();
}

// The Diff. column is measured from the best result above 0: Geir's finish before his start
// is no result and does not lead.
TEST_F(Resultatrangering, HtmlDiffIsBehindTheBestResult)
{
    auto k = fikstur();
    ListeTilstand t;
    const QList<HtmlSide> sider = ByggHtmlSett(*k, t, resultatsider(QStringLiteral("/tmp/r.htm"), true));
    ASSERT_FALSE(sider.isEmpty());
    QHash<QString, QString> diff;
    for (const QStringList& c : htmlRader(QString::fromLatin1(sider[0].innhold)))
        diff.insert(c.value(2).section(QLatin1Char(' '), 0, 0), c.value(3));
    EXPECT_EQ(diff.value(QStringLiteral("Cato")), QStringLiteral("0:00,00"));
    EXPECT_EQ(diff.value(QStringLiteral("Anna")), QStringLiteral("0:00,60"));
    EXPECT_EQ(diff.value(QStringLiteral("Ivar")), QStringLiteral("0:05,30"));
    EXPECT_EQ(diff.value(QStringLiteral("Geir")), QStringLiteral("Ikke Tid"));
}

// The export's places are the list's: equal results share, the next place is skipped.
TEST_F(Resultatrangering, ExportPlacesAreTheListPlaces)
{
    auto k = fikstur();
    const Resultateksport e = LagResultateksport(*k);
    ASSERT_EQ(e.klasser.size(), size_t(1));
    std::vector<int> plasser;
    std::vector<Eksportstatus> status;
    for (const Eksportdeltaker& d : e.klasser[0].deltakere) {
        plasser.push_back(d.plass);
        status.push_back(d.status);
    }
    EXPECT_EQ(plasser, (std::vector<int>{1, 1, 1, 4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(status[5], Eksportstatus::DidNotFinish); // Erik
    EXPECT_EQ(status[8], Eksportstatus::DidNotStart);  // Frida
}

TEST_F(Resultatrangering, KeyAndHundredths)
{
    struct Case {
        double resultat;
        bool har;
        qint64 hundredeler;
    };
    const Case cases[] = {
        {125.3, true, 12530},  {124.7, true, 12470},   {124.704, true, 12470}, {124.696, true, 12470},
        {124.706, true, 12471}, {0.001, true, 0},      {0, false, 0},          {-0.01, false, 0},
        {-36000, false, 0},     {1e30, true, 999999999999999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HarResultat(c.resultat), c.har) << c.resultat;
        if (c.har)
            EXPECT_EQ(ResultatIHundredeler(c.resultat), c.hundredeler) << c.resultat;
    }
    // Every result before every non-result; non-results keep the whole-second key among themselves.
    EXPECT_LT(Resultatnokkel(QStringLiteral(" 86399.99")), Resultatnokkel(QStringLiteral("-36000")));
    EXPECT_LT(Resultatnokkel(QStringLiteral(" 9.5")), Resultatnokkel(QStringLiteral(" 10")));
    EXPECT_EQ(Resultatnokkel(QStringLiteral(" 124.7")), Resultatnokkel(QStringLiteral(" 124.704")));
    EXPECT_EQ(Resultatnokkel(QStringLiteral("-36000")), QStringLiteral("1-36000"));
    EXPECT_EQ(Resultatnokkel(QStringLiteral(" 0")), QStringLiteral("1000000"));
    EXPECT_EQ(Resultatnokkel(QStringLiteral("-100")), QStringLiteral("100-100"));
}

// Places are numbered per class and only for participants with a result.
TEST_F(Resultatrangering, PlacesPerClass)
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = 5;
    k->AntallKlasser = 2;
    k->Klasser[0][0] = QStringLiteral("G");
    k->Klasser[1][0] = QStringLiteral("J");
    k->Klasser[2][0].clear();
    const char* klasse[] = {"G", "J", "G", "J", "G"};
    const char* maal[] = {"50", "40", "50", "", "30"};
    for (int r = 1; r <= 5; ++r) {
        k->Deltaker[size_t(r)][Kol::Klasse] = QString::fromLatin1(klasse[r - 1]);
        k->Deltaker[size_t(r)][Kol::Starttid] = QStringLiteral("10");
        k->Deltaker[size_t(r)][Kol::Starttid + 1] = QString::fromLatin1(maal[r - 1]);
    }
    BeregnResultater(*k);
    std::vector<int> rekkefolge;
    RangerResultater(*k, rekkefolge, 0, true, nullptr);
    EXPECT_EQ(std::vector<int>(rekkefolge.begin() + 1, rekkefolge.end()), (std::vector<int>{5, 3, 1, 2, 4}));
    const char* plass[] = {" 2", " 1", " 2", "", " 1"};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(k->Deltaker[size_t(r)][Kol::Plass], QString::fromLatin1(plass[r - 1])) << r;
}

// Behind the leader: a runner registered at a place before his own start does not lead there.
TEST_F(Resultatrangering, LeaderIsTheBestResultAboveZero)
{
    auto k = fikstur();
    const int maal = Kol::Starttid + 1;
    EXPECT_NEAR(BesteTid(*k, maal), 124.7, 0.01);
    EXPECT_EQ(Leder(*k, maal), 2); // Bjorn: the first row with the best result
    // At the start everybody is 0 behind their own start.
    EXPECT_FLOAT_EQ(BesteTid(*k, Kol::Starttid), 0.0f);

    const RangeringTabell r = Rangering(*k, 2, 3);
    ASSERT_GE(AntallRangert(r), 1);
    EXPECT_NE(k->Deltaker[size_t(r[1].rad)][Kol::Fornavn], QStringLiteral("Geir"));
    EXPECT_FLOAT_EQ(r[1].nokkel, 0.001f);
}
