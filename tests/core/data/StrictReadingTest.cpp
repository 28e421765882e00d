#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Filfeil.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "import/Importtider.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const qint64 kMaksKonkurransefil = 8 * 1024 * 1024;

std::unique_ptr<Competition> fresh()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    return k;
}

// The lines of the sample file (4 participants, 1 timing point, 2 classes; 467 values, the
// last one empty).
QStringList sampleLines()
{
    QString text = QString::fromLatin1(readBytes(testData(QStringLiteral("sample.kon"))));
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

QByteArray join(const QStringList& lines, bool finalLineEnd = true)
{
    return (lines.join(QStringLiteral("\r\n")) + (finalLineEnd ? QStringLiteral("\r\n") : QString())).toLatin1();
}

double sampleFingerprint()
{
    auto k = fresh();
    EXPECT_TRUE(LesKonkurranse(testData(QStringLiteral("sample.kon")), *k).ok());
    return Sjekksum(*k);
}

const QRegularExpression kLinjenummer(QStringLiteral("^(linje \\d+: |filen slutter etter linje \\d+; linje \\d+ skulle være )"));

struct Skade {
    const char* hva;
    std::function<void(QStringList&)> endre;
    QString detalj; // empty: any message that names its line
};

// A file whose lines do not add up is refused with the line named, never read shifted; the
// name import and the time import refuse it alike.
TEST(StrictReading, DamagedFilesAreRefusedWithTheLineNamed)
{
    ASSERT_EQ(sampleLines().size(), 467);
    const int klasseLinje = 467 - 9; // index of the class count line
    const Skade skader[] = {
        {"a participant cell removed", [](QStringList& l) { l.removeAt(40); }, {}},
        {"a line added among the participants", [](QStringList& l) { l.insert(40, QStringLiteral("Per")); }, {}},
        {"a timing point name removed", [](QStringList& l) { l.removeAt(6 + 5 * 31); }, {}},
        {"the class count line removed",
         [&](QStringList& l) { l.removeAt(klasseLinje); },
         QStringLiteral("linje 464: \" 2\" står etter den siste verdien filen kan ha")},
        {"participant count not a number", [](QStringList& l) { l[3] = QStringLiteral("fire"); },
         QStringLiteral("linje 4: antall deltakere \"fire\" er ikke et tall")},
        {"participant count too big for any number", [](QStringList& l) { l[3] = QStringLiteral("99999999999999999999"); },
         QStringLiteral("linje 4: antall deltakere 99999999999999999999 er utenfor 1..1000")},
        {"timing point count with a fraction", [](QStringList& l) { l[5] = QStringLiteral(" 1.5"); },
         QStringLiteral("linje 6: antall poster \" 1.5\" er ikke et tall")},
        {"class count not a number", [&](QStringList& l) { l[klasseLinje] = QStringLiteral("to"); },
         QStringLiteral("linje 459: antall klasser \"to\" er ikke et tall")},
        {"text after the last value", [](QStringList& l) { l << QString() << QStringLiteral("rest"); },
         QStringLiteral("linje 469: \"rest\" står etter den siste verdien filen kan ha")},
        {"ends in the participants", [](QStringList& l) { l = l.mid(0, 50); },
         QStringLiteral("filen slutter etter linje 50; linje 51 skulle være deltaker 1, celle 13")},
    };
    QTemporaryDir dir;
    for (const Skade& s : skader) {
        QStringList l = sampleLines();
        s.endre(l);
        const QString sti = dir.filePath(QStringLiteral("skadet.kon"));
        ASSERT_TRUE(writeBytes(sti, join(l)));
        auto k = fresh();
        k->Deltaker[1][1] = QStringLiteral("Mine");
        const LesResultat res = LesKonkurranse(sti, *k);
        EXPECT_EQ(res.feil, Lesefeil::Lesefeil) << s.hva;
        if (s.detalj.isEmpty())
            EXPECT_TRUE(kLinjenummer.match(res.detalj).hasMatch()) << s.hva << ": " << res.detalj.toStdString();
        else
            EXPECT_EQ(res.detalj, s.detalj) << s.hva;
        EXPECT_EQ(k->Deltaker[1][1], QStringLiteral("Mine")) << s.hva;

        const LesResultat imp = ImporterNavn(sti, *k);
        EXPECT_FALSE(imp.ok()) << s.hva;
        EXPECT_EQ(k->AntallDeltakere, 1) << s.hva;
        Importtabell tabell;
        EXPECT_FALSE(ImportTid(sti, *k, tabell).ok) << s.hva;
        EXPECT_FALSE(tabell.lest()) << s.hva;
    }
}

// Only what a sound file may carry at its end is taken: empty lines after the last value, or
// no line end after the last line, also when that last value is empty.
TEST(StrictReading, SoundEndsOfAFileAreAccepted)
{
    const double ventet = sampleFingerprint();
    struct Tilfelle {
        const char* hva;
        QByteArray bytes;
    };
    QStringList medVerdi = sampleLines();
    medVerdi.last() = QStringLiteral(" 3");
    const Tilfelle tilfeller[] = {
        {"empty lines after the last value", join(sampleLines() << QString() << QString())},
        {"no line end after an empty last value", join(sampleLines(), false)},
        {"lone line feeds and no final one", join(sampleLines(), false).replace("\r\n", "\n")},
    };
    QTemporaryDir dir;
    const QString sti = dir.filePath(QStringLiteral("lest.kon"));
    for (const Tilfelle& t : tilfeller) {
        ASSERT_TRUE(writeBytes(sti, t.bytes));
        auto k = fresh();
        const LesResultat res = LesKonkurranse(sti, *k);
        EXPECT_TRUE(res.ok()) << t.hva << ": " << res.detalj.toStdString();
        EXPECT_EQ(Sjekksum(*k), ventet) << t.hva;
    }
    ASSERT_TRUE(writeBytes(sti, join(medVerdi, false)));
    auto k = fresh();
    ASSERT_TRUE(LesKonkurranse(sti, *k).ok());
    EXPECT_EQ(k->Klasser[2][1], QStringLiteral(" 3"));
}

TEST(StrictReading, LineEndsOfCarriageReturnsAloneAreNamed)
{
    QTemporaryDir dir;
    const QString sti = dir.filePath(QStringLiteral("cr.kon"));
    ASSERT_TRUE(writeBytes(sti, join(sampleLines()).replace("\r\n", "\r")));
    auto k = fresh();
    const LesResultat res = LesKonkurranse(sti, *k);
    EXPECT_EQ(res.feil, Lesefeil::FeilFil);
    EXPECT_EQ(res.detalj, QStringLiteral("linjene slutter med CR alene; en konkurransefil har CR LF"));
}

// The details follow the chosen language, like the headline above them.
TEST(StrictReading, DetailsFollowTheChosenLanguage)
{
    QTemporaryDir dir;
    QStringList l = sampleLines();
    l[3] = QStringLiteral("fire");
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("a.kon")), join(l)));
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("b.kon")), join(sampleLines().mid(0, 50))));
    {
        QFile f(dir.filePath(QStringLiteral("c.kon")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kMaksKonkurransefil + 1));
    }
    SettEngelsk();
    auto k = fresh();
    const QString a = LesKonkurranse(dir.filePath(QStringLiteral("a.kon")), *k).detalj;
    const QString b = LesKonkurranse(dir.filePath(QStringLiteral("b.kon")), *k).detalj;
    const QString stor = LesKonkurranse(dir.filePath(QStringLiteral("c.kon")), *k).detalj;
    SettNorsk();
    EXPECT_EQ(a, QStringLiteral("line 4: participant count \"fire\" is not a number"));
    EXPECT_EQ(b, QStringLiteral("the file ends after line 50; line 51 should have been participant 1, cell 13"));
    EXPECT_EQ(stor, QStringLiteral("the file is larger than 8192 kB, more than such a file can be"));
}

// Every reader refuses what is not a regular file, and a file larger than its kind can be,
// before reading it: a pipe never blocks, a device never fills the memory.
TEST(StrictReading, OnlyRegularFilesOfASensibleSizeAreRead)
{
    QTemporaryDir dir;
    const QString ror = dir.filePath(QStringLiteral("ror.kon"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ror).constData(), 0600), 0);
    const QString stor = dir.filePath(QStringLiteral("stor.kon"));
    {
        // Sparse: one byte past the limit costs no disk.
        QFile f(stor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(join(sampleLines()));
        ASSERT_TRUE(f.resize(kMaksKonkurransefil + 1));
    }
    struct Tilfelle {
        const char* hva;
        QString sti;
        QString grunn;
    };
    const Tilfelle tilfeller[] = {
        {"named pipe", ror, Filfeil::IkkeVanligFil()},
        {"endless device", QStringLiteral("/dev/zero"), Filfeil::IkkeVanligFil()},
        {"larger than a competition can be", stor, QStringLiteral("filen er større enn 8192 kB, mer enn en slik fil kan være")},
    };
    for (const Tilfelle& t : tilfeller) {
        auto k = fresh();
        const LesResultat res = LesKonkurranse(t.sti, *k);
        EXPECT_EQ(res.feil, Lesefeil::Lesefeil) << t.hva;
        EXPECT_EQ(res.detalj, t.grunn) << t.hva;
        EXPECT_EQ(ImporterNavn(t.sti, *k).detalj, t.grunn) << t.hva;
        Importtabell tabell;
        EXPECT_EQ(ImportTid(t.sti, *k, tabell).detalj, t.grunn) << t.hva;
        Settings s;
        s.Viserbredde = 77;
        EXPECT_EQ(LesInitfil(t.sti, s), 0) << t.hva;
        EXPECT_EQ(s.Viserbredde, 77) << t.hva;
    }
}

// A save refuses a target that exists and is not a regular file, and leaves it as it was.
TEST(StrictWriting, TargetsThatAreNoRegularFileStayAsTheyWere)
{
    QTemporaryDir dir;
    struct Tilfelle {
        const char* hva;
        QString sti;
        mode_t type;
    };
    std::vector<Tilfelle> tilfeller;
    const QString ror = dir.filePath(QStringLiteral("ror.kon"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ror).constData(), 0600), 0);
    tilfeller.push_back({"named pipe", ror, S_IFIFO});
    // A device like /dev/full, made in the test's own folder where the superuser may.
    const QString enhet = dir.filePath(QStringLiteral("full.kon"));
    if (::mknod(QFile::encodeName(enhet).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0)
        tilfeller.push_back({"device", enhet, S_IFCHR});
    for (const Tilfelle& t : tilfeller) {
        auto k = fresh();
        QString grunn;
        Skrivefeil art = Skrivefeil::Ingen;
        EXPECT_FALSE(SkrivKonkurranse(t.sti, *k, &grunn, &art)) << t.hva;
        EXPECT_EQ(art, Skrivefeil::UgyldigMal) << t.hva;
        EXPECT_EQ(grunn, Filfeil::IkkeVanligFil()) << t.hva;
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(t.sti).constData(), &st), 0) << t.hva;
        EXPECT_EQ(st.st_mode & S_IFMT, t.type) << t.hva;
    }
}

// The reason of a failed write is the one the failing call gave, in the program's language,
// never the system's English text or "Unknown error".
TEST(StrictWriting, TheReasonIsTakenFromTheFailedWrite)
{
    QTemporaryDir dir;
    auto k = fresh();
    k->AntallDeltakere = 1000;
    for (int r = 1; r <= 1000; ++r)
        k->Deltaker[r][Kol::Fornavn] = QStringLiteral("Deltaker %1").arg(r);
    // A file size limit makes every write past 4 kB fail (EFBIG), as a full disk fails it.
    rlimit gammel {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &gammel), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit ny = gammel;
    ny.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &ny), 0);
    QString grunn;
    Skrivefeil art = Skrivefeil::Ingen;
    const bool ok = SkrivKonkurranse(dir.filePath(QStringLiteral("stor.kon")), *k, &grunn, &art);
    ::setrlimit(RLIMIT_FSIZE, &gammel);
    std::signal(SIGXFSZ, signal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(art, Skrivefeil::Skriving);
    EXPECT_EQ(grunn, QStringLiteral("filen blir større enn filsystemet tillater"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("stor.kon"))));

}

}
