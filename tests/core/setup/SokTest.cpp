/*
 * Tests for the participant search. Neste steps a row index forward or backward with wrap-around.
 * SokerRutine scans rows from forste towards siste for the texts in a Sokefelt and returns an
 * outcome and the matching row, with 0 when nothing matches. sokeliste has five rows: a first name
 * "Ola" plus "Ola " with a trailing blank, names with æøå, a class containing "ola", a place in
 * row 2 and a planned start in row 4.
 */
#include "SetupFixture.h"
#include "setup/Sok.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<Competition> sokeliste()
{
    auto k = lagKonkurranse({{"Ola", "Nordmann", "1", "G10"},
                             {"Kari", "Olsen", "2", "J10"},
                             {"Øystein", "Ås", "3", "G10"},
                             {"Per", "Berg", "4", "ola-klassen"},
                             {"Ola ", "Hansen", "5", "J10"}});
    k->Deltaker[2][Kol::Sted] = QStringLiteral("Oslo");
    k->Deltaker[4][Kol::Planlagt] = QStringLiteral(" 36000");
    return k;
}

// Fills only the listed field slots by index and leaves the others as Sokefelt defaults them.
Sokefelt felt(std::initializer_list<std::pair<int, QString>> verdier)
{
    Sokefelt f;
    for (const auto& [i, tekst] : verdier)
        f[size_t(i)] = tekst;
    return f;
}
}

TEST(SetupSok, Neste)
{
    auto k = sokeliste();
    // With five participants, stepping forward from 5 wraps to 1 and stepping backward from 1
    // wraps to 5.
    EXPECT_EQ(Neste(*k, 2, 1), 3);
    EXPECT_EQ(Neste(*k, 5, 1), 1);
    EXPECT_EQ(Neste(*k, 1, -1), 5);
    EXPECT_EQ(Neste(*k, 3, -1), 2);
}

TEST(SetupSok, SearchCases)
{
    auto k = sokeliste();
    struct Case {
        const char* hva;
        Sokefelt felt;
        int modus, forste, siste;
        SokUtfall utfall;
        int rad;
    };
    // The expectations fit a case-insensitive match of the search text at the start of the cell:
    // "øy" finds "Øystein", and "Olav" finds nothing because it is longer than "Ola". Mode 0 needs
    // every filled field to match its own column, mode 1 needs any one of them, and mode 2 looks
    // in any column except the planned start. When forste is greater than siste the scan runs
    // downwards. Fields that are only blanks count as empty.
    const Case cases[] = {
        {"first name, lower case", felt({{0, "ola"}}), 0, 1, 5, SokUtfall::Treff, 1},
        {"starts at the first row given", felt({{0, "ola"}}), 0, 2, 5, SokUtfall::Treff, 5},
        {"untrimmed text needs the blank", felt({{0, "Ola "}}), 0, 1, 5, SokUtfall::Treff, 5},
        {"case-insensitive æøå", felt({{1, "ås"}}), 0, 1, 5, SokUtfall::Treff, 3},
        {"case-insensitive æøå first name", felt({{0, "øy"}}), 0, 1, 5, SokUtfall::Treff, 3},
        {"mode 0 needs every filled field", felt({{0, "Ola"}, {10, "J10"}}), 0, 1, 5, SokUtfall::Treff, 5},
        {"mode 0 none", felt({{0, "Kari"}, {10, "G"}}), 0, 1, 5, SokUtfall::IkkeFunnet, 0},
        {"mode 1 either field", felt({{0, "Kari"}, {10, "G"}}), 1, 1, 5, SokUtfall::Treff, 1},
        {"mode 1 stays in the field's column", felt({{0, "Oslo"}}), 1, 1, 5, SokUtfall::IkkeFunnet, 0},
        {"mode 2 any column", felt({{0, "Oslo"}}), 2, 1, 5, SokUtfall::Treff, 2},
        {"mode 2 finds the class", felt({{0, "ola-k"}}), 2, 2, 5, SokUtfall::Treff, 4},
        {"mode 2 skips the planned start", felt({{0, " 36"}}), 2, 1, 5, SokUtfall::IkkeFunnet, 0},
        {"longer text than the cell", felt({{0, "Olav"}}), 0, 1, 5, SokUtfall::IkkeFunnet, 0},
        {"downwards", felt({{0, "Ola"}}), 0, 4, 1, SokUtfall::Treff, 1},
        {"blank fields only", felt({{0, "  "}, {3, ""}}), 0, 1, 5, SokUtfall::IngenSokeord, 0},
        {"start number field", felt({{7, "4"}}), 0, 1, 5, SokUtfall::Treff, 4},
    };
    for (const Case& c : cases) {
        const SokSvar s = SokerRutine(*k, c.felt, c.modus, c.forste, c.siste);
        EXPECT_EQ(s.utfall, c.utfall) << c.hva;
        EXPECT_EQ(s.rad, c.rad) << c.hva;
    }
}

TEST(SetupSok, NextAndPreviousWrapAround)
{
    auto k = sokeliste();
    const Sokefelt f = felt({{0, "Ola"}});
    // Next from the last participant starts again at row 1.
    SokSvar s = SokerRutine(*k, f, 0, Neste(*k, 5, 1), k->AntallDeltakere);
    EXPECT_EQ(s.rad, 1);
    s = SokerRutine(*k, f, 0, Neste(*k, 1, 1), k->AntallDeltakere);
    EXPECT_EQ(s.rad, 5);
    // Previous from row 1 starts at the last row and searches down to row 1.
    s = SokerRutine(*k, f, 0, Neste(*k, 1, -1), 1);
    EXPECT_EQ(s.rad, 5);
    s = SokerRutine(*k, f, 0, Neste(*k, 5, -1), 1);
    EXPECT_EQ(s.rad, 1);
}
