/*
 * Checks that text made outside the program is decoded correctly, whether it is UTF-8 (with or
 * without a byte-order mark) or code page 1252. It also checks that the names import, the time
 * import and the HTML template reader bring back the same content from each encoding. Each test
 * builds the program's own code page 1252 text with KonkurranseTekst or HtmlMalTekst and
 * re-encodes it. The tests then write it to a temporary folder, or pass it directly, and compare
 * what is read with the source. navnefil gives the name and time tests the same three
 * participants.
 */
#include "TestUtil.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Cp1252.h"
#include "data/Numbers.h"
#include "import/Importtider.h"
#include "reports/HtmlMal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The UTF-8 byte-order mark, put before inputs to show that it is left out of the decoded text.
const QByteArray Bom("\xEF\xBB\xBF");

// Which decoding a file made elsewhere gets (an empty expected text: that of code page 1252).
TEST(UtenforTekst, Utf8KjennesIgjenEllersTegnsett1252)
{
    struct Rad {
        const char* navn;
        QByteArray bytes;
        bool utf8;
        QString tekst;
    };
    const std::vector<Rad> rader = {
        {"UTF-8 letters", QByteArray("\xC3\x85se \xC3\x98" "deg\xC3\xA5rd"), true, QStringLiteral("Åse Ødegård")},
        {"UTF-8 beyond the code page", QByteArray("\xC5\x81ukasz \xE2\x98\x83 \xF0\x9F\x8F\x83"), true,
         QString::fromUtf8("Łukasz ☃ \xF0\x9F\x8F\x83")},
        {"a byte-order mark, left out", Bom + "Ola", true, QStringLiteral("Ola")},
        {"a byte-order mark before broken UTF-8", Bom + "a\xFF", true, QStringLiteral("a") + QChar::ReplacementCharacter},
        {"code page 1252 letters", QByteArray("\xC5se \xD8" "deg\xE5rd"), false, QStringLiteral("Åse Ødegård")},
        {"code page 1252 punctuation", QByteArray("\x80 \x96 \x93x\x94"), false, QStringLiteral("€ – “x”")},
        {"ASCII only", QByteArray("Ola Nordmann"), false, QStringLiteral("Ola Nordmann")},
        {"a sequence cut short at the end", QByteArray("\xC3\x85se \xC3"), false, QString()},
        {"a continuation byte alone", QByteArray("a\x85" "b"), false, QString()},
        {"an overlong form", QByteArray("\xC0\xAF"), false, QString()},
        {"a surrogate half in UTF-8", QByteArray("\xED\xA0\x80"), false, QString()},
        {"past U+10FFFF", QByteArray("\xF4\x90\x80\x80"), false, QString()},
        {"empty", QByteArray(), false, QString()},
    };
    for (const Rad& r : rader) {
        // Starts as the opposite of the expected flag, so a pass proves decodeOutside set the flag
        // rather than leaving it as it was.
        bool utf8 = !r.utf8;
        const QString tekst = Cp1252::decodeOutside(r.bytes, &utf8);
        EXPECT_EQ(utf8, r.utf8) << r.navn;
        // The row "a byte-order mark before broken UTF-8" shows that a mark decides UTF-8 even for
        // an invalid byte: "a\xFF" gives "a" plus a replacement character. Rows that fall back to
        // 1252 without a written text are checked against Cp1252::decode.
        if (r.utf8 || !r.tekst.isEmpty())
            EXPECT_EQ(tekst, r.tekst) << r.navn;
        else
            EXPECT_EQ(tekst, Cp1252::decode(r.bytes)) << r.navn;
    }
}

// Three participants whose names need more than ASCII.
std::unique_ptr<Competition> navnefil()
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    k->AntallDeltakere = 3;
    const char* navn[3][3] = {{"Åse", "Ødegård", "J10"}, {"Ærlig", "Bø", "G10"}, {"Zoë", "Šimek", "G10"}};
    for (int r = 1; r <= 3; ++r) {
        k->Deltaker[size_t(r)][Kol::Fornavn] = QString::fromUtf8(navn[r - 1][0]);
        k->Deltaker[size_t(r)][Kol::Etternavn] = QString::fromUtf8(navn[r - 1][1]);
        k->Deltaker[size_t(r)][Kol::Klasse] = QString::fromUtf8(navn[r - 1][2]);
        // Start numbers 1 to 3 and start times 36001 to 36003 give each row values of its own for
        // the time import to match on.
        k->Deltaker[size_t(r)][Kol::Startnr] = Tallform(r);
        k->Deltaker[size_t(r)][Kol::Starttid] = Tallform(36000 + r);
        k->Deltaker[size_t(r)][Kol::Framdrift] = QStringLiteral("1");
    }
    return k;
}

// A names file written in UTF-8 (by a spreadsheet or an editor), with or without a byte-order
// mark, brings the same names as the program's own code page 1252 file.
TEST(UtenforTekst, NavnefilIUtf8LesesSomUtf8)
{
    auto kilde = navnefil();
    const QByteArray cp1252 = KonkurranseTekst(*kilde);
    // The UTF-8 copy decodes the 1252 bytes and encodes them again, so it holds the same
    // characters. The ASSERT_NE shows the bytes really differ, otherwise the UTF-8 rows would
    // repeat the first one.
    const QByteArray utf8 = Cp1252::decode(cp1252).toUtf8();
    ASSERT_NE(utf8, cp1252);
    struct Rad {
        const char* navn;
        QByteArray bytes;
    } rader[] = {{"code page 1252", cp1252}, {"UTF-8", utf8}, {"UTF-8 with a byte-order mark", Bom + utf8}};
    QTemporaryDir dir;
    for (const Rad& r : rader) {
        const QString fil = dir.filePath(QStringLiteral("navn.kon"));
        ASSERT_TRUE(writeBytes(fil, r.bytes));
        auto k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        // The standard competition may already hold participants, and imported names are appended
        // after them, so the compared rows are for_ + 1 to for_ + 3.
        const int for_ = k->AntallDeltakere;
        const LesResultat res = ImporterNavn(fil, *k);
        ASSERT_TRUE(res.ok()) << r.navn << ": " << res.detalj.toStdString();
        ASSERT_EQ(k->AntallDeltakere, for_ + 3) << r.navn;
        for (int rad = 1; rad <= 3; ++rad)
            for (int kol : {int(Kol::Fornavn), int(Kol::Etternavn), int(Kol::Klasse)})
                EXPECT_EQ(k->Deltaker[size_t(for_ + rad)][size_t(kol)], kilde->Deltaker[size_t(rad)][size_t(kol)]) << r.navn;
    }
}

// The time import matches rows by start number and name: a UTF-8 copy of the competition
// still matches every row, so its times are taken.
TEST(UtenforTekst, TidsimportFraUtf8FinnerDeltakerne)
{
    auto her = navnefil();
    auto der = navnefil();
    for (int r = 1; r <= 3; ++r) {
        // Only the copy gets times in the column after the start time (37001 to 37003) and a
        // Framdrift of 2; these are what the import is expected to bring.
        der->Deltaker[size_t(r)][Kol::Starttid + 1] = Tallform(37000 + r);
        der->Deltaker[size_t(r)][Kol::Framdrift] = QStringLiteral("2");
    }
    Importtabell tabell;
    // The copy is re-encoded as UTF-8 in memory and read through ImportTidTekst, with no file in
    // between.
    ASSERT_TRUE(ImportTidTekst(Cp1252::decode(KonkurranseTekst(*der)).toUtf8(), *her, tabell).ok);
    const Kobling kobling = KoblRader(*her, tabell);
    // No unknown rows means every row of the UTF-8 copy found its participant, even though the
    // names' bytes differ from the code page 1252 ones.
    EXPECT_TRUE(kobling.ukjente.empty());
    EXPECT_EQ(TestInnhold(*her, tabell, kobling)[1][0], 3);
}

// A template edited in UTF-8 keeps its letters.
TEST(UtenforTekst, MalIUtf8)
{
    HtmlInnstillinger inn;
    // Letters and punctuation beyond ASCII, in both a text field and a font name, so a wrong
    // decoding would show in the comparison below.
    inn.tekst[0] = QStringLiteral("Skirenn på Ås – «Ærlig»");
    inn.region[2].font = QStringLiteral("Ødegård Sans");
    const QString tekst = HtmlMalTekst(inn).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QTemporaryDir dir;
    // The same file is overwritten once for each encoding: code page 1252, UTF-8, and UTF-8 with a
    // mark. Each must read back equal to the settings it was made from.
    for (const QByteArray& bytes : {Cp1252::encode(tekst), tekst.toUtf8(), Bom + tekst.toUtf8()}) {
        const QString fil = dir.filePath(QStringLiteral("m.htt"));
        ASSERT_TRUE(writeBytes(fil, bytes));
        HtmlInnstillinger lest;
        ASSERT_TRUE(LesHtmlMal(fil, lest));
        EXPECT_EQ(lest, inn);
    }
}

} // namespace
