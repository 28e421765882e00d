/*
 * Checks the list command, which prints a start, points, result or name list of a competition file
 * on stdout. The fixture writes a small race with two classes and four participants, one of them
 * without a finish. kjor captures status, stdout and stderr of runCli. One test compares the
 * command's text with ByggListe for every combination of kind, sort, class grouping and time
 * display. The others pin exact text, English output, the unknown-class warning and argument
 * errors.
 */
#include <gtest/gtest.h>

#include "Cli.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "reports/Resultatliste.h"

#include "TestUtil.h"

#include <QTemporaryDir>

#include <memory>

namespace {

struct Kjoring {
    int status = 0;
    QString ut;
    QString feil;
};

// The language is left as the run set it, so a test using --lang must reset it itself, as
// StartListAndEnglish does.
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

class ListCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set first, so the expected Norwegian text holds whatever language an earlier test left.
        SettNorsk();
        k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        k->Deltaker[0][Hode::Navn] = QStringLiteral("Vinterrennet");
        k->Deltaker[0][Hode::Dato] = QStringLiteral("3.2.2026");
        // J10 is listed before G10, and the result list prints its class sections in this order.
        k->AntallKlasser = 2;
        k->Klasser[0][0] = QStringLiteral("J10");
        k->Klasser[1][0] = QStringLiteral("G10");
        k->Klasser[2][0].clear();
        struct R {
            const char *nr, *fornavn, *etternavn, *klasse;
            double start, maal;
        };
        // Times are seconds since midnight, 36000 being 10:00:00. A finish of 0 means none, so
        // Åse's finish cell stays empty and she is shown as Ikke Tid.
        const R rader[] = {
            {"1", "Ola", "Ås", "G10", 36000, 36125.3},
            {"2", "Kari", "Bø", "J10", 36030, 36154.7},
            {"3", "Per", "Li", "G10", 36060, 36184.7},
            {"4", "Åse", "Dal", "J10", 36090, 0},
        };
        k->AntallDeltakere = 4;
        for (int i = 0; i < 4; ++i) {
            auto& c = k->Deltaker[size_t(i + 1)];
            c[Kol::Startnr] = QString::fromUtf8(rader[i].nr);
            c[Kol::Fornavn] = QString::fromUtf8(rader[i].fornavn);
            c[Kol::Etternavn] = QString::fromUtf8(rader[i].etternavn);
            c[Kol::Klasse] = QString::fromUtf8(rader[i].klasse);
            // Planned and actual start are set equal, so start lists and elapsed times use the
            // same value.
            c[Kol::Planlagt] = Tallform(rader[i].start);
            c[Kol::Starttid] = Tallform(rader[i].start);
            if (rader[i].maal > 0)
                c[Kol::Starttid + 1] = Tallform(rader[i].maal);
        }
        fil = dir.filePath(QStringLiteral("renn.kon"));
        ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    }

    QTemporaryDir dir;
    std::unique_ptr<Competition> k;
    QString fil;
};

} // namespace

TEST_F(ListCommand, ResultListCharacterForCharacter)
{
    // Elapsed time is finish minus start: Kari 36154.7 − 36030 = 124.70, shown 2:04,70, and Ola
    // 36125.3 − 36000 = 125.30, shown 2:05,30.
    const Kjoring r = kjor({QStringLiteral("list"), fil, QStringLiteral("--kind"), QStringLiteral("results"),
                            QStringLiteral("--sort"), QStringLiteral("result")});
    EXPECT_EQ(r.status, 0) << r.feil.toStdString();
    // No warning is expected. In the expected text the header lines end in \r\n, each class
    // section starts with two \n, and places are padded to width two.
    EXPECT_TRUE(r.feil.isEmpty());
    // Per (124.70) before Ola (125.30), though both are 125 in whole seconds; Åse has no finish,
    // so she comes after Kari and gets no place.
    EXPECT_EQ(r.ut, QStringLiteral("\tVinterrennet\r\n\t3.2.2026\r\n\tNormal (medgått tid fra start)\r\n"
                                   "\n\n\tJ10\n\tResultat\tStartnr\tNavn\tTid"
                                   "\r\n\t 1\t2\tKari Bø\t2:04,70"
                                   "\r\n\t\t4\tÅse Dal\tIkke Tid"
                                   "\n\n\tG10\n\tResultat\tStartnr\tNavn\tTid"
                                   "\r\n\t 1\t3\tPer Li\t2:04,70"
                                   "\r\n\t 2\t1\tOla Ås\t2:05,30"));
}

// Every kind, sort and option gives what the print window's preview receives with the same
// choices.
TEST_F(ListCommand, SameTextAsThePrintWindow)
{
    const QStringList arter = {QStringLiteral("start"), QStringLiteral("points"), QStringLiteral("results"),
                               QStringLiteral("names")};
    const QStringList sorteringer = {QStringLiteral("startno"), QStringLiteral("firstname"),
                                     QStringLiteral("lastname"), QStringLiteral("result")};
    const QStringList visninger = {QStringLiteral("elapsed"), QStringLiteral("clock"), QStringLiteral("leader")};
    // 4 kinds × 4 sorts × 2 groupings × 3 displays give 96 runs. The command reads the file while
    // ByggListe uses the fixture in memory, so the file round trip is checked as well.
    for (int a = 0; a < 4; ++a)
        for (int s = 0; s < 4; ++s)
            for (bool klasser : {true, false})
                for (int vis = 0; vis < 3; ++vis) {
                    QStringList args = {QStringLiteral("list"), fil, QStringLiteral("--kind"), arter[a],
                                        QStringLiteral("--sort"), sorteringer[s], QStringLiteral("--display"),
                                        visninger[vis]};
                    if (!klasser)
                        args << QStringLiteral("--no-classes");
                    const Kjoring r = kjor(args);
                    ASSERT_EQ(r.status, 0) << args.join(' ').toStdString();

                    // A fresh copy per run keeps every ByggListe call starting from the fixture's
                    // data.
                    Competition kopi = *k;
                    ListeTilstand t;
                    ListeValg v;
                    // Kinds 1..4 and displays 1..3 are one past their index, and sorts 0..3 equal
                    // it. For the start list, sorting by result is expected to match sort 0, the
                    // start-number order.
                    v.art = a + 1;
                    v.sortering = (a == 0 && s == 3) ? 0 : s;
                    // --no-classes clears klasserForst.
                    v.klasserForst = klasser;
                    v.tidsvisning = vis + 1;
                    EXPECT_EQ(r.ut, ByggListe(kopi, t, v).tekst) << args.join(' ').toStdString();
                }
}

TEST_F(ListCommand, StartListAndEnglish)
{
    // By last name, Å sorts after the other letters, so Ås comes last; the start 36030 shows as
    // 10:00:30.
    Kjoring r = kjor({QStringLiteral("list"), fil, QStringLiteral("--kind"), QStringLiteral("start"),
                      QStringLiteral("--sort"), QStringLiteral("lastname"), QStringLiteral("--no-classes")});
    EXPECT_EQ(r.ut, QStringLiteral("\tVinterrennet\r\n\t3.2.2026\r\n\tNormal (medgått tid fra start)\r\n"
                                   "\n\tStartnr\tEtternavn\tFornavn\tStarttidspunkt"
                                   "\r\n\t2\tBø\tKari\t10:00:30"
                                   "\r\n\t4\tDal\tÅse\t10:01:30"
                                   "\r\n\t3\tLi\tPer\t10:01:00"
                                   "\r\n\t1\tÅs\tOla\t10:00:00"));
    // Without classes the points list ranks everyone together, so Ola is third after Kari and Per
    // at 124.70. The clock display shows his finish 36125.3 as 10:02:05,30.
    r = kjor({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("list"), fil, QStringLiteral("--kind"),
              QStringLiteral("points"), QStringLiteral("--sort"), QStringLiteral("startno"), QStringLiteral("--display"),
              QStringLiteral("clock"), QStringLiteral("--no-classes")});
    // Reset right after the English run, so later tests start from Norwegian.
    SettNorsk();
    EXPECT_TRUE(r.ut.startsWith(QStringLiteral("\tVinterrennet\r\n\t3.2.2026\r\n\tTime of day\r\n"
                                                "\n\tStartno\tResult\tName\tStart\tMål\tTime"
                                                "\r\n\t1\t 3\tOla Ås\t10:00:00,00\t10:02:05,30\t2:05,30")))
        << r.ut.toStdString();
}

TEST_F(ListCommand, UnknownClassIsNamedOnceOnStderr)
{
    // Two participants get a class that is not in the class list. The warning must name it once,
    // and they are still printed under a Senior heading.
    k->Deltaker[1][Kol::Klasse] = QStringLiteral("Senior");
    k->Deltaker[3][Kol::Klasse] = QStringLiteral("Senior");
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    const Kjoring r = kjor({QStringLiteral("list"), fil, QStringLiteral("--kind"), QStringLiteral("results"),
                            QStringLiteral("--sort"), QStringLiteral("result")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.feil, QStringLiteral("Klasse: Senior finnes ikke ?**\n"));
    EXPECT_TRUE(r.ut.contains(QStringLiteral("\n\n\tSenior\n")));
}

TEST_F(ListCommand, BadArgumentsAndFiles)
{
    // No file, a missing --kind or --sort, an unknown kind, sort or display, an option that does
    // not exist and a second file are all usage errors.
    const QStringList feil[] = {
        {QStringLiteral("list")},
        {QStringLiteral("list"), fil},
        {QStringLiteral("list"), fil, QStringLiteral("--kind"), QStringLiteral("results")},
        {QStringLiteral("list"), fil, QStringLiteral("--kind"), QStringLiteral("tider"), QStringLiteral("--sort"), QStringLiteral("result")},
        {QStringLiteral("list"), fil, QStringLiteral("--kind"), QStringLiteral("results"), QStringLiteral("--sort"), QStringLiteral("tid")},
        {QStringLiteral("list"), fil, QStringLiteral("--kind"), QStringLiteral("results"), QStringLiteral("--sort"), QStringLiteral("result"), QStringLiteral("--display"), QStringLiteral("x")},
        {QStringLiteral("list"), fil, QStringLiteral("--kind"), QStringLiteral("results"), QStringLiteral("--sort"), QStringLiteral("result"), QStringLiteral("--classes")},
        {QStringLiteral("list"), fil, fil, QStringLiteral("--kind"), QStringLiteral("results"), QStringLiteral("--sort"), QStringLiteral("result")},
    };
    for (const QStringList& args : feil) {
        const Kjoring r = kjor(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.ut.isEmpty());
        EXPECT_TRUE(r.feil.startsWith(QStringLiteral("usage: "))) << r.feil.toStdString();
    }
    // A missing file fails with some message on stderr, while a file of other content is named as
    // the wrong file.
    const QString ikke = dir.filePath(QStringLiteral("finnes-ikke.kon"));
    Kjoring r = kjor({QStringLiteral("list"), ikke, QStringLiteral("--kind"), QStringLiteral("results"),
                      QStringLiteral("--sort"), QStringLiteral("result")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.ut.isEmpty());
    EXPECT_FALSE(r.feil.isEmpty());
    const QString galt = dir.filePath(QStringLiteral("galt.kon"));
    ASSERT_TRUE(writeBytes(galt, "Noe helt annet\r\n"));
    r = kjor({QStringLiteral("list"), galt, QStringLiteral("--kind"), QStringLiteral("results"), QStringLiteral("--sort"),
              QStringLiteral("result")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.ut.isEmpty());
    EXPECT_TRUE(r.feil.startsWith(QStringLiteral("Dette er feil fil"))) << r.feil.toStdString();
}
