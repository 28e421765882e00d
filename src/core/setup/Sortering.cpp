/*
 * Sorts participant rows by three key columns. Adjust turns each cell into text that compares
 * correctly. LagIndex builds one key per row, reduces the keys to ranks, orders row indices with
 * an exchange sort, and rewrites the rows through a copy, reporting progress. SorterDeltakere
 * picks the key columns for a choice of the sort window.
 */
#include "Sortering.h"

#include "data/Numbers.h"

#include <algorithm>
#include <utility>
#include <vector>

QString Adjust(const Competition& k, const QString& tekst, int kolonne, QStringList* ukjente)
{
    // Zero-filling makes text order equal to numeric order: "7" and "12" become "00000007" and
    // "00000012".
    if (kolonne == Kol::Startnr)
        return Nullfyll(tekst, 8, true);
    if (kolonne == Kol::Klasse)
        return Nullfyll(QString::number(KlasseNummer(k, tekst, ukjente)), 3, true);
    if (tekst.trimmed().isEmpty())
        return QStringLiteral("___");
    return tekst;
}

int Prosent(double verdi, double maks)
{
    // 2 of 3 gives 66.67, which becomes 67. Anything from 99 upwards shows as 100.
    const double q = rundAv(100.0 / maks * verdi);
    return q < 99 ? int(q) : 100;
}

QString LagIndex(Competition& k, int k1, int k2, int k3, QStringList* ukjente, const Framdrift& framdrift)
{
    const int n = k.AntallDeltakere;
    // The progress count reaches only n - 1 + n + n = 3n - 1, so one row ends at 2 of 3 and the
    // label reads " 67% Sort Finished".
    const int maks = 3 * n;
    int p = 0;
    auto vis = [&] {
        if (framdrift)
            framdrift(p, maks);
    };

    // A key depends only on its row, so building it once gives the order that rebuilding it
    // at every comparison gives.
    std::vector<QString> nokkel(size_t(n) + 1);
    for (int r = 1; r <= n; ++r) {
        const Competition::Rad& rad = k.Deltaker[r];
        nokkel[size_t(r)] = Adjust(k, rad[k1], k1, ukjente) + Adjust(k, rad[k2], k2, ukjente)
            + Adjust(k, rad[k3], k3, ukjente);
    }

    // The exchange sort only asks whether one key is less than another, so each key can be
    // replaced by its rank among the distinct keys: the same answers, from whole numbers.
    std::vector<int> rang(size_t(n) + 1, 0);
    {
        std::vector<int> orden;
        orden.reserve(size_t(n));
        for (int r = 1; r <= n; ++r)
            orden.push_back(r);
        std::sort(orden.begin(), orden.end(), [&](int a, int b) { return nokkel[size_t(a)] < nokkel[size_t(b)]; });
        int r = 0;
        for (size_t i = 0; i < orden.size(); ++i) {
            // Equal keys share a rank, and each new distinct key raises it by one: keys "b", "a",
            // "b" get ranks 1, 0, 1.
            if (i > 0 && nokkel[size_t(orden[i - 1])] < nokkel[size_t(orden[i])])
                ++r;
            rang[size_t(orden[i])] = r;
        }
    }

    std::vector<int> indeks(size_t(n) + 1);
    for (int i = 1; i <= n; ++i)
        indeks[size_t(i)] = i;
    for (int i = 1; i <= n - 1; ++i) {
        ++p;
        vis();
        for (int j = i + 1; j <= n; ++j) {
            // Each pass puts the smallest remaining rank at position i by swapping it with any
            // later entry of smaller rank.
            if (rang[size_t(indeks[size_t(j)])] < rang[size_t(indeks[size_t(i)])])
                std::swap(indeks[size_t(i)], indeks[size_t(j)]);
        }
    }

    // Rows are permuted in place, so writing straight into Deltaker would overwrite rows still to
    // be read. The copy holds the new order first. Column 0 is skipped in both loops.
    std::vector<Competition::Rad> kopi(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        ++p;
        vis();
        for (int c = 1; c < AntallKolonner; ++c)
            kopi[size_t(i)][c] = k.Deltaker[indeks[size_t(i)]][c];
    }
    for (int i = 1; i <= n; ++i) {
        ++p;
        vis();
        for (int c = 1; c < AntallKolonner; ++c)
            k.Deltaker[i][c] = std::move(kopi[size_t(i)][c]);
    }
    return QLatin1Char(' ') + QString::number(Prosent(p, maks)) + QStringLiteral("% Sort Finished");
}

QString SorterDeltakere(Competition& k, int valg, QStringList* ukjente, const Framdrift& framdrift)
{
    // Choices outside 0..5 are clamped to the nearest end.
    const SortNokler& s = SorteringsValg[size_t(qBound(0, valg, 5))];
    return LagIndex(k, s.k1, s.k2, s.k3, ukjente, framdrift);
}
