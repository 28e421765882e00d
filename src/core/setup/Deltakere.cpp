/*
 * Edits the participant table: inserting a blank row at a position, deleting a row, cutting and
 * pasting through a row copy, renaming a class, and clearing columns 12 to 26. Rows are counted
 * from 1, and row 0 holds header values such as NesteStart. NyDeltaker raises the count before
 * RokerLopere shifts rows down, and LimInn then overwrites the blank row that was made.
 */
#include "Deltakere.h"

#include "data/Numbers.h"

namespace {
// Columns 12 through 26 are cleared together, both when a row is inserted and when the competition
// is reset.
constexpr int ForsteLopskolonne = 12;
constexpr int SisteLopskolonne = 26;
}

QString NesteStartnr(const Competition& k)
{
    double storst = 0;
    for (int r = 1; r <= k.AntallDeltakere; ++r)
        storst = std::max(storst, LesTall(k.Deltaker[r][Kol::Startnr]));
    // For example, a highest start number of 41 gives 42; with no start numbers in the table it
    // gives 1.
    return TallformUtenBlank(storst + 1, 15);
}

void RokerLopere(Competition& k, int p)
{
    if (p < 1 || p > k.AntallDeltakere)
        return;
    // Copied before the shift, which leaves row p to be cleared.
    const QString kjonn = k.Deltaker[p][Kol::Kjonn];
    const QString klasse = k.Deltaker[p][Kol::Klasse];
    // The last counted row is overwritten by the one above it, so the count must already have been
    // raised, as NyDeltaker does.
    for (int j = k.AntallDeltakere; j > p; --j)
        k.Deltaker[j] = k.Deltaker[j - 1];
    Competition::Rad& rad = k.Deltaker[p];
    for (int c = Kol::Fornavn; c <= Kol::Sted; ++c)
        rad[c].clear();
    rad[Kol::Andre].clear();
    for (int c = ForsteLopskolonne; c <= SisteLopskolonne; ++c)
        rad[c].clear();
    rad[Kol::Startnr] = NesteStartnr(k);
    rad[Kol::Kjonn] = kjonn;
    rad[Kol::Klasse] = klasse;
}

void SlettDeltaker(Competition& k, int r)
{
    if (r < 1 || r > k.AntallDeltakere)
        return;
    for (int j = r; j < k.AntallDeltakere; ++j)
        k.Deltaker[j] = k.Deltaker[j + 1];
    // After the shift the last row duplicates the one before it, so every column but 0 is cleared.
    Competition::Rad& sist = k.Deltaker[k.AntallDeltakere];
    for (int c = 1; c < AntallKolonner; ++c)
        sist[c].clear();
    // The count never drops below 1, so deleting the only row leaves one empty row.
    k.AntallDeltakere = std::max(1, k.AntallDeltakere - 1);
    k.AktivDeltaker = std::max(1, k.AktivDeltaker - 1);
}

bool NyDeltaker(Competition& k)
{
    if (k.AntallDeltakere >= MaksDeltakere)
        return false;
    k.AntallDeltakere += 1;
    // The active row is clamped into range so the blank row goes at a valid position.
    k.AktivDeltaker = qBound(1, k.AktivDeltaker, k.AntallDeltakere);
    RokerLopere(k, k.AktivDeltaker);
    return true;
}

void KlippUt(Competition& k, Competition::Rad& utklipp)
{
    // The row is copied before deletion shifts the rows after it up.
    utklipp = k.Deltaker[k.AktivDeltaker];
    SlettDeltaker(k, k.AktivDeltaker);
}

bool LimInn(Competition& k, const Competition::Rad& utklipp)
{
    // Pasting fails, and changes nothing, when the table is full.
    if (!NyDeltaker(k))
        return false;
    k.Deltaker[k.AktivDeltaker] = utklipp;
    return true;
}

void ErstattILoper(Competition& k, const QString& gammel, const QString& ny)
{
    for (int r = 1; r <= k.AntallDeltakere; ++r)
        if (k.Deltaker[r][Kol::Klasse] == gammel)
            k.Deltaker[r][Kol::Klasse] = ny;
}

void ResettKonkurranse(Competition& k)
{
    for (int r = 1; r <= k.AntallDeltakere; ++r)
        for (int c = ForsteLopskolonne; c <= SisteLopskolonne; ++c)
            k.Deltaker[r][c].clear();
    k.Deltaker[0][Hode::NesteStart] = QStringLiteral(" 1");
    // The competition is marked as unchanged after the reset.
    k.Endret = false;
}
