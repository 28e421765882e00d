#pragma once
#include "data/Competition.h"

#include <QStringList>

#include <array>
#include <functional>

// The participant sort of the sort window.

// The three key columns of each of the six choices.
struct SortNokler {
    int k1, k2, k3;
};
inline constexpr std::array<SortNokler, 6> SorteringsValg = {{
    {Kol::Klasse, Kol::Startnr, 0},
    {Kol::Klasse, Kol::Etternavn, Kol::Fornavn},
    {Kol::Klasse, Kol::Fornavn, Kol::Etternavn},
    {Kol::Startnr, Kol::Startnr, 0},
    {Kol::Etternavn, Kol::Fornavn, 0},
    {Kol::Fornavn, Kol::Etternavn, 0},
}};

// The key text of one cell: "___" for a blank cell, the start number zero-filled to 8
// digits, the class as its zero-filled 3-digit table position. Unknown class names count
// as position 0 and are added once to ukjente.
QString Adjust(const Competition& k, const QString& tekst, int kolonne, QStringList* ukjente = nullptr);

// Progress in percent: rounded (halves to even), 100 from 99 upwards.
int Prosent(double verdi, double maks);

// Called with the progress and its maximum (3 x AntallDeltakere).
using Framdrift = std::function<void(int verdi, int maks)>;

// Sorts rows 1..AntallDeltakere by the three key columns with the exchange sort (so rows
// with equal keys end in the same order as ever) and rewrites columns 1..30 in the new
// order; column 0 stays with its row position. Each row's key is built once. Returns the
// closing label (" 67% Sort Finished"); unknown class names are added once to ukjente.
QString LagIndex(Competition& k, int k1, int k2, int k3, QStringList* ukjente = nullptr,
                 const Framdrift& framdrift = {});

// LagIndex with choice 0..5 of the sort window.
QString SorterDeltakere(Competition& k, int valg, QStringList* ukjente = nullptr, const Framdrift& framdrift = {});
