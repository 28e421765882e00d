/*
 * Checks the history command, which prints the entries of a competition's journals as
 * tab-separated lines: a heading, then the newest entry first. The History fixture registers two
 * finishes and moves their closed journal into the history folder. It then opens a new journal and
 * undoes the first finish from the history, so three entries lie in two journals. history puts the
 * command name in front of the arguments, runs the tool in-process and sets Norwegian again.
 */
#include "Cli.h"
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "history/Historikk.h"
#include "journal/Journal.h"
#include "journal/Journalforer.h"
#include "timing/Timing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Kjoring {
    int rc;
    QString out, err;
};

Kjoring history(const QStringList& args)
{
    Kjoring r;
    QTextStream out(&r.out), err(&r.err);
    // Every run is a history run; callers give only the file and the filters.
    r.rc = runCli(QStringList{QStringLiteral("history")} + args, out, err);
    out.flush();
    err.flush();
    SettNorsk();
    return r;
}

// The sample race: two finishes in a journal closed into the history folder, then, in the
// journal in use, the first of them undone from the history.
class History : public ::testing::Test {
protected:
    void SetUp() override
    {
        fil = dir.filePath(QStringLiteral("race.kon"));
        ASSERT_TRUE(QFile::copy(testData(QStringLiteral("sample.kon")), fil));
        // QFile::copy keeps the source file's permissions, so the copy is made readable and
        // writable by its owner before the race works on it.
        QFile::setPermissions(fil, QFile::ReadOwner | QFile::WriteOwner);
        StandardKonkurranse(*k);
        ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
        const QString data = dir.filePath(QStringLiteral("data"));
        float justering = 0;
        {
            Journalforer jf(*k, justering, data);
            // Runner 1 finishes at the last place at 40000.25 s. That is 11 h (39600 s) plus 6 min
            // 40.25 s, printed as 11:06:40,25 in the tests.
            RegistrerTid(*k, 1, SisteSted(*k), 40000.25f);
            RegistrerTid(*k, 3, SisteSted(*k), 40100.5f);
        }
        ASSERT_TRUE(QDir().mkpath(fil + QStringLiteral(".history")));
        // The closed journal goes into the folder named after the race file plus ".history".
        ASSERT_TRUE(QFile::rename(fil + QStringLiteral(".journal"),
                                  fil + QStringLiteral(".history/20260312-100000-000.journal")));
        {
            Journalforer jf(*k, justering, data);
            // Entries come oldest first, so entry 0 is runner 1's registration. Undoing it writes
            // a new entry into the journal now in use.
            const Historikk h = LesHistorikk(HistorikkJournaler(fil, data, QString()));
            ASSERT_EQ(h.poster.size(), 2u);
            ASSERT_TRUE(AngreHistorikk(*k, h, {0}).ok);
        }
    }
    // Splits one printed line into its tab-separated columns.
    static QStringList felt(const QString& linje) { return linje.split(QLatin1Char('\t')); }

    QTemporaryDir dir;
    QString fil;
    std::unique_ptr<Competition> k = std::make_unique<Competition>();
};

TEST_F(History, PrintsEveryJournalNewestFirst)
{
    const Kjoring r = history({fil});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QStringList linjer = r.out.split(QLatin1Char('\n'));
    // Five pieces: the heading, three entries, and the empty piece after the final newline.
    ASSERT_EQ(linjer.size(), 5) << r.out.toStdString(); // heading, three entries, nothing after the last line end
    EXPECT_EQ(linjer[0], QStringLiteral("Tid\tType\tStartnr\tNavn\tSted\tFør\tEtter"));
    const QString nr1 = k->Deltaker[1][Kol::Startnr].trimmed();
    const QString nr3 = k->Deltaker[3][Kol::Startnr].trimmed();
    // The newest line is the undo done in the history. Its "Før" column (index 5) holds the time
    // that was taken away.
    EXPECT_EQ(felt(linjer[1]).mid(1, 2), (QStringList{QStringLiteral("Angret i historikken"), nr1}));
    EXPECT_EQ(felt(linjer[1])[5], QStringLiteral("11:06:40,25"));
    EXPECT_EQ(felt(linjer[2]).mid(1, 2), (QStringList{QStringLiteral("Registrering"), nr3}));
    // The oldest line is runner 1's registration, marked as undone, with its time in the "Etter"
    // column.
    EXPECT_EQ(felt(linjer[3]).mid(1, 2), (QStringList{QStringLiteral("Registrering (angret)"), nr1}));
    EXPECT_EQ(felt(linjer[3])[6], QStringLiteral("11:06:40,25"));
    EXPECT_TRUE(linjer[4].isEmpty());
}

TEST_F(History, FiltersAndRefusals)
{
    const QString nr1 = k->Deltaker[1][Kol::Startnr].trimmed();
    const QString mal = QString::number(SisteSted(*k));
    // Start number 1 gives the heading and two lines, the registration and its undo. The last
    // place, by number or by name, gives all three. Place 1 gives only the heading. An unknown
    // place is refused with status 1 and prints nothing.
    struct {
        QStringList args;
        int rc;
        int linjer; // lines printed, heading included
    } const tabell[] = {
        {{QStringLiteral("--startno"), nr1}, 0, 3},
        {{QStringLiteral("--place"), mal}, 0, 4},
        {{QStringLiteral("--place"), k->Postnavn[size_t(SisteSted(*k) - 1)]}, 0, 4},
        {{QStringLiteral("--place"), QStringLiteral("1")}, 0, 1},
        {{QStringLiteral("--place"), QStringLiteral("99")}, 1, 0},
        {{QStringLiteral("--place"), QStringLiteral("Nowhere")}, 1, 0},
    };
    for (const auto& t : tabell) {
        const Kjoring r = history(QStringList{fil} + t.args);
        EXPECT_EQ(r.rc, t.rc) << t.args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out.count(QLatin1Char('\n')), t.linjer) << t.args.join(' ').toStdString() << r.out.toStdString();
    }
    // A race file that does not exist gives status 1 and a message.
    const Kjoring ingen = history({dir.filePath(QStringLiteral("missing.kon"))});
    EXPECT_EQ(ingen.rc, 1);
    EXPECT_FALSE(ingen.err.isEmpty());
}

} // namespace
