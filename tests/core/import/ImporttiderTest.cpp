#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "import/Importtider.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int Maal = 1; // the finish place of a competition with start and finish only

// n participants with start numbers 1..n and names of their own, all started.
std::unique_ptr<Competition> konkurranse(int n, int poster = 1)
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = n;
    k->AntallPoster = poster;
    for (int r = 1; r <= n; ++r) {
        auto& rad = k->Deltaker[size_t(r)];
        rad[Kol::Startnr] = Tallform(r);
        rad[Kol::Fornavn] = QStringLiteral("Fornavn%1").arg(r);
        rad[Kol::Etternavn] = QStringLiteral("Etternavn%1").arg(r);
        rad[Kol::Starttid] = Tallform(36000 + 30 * r);
        rad[Kol::Framdrift] = QStringLiteral("1");
    }
    return k;
}

// A time at a place; the progress follows as registering would set it.
void tid(Competition& k, int rad, int sted, double t)
{
    k.Deltaker[size_t(rad)][size_t(ImportKolonne(sted))] = Tallform(t);
    k.Deltaker[size_t(rad)][Kol::Framdrift] = QString::number(qMax(k.framdrift(rad), sted + 1));
}

double finishTime(int startnr) { return 37000 + 7 * startnr + 0.25; }

// The row here that holds start number s.
int radMedStartnr(const Competition& k, int s)
{
    for (int r = 1; r <= k.AntallDeltakere; ++r)
        if (LesHeltall(k.Deltaker[size_t(r)][Kol::Startnr]) == s)
            return r;
    return 0;
}

class Import : public ::testing::Test {
protected:
    void SetUp() override { SettNorsk(); }
    QString skriv(Competition& k, const QString& navn = QStringLiteral("annen.kon"))
    {
        const QString sti = dir.filePath(navn);
        EXPECT_TRUE(SkrivKonkurranse(sti, k));
        return sti;
    }
    QTemporaryDir dir;
};

// ---- merging: the ordinary cases and the other PC's list in another order ----

struct Fletting {
    const char* navn;
    // The other PC's copy is made from this one's before either is changed.
    std::function<void(Competition& her, Competition& der)> lag;
    bool overskriv;
    int tilImport, erInne;                 // the counters at the finish
    std::vector<int> ukjente;              // rows of the other file that match nobody
    // Finish time each start number holds after the merge (0 = none), for start numbers 1..n.
    std::function<double(int startnr)> forventetTid;
};

void PrintTo(const Fletting& f, std::ostream* os) { *os << f.navn; }

class Flett : public Import, public ::testing::WithParamInterface<Fletting> {};

TEST_P(Flett, TimesLandOnTheSameParticipants)
{
    const Fletting& c = GetParam();
    auto her = konkurranse(30);
    auto der = konkurranse(30);
    c.lag(*her, *der);
    const QString sti = skriv(*der);

    Importtabell tabell;
    const ImportLesing les = ImportTid(sti, *her, tabell);
    ASSERT_TRUE(les.ok) << les.detalj.toStdString();
    const Kobling kobling = KoblRader(*her, tabell);
    EXPECT_EQ(kobling.ukjente, c.ukjente);
    const Teller t = TestInnhold(*her, tabell, kobling);
    EXPECT_EQ(t[Maal][0], c.tilImport);
    EXPECT_EQ(t[Maal][1], c.erInne);
    const Stedvalg valg = ForhandsvalgteSteder(*her, t);
    EXPECT_EQ(valg[Maal], c.tilImport > 0);

    SlaSammen(*her, tabell, kobling, valg, c.overskriv);
    for (int s = 1; s <= 30; ++s) {
        const int r = radMedStartnr(*her, s);
        ASSERT_GT(r, 0);
        EXPECT_DOUBLE_EQ(LesTall(her->Deltaker[size_t(r)][size_t(ImportKolonne(Maal))]), c.forventetTid(s))
            << "start number " << s;
    }
}

// 12 finish times on the other PC (start numbers 1..12), 2 of them (1 and 2) in here already
// with times of their own.
void tolvIMaal(Competition& her, Competition& der)
{
    for (int r = 1; r <= 12; ++r)
        tid(der, r, Maal, finishTime(r));
    tid(her, 1, Maal, 38000);
    tid(her, 2, Maal, 38001);
}

// The other PC sorted its list backwards.
void baklengs(Competition& her, Competition& der)
{
    tolvIMaal(her, der);
    std::reverse(der.Deltaker.begin() + 1, der.Deltaker.begin() + 31);
}

// The other PC took a late entry in at row 5 and has 31 participants.
void etteranmeldt(Competition& her, Competition& der)
{
    tolvIMaal(her, der);
    std::rotate(der.Deltaker.begin() + 5, der.Deltaker.begin() + 31, der.Deltaker.begin() + 32);
    der.AntallDeltakere = 31;
    auto& ny = der.Deltaker[5];
    ny = Competition::Rad{};
    ny[Kol::Startnr] = Tallform(99);
    ny[Kol::Fornavn] = QStringLiteral("Sen");
    ny[Kol::Etternavn] = QStringLiteral("Anmeldt");
    ny[size_t(ImportKolonne(Maal))] = Tallform(39999);
}

// 31 participants on the other PC in the same order: the last one is new.
void enEkstraSist(Competition& her, Competition& der)
{
    tolvIMaal(her, der);
    der.AntallDeltakere = 31;
    der.Deltaker[31][Kol::Startnr] = Tallform(31);
    der.Deltaker[31][Kol::Fornavn] = QStringLiteral("Fornavn31");
    tid(der, 31, Maal, 40000);
}

double vanlig(int s) { return s == 1 ? 38000 : s == 2 ? 38001 : s <= 12 ? finishTime(s) : 0; }
double overskrevet(int s) { return s <= 12 ? finishTime(s) : 0; }

INSTANTIATE_TEST_SUITE_P(
    Import, Flett,
    ::testing::Values(
        Fletting{"SameOrder", tolvIMaal, false, 10, 2, {}, vanlig},
        Fletting{"SameOrderOverwrite", tolvIMaal, true, 10, 2, {}, overskrevet},
        Fletting{"OneMoreAtTheEnd", enEkstraSist, false, 10, 2, {31}, vanlig},
        Fletting{"Reordered", baklengs, false, 10, 2, {}, vanlig},
        Fletting{"ReorderedOverwrite", baklengs, true, 10, 2, {}, overskrevet},
        Fletting{"LateEntry", etteranmeldt, false, 10, 2, {5}, vanlig}),
    [](const auto& info) { return std::string(info.param.navn); });

TEST_F(Import, OverwriteCopiesEveryCellOfTheFinishAlsoTheEmptyOnes)
{
    auto her = konkurranse(30);
    auto der = konkurranse(30);
    tolvIMaal(*her, *der);
    tid(*her, 20, Maal, 38500); // a time the other PC does not have: erased by overwrite
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
    const Kobling kobling = KoblRader(*her, tabell);
    Stedvalg valg{};
    valg[Maal] = true;
    const Overskriving o = TellOverskriving(*her, tabell, kobling, valg);
    EXPECT_EQ(o.erstattet, 2);
    EXPECT_EQ(o.slettet, 1);
    SlaSammen(*her, tabell, kobling, valg, true);
    int tomme = 0;
    for (int r = 1; r <= 30; ++r) {
        EXPECT_EQ(her->Deltaker[size_t(r)][size_t(ImportKolonne(Maal))], der->Deltaker[size_t(r)][size_t(ImportKolonne(Maal))]);
        tomme += her->Deltaker[size_t(r)][size_t(ImportKolonne(Maal))].isEmpty();
    }
    EXPECT_EQ(tomme, 18);
}

TEST_F(Import, ProgressIsRaisedAfterACopyAndNeverLowered)
{
    auto her = konkurranse(2, 2);
    auto der = konkurranse(2, 2);
    tid(*der, 1, 1, 36500);
    tid(*der, 1, 2, 37000); // progress 3 there
    tid(*her, 2, 1, 36600);
    tid(*her, 2, 2, 37100); // progress 3 here, 1 there
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
    const Kobling kobling = KoblRader(*her, tabell);
    Stedvalg valg{};
    valg[2] = true;
    SlaSammen(*her, tabell, kobling, valg, false);
    EXPECT_EQ(her->framdrift(1), 3);
    EXPECT_EQ(her->framdrift(2), 3);
    EXPECT_TRUE(her->Deltaker[1][size_t(ImportKolonne(1))].isEmpty()) << "an unticked place is left alone";
}

// The other file's progress is taken only as far as the copied times reach: copying a start
// time alone never marks a participant as past a place whose time was not copied.
TEST_F(Import, ProgressRisesOnlyAsFarAsTheCopiedTimes)
{
    struct Tilfelle {
        const char* navn;
        std::vector<int> steder; // ticked places
        bool overskriv;
        int framdrift;           // progress of row 1 here after the merge
    };
    // Here: row 1 not started. There: started, point 1 passed and finished (progress 3).
    const std::vector<Tilfelle> tilfeller = {
        {"the start only", {0}, false, 1},
        {"start and point 1", {0, 1}, false, 2},
        {"start and finish", {0, 2}, false, 3},
        {"every place", {0, 1, 2}, false, 3},
        {"point 1 only", {1}, false, 2},
        {"the start only, with overwrite", {0}, true, 1},
    };
    for (const Tilfelle& t : tilfeller) {
        auto her = konkurranse(1, 2);
        her->Deltaker[1][Kol::Starttid].clear();
        her->Deltaker[1][Kol::Framdrift] = QStringLiteral("0");
        auto der = konkurranse(1, 2);
        tid(*der, 1, 1, 36500);
        tid(*der, 1, 2, 37000);
        ASSERT_EQ(der->framdrift(1), 3);
        Importtabell tabell;
        ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
        Stedvalg valg{};
        for (int sted : t.steder)
            valg[size_t(sted)] = true;
        SlaSammen(*her, tabell, KoblRader(*her, tabell), valg, t.overskriv);
        EXPECT_EQ(her->framdrift(1), t.framdrift) << t.navn;
        for (int sted : t.steder)
            EXPECT_EQ(her->Deltaker[1][size_t(ImportKolonne(sted))], der->Deltaker[1][size_t(ImportKolonne(sted))]) << t.navn;
    }

    // An empty cell copied with overwrite brings no time and raises nothing.
    auto her = konkurranse(1, 2);
    auto der = konkurranse(1, 2);
    der->Deltaker[1][Kol::Framdrift] = QStringLiteral("3");
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
    Stedvalg valg{};
    valg[2] = true;
    SlaSammen(*her, tabell, KoblRader(*her, tabell), valg, true);
    EXPECT_EQ(her->framdrift(1), 1);
}

// ---- files that are refused ----

struct Avvist {
    const char* navn;
    std::function<QByteArray(const QByteArray& god)> lag;
};

void PrintTo(const Avvist& a, std::ostream* os) { *os << a.navn; }

class Avvis : public Import, public ::testing::WithParamInterface<Avvist> {};

TEST_P(Avvis, RefusedWithTheTableAndTheCompetitionUntouched)
{
    auto her = konkurranse(30);
    auto der = konkurranse(30);
    tolvIMaal(*her, *der);
    const QByteArray god = KonkurranseTekst(*der);
    const QString godSti = dir.filePath(QStringLiteral("god.kon"));
    const QString sti = dir.filePath(QStringLiteral("feil.kon"));
    ASSERT_TRUE(writeBytes(godSti, god));
    ASSERT_TRUE(writeBytes(sti, GetParam().lag(god)));

    // A good file read earlier stays in the table.
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(godSti, *her, tabell).ok);
    const std::vector<Competition::Rad> forTabell = tabell.Rad;
    const double forSum = Sjekksum(*her);

    const ImportLesing les = ImportTid(sti, *her, tabell);
    EXPECT_FALSE(les.ok);
    EXPECT_FALSE(les.detalj.isEmpty());
    EXPECT_EQ(tabell.Rad, forTabell);
    EXPECT_EQ(tabell.ImportAntall, 30);
    EXPECT_EQ(tabell.fil, godSti);
    EXPECT_EQ(Sjekksum(*her), forSum);
}

// The lines of a file, CR LF separated; line 4 is the participant count.
QList<QByteArray> linjer(const QByteArray& b) { return b.split('\n'); }
QByteArray sammen(const QList<QByteArray>& l) { return l.join('\n'); }

INSTANTIATE_TEST_SUITE_P(
    Import, Avvis,
    ::testing::Values(
        Avvist{"Format10", [](const QByteArray& b) {
                   auto l = linjer(b);
                   l[0] = "Stoppeklokkelog v1.0\r";
                   return sammen(l);
               }},
        Avvist{"NotACompetitionFile", [](const QByteArray&) { return QByteArray("Hei\r\nhopp\r\n"); }},
        Avvist{"EndsInsideTheParticipantRows", [](const QByteArray& b) {
                   auto l = linjer(b);
                   return sammen(l.mid(0, 6 + 31 * 20)); // 19 of the 31 rows declared
               }},
        Avvist{"Claims2000Participants", [](const QByteArray& b) {
                   auto l = linjer(b);
                   l[3] = " 2000 \r";
                   return sammen(l);
               }}),
    [](const auto& info) { return std::string(info.param.navn); });

TEST_F(Import, DifferentCountsGiveOneWarningNamingBoth)
{
    auto her = konkurranse(30);
    auto der = konkurranse(31, 2);
    Importtabell tabell;
    const ImportLesing les = ImportTid(skriv(*der), *her, tabell);
    ASSERT_TRUE(les.ok);
    EXPECT_EQ(les.advarsel, UlikeDeltakereTekst() + "\n" + UlikePosterTekst() + "\n");
    EXPECT_EQ(tabell.ImportAntall, 31);

    auto lik = konkurranse(30);
    EXPECT_TRUE(ImportTid(skriv(*lik, QStringLiteral("lik.kon")), *her, tabell).advarsel.isEmpty());
}

// ---- conflicts, places, undo ----

TEST_F(Import, ConflictsAreTimesMoreThanASecondApart)
{
    auto her = konkurranse(4);
    auto der = konkurranse(4);
    tid(*her, 1, Maal, 37000);
    tid(*der, 1, Maal, 37000.9); // within a second: the same registration
    tid(*her, 2, Maal, 37000);
    tid(*der, 2, Maal, 37003.5);
    tid(*der, 3, Maal, 37010);   // only there: no conflict
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
    const auto k = Konflikter(*her, tabell, KoblRader(*her, tabell));
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].rad, 2);
    EXPECT_EQ(k[0].sted, Maal);
    EXPECT_EQ(KonfliktTekst(*her, k[0]), QStringLiteral("2 Fornavn2 Etternavn2, Mål: 10:16:40,00 her, 10:16:43,50 i importfilen"));
}

TEST_F(Import, PlacesBeyondThisCompetitionAreNeverTicked)
{
    auto her = konkurranse(3, 1);
    auto der = konkurranse(3, 3);
    tid(*der, 1, 3, 37000);
    tid(*der, 1, 1, 36800);
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
    const Teller t = TestInnhold(*her, tabell, KoblRader(*her, tabell));
    EXPECT_EQ(t[3][0], 1);
    const Stedvalg valg = ForhandsvalgteSteder(*her, t);
    EXPECT_TRUE(valg[1]);
    EXPECT_FALSE(valg[3]);
}

TEST_F(Import, UndoRestoresTheRowsExactlyWhileNothingElseChanged)
{
    auto her = konkurranse(30);
    auto der = konkurranse(30);
    tolvIMaal(*her, *der);
    tid(*der, 1, 0, 36031); // a start time that differs: replaced with overwrite
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
    const Kobling kobling = KoblRader(*her, tabell);
    const auto for_ = her->Deltaker;
    Stedvalg valg{};
    valg[0] = valg[Maal] = true;

    ImportAngring a = SlaSammen(*her, tabell, kobling, valg, true);
    ASSERT_NE(her->Deltaker, for_);
    EXPECT_TRUE(KanAngre(*her, a));
    EXPECT_TRUE(AngreImport(*her, a));
    EXPECT_EQ(her->Deltaker, for_);
    EXPECT_FALSE(KanAngre(*her, a)) << "taken back once";

    // A time registered after the merge: the undo would throw it away, so it is refused.
    a = SlaSammen(*her, tabell, kobling, valg, false);
    tid(*her, 25, Maal, 39000);
    const auto etter = her->Deltaker;
    EXPECT_FALSE(KanAngre(*her, a));
    EXPECT_FALSE(AngreImport(*her, a));
    EXPECT_EQ(her->Deltaker, etter);
}

TEST_F(Import, AMergeThatChangesNothingHasNothingToUndo)
{
    auto her = konkurranse(3);
    auto der = konkurranse(3);
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
    Stedvalg valg{};
    valg[Maal] = true;
    EXPECT_TRUE(SlaSammen(*her, tabell, KoblRader(*her, tabell), valg, false).tom());
}

} // namespace

namespace {
// Time cells are read as every cell is: blanks skipped, reading stops at a foreign character.
TEST_F(Import, TimeCellsReadAsNumbersAreRead)
{
    const char* celler[] = {" 37000.5", "37 000", "1e3", "12abc", "abc", " 0", "-5", "", ".", " 00.00"};
    const int n = int(std::size(celler));
    auto her = konkurranse(n);
    auto der = konkurranse(n);
    for (int r = 1; r <= n; ++r) {
        her->Deltaker[size_t(r)][Kol::Starttid] = QString::fromLatin1(celler[r - 1]);
        der->Deltaker[size_t(r)][Kol::Starttid] = QString::fromLatin1(celler[n - r]);
    }
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(skriv(*der), *her, tabell).ok);
    int erInne = 0, tilImport = 0;
    for (int r = 1; r <= n; ++r) {
        const double a = LesTall(her->Deltaker[size_t(r)][Kol::Starttid]);
        const double b = LesTall(der->Deltaker[size_t(r)][Kol::Starttid]);
        erInne += a > 0;
        tilImport += a == 0 && b > 0;
    }
    const Teller t = TestInnhold(*her, tabell, KoblRader(*her, tabell));
    EXPECT_EQ(erInne, 4);
    EXPECT_EQ(t[0][1], erInne);
    EXPECT_EQ(t[0][0], tilImport);
}
} // namespace
