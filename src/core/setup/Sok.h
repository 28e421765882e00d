#pragma once
#include "data/Competition.h"

#include <array>

// The participant search: the texts of the search window's eleven fields (first name, last
// name, address 1 and 2, postal code, town, age, start number, gender, other information,
// class) matched against the beginning of the cells, ignoring case.
inline constexpr int AntallSokefelt = 11;
using Sokefelt = std::array<QString, AntallSokefelt>;

// Match mode 0: every filled field must match; 1: one field is enough; 2: one field, and
// its text may stand at the beginning of any searchable cell.
enum class SokUtfall { Treff, IkkeFunnet, IngenSokeord };
struct SokSvar {
    SokUtfall utfall;
    int rad; // the hit, else 0
};

// The row after (step +1) or before (step -1) the current one, wrapping round the table.
int Neste(const Competition& k, int rad, int steg);

// The participant column of search field f (0..10): f + 1, the class for field 10.
int Sokekolonne(int felt);

// True when the field's text (untrimmed) begins one of the row's cells tried in that mode.
bool SokEtter(const Competition& k, int rad, const QString& tekst, int felt, int modus);

// Searches rows forste..siste (downwards when siste < forste) and returns the first hit.
SokSvar SokerRutine(const Competition& k, const Sokefelt& felt, int modus, int forste, int siste);
