/*
 * Runs the import-times command through runCli on pairs of competition files in a temporary
 * directory, then reads the output file back. Filer builds both inputs. The imported one is
 * reordered and has an extra entry, so matching must go by start number. kjor captures status,
 * stdout and stderr. The cases cover the place and overwrite options, how far progress is raised,
 * refusals that must write nothing, and English warnings.
 */
#include "Cli.h"
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// In the default competition the column after the start time is the finish, as the Mål wording of
// the expected warnings shows.
constexpr int MaalKol = Kol::Starttid + 1;

struct Kjoring {
    int status;
    QString ut, feil;
};

Kjoring kjor(const QStringList& args)
{
    QString ut, feil;
    QTextStream o(&ut), e(&feil);
    const int status = runCli(args, o, e);
    o.flush();
    e.flush();
    // A --lang option may leave another language set, and later checks compare Norwegian text, so
    // Norwegian is set again after each run.
    SettNorsk();
    return {status, ut, feil};
}

// Four participants on both PCs, all started. Here: number 1 at the finish. The other PC:
// numbers 1, 2 and 3 at the finish, number 1 five seconds later than here, and its list
// sorted backwards with a late entry (number 9) first.
struct Filer {
    QTemporaryDir dir;
    QString her, der, ut;
    Filer()
    {
        // Makes n participants numbered 1..n in rows 1..n, each started at 36000 + r seconds with
        // progress 1, so the starts agree in both files.
        auto lag = [](int n) {
            auto k = std::make_unique<Competition>();
            StandardKonkurranse(*k);
            k->AntallDeltakere = n;
            for (int r = 1; r <= n; ++r) {
                k->Deltaker[size_t(r)][Kol::Startnr] = Tallform(r);
                k->Deltaker[size_t(r)][Kol::Fornavn] = QStringLiteral("Navn%1").arg(r);
                k->Deltaker[size_t(r)][Kol::Starttid] = Tallform(36000 + r);
                k->Deltaker[size_t(r)][Kol::Framdrift] = QStringLiteral("1");
            }
            return k;
        };
        auto a = lag(4);
        a->Deltaker[1][MaalKol] = Tallform(37000);
        a->Deltaker[1][Kol::Framdrift] = QStringLiteral("2");
        auto b = lag(4);
        for (int r = 1; r <= 3; ++r) {
            // Finishes 37005, 37020 and 37030 go to numbers 1, 2 and 3; the 37005 against 37000
            // here is the conflict reported in every run.
            b->Deltaker[size_t(r)][MaalKol] = Tallform(37000 + (r == 1 ? 5 : 10 * r));
            b->Deltaker[size_t(r)][Kol::Framdrift] = QStringLiteral("2");
        }
        // Reversing rows 1..4 gives numbers 4, 3, 2, 1, and rotating rows 1..5 then moves the
        // unused row 5 to the front, giving empty, 4, 3, 2, 1.
        std::reverse(b->Deltaker.begin() + 1, b->Deltaker.begin() + 5);
        std::rotate(b->Deltaker.begin() + 1, b->Deltaker.begin() + 5, b->Deltaker.begin() + 6);
        // Number 9 has no start time and no counterpart here, and it makes five participants in
        // the import against four here.
        b->Deltaker[1] = Competition::Rad{};
        b->Deltaker[1][Kol::Startnr] = Tallform(9);
        b->Deltaker[1][Kol::Fornavn] = QStringLiteral("Sen");
        b->Deltaker[1][MaalKol] = Tallform(38000);
        b->AntallDeltakere = 5;
        her = dir.filePath(QStringLiteral("her.kon"));
        der = dir.filePath(QStringLiteral("der.kon"));
        ut = dir.filePath(QStringLiteral("ut.kon"));
        EXPECT_TRUE(SkrivKonkurranse(her, *a));
        EXPECT_TRUE(SkrivKonkurranse(der, *b));
    }
    // The finish cell of start numbers 1..4 in OUT.
    QStringList maal() const
    {
        // An empty finish cell gives an empty entry, which is how the expected lists mark number
        // 4.
        auto k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        EXPECT_TRUE(LesKonkurranse(ut, *k).ok());
        QStringList l;
        for (int r = 1; r <= k->AntallDeltakere; ++r)
            l << k->Deltaker[size_t(r)][MaalKol].trimmed();
        return l;
    }
};

struct Tilfelle {
    const char* navn;
    QStringList valg;
    QString utskrift;
    QStringList maal;
};

void PrintTo(const Tilfelle& t, std::ostream* os) { *os << t.navn; }

class ImportTimes : public ::testing::TestWithParam<Tilfelle> {};

TEST_P(ImportTimes, PrintsTheCountsThenMergesByParticipant)
{
    const Tilfelle& t = GetParam();
    Filer f;
    const Kjoring k = kjor(QStringList{"import-times", f.her, f.der, f.ut} + t.valg);
    ASSERT_EQ(k.status, 0) << k.feil.toStdString();
    // Each line starts with a place index, 0 for the start and 1 for the finish, then two counts.
    // At the finish, 2 and 1 fit numbers 2 and 3 being timed only in the import and number 1 on
    // both sides.
    EXPECT_EQ(k.ut, t.utskrift);
    // With the default places, number 1 keeps its own 37000 while 2 and 3 take 37020 and 37030;
    // number 4 has no finish in either file.
    EXPECT_EQ(f.maal(), t.maal);
    // The late entry and the differing finish of number 1 are reported, whatever was chosen.
    EXPECT_TRUE(k.feil.contains(QStringLiteral("Rad 1 i importfilen (9 Sen) finnes ikke her og blir ikke importert")))
        << k.feil.toStdString();
    // 37000 s is 10:16:40,00 and 37005 s is 10:16:45,00, shown as hours, minutes, seconds and
    // hundredths.
    EXPECT_TRUE(k.feil.contains(QStringLiteral("1 Navn1, Mål: 10:16:40,00 her, 10:16:45,00 i importfilen")))
        << k.feil.toStdString();
}

// Both the "--places 0" and "--places=0,1" forms are accepted. StartOnly brings in no finish at
// all, and only Overwrite replaces number 1's 37000 with 37005.
INSTANTIATE_TEST_SUITE_P(
    Cli, ImportTimes,
    ::testing::Values(
        Tilfelle{"TickedPlaces", {}, "0 0 4\n1 2 1\n", {"37000", "37020", "37030", ""}},
        Tilfelle{"StartOnly", {"--places", "0"}, "0 0 4\n1 2 1\n", {"37000", "", "", ""}},
        Tilfelle{"Overwrite", {"--places=0,1", "--overwrite"}, "0 0 4\n1 2 1\n", {"37005", "37020", "37030", ""}}),
    [](const auto& info) { return std::string(info.param.navn); });

// The other PC started, timed at point 1 and finished three participants that have not
// started here. The progress copied follows the places imported: the start alone makes them
// started, not finished without a finish time.
TEST(ImportTimesProgress, RaisedOnlyAsFarAsTheTimesCopied)
{
    QTemporaryDir dir;
    // With der false the rows have start numbers and names only. With der true each row also gets
    // start 36000 + r, point 1 at 36500 + r, finish 37000 + r and progress 3.
    auto lag = [](bool der) {
        auto k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        k->AntallPoster = 2;
        k->AntallDeltakere = 3;
        for (int r = 1; r <= 3; ++r) {
            auto& c = k->Deltaker[size_t(r)];
            c[Kol::Startnr] = Tallform(r);
            c[Kol::Fornavn] = QStringLiteral("Navn%1").arg(r);
            if (der) {
                c[Kol::Starttid] = Tallform(36000 + r);
                c[Kol::Starttid + 1] = Tallform(36500 + r);
                c[Kol::Starttid + 2] = Tallform(37000 + r);
                c[Kol::Framdrift] = QStringLiteral("3");
            }
        }
        return k;
    };
    const QString her = dir.filePath(QStringLiteral("her.kon")), der = dir.filePath(QStringLiteral("der.kon"));
    ASSERT_TRUE(SkrivKonkurranse(her, *lag(false)));
    ASSERT_TRUE(SkrivKonkurranse(der, *lag(true)));
    const struct {
        QStringList valg;
        QString framdrift;
        std::array<bool, 3> tider; // start, point 1, finish present afterwards
    } tilfeller[] = {
        {{"--places", "0"}, "1", {true, false, false}},
        {{"--places", "0,1"}, "2", {true, true, false}},
        {{"--places", "0,1,2"}, "3", {true, true, true}},
        {{}, "3", {true, true, true}},
    };
    for (const auto& t : tilfeller) {
        const QString ut = dir.filePath(QStringLiteral("ut.kon"));
        // The output path is shared by all cases, so it is removed first; otherwise a run that
        // wrote nothing would be checked against the previous case's file.
        QFile::remove(ut);
        const Kjoring r = kjor(QStringList{"import-times", her, der, ut} + t.valg);
        ASSERT_EQ(r.status, 0) << r.feil.toStdString();
        // These counts are the same whatever --places selects: every place line reads 3 then 0.
        EXPECT_EQ(r.ut, QStringLiteral("0 3 0\n1 3 0\n2 3 0\n"));
        auto k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        ASSERT_TRUE(LesKonkurranse(ut, *k).ok());
        for (int rad = 1; rad <= 3; ++rad) {
            EXPECT_EQ(k->Deltaker[size_t(rad)][Kol::Framdrift], t.framdrift) << t.valg.join(' ').toStdString();
            for (int sted = 0; sted < 3; ++sted)
                EXPECT_EQ(!k->Deltaker[size_t(rad)][size_t(Kol::Starttid + sted)].isEmpty(), t.tider[size_t(sted)])
                    << t.valg.join(' ').toStdString() << " place " << sted;
        }
    }
}

TEST(ImportTimesRefused, NothingIsWrittenOnARefusedFileOrBadArguments)
{
    Filer f;
    // The import file, with its version text changed to v1.0, must be refused with the same
    // message as a missing file.
    QByteArray v1 = readBytes(f.der);
    v1.replace("Stoppeklokkelog v2.0", "Stoppeklokkelog v1.0");
    const QString gammel = f.dir.filePath(QStringLiteral("v1.kon"));
    ASSERT_TRUE(writeBytes(gammel, v1));
    const struct {
        QStringList args;
        QString feil;
    } tilfeller[] = {
        {{"import-times", f.her, gammel, f.ut}, QStringLiteral("Dette er feil fil. Forsøk igjen")},
        {{"import-times", f.her, f.dir.filePath("mangler.kon"), f.ut}, QStringLiteral("Dette er feil fil. Forsøk igjen")},
        {{"import-times", f.her, f.der, f.ut, "--places", "2"}, QStringLiteral("usage:")},
        {{"import-times", f.her, f.der, f.ut, "--places", "x"}, QStringLiteral("usage:")},
        {{"import-times", f.her, f.der, f.ut, "--overwrit"}, QStringLiteral("usage:")},
        {{"import-times", f.her, f.der}, QStringLiteral("usage:")},
    };
    // Each case must fail with status 1, print nothing on stdout and create no output file. Since
    // f.ut is shared, a case that wrote it would also fail every case after it.
    for (const auto& t : tilfeller) {
        const Kjoring k = kjor(t.args);
        EXPECT_EQ(k.status, 1) << t.args.join(' ').toStdString();
        EXPECT_TRUE(k.feil.contains(t.feil)) << k.feil.toStdString();
        EXPECT_TRUE(k.ut.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(f.ut)) << t.args.join(' ').toStdString();
    }
}

TEST(ImportTimesLanguage, WarningsInEnglish)
{
    Filer f;
    // --lang goes before the command name; the five participants of the import file against four
    // here give the count warning.
    const Kjoring k = kjor({"--lang", "en", "import-times", f.her, f.der, f.ut});
    ASSERT_EQ(k.status, 0);
    EXPECT_TRUE(k.feil.contains(QStringLiteral("Warning: It is not the same no. of Competitors in the imported file.")))
        << k.feil.toStdString();
    EXPECT_TRUE(k.feil.contains(QStringLiteral("1 Navn1, Mål: 10:16:40,00 here, 10:16:45,00 in the imported file")))
        << k.feil.toStdString();
}

} // namespace
