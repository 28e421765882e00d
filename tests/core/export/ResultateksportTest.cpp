/*
 * Tests the result export. LagResultateksport turns a Competition into per-class lists of
 * participants with place and status, and leaves the competition untouched. SkrivCsv and SkrivIof
 * then write those lists out. Their output is checked by reading it back with Python's csv module,
 * QXmlStreamReader and xmllint, so python3 and xmllint must be on the PATH. The Lop fixture builds
 * the two-class race most tests share. Other tests cover how the competition date is read, the
 * fallback to the file's modification time, and SkrivEksportfil refusing paths it cannot write.
 */
#include "TestUtil.h"
#include "data/Competition.h"
#include "export/Resultateksport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two classes and a timing point between start and finish. In J10 one participant has no
// finish and one has no start; the list puts both ahead of the finishers (their result is
// negative or zero), the one without finish first.
struct Lop {
    std::unique_ptr<Competition> k = std::make_unique<Competition>();
    Lop()
    {
        // StandardKonkurranse resets the competition first; the fields below then override it. Row
        // 0 holds the header (name and date), and rows 1 to 5 are participants.
        StandardKonkurranse(*k);
        k->Deltaker[0][Hode::Navn] = QStringLiteral("Vinterrennet");
        // Eksportdato reads this text back as 2026-03-12 in the date fallback test.
        k->Deltaker[0][Hode::Dato] = QStringLiteral("12. mars 2026");
        // Two places give three place names, indices 0 to 2: start, the timing point Bakken and
        // the finish.
        k->AntallPoster = 2;
        k->Postnavn[0] = QStringLiteral("Start");
        k->Postnavn[1] = QStringLiteral("Bakken");
        k->Postnavn[2] = QStringLiteral("Mål");
        k->AntallKlasser = 2;
        k->Klasser[0][0] = QStringLiteral("J10");
        k->Klasser[1][0] = QStringLiteral("G10");
        k->AntallDeltakere = 5;
        // Times are seconds since midnight as text with a leading blank, so 36000 is 10:00:00.00.
        // Ola's result is 36125.3 - 36000 = 125.3 s. His surname holds a semicolon, a comma and
        // quotes, so it must be quoted under either delimiter.
        rad(1, "1", "Ola", "Nord;mann, \"den eldre\"", "J10", " 36000", " 36060", " 36125.3");
        // No timing point time, but a finish: 36100 - 36030 = 70 s, the fastest in J10.
        rad(2, "2", "Kari", "Bø", "J10", " 36030", "", " 36100");
        // Start but no finish gives DidNotFinish; row 4 with no times at all gives DidNotStart.
        rad(3, "3", "Per", "Li", "J10", " 36060", " 36100", "");
        rad(4, "4", "Åse", "Dal", "J10", "", "", "");
        // A CR LF inside the first name and non-Latin characters test quoting and UTF-8. This is
        // the only G10 runner.
        rad(5, "5", QString::fromUtf8("Ωmega\r\nto"), QString::fromUtf8("Łukasz ☃"), "G10", " 36090", " 36150",
            " 36200");
        // Only row 1 has a club/place, and it contains a comma.
        k->Deltaker[1][Kol::Sted] = QStringLiteral("Ås, Vestby");
    }
    // Fills one participant row with the texts exactly as given.
    void rad(int r, const char* nr, const QString& fornavn, const QString& etternavn, const char* klasse,
             const char* start, const char* post, const char* maal)
    {
        auto& c = k->Deltaker[r];
        c[Kol::Startnr] = QString::fromUtf8(nr);
        c[Kol::Fornavn] = fornavn;
        c[Kol::Etternavn] = etternavn;
        c[Kol::Klasse] = QString::fromUtf8(klasse);
        c[Kol::Starttid] = QString::fromUtf8(start);
        // The timing point and finish times go in the two columns right after Kol::Starttid.
        c[Kol::Starttid + 1] = QString::fromUtf8(post);
        c[Kol::Starttid + 2] = QString::fromUtf8(maal);
    }
};

TEST(Resultateksport, PlacesOnlyForFinishersInListOrderAndTheCompetitionUntouched)
{
    Lop l;
    // The checksums taken before and after the export must match, which shows that building the
    // export does not modify the competition.
    const double for_ = Sjekksum(*l.k);
    const Resultateksport e = LagResultateksport(*l.k);
    EXPECT_EQ(Sjekksum(*l.k), for_);
    ASSERT_EQ(e.klasser.size(), 2u);
    EXPECT_EQ(e.klasser[0].navn, QStringLiteral("J10"));
    EXPECT_EQ(e.klasser[1].navn, QStringLiteral("G10"));
    struct Venter {
        int rad;
        Eksportstatus status;
        int plass;
    };
    // Finishers come first, by result: Kari (70 s) then Ola (125.3 s). Per (no finish) and Åse (no
    // start) follow. Only OK rows get a place; the others have 0.
    const std::vector<Venter> j10 = {{2, Eksportstatus::OK, 1},
                                     {1, Eksportstatus::OK, 2},
                                     {3, Eksportstatus::DidNotFinish, 0},
                                     {4, Eksportstatus::DidNotStart, 0}};
    ASSERT_EQ(e.klasser[0].deltakere.size(), j10.size());
    for (size_t i = 0; i < j10.size(); ++i) {
        const Eksportdeltaker& d = e.klasser[0].deltakere[i];
        EXPECT_EQ(d.rad, j10[i].rad) << i;
        EXPECT_EQ(d.status, j10[i].status) << i;
        EXPECT_EQ(d.plass, j10[i].plass) << i;
    }
    ASSERT_EQ(e.klasser[1].deltakere.size(), 1u);
    EXPECT_EQ(e.klasser[1].deltakere[0].plass, 1);
    // Every row's class appears in Klasser, so no unknown classes are reported.
    EXPECT_TRUE(e.ukjenteKlasser.isEmpty());
}

// Returns an empty string when python3 is not on the PATH; the CSV test asserts against that.
QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The rows as Python's csv module reads them back.
QJsonArray lesMedPython(const QString& fil, const QString& skilletegn)
{
    QProcess p;
    // The file and the delimiter are passed as argv, and the script prints the parsed rows as one
    // JSON array.
    p.start(python(), {QStringLiteral("-c"),
                       QStringLiteral("import csv, json, sys\n"
                                      "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                      "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n"),
                       fil, skilletegn});
    // A timeout after 60 s or a failing script gives an empty array, so the caller's row count
    // check fails instead of the test crashing.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

TEST(Resultateksport, CsvSurvivesARoundTripThroughPythonsCsvModule)
{
    ASSERT_FALSE(python().isEmpty());
    Lop l;
    const Resultateksport e = LagResultateksport(*l.k);
    QTemporaryDir dir;
    // Both delimiters write to the same file name, so the second pass overwrites the first.
    for (const QChar skilletegn : {QLatin1Char(','), QLatin1Char(';')}) {
        const QString fil = dir.filePath(QStringLiteral("ut.csv"));
        QString feil;
        ASSERT_TRUE(SkrivEksportfil(fil, SkrivCsv(*l.k, e, skilletegn), &feil)) << feil.toStdString();
        const QJsonArray rader = lesMedPython(fil, skilletegn);
        // One header row plus the five participants.
        ASSERT_EQ(rader.size(), 6) << QString(skilletegn).toStdString();
        auto felt = [&](int r) {
            QStringList ut;
            for (const auto& v : rader[r].toArray())
                ut << v.toString();
            return ut;
        };
        // The timing point and finish names become column headers, and the start column is always
        // headed Starttid.
        EXPECT_EQ(felt(0), (QStringList{"Startnr", "Fornavn", "Etternavn", "Klubb/sted", "Klasse", "Starttid", "Bakken",
                                        QStringLiteral("Mål"), "Resultat", "Plass", "Status"}));
        // Kari's empty timing point stays empty, and her result is 36100 - 36030 = 70 s, written
        // as 0:01:10.00.
        EXPECT_EQ(felt(1), (QStringList{"2", "Kari", QStringLiteral("Bø"), "", "J10", "10:00:30.00", "",
                                        "10:01:40.00", "0:01:10.00", "1", "OK"}));
        // The surname comes back whole even though it contains both delimiters and quotes.
        EXPECT_EQ(felt(2), (QStringList{"1", "Ola", "Nord;mann, \"den eldre\"", QStringLiteral("Ås, Vestby"), "J10",
                                        "10:00:00.00", "10:01:00.00", "10:02:05.30", "0:02:05.30", "2", "OK"}));
        // With no finish, the finish, result and place cells are empty.
        EXPECT_EQ(felt(3), (QStringList{"3", "Per", "Li", "", "J10", "10:01:00.00", "10:01:40.00", "", "", "",
                                        "DidNotFinish"}));
        EXPECT_EQ(felt(4), (QStringList{"4", QStringLiteral("Åse"), "Dal", "", "J10", "", "", "", "", "", "DidNotStart"}));
        // The CR LF inside the first name survives the round trip inside a quoted field.
        EXPECT_EQ(felt(5)[1], QString::fromUtf8("Ωmega\r\nto"));
        EXPECT_EQ(felt(5)[2], QString::fromUtf8("Łukasz ☃"));
    }
}

// A typed text a spreadsheet would run as a formula gets a leading "'"; raw leaves it; control
// characters go in both.
TEST(Resultateksport, CsvTekstcellerSomKanStarteEnFormel)
{
    // inn is the typed text, vernet the expected guarded cell (raw false) and raa the expected raw
    // cell (raw true).
    struct Rad {
        const char* navn;
        QString inn, vernet, raa;
    };
    // Built from single QChars so the NUL and ESC control characters can be placed in the cases.
    const QString esc(QChar(0x1B)), nul(QChar(0));
    const std::vector<Rad> rader = {
        {"equals", QStringLiteral("=cmd|' /C calc'!A0"), QStringLiteral("'=cmd|' /C calc'!A0"), QStringLiteral("=cmd|' /C calc'!A0")},
        {"plus", QStringLiteral("+SUM(1,2)"), QStringLiteral("'+SUM(1,2)"), QStringLiteral("+SUM(1,2)")},
        {"minus", QStringLiteral("-2+3"), QStringLiteral("'-2+3"), QStringLiteral("-2+3")},
        {"at", QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)"), QStringLiteral("@SUM(A1)")},
        {"tab", QStringLiteral("\t=1"), QStringLiteral("'\t=1"), QStringLiteral("\t=1")},
        {"carriage return", QStringLiteral("\r=1"), QStringLiteral("'\r=1"), QStringLiteral("\r=1")},
        {"a control character before a formula", nul + QStringLiteral("=1"), QStringLiteral("'=1"), QStringLiteral("=1")},
        {"ESC inside", QStringLiteral("Ola") + esc + QStringLiteral("[2J"), QStringLiteral("Ola[2J"), QStringLiteral("Ola[2J")},
        {"a sign later on", QStringLiteral("Anne-Marie = Kari+Ola@x"), QStringLiteral("Anne-Marie = Kari+Ola@x"),
         QStringLiteral("Anne-Marie = Kari+Ola@x")},
        {"a blank first", QStringLiteral(" =1"), QStringLiteral(" =1"), QStringLiteral(" =1")},
        {"an apostrophe first", QStringLiteral("'=1"), QStringLiteral("'=1"), QStringLiteral("'=1")},
        {"a line feed first", QStringLiteral("\n=1"), QStringLiteral("\n=1"), QStringLiteral("\n=1")},
        {"empty", QString(), QString(), QString()},
    };
    // The expectations show NUL and ESC dropped in both modes, and tab and CR at the start
    // guarded. A leading blank, apostrophe or line feed is not guarded, nor is a sign that comes
    // later in the text.
    for (const Rad& r : rader) {
        EXPECT_EQ(CsvTekstcelle(r.inn, false), r.vernet) << r.navn;
        EXPECT_EQ(CsvTekstcelle(r.inn, true), r.raa) << r.navn;
    }
}

// The cells the export makes itself (times, results, places, statuses) are never guarded, and
// every typed one is, the timing places' names in the header row as well.
TEST(Resultateksport, CsvVernerBareTekstceller)
{
    Lop l;
    // Renames the timing point so that its header cell starts a formula.
    l.k->Postnavn[1] = QStringLiteral("=Bakken");
    // Prefixing "-" to every typed cell in every row makes each one a possible formula. Kari's
    // empty club becomes "-".
    for (int r = 1; r <= 5; ++r)
        for (int kol : {int(Kol::Fornavn), int(Kol::Etternavn), int(Kol::Sted), int(Kol::Startnr)})
            l.k->Deltaker[size_t(r)][size_t(kol)] = QStringLiteral("-") + l.k->Deltaker[size_t(r)][size_t(kol)];
    const Resultateksport e = LagResultateksport(*l.k);
    for (const bool raa : {false, true}) {
        const QStringList linjer = QString::fromUtf8(SkrivCsv(*l.k, e, QLatin1Char(';'), raa)).split(QStringLiteral("\r\n"));
        ASSERT_GE(linjer.size(), 6);
        // Field 6 of the header is the timing point column.
        EXPECT_EQ(linjer[0].section(u';', 6, 6), raa ? QStringLiteral("=Bakken") : QStringLiteral("'=Bakken"));
        // Kari: start number, names and club typed; the rest made by the export.
        const QStringList kari = linjer[1].split(u';');
        const QString v = raa ? QString() : QStringLiteral("'");
        // The class J10 was not prefixed, so it shows nothing about guarding. The times, result,
        // place and status carry no "'" in either mode.
        EXPECT_EQ(kari, (QStringList{v + "-2", v + "-Kari", v + QStringLiteral("-Bø"), v + "-", "J10", "10:00:30.00", "",
                                     "10:01:40.00", "0:01:10.00", "1", "OK"}))
            << raa;
    }
}

// The child element names of every element named parent, in document order.
std::vector<QStringList> barn(const QByteArray& xml, const QString& parent, QString* feil)
{
    // One list is appended each time a parent's start element is met.
    std::vector<QStringList> ut;
    QXmlStreamReader r(xml);
    // dybde is the depth of the current element; parentDybde is the depth of the open parent, or
    // -1 when none is open.
    int dybde = 0, parentDybde = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++dybde;
            // A child is an element exactly one level below the parent.
            if (parentDybde >= 0 && dybde == parentDybde + 1)
                ut.back() << r.name().toString();
            if (r.name() == parent) {
                parentDybde = dybde;
                ut.emplace_back();
            }
        } else if (r.isEndElement()) {
            // Compared before the decrement, because dybde still counts the closing element here.
            if (dybde == parentDybde)
                parentDybde = -1;
            --dybde;
        }
    }
    // Children found before a parse error are still returned.
    if (r.hasError())
        *feil = r.errorString();
    return ut;
}

TEST(Resultateksport, IofResultListHasTheStandardsOrderOnePersonResultEachAndPassesXmllint)
{
    Lop l;
    // A control character typed into a name must not make the document unreadable.
    l.k->Deltaker[3][Kol::Fornavn] = QStringLiteral("Per\x01");
    const Resultateksport e = LagResultateksport(*l.k);
    const QByteArray xml = SkrivIof(*l.k, e, QDate(2026, 3, 12), QDateTime(QDate(2026, 3, 12), QTime(12, 0)));
    QString feil;
    const auto resultList = barn(xml, QStringLiteral("ResultList"), &feil);
    ASSERT_TRUE(feil.isEmpty()) << feil.toStdString();
    ASSERT_EQ(resultList.size(), 1u);
    // One ClassResult per class, after the Event.
    EXPECT_EQ(resultList[0], (QStringList{"Event", "ClassResult", "ClassResult"}));
    EXPECT_EQ(barn(xml, QStringLiteral("Event"), &feil)[0], (QStringList{"Name", "StartTime"}));
    const auto klasser = barn(xml, QStringLiteral("ClassResult"), &feil);
    EXPECT_EQ(klasser[0], (QStringList{"Class", "PersonResult", "PersonResult", "PersonResult", "PersonResult"}));
    EXPECT_EQ(klasser[1], (QStringList{"Class", "PersonResult"}));
    const auto resultater = barn(xml, QStringLiteral("Result"), &feil);
    // One Result per participant, in list order: Kari, Ola, Per, Åse, then the G10 runner.
    ASSERT_EQ(resultater.size(), 5u);
    const QStringList ok = {"BibNumber", "StartTime", "FinishTime", "Time", "Position", "Status", "SplitTime"};
    EXPECT_EQ(resultater[0], ok);
    EXPECT_EQ(resultater[1], ok);
    // Per has no FinishTime, Time or Position; Åse has only a bib and a status.
    EXPECT_EQ(resultater[2], (QStringList{"BibNumber", "StartTime", "Status", "SplitTime"}));
    EXPECT_EQ(resultater[3], (QStringList{"BibNumber", "Status"}));
    EXPECT_EQ(resultater[4], ok);

    // Positions and statuses in document order.
    QXmlStreamReader r(xml);
    QStringList verdier;
    // readNextStartElement returns false at end elements. The !atEnd() keeps the walk going
    // through the whole document, and readElementText already moves past the element it reads.
    while (r.readNextStartElement() || !r.atEnd()) {
        if (r.isStartElement() && (r.name() == QLatin1String("Position") || r.name() == QLatin1String("Status")
                                   || r.name() == QLatin1String("Given") || r.name() == QLatin1String("Date")))
            verdier << r.readElementText();
        else
            r.readNext();
    }
    // The event date comes first. The name's CR LF comes back as a single LF.
    EXPECT_EQ(verdier, (QStringList{"2026-03-12", "Kari", "1", "OK", "Ola", "2", "OK", "Per", "DidNotFinish",
                                    QStringLiteral("Åse"), "DidNotStart", QString::fromUtf8("Ωmega\nto"), "1", "OK"}));
    // 36125.3 - 36000 gives 125.30 seconds, written with two decimals.
    EXPECT_TRUE(xml.contains("<Time>125.30</Time>"));
    EXPECT_TRUE(xml.contains(QString::fromUtf8("<Family>Łukasz ☃</Family>").toUtf8()));

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (Debian libxml2-utils) is needed";
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("ut.xml"));
    ASSERT_TRUE(writeBytes(fil, xml));
    QProcess p;
    // With --noout and no schema, this checks only that the file parses as XML.
    p.start(xmllint, {QStringLiteral("--noout"), fil});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST(Resultateksport, CompetitionDateReadInTheFormsPeopleWrite)
{
    // Day-first forms are expected: "3.2.2026" is 3 February, and "26" becomes 2026. Month 15, 31
    // February, month 00, free text and an empty string all give a null QDate.
    const struct {
        const char* tekst;
        QDate dato;
    } tilfeller[] = {
        {"12. mars 2026", QDate(2026, 3, 12)},
        {"12.03.2026", QDate(2026, 3, 12)},
        {"3.2.2026", QDate(2026, 2, 3)},
        {"3/2/26", QDate(2026, 2, 3)},
        {"2026-03-12", QDate(2026, 3, 12)},
        {"torsdag 12. mars 2026", QDate(2026, 3, 12)},
        {"12 Dec 2026", QDate(2026, 12, 12)},
        {"March 12, 2026", QDate(2026, 3, 12)},
        {"12.15.2026", QDate()},
        {"31. februar 2026", QDate()},
        {"12.00.00", QDate()},
        {"i morgen", QDate()},
        {"", QDate()},
    };
    for (const auto& t : tilfeller)
        EXPECT_EQ(LesKonkurransedato(QString::fromUtf8(t.tekst)), t.dato) << t.tekst;
}

TEST(Resultateksport, UnreadableDateFallsBackToTheFilesDateAndSaysSo)
{
    Lop l;
    QString advarsel;
    // The readable header date is used with no warning.
    EXPECT_EQ(Eksportdato(*l.k, &advarsel), QDate(2026, 3, 12));
    EXPECT_TRUE(advarsel.isEmpty());
    QTemporaryDir dir;
    l.k->Filnavn = dir.filePath(QStringLiteral("lop.kon"));
    ASSERT_TRUE(writeBytes(l.k->Filnavn, "x"));
    QFile f(l.k->Filnavn);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The file must be open for setFileTime; its modification date becomes the fallback.
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2025, 1, 20), QTime(12, 0)), QFileDevice::FileModificationTime));
    f.close();
    l.k->Deltaker[0][Hode::Dato] = QStringLiteral("Lørdag");
    EXPECT_EQ(Eksportdato(*l.k, &advarsel), QDate(2025, 1, 20));
    // The warning names both the unreadable text and the date used, in ISO form.
    EXPECT_TRUE(advarsel.contains(QStringLiteral("Lørdag"))) << advarsel.toStdString();
    EXPECT_TRUE(advarsel.contains(QStringLiteral("2025-01-20"))) << advarsel.toStdString();
}

TEST(Resultateksport, FileWriterRefusesAFolderAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    QString feil;
    // A folder as the target fails with a message; so does a file in a missing subfolder.
    EXPECT_FALSE(SkrivEksportfil(dir.path(), "x", &feil));
    EXPECT_FALSE(feil.isEmpty());
    EXPECT_FALSE(SkrivEksportfil(dir.filePath(QStringLiteral("mangler/ut.csv")), "x", &feil));
    // An empty folder shows that the failed writes created no file or folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

} // namespace
