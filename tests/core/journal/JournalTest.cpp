#include <gtest/gtest.h>

#include "TestUtil.h"
#include "data/Competition.h"
#include "data/Crc32.h"
#include "data/CompetitionFile.h"
#include "data/Crc32.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "import/Importtider.h"
#include "journal/Journal.h"
#include "journal/Journalforer.h"
#include "timing/Timing.h"

#include <QDir>
#include <QRandomGenerator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// A saved competition of n participants (start numbers 1..n), a journal keeper for it with
// its data folder in a temporary folder, and a program clock moved by hand.
class JournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settKlokkekilde([this] { return klokke; });
        lag(*k, 30);
        fil = dir.filePath(QStringLiteral("race.kon"));
        ASSERT_TRUE(SkrivKonkurranse(fil, *k));
        data = dir.filePath(QStringLiteral("data"));
    }
    void TearDown() override
    {
        jf.reset();
        settKlokkekilde({});
    }
    static void lag(Competition& c, int n)
    {
        StandardKonkurranse(c);
        c.AntallDeltakere = n;
        c.AntallPoster = 2;
        for (int i = 1; i <= n; ++i) {
            c.celle(i, Kol::Startnr) = QString::number(i);
            c.celle(i, Kol::Fornavn) = QStringLiteral("F%1").arg(i);
            c.celle(i, Kol::Etternavn) = QStringLiteral("E%1").arg(i);
            c.celle(i, Kol::Planlagt) = Tallform(36000 + 30 * (i - 1));
            c.celle(i, Kol::Framdrift) = QStringLiteral("0");
        }
    }
    void start() { jf = std::make_unique<Journalforer>(*k, justering, data); }
    // Every kind of change a race makes: starts, passes, finishes, an undo and an edit.
    void race()
    {
        for (int r = 1; r <= 5; ++r) {
            klokke = 36000 + 30 * r + 0.11;
            RegistrerTid(*k, r, 1, Klokketid(justering));
        }
        klokke = 36800.5;
        RegistrerTid(*k, 2, 2, Klokketid(justering));
        RegistrerTid(*k, 2, 3, Klokketid(justering));
        RegistrerTid(*k, 4, 2, Klokketid(justering));
        AngreRegistrering(*k, 4);
        OppdaterTid(*k, 2, 3, QStringLiteral("00:13:20,25"), 1);
    }
    // Reads the journal back onto the base it belongs to, as a restarted program does.
    Gjenoppretting gjenopprett(Competition& ut, const QString& forFil)
    {
        jf->skriver().vent();
        Gjenoppretting g = LesForGjenoppretting(jf->sti().isEmpty() ? JournalSti(forFil, data) : jf->sti(), forFil, ut);
        if (g.ok)
            SpillAv(ut, g.journal.hendelser);
        return g;
    }

    QTemporaryDir dir;
    QString fil, data;
    std::unique_ptr<Competition> k = std::make_unique<Competition>();
    std::unique_ptr<Journalforer> jf;
    double klokke = 36000;
    float justering = 1.5f;
};

TEST_F(JournalTest, EveryChangeOfARaceIsReplayedOntoTheFileExactly)
{
    ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
    start();
    race();
    EXPECT_EQ(jf->sti(), fil + QStringLiteral(".journal"));
    auto ut = std::make_unique<Competition>();
    const Gjenoppretting g = gjenopprett(*ut, fil);
    ASSERT_TRUE(g.ok) << g.feil.toStdString();
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
    EXPECT_EQ(ut->Filnavn, fil);
    // The journal says what each change was, with the place and the program clock.
    ASSERT_FALSE(g.journal.hendelser.empty());
    const JournalHendelse& forste = g.journal.hendelser.front();
    EXPECT_EQ(forste.e.hva, QStringLiteral("reg"));
    EXPECT_EQ(forste.e.rad, 1);
    EXPECT_EQ(forste.e.startnr, QStringLiteral("1"));
    EXPECT_EQ(forste.e.sted, 1);
    EXPECT_EQ(forste.e.kol, Kol::Starttid);
    EXPECT_EQ(forste.e.gammel, QString());
    EXPECT_FLOAT_EQ(forste.klokkejustering, 1.5f);
    EXPECT_EQ(g.journal.hendelser.back().e.hva, QStringLiteral("edit"));
    // Unsaved changes: a save is still asked for.
    EXPECT_NE(Sjekksum(*ut), ut->LagretSjekksum);
}

TEST_F(JournalTest, ChangesMadeBeforeTheJournalBeganAreInItsBase)
{
    // A late entry keyed in the setup, never saved, then timed: its row is not in the file.
    ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
    start();
    k->AntallDeltakere = 31;
    k->celle(31, Kol::Startnr) = QStringLiteral("99");
    k->celle(31, Kol::Fornavn) = QStringLiteral("Sen");
    RegistrerTid(*k, 31, 1, 36123.5f);
    auto ut = std::make_unique<Competition>();
    const Gjenoppretting g = gjenopprett(*ut, fil);
    ASSERT_TRUE(g.ok) << g.feil.toStdString();
    EXPECT_EQ(ut->AntallDeltakere, 31);
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
}

TEST_F(JournalTest, TimeImportAndItsUndoAreJournalled)
{
    ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
    auto annen = std::make_unique<Competition>();
    lag(*annen, 30);
    for (int r = 1; r <= 30; ++r) {
        annen->celle(r, Kol::Starttid) = Tallform(36000 + r);
        annen->celle(r, Kol::Framdrift) = QStringLiteral("1");
    }
    const QString annenFil = dir.filePath(QStringLiteral("other.kon"));
    ASSERT_TRUE(SkrivKonkurranse(annenFil, *annen));
    Importtabell tabell;
    ASSERT_TRUE(ImportTid(annenFil, *k, tabell).ok);
    const Kobling kobling = KoblRader(*k, tabell);
    Stedvalg steder{};
    steder[0] = true;
    start();
    ImportAngring angring = SlaSammen(*k, tabell, kobling, steder, false);
    auto ut = std::make_unique<Competition>();
    ASSERT_TRUE(gjenopprett(*ut, fil).ok);
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
    ASSERT_TRUE(AngreImport(*k, angring));
    ASSERT_TRUE(gjenopprett(*ut, fil).ok);
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
    EXPECT_EQ(ut->celle(3, Kol::Starttid), QString());
}

TEST_F(JournalTest, AJournalForAnotherFileOrAnotherStateOfItIsRefused)
{
    ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
    start();
    race();
    jf->skriver().vent();
    const QString journal = jf->sti();
    auto ut = std::make_unique<Competition>();
    lag(*ut, 3);
    const auto foer = ut->Deltaker;

    // Another file of another content.
    const QString annen = dir.filePath(QStringLiteral("other.kon"));
    auto fremmed = std::make_unique<Competition>();
    lag(*fremmed, 12);
    ASSERT_TRUE(SkrivKonkurranse(annen, *fremmed));
    Gjenoppretting g = LesForGjenoppretting(journal, annen, *ut);
    EXPECT_FALSE(g.ok);
    EXPECT_TRUE(g.feil.contains(QStringLiteral("annen fil"))) << g.feil.toStdString();
    EXPECT_EQ(ut->Deltaker, foer);

    // The same file, saved again since with something else in it.
    auto endret = std::make_unique<Competition>();
    ASSERT_TRUE(LesKonkurranse(fil, *endret).ok());
    endret->celle(7, Kol::Fornavn) = QStringLiteral("Endret");
    ASSERT_TRUE(SkrivKonkurranse(fil, *endret));
    g = LesForGjenoppretting(journal, fil, *ut);
    EXPECT_FALSE(g.ok);
    EXPECT_TRUE(g.feil.contains(QStringLiteral("fingeravtrykk"))) << g.feil.toStdString();
    EXPECT_EQ(ut->Deltaker, foer);
}

TEST_F(JournalTest, ASaveArchivesTheJournalAndTheNextChangeStartsANewOne)
{
    ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
    start();
    race();
    jf->skriver().vent();
    const QString journal = jf->sti();
    ASSERT_TRUE(QFileInfo::exists(journal));
    ASSERT_TRUE(QFileInfo::exists(GrunnlagSti(journal)));
    const QByteArray innhold = readBytes(journal);
    const QByteArray grunnlag = readBytes(GrunnlagSti(journal));
    // What the archive already holds stays there, whatever a save does.
    const QDir arkiv(fil + QStringLiteral(".history"));
    ASSERT_TRUE(QDir().mkpath(arkiv.path()));
    const QString tidligere = arkiv.filePath(QStringLiteral("20260101-100000-000.aside.journal"));
    ASSERT_TRUE(writeBytes(tidligere, "old"));
    ASSERT_TRUE(SkrivKonkurranse(fil, *k));
    jf->lagret(fil);
    jf->skriver().vent();
    EXPECT_FALSE(QFileInfo::exists(journal));
    EXPECT_FALSE(QFileInfo::exists(GrunnlagSti(journal)));
    EXPECT_TRUE(QFileInfo::exists(tidligere));
    // The closed journal and its base copy, moved whole under the time of the move.
    QStringList lukket = arkiv.entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
    ASSERT_EQ(lukket.size(), 2) << lukket.join(u' ').toStdString();
    lukket.removeAll(QFileInfo(tidligere).fileName());
    const QString flyttet = arkiv.filePath(lukket.front());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}-\\d{6}-\\d{3}\\.journal$")).match(lukket.front()).hasMatch())
        << lukket.front().toStdString();
    EXPECT_EQ(readBytes(flyttet), innhold);
    EXPECT_EQ(readBytes(GrunnlagSti(flyttet)), grunnlag);
    EXPECT_TRUE(Journalforer::sisteJournal(data).isEmpty());

    klokke = 37000;
    RegistrerTid(*k, 9, 1, Klokketid(justering));
    auto ut = std::make_unique<Competition>();
    const Gjenoppretting g = gjenopprett(*ut, fil);
    ASSERT_TRUE(g.ok) << g.feil.toStdString();
    EXPECT_EQ(g.journal.hendelser.size(), 2u); // the time and the progress of the one registration
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
}

TEST_F(JournalTest, AnUnsavedCompetitionIsJournalledInTheDataFolder)
{
    k->Filnavn.clear();
    start();
    race();
    EXPECT_EQ(QFileInfo(jf->sti()).absolutePath(), QFileInfo(data).absoluteFilePath());
    jf->skriver().vent();
    EXPECT_EQ(Journalforer::sisteJournal(data), jf->sti());
    auto ut = std::make_unique<Competition>();
    const Gjenoppretting g = gjenopprett(*ut, QString());
    ASSERT_TRUE(g.ok) << g.feil.toStdString();
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
    EXPECT_TRUE(ut->Filnavn.isEmpty());
    EXPECT_NE(Sjekksum(*ut), ut->LagretSjekksum);
}

// The base copy of an unsaved competition must read back with the fingerprint the header
// gives it, whatever the competition holds that its file text does not: no participant yet (the
// text always holds one), or rows left past the count by a participant taken out.
TEST_F(JournalTest, AnUnsavedCompetitionWhoseTextDiffersFromMemoryIsRecovered)
{
    struct Tilfelle {
        const char* navn;
        int forAntall; // participants when the journal begins
        int etterAntall; // participants keyed in afterwards, in the setup window
    };
    const Tilfelle tilfeller[] = {{"empty, three keyed in", 0, 3}, {"rows left past the count", 20, 22}};
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        jf.reset();
        QDir(data).removeRecursively();
        lag(*k, 30);
        k->Filnavn.clear();
        k->AntallDeltakere = t.forAntall;
        start();
        jf->forbered(*k);
        for (int r = t.forAntall + 1; r <= t.etterAntall; ++r)
            k->celle(r, Kol::Fornavn) = QStringLiteral("Sen%1").arg(r);
        k->AntallDeltakere = t.etterAntall;
        for (int r = 1; r <= t.etterAntall; ++r) {
            klokke = 36000 + 30 * r + 0.11;
            RegistrerTid(*k, r, 1, Klokketid(justering));
        }
        auto ut = std::make_unique<Competition>();
        const Gjenoppretting g = gjenopprett(*ut, QString());
        ASSERT_TRUE(g.ok) << g.feil.toStdString();
        EXPECT_EQ(ut->AntallDeltakere, t.etterAntall);
        for (int r = 1; r <= t.etterAntall; ++r)
            EXPECT_EQ(ut->Deltaker[r], k->Deltaker[r]) << "row " << r;
    }
}

TEST_F(JournalTest, AJournalGoesOnAfterATornLastLineWithoutLosingTheNextChange)
{
    ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
    start();
    race();
    jf->skriver().vent();
    const QString journal = jf->sti();
    jf.reset();
    // A crash in the middle of a write.
    QFile f(journal);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("RJ1 99 2026-01-01T10:00:00.000Z kind=reg row=3 nr=3 place=2 col=16 old= new=");
    f.close();

    auto ut = std::make_unique<Competition>();
    Gjenoppretting g = LesForGjenoppretting(journal, fil, *ut);
    ASSERT_TRUE(g.ok);
    EXPECT_TRUE(g.journal.avrevet);
    SpillAv(*ut, g.journal.hendelser);
    EXPECT_EQ(ut->Deltaker, k->Deltaker);

    // Taken up again: the next change is readable, not glued to the torn piece.
    *k = *ut;
    start();
    jf->fortsett(journal, g.journal);
    RegistrerTid(*k, 3, 2, 36999.25f);
    auto ut2 = std::make_unique<Competition>();
    g = gjenopprett(*ut2, fil);
    ASSERT_TRUE(g.ok);
    EXPECT_FALSE(g.journal.avrevet);
    EXPECT_EQ(g.journal.skadde, 0);
    EXPECT_EQ(ut2->Deltaker, k->Deltaker);
}

TEST_F(JournalTest, AutosaveWritesItsOwnFileOnlyWhenThereIsSomethingNew)
{
    ASSERT_TRUE(LesKonkurranse(fil, *k).ok());
    const QByteArray operatorensFil = readBytes(fil);
    start();
    EXPECT_FALSE(jf->autolagre(*k)); // nothing unsaved
    race();
    EXPECT_TRUE(jf->autolagre(*k));
    EXPECT_FALSE(jf->autolagre(*k)); // nothing new since
    jf->skriver().vent();
    const QString auto_ = dir.filePath(QStringLiteral("race.autosave.kon"));
    auto ut = std::make_unique<Competition>();
    ASSERT_TRUE(LesKonkurranse(auto_, *ut).ok());
    EXPECT_EQ(ut->Deltaker, k->Deltaker);
    EXPECT_EQ(readBytes(fil), operatorensFil);
}

TEST_F(JournalTest, WithoutAReceiverNothingIsJournalled)
{
    // The command-line tool installs none: its changes go nowhere but its output file.
    RegistrerTid(*k, 1, 1, 36000.5f);
    EXPECT_EQ(Endringsmottaker(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(JournalSti(fil, data)));
    EXPECT_FALSE(QFileInfo::exists(data));
}

// ---- the lines themselves ----

QByteArray tekstMed(int n)
{
    QByteArray t;
    JournalHendelse hode;
    hode.e.hva = QStringLiteral("journal");
    hode.fil = QStringLiteral("/x/løp 1.kon");
    hode.tid = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    t += JournalLinje(hode);
    for (int i = 1; i <= n; ++i) {
        JournalHendelse h;
        h.nr = i;
        h.tid = hode.tid.addMSecs(i);
        h.e = {QStringLiteral("reg"), i, Kol::Starttid, 1, QString::number(i), QString(),
               QStringLiteral(" 36000.%1 a=b #c\r\nd").arg(i)};
        h.klokke = 36000.5f;
        t += JournalLinje(h);
    }
    return t;
}

TEST(JournalLinjer, ValuesWithBlanksNewlinesAndNonAsciiComeBackAsWritten)
{
    const JournalInnhold inn = LesJournalTekst(tekstMed(3));
    ASSERT_TRUE(inn.harHode);
    EXPECT_EQ(inn.hode.fil, QStringLiteral("/x/løp 1.kon"));
    ASSERT_EQ(inn.hendelser.size(), 3u);
    EXPECT_EQ(inn.hendelser[2].e.ny, QStringLiteral(" 36000.3 a=b #c\r\nd"));
    EXPECT_EQ(inn.hendelser[2].e.startnr, QStringLiteral("3"));
    EXPECT_EQ(inn.skadde, 0);
    EXPECT_FALSE(inn.avrevet);
    // One line each, plain ASCII.
    const QByteArray t = tekstMed(3);
    EXPECT_EQ(t.count('\n'), 4);
    for (char c : t)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F));
}

// Lines written by hand (or by another version): the values are read as the general percent
// decoding and number reading read them, whatever shortcut the reader takes for the lines it
// writes itself.
TEST(JournalLinjer, HandWrittenValuesAreReadAsTheGeneralReadingReadsThem)
{
    auto linje = [](const QByteArray& kropp) {
        return kropp + " #" + QByteArray::number(Crc32(kropp), 16).rightJustified(8, '0') + "\n";
    };
    struct Tilfelle {
        QByteArray nr, rad, gammel, ny;
    };
    const Tilfelle tilfeller[] = {
        {"7", "3", "%41%42", "%c3%b8%C3%A5"},        // encoded, either case of hex
        {"7", "+3", "%zz", "a%2"},                   // a percent sign without two hex digits
        {"%37", "007", "100%", "%"},                 // the start number encoded, leading zeros
        {"\xc3\xb8", "99999999999", "-", "%20%2"}, // raw UTF-8, a row past int
        {"\xc3\xb8", "-4", "", "x"},
        {"", "", "%%41", "%4"},
    };
    QByteArray tekst;
    int n = 0;
    for (const Tilfelle& t : tilfeller)
        tekst += linje("RJ1 " + QByteArray::number(++n) + " 2026-03-12T10:00:00.371Z kind=reg row=" + t.rad
                       + " nr=" + t.nr + " place=1 col=15 old=" + t.gammel + " new=" + t.ny + " clock=1 corr=0");
    const JournalInnhold inn = LesJournalTekst(tekst);
    EXPECT_EQ(inn.skadde, 0);
    ASSERT_EQ(inn.hendelser.size(), std::size(tilfeller));
    auto tekstAv = [](const QByteArray& b) { return QString::fromUtf8(QByteArray::fromPercentEncoding(b)); };
    for (size_t i = 0; i < std::size(tilfeller); ++i) {
        const Tilfelle& t = tilfeller[i];
        const CelleEndring& e = inn.hendelser[i].e;
        SCOPED_TRACE(i);
        EXPECT_EQ(e.startnr, tekstAv(t.nr));
        EXPECT_EQ(e.rad, QByteArrayView(t.rad).toInt());
        EXPECT_EQ(e.gammel, tekstAv(t.gammel));
        EXPECT_EQ(e.ny, tekstAv(t.ny));
        EXPECT_EQ(e.hva, QStringLiteral("reg"));
    }
}

TEST(JournalLinjer, ALastLineCutAnywhereIsNeverRead)
{
    const QByteArray hel = tekstMed(2);
    const qsizetype start = hel.lastIndexOf('\n', hel.size() - 2) + 1;
    for (qsizetype kutt = start; kutt < hel.size(); ++kutt) {
        const JournalInnhold inn = LesJournalTekst(hel.left(kutt));
        ASSERT_EQ(inn.hendelser.size(), 1u) << "cut at " << kutt;
        EXPECT_EQ(inn.avrevet, kutt > start) << "cut at " << kutt;
        EXPECT_EQ(inn.helLengde, start);
    }
}

TEST(JournalLinjer, ADamagedLineIsSkippedAndTheOthersRead)
{
    struct Tilfelle {
        const char* hva;
        QByteArray fra, til;
    };
    const Tilfelle tilfeller[] = {
        {"a changed digit", "row=2", "row=7"},
        {"a changed value", "nr=2", "nr=3"},
        {"a lost byte", "kind=reg row=2", "kind=reg ro=2"},
    };
    for (const auto& t : tilfeller) {
        QByteArray tekst = tekstMed(3);
        ASSERT_TRUE(tekst.contains(t.fra)) << t.hva;
        tekst.replace(t.fra, t.til);
        const JournalInnhold inn = LesJournalTekst(tekst);
        EXPECT_EQ(inn.skadde, 1) << t.hva;
        ASSERT_EQ(inn.hendelser.size(), 2u) << t.hva;
        EXPECT_EQ(inn.hendelser[0].e.rad, 1) << t.hva;
        EXPECT_EQ(inn.hendelser[1].e.rad, 3) << t.hva;
    }
}

TEST(JournalLinjer, AReplaySkipsARowThatHoldsAnotherStartNumber)
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = 2;
    k->celle(1, Kol::Startnr) = QStringLiteral("1");
    k->celle(2, Kol::Startnr) = QStringLiteral("5");
    const JournalInnhold inn = LesJournalTekst(tekstMed(3));
    const Avspilling a = SpillAv(*k, inn.hendelser);
    EXPECT_EQ(a.brukt, 1);
    EXPECT_EQ(a.hoppetOver, 2); // row 2 holds start number 5, row 3 does not exist
    EXPECT_EQ(k->celle(2, Kol::Starttid), QString());
}

}

namespace {
// The line as the format describes it, made piece by piece the general way.
QByteArray linjenSomFormatet(const JournalHendelse& h)
{
    auto kode = [](const QString& s) { return s.toUtf8().toPercentEncoding(); };
    auto tall = [](double v) { return QByteArray::number(v, 'g', 17); };
    QByteArray l = JournalMerke;
    l += ' ' + QByteArray::number(h.nr) + ' ' + h.tid.toUTC().toString(Qt::ISODateWithMs).toLatin1();
    l += " kind=" + kode(h.e.hva);
    l += " row=" + QByteArray::number(h.e.rad) + " nr=" + kode(h.e.startnr) + " place=" + QByteArray::number(h.e.sted)
        + " col=" + QByteArray::number(h.e.kol) + " old=" + kode(h.e.gammel) + " new=" + kode(h.e.ny);
    if (!h.e.refJournal.isEmpty())
        l += " refjournal=" + kode(h.e.refJournal) + " refseq=" + QByteArray::number(h.e.refNr);
    for (const auto& [navn, verdi] : h.andre)
        l += ' ' + navn + '=' + kode(verdi);
    l += " clock=" + tall(h.klokke) + " corr=" + tall(h.klokkejustering);
    quint32 c = 0xFFFFFFFFu;
    for (char ch : l) {
        c ^= quint8(ch);
        for (int j = 0; j < 8; ++j)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    l += " #" + QByteArray::number(c ^ 0xFFFFFFFFu, 16).rightJustified(8, '0') + '\n';
    return l;
}
}

TEST(JournalLinjer, EveryPieceIsWrittenAsTheFormatSays)
{
    struct Tilfelle {
        const char* hva;
        qint64 nr;
        const char* tid;
        const char* startnr;
        const char* gammel;
        const char* ny;
        float klokke;
        float justering;
        const char* refJournal;
    };
    const Tilfelle tabell[] = {
        {"startall", 1, "2026-03-12T09:59:58.120Z", "12", "", "36000.5", 36000.5f, 0.f, ""},
        {"reg", 123456789012, "2026-12-31T23:59:59.999Z", " 7 ", "0", "1", 0.1f, -0.25f, ""},
        {"edit", 3, "1999-01-01T00:00:00.000Z", "Å-1", "a b~c_d.e", "%/+=#\t", -5.f, 3600.f, ""},
        {"hundo", 4, "2026-03-12T10:00:00.007Z", "42", "æøå", "\xe2\x82\xac", 86399.99f, -0.f, "2026-03-12T09:00:00.000Z"},
        {"reg", 5, "2026-03-12T10:00:00.070Z", "1", "", "", 1e-7f, 3e9f, ""},
        {"reg", 6, "2026-03-12T10:00:00.700Z", "2", "", "", -1e20f, 123456789.f, ""},
    };
    for (const Tilfelle& t : tabell) {
        JournalHendelse h;
        h.nr = t.nr;
        h.tid = QDateTime::fromString(QString::fromLatin1(t.tid), Qt::ISODateWithMs);
        h.e.hva = QString::fromUtf8(t.hva);
        h.e.rad = int(t.nr % 1000);
        h.e.kol = 15;
        h.e.sted = 2;
        h.e.startnr = QString::fromUtf8(t.startnr);
        h.e.gammel = QString::fromUtf8(t.gammel);
        h.e.ny = QString::fromUtf8(t.ny);
        h.e.refJournal = QString::fromLatin1(t.refJournal);
        h.e.refNr = h.e.refJournal.isEmpty() ? 0 : 17;
        if (t.nr == 4)
            h.andre.emplace_back("pc", QStringLiteral("Tidtaker 2"));
        h.klokke = t.klokke;
        h.klokkejustering = t.justering;
        const QByteArray venter = linjenSomFormatet(h);
        EXPECT_EQ(JournalLinje(h), venter);
        QByteArray bunt = "forrige\n";
        LeggTilJournalLinje(bunt, h);
        EXPECT_EQ(bunt, "forrige\n" + venter);
    }
}

// The checksum that closes every line: the zlib CRC-32, checked against its published value and
// against the plain bit-by-bit computation at every length and starting byte (the fast way
// takes eight bytes at a time and the rest one by one).
TEST(JournalLinjer, LineChecksumIsTheZlibCrc32)
{
    auto bitForBit = [](const char* d, qsizetype n) {
        quint32 c = 0xFFFFFFFFu;
        for (qsizetype i = 0; i < n; ++i) {
            c ^= quint8(d[i]);
            for (int j = 0; j < 8; ++j)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFFu;
    };
    EXPECT_EQ(Crc32(QByteArray("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(QByteArray()), 0u);
    QByteArray data(300, Qt::Uninitialized);
    QRandomGenerator rng(32);
    for (char& c : data)
        c = char(rng.bounded(256));
    for (qsizetype fra = 0; fra < 9; ++fra)
        for (qsizetype n = 0; fra + n <= data.size(); n += 1 + n / 16)
            ASSERT_EQ(Crc32(data.constData() + fra, n), bitForBit(data.constData() + fra, n)) << fra << " " << n;
}
