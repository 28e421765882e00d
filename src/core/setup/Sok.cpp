/*
 * Matches participant rows against the texts of the search window. Sokekolonne maps a field to its
 * column, begynnerMed is a case-insensitive prefix test, SokEtter applies one field in a given
 * mode, and SokerRutine walks a range of rows. Neste gives the row from which a continued search
 * starts, wrapping at the ends of the table.
 */
#include "Sok.h"

int Neste(const Competition& k, int rad, int steg)
{
    // With 5 participants, row 5 with step +1 gives 1, and row 1 with step -1 gives 5.
    int r = rad + steg;
    if (r > k.AntallDeltakere)
        r = 1;
    if (r < 1)
        r = k.AntallDeltakere;
    return r;
}

int Sokekolonne(int felt)
{
    return felt + 1 == 11 ? Kol::Klasse : felt + 1;
}

namespace {
bool begynnerMed(const QString& celle, const QString& tekst)
{
    // An empty text is a prefix of every cell, so it always matches.
    if (celle.size() < tekst.size())
        return false;
    return celle.left(tekst.size()).toUpper() == tekst.toUpper();
}
}

bool SokEtter(const Competition& k, int rad, const QString& tekst, int felt, int modus)
{
    const Competition::Rad& r = k.Deltaker[rad];
    if (modus != 2)
        return begynnerMed(r[Sokekolonne(felt)], tekst);
    // Mode 2 tries this one text against all eleven searchable columns of the row.
    for (int f = 0; f < AntallSokefelt; ++f)
        if (begynnerMed(r[Sokekolonne(f)], tekst))
            return true;
    return false;
}

SokSvar SokerRutine(const Competition& k, const Sokefelt& felt, int modus, int forste, int siste)
{
    // The direction follows the two bounds, so r always reaches siste. Rows outside
    // 1..AntallDeltakere are passed over without a test.
    const int steg = siste >= forste ? 1 : -1;
    for (int r = forste;; r += steg) {
        if (r >= 1 && r <= k.AntallDeltakere) {
            bool noen = false;
            bool alle = true;
            for (int f = 0; f < AntallSokefelt; ++f) {
                if (felt[size_t(f)].trimmed().isEmpty())
                    continue;
                noen = true;
                const bool m = SokEtter(k, r, felt[size_t(f)], f, modus);
                if (!m)
                    alle = false;
                if (modus != 0 && m)
                    return {SokUtfall::Treff, r};
            }
            // When every field is blank, the result is reported at the first row inside the table,
            // before any match is tried.
            if (!noen)
                return {SokUtfall::IngenSokeord, 0};
            if (modus == 0 && alle)
                return {SokUtfall::Treff, r};
        }
        if (r == siste)
            break;
    }
    return {SokUtfall::IkkeFunnet, 0};
}
