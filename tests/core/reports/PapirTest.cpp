#include "data/Competition.h"
#include "reports/Resultatliste.h"
#include "reports/Tabulatorer.h"

#include <gtest/gtest.h>

namespace {

// What fits, from the widths alone (twips): portrait when it is wide enough, else landscape,
// and smaller where even that is too narrow; a choice of the operator's is kept.
TEST(Papirvalg, WhatFits)
{
    struct Tilfelle {
        double liste;
        Papirretning retning;
        bool liggende;
        double skala;
    };
    const double st = 10000, lig = 15000;
    const Tilfelle tilfeller[] = {
        {9000, Papirretning::Automatisk, false, 1.0},
        {10000, Papirretning::Automatisk, false, 1.0},
        {12000, Papirretning::Automatisk, true, 1.0},
        {20000, Papirretning::Automatisk, true, 0.75},
        {12500, Papirretning::Staaende, false, 0.8},
        {9000, Papirretning::Liggende, true, 1.0},
        {100000, Papirretning::Automatisk, true, MinsteUtskriftsskala},
        {0, Papirretning::Automatisk, false, 1.0},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.liste);
        const Papirvalg v = VelgPapir(t.liste, st, lig, t.retning);
        EXPECT_EQ(v.liggende, t.liggende);
        EXPECT_DOUBLE_EQ(v.skala, t.skala);
    }
}

// The width of a list on paper: each tab goes to the next stop after the text before it, past
// the last stop to the next half inch; a tab with nothing after it takes no room.
TEST(Papirvalg, ListWidthFollowsTheTabs)
{
    Competition k;
    Liste l;
    l.oppsett = 1;
    l.antallTabulatorer = 3;
    for (int s = 1; s <= 3; ++s)
        k.Tabulator[size_t(s)][1] = float(s * 1000);
    Formatpost grunn;
    grunn.storrelse = 10;
    l.format = {grunn};
    const Tekstbredde hundre = [](const QString& t, bool, int) { return 100.0 * double(t.size()); };
    struct Tilfelle {
        const char* tekst;
        double bredde;
    };
    const Tilfelle tilfeller[] = {
        {"\tA\tBB\tCCC", 3300},
        {"\tAAAAAAAAAAAAAAA\tB", 3100},       // a long text pushes the next column to a later stop
        {"\t\t\t\tDDDD", 4000},              // past the last stop: 3600, then the text
        {"\tX\t\t\t\t", 1100},
        {"\tA\r\n\tB\tCC\r\n", 2200},
        {"", 0},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.tekst);
        l.tekst = QString::fromLatin1(t.tekst);
        EXPECT_DOUBLE_EQ(Listebredde(k, l, hundre), t.bredde);
    }
}

}
