/*
 * Edits the timing-place names Postnavn[0..AntallPoster], keeping AntallPoster in step with them.
 * Each command first checks its positions and returns false without changing anything when they
 * are out of range. Mellomtidsliste builds the numbered lines the window shows.
 */
#include "Poster.h"

#include "data/Numbers.h"

QStringList Mellomtidsliste(const Competition& k)
{
    QStringList linjer;
    // MaksPoster bounds the loop as well, so an oversized AntallPoster does not read past the
    // array. Entry 0 is shown as number 1.
    for (int i = 0; i <= k.AntallPoster && i <= MaksPoster; ++i)
        linjer << Tallform(i + 1) + QStringLiteral(" - ") + k.Postnavn[i];
    return linjer;
}

bool LeggTil(Competition& k, int p, const QString& navn)
{
    // A file may hold ten places after the start; adding must then not drop the finish.
    if (p < 0 || p > k.AntallPoster || k.AntallPoster >= MaksPosterIOppsett)
        return false;
    k.AntallPoster += 1;
    // With AntallPoster 3 and p 1, the old entries 1..3 move to 2..4, so the finish stays last.
    for (int i = k.AntallPoster; i > p; --i)
        k.Postnavn[i] = k.Postnavn[i - 1];
    k.Postnavn[p] = navn;
    return true;
}

bool Slett1(Competition& k, int p)
{
    if (p < 1 || p > k.AntallPoster)
        return false;
    for (int i = p; i < k.AntallPoster; ++i)
        k.Postnavn[i] = k.Postnavn[i + 1];
    // The count never drops below 1. With AntallPoster 1 and p 1, nothing moves and the entry
    // keeps its name, yet the result is true.
    k.AntallPoster = std::max(1, k.AntallPoster - 1);
    return true;
}

bool ErstattPost(Competition& k, int p, const QString& navn)
{
    if (p <= 0 || p > k.AntallPoster)
        return false;
    k.Postnavn[p] = navn;
    return true;
}

bool FlyttPost(Competition& k, int fra, int til)
{
    if (fra < 0 || til < 0 || fra > k.AntallPoster || til > k.AntallPoster || fra == til)
        return false;
    const QString navn = k.Postnavn[fra];
    if (til > fra)
        for (int i = fra; i < til; ++i)
            k.Postnavn[i] = k.Postnavn[i + 1];
    else
        for (int i = fra; i > til; --i)
            k.Postnavn[i] = k.Postnavn[i - 1];
    k.Postnavn[til] = navn;
    return true;
}
