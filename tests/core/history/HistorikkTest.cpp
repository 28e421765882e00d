#include <gtest/gtest.h>

#include "TestUtil.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "history/Historikk.h"
#include "journal/Journal.h"
#include "timing/Timing.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

// Takes every reported change down as a journal would, numbered and stamped, so the history
// can be built from what the program really reports.
class Opptaker : public EndringsMottaker {
public:
    explicit Opptaker(const QDateTime& start)
    {
        journal.harHode = true;
        journal.hode.e.hva = QStringLiteral("journal");
        journal.hode.tid = start;
        tid = start;
        SettEndringsMottaker(this);
    }
    ~Opptaker() override { SettEndringsMottaker(nullptr); }
    void endring(const Competition&, const CelleEndring& e) override
    {
        JournalHendelse h;
        h.nr = qint64(journal.hendelser.size()) + 1;
        tid = tid.addSecs(1);
        h.tid = tid;
        h.e = e;
        // Through the line and back, as the history will read it.
        journal.hendelser.push_back(LesJournalTekst(JournalLinje(journal.hode) + JournalLinje(h)).hendelser.at(0));
    }
    JournalInnhold journal;
    QDateTime tid;
};

void lag(Competition& k, int n)
{
    StandardKonkurranse(k);
    k.AntallDeltakere = n;
    k.AntallPoster = 2; // start, one timing point, finish
    k.Postnavn[0] = QStringLiteral("Start");
    k.Postnavn[1] = QStringLiteral("Post 1");
    k.Postnavn[2] = QStringLiteral("Mål");
    for (int i = 1; i <= n; ++i) {
        k.celle(i, Kol::Startnr) = QString::number(10 + i);
        k.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
        k.celle(i, Kol::Etternavn) = QStringLiteral("E%1").arg(i);
        k.celle(i, Kol::Framdrift) = QStringLiteral("0");
    }
}

// One step of a case: a change made the ordinary way, or an undo or redo of history entries
// (counted from the newest, as the list shows them), with what must hold afterwards.
struct Gjor {
    enum Art { Reg, Rediger, AngreListe, Import, Angre, GjorOm } art;
    int rad = 1;
    int sted = 0;       // Reg, Import, Rediger: the place
    float tid = 0;      // Reg, Import, Rediger: the time
    std::vector<int> poster = {}; // Angre, GjorOm: entries, 0 = newest
    bool ok = true;
    QString melding = {}; // part of the refusal
    int framdrift = -1;   // the row's progress afterwards (-1: not checked)
    int tidSted = 0;      // place whose time cell is checked afterwards
    QString tidTekst = {}; // its time text ("" = empty)
};

struct Tilfelle {
    const char* navn;
    std::vector<Gjor> steg;
};

class HistorikkRegler : public ::testing::TestWithParam<Tilfelle> {};

QString tidICelle(const Competition& k, int rad, int sted)
{
    const QString& c = k.Deltaker[size_t(rad)][size_t(StedKolonne(sted))];
    return c.trimmed().isEmpty() ? QString() : TidTilTekst(float(LesTall(c)), true, true, false);
}

TEST_P(HistorikkRegler, Steg)
{
    auto k = std::make_unique<Competition>();
    lag(*k, 3);
    Opptaker opptaker(QDateTime(QDate(2026, 3, 12), QTime(9, 0), Qt::UTC));
    // Everyone started at 10:00.
    for (int r = 1; r <= 3; ++r)
        RegistrerTid(*k, r, 1, 36000);
    int i = 0;
    for (const Gjor& g : GetParam().steg) {
        SCOPED_TRACE(testing::Message() << "step " << i++);
        Historikk h;
        LeggTilJournal(h, opptaker.journal);
        std::vector<int> poster;
        for (int p : g.poster)
            poster.push_back(int(h.poster.size()) - 1 - p);
        const Competition for_ = *k;
        const size_t antallFor = opptaker.journal.hendelser.size();
        HistorikkSvar svar;
        svar.ok = true;
        switch (g.art) {
        case Gjor::Reg: RegistrerTid(*k, g.rad, g.sted, g.tid); break;
        case Gjor::Rediger: EndreCelle(*k, g.rad, StedKolonne(g.sted), Tallform(g.tid), QStringLiteral("edit"), g.sted); break;
        case Gjor::AngreListe: AngreRegistrering(*k, g.rad); break;
        case Gjor::Import:
            // As the time import reports a row it takes over: the time, then the progress.
            EndreCelle(*k, g.rad, StedKolonne(g.sted), Tallform(g.tid), QStringLiteral("import"), g.sted);
            EndreCelle(*k, g.rad, Kol::Framdrift, QString::number(g.sted), QStringLiteral("import"), g.sted);
            break;
        case Gjor::Angre: svar = AngreHistorikk(*k, h, poster); break;
        case Gjor::GjorOm: svar = GjorOmHistorikk(*k, h, poster); break;
        }
        EXPECT_EQ(svar.ok, g.ok) << svar.melding.toStdString();
        if (!g.melding.isEmpty())
            EXPECT_TRUE(svar.melding.contains(g.melding)) << svar.melding.toStdString();
        if (!svar.ok) {
            // A refused step changes nothing and reports nothing.
            EXPECT_EQ(opptaker.journal.hendelser.size(), antallFor);
            for (int r = 1; r <= 3; ++r)
                EXPECT_EQ(k->Deltaker[size_t(r)], for_.Deltaker[size_t(r)]) << "row " << r;
        }
        if (g.framdrift >= 0)
            EXPECT_EQ(k->framdrift(g.rad), g.framdrift);
        if (g.tidSted > 0)
            EXPECT_EQ(tidICelle(*k, g.rad, g.tidSted), g.tidTekst);
    }
}

const Gjor regMal{Gjor::Reg, 1, 3, 38000.5f, {}, true, {}, 3, 3, QStringLiteral("10:33:20,50")};

INSTANTIATE_TEST_SUITE_P(
    Tabell, HistorikkRegler,
    ::testing::Values(
        Tilfelle{"undo_of_a_finish_makes_the_runner_due_there_again",
                 {regMal, {Gjor::Angre, 1, 0, 0, {0}, true, {}, 1, 3, QString()}}},
        Tilfelle{"undo_refused_after_a_later_edit_naming_it",
                 {regMal, {Gjor::Rediger, 1, 3, 38001.f, {}, true, {}, 3, 3, QStringLiteral("10:33:21,00")},
                  {Gjor::Angre, 1, 0, 0, {1}, false, QStringLiteral("Redigert kl."), 3, 3, QStringLiteral("10:33:21,00")},
                  // Undoing the edit first, then the registration, works.
                  {Gjor::Angre, 1, 0, 0, {0}, true, {}, 3, 3, QStringLiteral("10:33:20,50")},
                  {Gjor::Angre, 1, 0, 0, {2}, true, {}, 1, 3, QString()}}},
        Tilfelle{"redo_after_undo",
                 {regMal, {Gjor::Angre, 1, 0, 0, {0}, true, {}, 1, 3, QString()},
                  {Gjor::GjorOm, 1, 0, 0, {1}, true, {}, 3, 3, QStringLiteral("10:33:20,50")}}},
        Tilfelle{"redo_is_also_reached_from_the_undo_entry_and_by_undoing_it",
                 {regMal, {Gjor::Angre, 1, 0, 0, {0}, true, {}, 1, 3, QString()},
                  {Gjor::GjorOm, 1, 0, 0, {0}, true, {}, 3, 3, QStringLiteral("10:33:20,50")},
                  {Gjor::Angre, 1, 0, 0, {0}, true, {}, 1, 3, QString()},
                  {Gjor::Angre, 1, 0, 0, {0}, true, {}, 3, 3, QStringLiteral("10:33:20,50")}}},
        Tilfelle{"a_chain_of_three_undone_newest_first_and_redone",
                 {{Gjor::Reg, 1, 2, 37000.f, {}, true, {}, 2, 2, QStringLiteral("10:16:40,00")},
                  {Gjor::Rediger, 1, 2, 37001.f, {}, true, {}, 2, 2, QStringLiteral("10:16:41,00")},
                  {Gjor::Rediger, 1, 2, 37002.f, {}, true, {}, 2, 2, QStringLiteral("10:16:42,00")},
                  // The oldest first is refused: the two edits came later.
                  {Gjor::Angre, 1, 0, 0, {2}, false, QStringLiteral("Redigert"), 2},
                  {Gjor::Angre, 1, 0, 0, {0}, true, {}, 2, 2, QStringLiteral("10:16:41,00")},
                  {Gjor::Angre, 1, 0, 0, {2}, true, {}, 2, 2, QStringLiteral("10:16:40,00")},
                  {Gjor::Angre, 1, 0, 0, {4}, true, {}, 1, 2, QString()},
                  // Redoing the middle one before the first is refused: its cell is not as it left it.
                  {Gjor::GjorOm, 1, 0, 0, {4}, false, QStringLiteral("Kan ikke gjøre om"), 1},
                  {Gjor::GjorOm, 1, 0, 0, {5}, true, {}, 2, 2, QStringLiteral("10:16:40,00")},
                  {Gjor::GjorOm, 1, 0, 0, {5}, true, {}, 2, 2, QStringLiteral("10:16:41,00")}}},
        Tilfelle{"redo_refused_after_a_new_registration",
                 {regMal, {Gjor::Angre, 1, 0, 0, {0}, true, {}, 1, 3, QString()},
                  {Gjor::Reg, 1, 3, 38100.f, {}, true, {}, 3, 3, QStringLiteral("10:35:00,00")},
                  {Gjor::GjorOm, 1, 0, 0, {2}, false, QStringLiteral("Registrering kl."), 3, 3,
                   QStringLiteral("10:35:00,00")}}},
        Tilfelle{"redo_of_an_entry_not_undone_is_refused",
                 {regMal, {Gjor::GjorOm, 1, 0, 0, {0}, false, QStringLiteral("ikke angret"), 3}}},
        Tilfelle{"undo_of_an_import_row",
                 {{Gjor::Import, 2, 3, 38200.25f, {}, true, {}, 3, 3, QStringLiteral("10:36:40,25")},
                  {Gjor::Angre, 2, 0, 0, {0}, true, {}, 1, 3, QString()},
                  {Gjor::GjorOm, 2, 0, 0, {1}, true, {}, 3, 3, QStringLiteral("10:36:40,25")}}},
        Tilfelle{"a_later_place_keeps_its_progress_when_an_earlier_one_is_undone",
                 {{Gjor::Reg, 1, 2, 37000.f, {}, true, {}, 2},
                  regMal,
                  {Gjor::Angre, 1, 0, 0, {1}, true, {}, 3, 2, QString()}}},
        Tilfelle{"undo_of_the_time_lists_undo_brings_the_finish_back",
                 {regMal, {Gjor::AngreListe, 1, 0, 0, {}, true, {}, 2},
                  {Gjor::Angre, 1, 0, 0, {0}, true, {}, 3, 3, QStringLiteral("10:33:20,50")},
                  // Back where the registration left it, the registration itself can be undone.
                  {Gjor::Angre, 1, 0, 0, {2}, true, {}, 1, 3, QString()}}},
        Tilfelle{"the_time_lists_undo_blocks_an_undo_that_would_skip_it",
                 {regMal, {Gjor::AngreListe, 1, 0, 0, {}, true, {}, 2},
                  {Gjor::Reg, 1, 3, 38050.f, {}, true, {}, 3, 3, QStringLiteral("10:34:10,00")},
                  // The first finish's time was overwritten by the second registration.
                  {Gjor::Angre, 1, 0, 0, {2}, false, QStringLiteral("Registrering kl."), 3, 3,
                   QStringLiteral("10:34:10,00")}}},
        Tilfelle{"several_entries_undo_together_as_one_step",
                 {{Gjor::Reg, 1, 3, 38000.f, {}, true, {}, 3},
                  {Gjor::Reg, 2, 3, 38010.f, {}, true, {}, 3},
                  {Gjor::Reg, 3, 3, 38020.f, {}, true, {}, 3},
                  {Gjor::Angre, 3, 0, 0, {0, 1, 2}, true, {}, 1, 3, QString()},
                  {Gjor::GjorOm, 1, 0, 0, {3, 4, 5}, true, {}, 3, 3, QStringLiteral("10:33:20,00")}}},
        Tilfelle{"several_entries_all_or_nothing",
                 {{Gjor::Reg, 1, 3, 38000.f, {}, true, {}, 3},
                  {Gjor::Reg, 2, 3, 38010.f, {}, true, {}, 3},
                  {Gjor::Rediger, 2, 3, 38011.f, {}, true, {}, 3},
                  // Row 1 could be undone, row 2's registration not: neither is.
                  {Gjor::Angre, 1, 0, 0, {1, 2}, false, QStringLiteral("startnr 12"), 3, 3,
                   QStringLiteral("10:33:20,00")}}},
        Tilfelle{"the_same_runner_twice_in_one_step_newest_first",
                 {{Gjor::Reg, 1, 2, 37000.f, {}, true, {}, 2}, regMal,
                  {Gjor::Angre, 1, 0, 0, {1, 0}, true, {}, 1, 2, QString()}}}),
    [](const ::testing::TestParamInfo<Tilfelle>& i) { return std::string(i.param.navn); });

// The journal lines of an undo name the entry; the list shows kind, number, name, place and
// the values as time text, newest first, and the undone entry as undone.
TEST(Historikk, ListAndReferences)
{
    auto k = std::make_unique<Competition>();
    lag(*k, 3);
    Opptaker opptaker(QDateTime(QDate(2026, 3, 12), QTime(9, 0), Qt::UTC));
    RegistrerTid(*k, 2, 1, 36000);
    RegistrerTid(*k, 2, 3, 38000.5f);
    Historikk h;
    LeggTilJournal(h, opptaker.journal);
    ASSERT_EQ(h.poster.size(), 2u);
    ASSERT_TRUE(AngreHistorikk(*k, h, {1}).ok);
    const JournalHendelse& siste = opptaker.journal.hendelser.back();
    EXPECT_EQ(siste.e.hva, QStringLiteral("hundo"));
    EXPECT_EQ(siste.e.refJournal, QStringLiteral("2026-03-12T09:00:00.000Z"));
    EXPECT_EQ(siste.e.refNr, 3); // the finish's time line
    // Undone, the progress goes back before the time.
    EXPECT_EQ(opptaker.journal.hendelser[4].e.kol, Kol::Framdrift);

    Historikk etter;
    LeggTilJournal(etter, opptaker.journal);
    ASSERT_EQ(etter.poster.size(), 3u);
    EXPECT_TRUE(etter.poster[1].angret);
    EXPECT_EQ(etter.poster[2].mal, 1);
    EXPECT_TRUE(KanGjoresOm(etter, 1));
    EXPECT_TRUE(KanGjoresOm(etter, 2));
    EXPECT_FALSE(KanGjoresOm(etter, 0));
    const std::vector<HistorikkLinje> linjer = HistorikkLinjer(*k, etter);
    ASSERT_EQ(linjer.size(), 3u);
    EXPECT_EQ(linjer[0].hva, QStringLiteral("Angret i historikken"));
    EXPECT_EQ(linjer[1].hva, QStringLiteral("Registrering (angret)"));
    EXPECT_EQ(linjer[1].startnr, QStringLiteral("12"));
    EXPECT_EQ(linjer[1].navn, QStringLiteral("F2 E2"));
    EXPECT_EQ(linjer[1].sted, QStringLiteral("Mål"));
    EXPECT_EQ(linjer[1].gammel, QString());
    EXPECT_EQ(linjer[1].ny, QStringLiteral("10:33:20,50"));
    EXPECT_EQ(linjer[0].gammel, QStringLiteral("10:33:20,50"));
    EXPECT_EQ(linjer[2].sted, QStringLiteral("Start"));

    const QString tekst = HistorikkTekst(linjer, FiltrerHistorikk(etter, linjer, {QStringLiteral("12"), 3, {}}));
    const QStringList l = tekst.split(QLatin1Char('\n'));
    ASSERT_EQ(l.size(), 4); // heading, two entries, the empty rest after the last line end
    EXPECT_EQ(l[1].split(QLatin1Char('\t')).mid(1),
              (QStringList{QStringLiteral("Angret i historikken"), QStringLiteral("12"), QStringLiteral("F2 E2"),
                           QStringLiteral("Mål"), QStringLiteral("10:33:20,50"), QString()}));
}

TEST(Historikk, Filter)
{
    auto k = std::make_unique<Competition>();
    lag(*k, 3);
    Opptaker opptaker(QDateTime(QDate(2026, 3, 12), QTime(9, 0), Qt::UTC));
    for (int r = 1; r <= 3; ++r)
        RegistrerTid(*k, r, 1, 36000);
    RegistrerTid(*k, 1, 2, 37000);
    RegistrerTid(*k, 2, 3, 38000);
    EndreCelle(*k, 2, StedKolonne(3), Tallform(38001), QStringLiteral("edit"), 3);
    Historikk h;
    LeggTilJournal(h, opptaker.journal);
    const auto linjer = HistorikkLinjer(*k, h);
    struct {
        HistorikkFilter f;
        size_t antall;
    } const tabell[] = {
        {{}, 6},
        {{QStringLiteral("12"), 0, {}}, 3},
        {{QStringLiteral(" 12 "), 3, {}}, 2},
        {{QStringLiteral("1"), 0, {}}, 0}, // a start number is matched whole
        {{{}, 1, {}}, 3},
        {{{}, 0, QStringLiteral("edit")}, 1},
        {{QStringLiteral("11"), 0, QStringLiteral("reg")}, 2},
    };
    for (const auto& t : tabell)
        EXPECT_EQ(FiltrerHistorikk(h, linjer, t.f).size(), t.antall) << t.f.startnr.toStdString() << " " << t.f.sted;
}

// The journals of earlier runs are read from the history folder in the order of their names,
// the ones set aside are left out, the current journal comes last, and an undo may refer to an
// entry in an archived journal.
TEST(Historikk, ArchivedJournals)
{
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("race.kon"));
    const QString mappe = HistorikkMappe(fil, QString());
    EXPECT_EQ(mappe, fil + QStringLiteral(".history"));
    ASSERT_TRUE(QDir().mkpath(mappe));
    auto k = std::make_unique<Competition>();
    lag(*k, 3);
    auto skriv = [](const QString& sti, const JournalInnhold& j) {
        QByteArray b = JournalLinje(j.hode);
        for (const JournalHendelse& h : j.hendelser)
            b += JournalLinje(h);
        ASSERT_TRUE(writeBytes(sti, b));
    };
    {
        Opptaker a(QDateTime(QDate(2026, 3, 12), QTime(9, 0), Qt::UTC));
        RegistrerTid(*k, 1, 3, 38000);
        skriv(mappe + QStringLiteral("/20260312-091500-000.journal"), a.journal);
    }
    {
        Opptaker b(QDateTime(QDate(2026, 3, 12), QTime(9, 30), Qt::UTC));
        RegistrerTid(*k, 2, 3, 38010);
        skriv(mappe + QStringLiteral("/20260312-094500-000.journal"), b.journal);
    }
    {
        // Declined at recovery: never applied, so not part of the history.
        Opptaker c(QDateTime(QDate(2026, 3, 12), QTime(9, 50), Qt::UTC));
        RegistrerTid(*k, 3, 3, 38020);
        skriv(mappe + QStringLiteral("/20260312-095500-000.aside.journal"), c.journal);
    }
    const QString gjeldende = fil + QStringLiteral(".journal");
    Opptaker d(QDateTime(QDate(2026, 3, 12), QTime(10, 0), Qt::UTC));
    Historikk h = LesHistorikk(HistorikkJournaler(fil, QString(), gjeldende));
    ASSERT_EQ(h.poster.size(), 2u);
    EXPECT_EQ(h.poster[0].startnr, QStringLiteral("11"));
    EXPECT_EQ(h.poster[1].startnr, QStringLiteral("12"));
    ASSERT_TRUE(AngreHistorikk(*k, h, {0}).ok);
    skriv(gjeldende, d.journal);

    h = LesHistorikk(HistorikkJournaler(fil, QString(), gjeldende));
    ASSERT_EQ(h.poster.size(), 3u);
    EXPECT_EQ(h.journaler.size(), 3);
    EXPECT_TRUE(h.poster[0].angret);
    EXPECT_EQ(h.poster[2].mal, 0);
    // The current journal moved into the folder while still named as current: read once.
    ASSERT_TRUE(QFile::copy(gjeldende, mappe + QStringLiteral("/20260312-100500-000.journal")));
    EXPECT_EQ(LesHistorikk(HistorikkJournaler(fil, QString(), gjeldende)).poster.size(), 3u);
}

// Other PCs' changes carry the PC's name, which the list shows with the kind.
TEST(Historikk, OtherPcIsNamed)
{
    JournalHendelse hode;
    hode.e.hva = QStringLiteral("journal");
    hode.tid = QDateTime(QDate(2026, 3, 12), QTime(9, 0), Qt::UTC);
    JournalHendelse e;
    e.nr = 1;
    e.tid = hode.tid.addSecs(5);
    e.e.hva = QStringLiteral("reg");
    e.e.rad = 1;
    e.e.kol = StedKolonne(3);
    e.e.sted = 3;
    e.e.startnr = QStringLiteral("11");
    e.e.ny = QStringLiteral(" 38000");
    e.andre.emplace_back("pc", QStringLiteral("Tidtaker 2"));
    const QByteArray linje = JournalLinje(e);
    EXPECT_TRUE(linje.contains(" pc=Tidtaker%202 "));
    Historikk h;
    LeggTilJournal(h, LesJournalTekst(JournalLinje(hode) + linje));
    ASSERT_EQ(h.poster.size(), 1u);
    EXPECT_EQ(h.poster[0].pc, QStringLiteral("Tidtaker 2"));
    auto k = std::make_unique<Competition>();
    lag(*k, 1);
    EXPECT_EQ(HistorikkLinjer(*k, h).at(0).hva, QStringLiteral("Registrering (Tidtaker 2)"));
}

} // namespace
