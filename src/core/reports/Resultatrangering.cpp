/*
 * Ranks participants by result and writes their place cells. Resultatnokler builds one Listenokkel
 * per row: the class number, the result in hundredths or UtenResultat, then the text of the second
 * key. Bytesorter orders the positions of rekkefolge by those keys, and NummererPlasser walks that
 * order and gives equal hundredths the same place. RangerResultater runs all three in that order
 * and hands the hundredths from the key pass straight to the numbering, so each result cell is
 * read only once; Resultatrekkefolge only sorts.
 */
#include "Resultatrangering.h"

#include "Listetall.h"
#include "Resultatliste.h"

#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/SammeStreng.h"

#include <QHash>

#include <algorithm>

namespace {
// Results beyond this many hundredths are nonsense in a cell (and print as no time); they
// share the last key rather than overflowing it.
constexpr qint64 StorsteHundredeler = 999999999999999; // 15 digits
// The number of result digits in the text key, the same as the digits of StorsteHundredeler, so
// every key with a result has one length and sorts as text.
constexpr int NokkelBredde = 15;

int antallRader(const Competition& k) { return qBound(0, k.AntallDeltakere, MaksDeltakere); }
}

bool HarResultat(double resultat) { return resultat > 0; }

qint64 ResultatIHundredeler(double resultat)
{
    // The time text is made from the single-precision value, so the rounding is taken there too.
    const double h = rundAv(double(float(resultat)) * 100.0);
    // Negative values and NaN, which compares false to everything, give 0.
    if (!(h >= 0))
        return 0;
    // The clamp keeps the conversion to qint64 in range, and all larger results share this one
    // key.
    if (h >= double(StorsteHundredeler))
        return StorsteHundredeler;
    return qint64(h);
}

QString Resultatnokkel(const QString& resultatCelle)
{
    // For example, a result of 61.5 gives "0" followed by "000000000006150", which sorts before
    // any key beginning with '1'.
    const double resultat = LesCelletall(resultatCelle);
    if (HarResultat(resultat))
        return QLatin1Char('0')
            + QStringLiteral("%1").arg(ResultatIHundredeler(resultat), NokkelBredde, 10, QLatin1Char('0'));
    // Without a result the plain key of the cell orders them among themselves.
    return QLatin1Char('1') + Nullfyll(resultatCelle, 6, true);
}

void Resultatnokler(const Competition& k, int k2, bool klasserForst, QStringList* ukjente,
                    std::vector<Listenokkel>& nokler, std::vector<qint64>* hundredeler, Celletall* tall,
                    Klassenumre* klassenumre)
{
    const int n = antallRader(k);
    // The clamp keeps rad[k2] inside the row whatever column is asked for.
    k2 = qBound(0, k2, AntallKolonner - 1);
    // Each call replaces all keys; index 0 stays an empty key.
    nokler.assign(size_t(n) + 1, Listenokkel{});
    if (hundredeler)
        hundredeler->assign(size_t(n) + 1, -1);
    // Class numbers by name, so KlasseNummer runs once per distinct class name in this call.
    QHash<QString, int> klasser;
    for (int r = 1; r <= n; ++r) {
        const Competition::Rad& rad = k.Deltaker[r];
        Listenokkel& key = nokler[size_t(r)];
        // Without klasserForst the class part stays 0 for every row and does not affect the order.
        if (klasserForst && klassenumre) {
            key.klasse = klassenumre->nummer(k, r, ukjente);
        } else if (klasserForst) {
            auto it = klasser.constFind(rad[Kol::Klasse]);
            if (it == klasser.constEnd())
                it = klasser.insert(rad[Kol::Klasse], KlasseNummer(k, rad[Kol::Klasse], ukjente));
            key.klasse = *it;
        }
        // tall, when given, reads the cell and keeps the number it read; otherwise the cell is
        // parsed here.
        const double resultat = tall ? tall->les(r, Kol::Resultat, rad[Kol::Resultat]) : LesCelletall(rad[Kol::Resultat]);
        if (HarResultat(resultat)) {
            key.tall = ResultatIHundredeler(resultat);
            if (hundredeler)
                (*hundredeler)[size_t(r)] = key.tall;
            // With a result, rest holds only the second key, so equal hundredths are ordered by
            // it.
            key.rest = SjNr(k, rad[k2], k2, ukjente);
        } else {
            // The text of Resultatnokkel after its first character.
            key.tall = UtenResultat;
            key.rest = Nullfyll(rad[Kol::Resultat], 6, true) + SjNr(k, rad[k2], k2, ukjente);
        }
    }
}

void Resultatrekkefolge(const Competition& k, std::vector<int>& rekkefolge, int k2, bool klasserForst,
                        QStringList* ukjente)
{
    const int n = antallRader(k);
    // An order of the right size is kept as it is, and the sort starts from it, so the ties the
    // keys leave come out as that order had them.
    if (rekkefolge.size() != size_t(n) + 1) {
        rekkefolge.assign(size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i)
            rekkefolge[size_t(i)] = i;
    }
    std::vector<Listenokkel> nokler;
    // Only the keys are needed here; no hundredths are collected.
    Resultatnokler(k, k2, klasserForst, ukjente, nokler);
    Bytesorter(rekkefolge, n, nokler);
}

namespace {
// " 1", " 2", ...: the place cells, made once and shared by every cell that shows them.
const QString& plasstekst(int plass)
{
    // Built once on first use; index 0 is an empty string, and plass must lie in 1..MaksDeltakere.
    static const std::vector<QString> tekster = [] {
        std::vector<QString> t(size_t(MaksDeltakere) + 1);
        for (int i = 1; i <= MaksDeltakere; ++i)
            t[size_t(i)] = QLatin1Char(' ') + QString::number(i);
        return t;
    }();
    return tekster[size_t(plass)];
}
}

void NummererPlasser(Competition& k, const std::vector<int>& rekkefolge, int n, bool klasserForst,
                     const std::vector<qint64>& hundredeler)
{
    // n is clamped so reading rekkefolge stays in bounds.
    n = std::min(n, int(rekkefolge.size()) - 1);
    int foran = 0;          // participants with a result so far in this class
    int plass = 0;          // the place of the last of them
    qint64 forrige = -1;    // and their result in hundredths
    for (int i = 1; i <= n; ++i) {
        const int rad = rekkefolge[size_t(i)];
        // At i = 1 this is position 0; a reset there changes nothing, since the counters start
        // empty.
        const int forrigeRad = rekkefolge[size_t(i - 1)];
        if (klasserForst && k.Deltaker[rad][Kol::Klasse] != k.Deltaker[forrigeRad][Kol::Klasse]) {
            foran = 0;
            forrige = -1;
        }
        const qint64 h = hundredeler[size_t(rad)];
        // A row without a result gets an empty place and is not counted in foran.
        if (h < 0) {
            k.Deltaker[rad][Kol::Plass].clear();
            continue;
        }
        ++foran;
        // For example, hundredths 6150, 6150 and 6200 give foran 1, 2, 3 and places 1, 1, 3.
        if (h != forrige)
            plass = foran;
        forrige = h;
        // Places beyond the prepared texts are built on the spot.
        if (plass <= MaksDeltakere) {
            // Most places are the same as at the last rebuild: then the cell already is this text.
            const QString& tekst = plasstekst(plass);
            QString& celle = k.Deltaker[rad][Kol::Plass];
            if (!SammeStreng(celle, tekst))
                celle = tekst;
        }
        else
            k.Deltaker[rad][Kol::Plass] = QLatin1Char(' ') + QString::number(plass);
    }
}

void NummererPlasser(Competition& k, const std::vector<int>& rekkefolge, int n, bool klasserForst)
{
    // Sized by row count and grown below if the order holds a higher row number.
    std::vector<qint64> hundredeler(size_t(std::max(antallRader(k), 0)) + 1, -1);
    const int m = std::min(n, int(rekkefolge.size()) - 1);
    for (int i = 1; i <= m; ++i) {
        const int rad = rekkefolge[size_t(i)];
        if (size_t(rad) >= hundredeler.size())
            hundredeler.resize(size_t(rad) + 1, -1);
        const double resultat = LesCelletall(k.Deltaker[rad][Kol::Resultat]);
        if (HarResultat(resultat))
            hundredeler[size_t(rad)] = ResultatIHundredeler(resultat);
    }
    NummererPlasser(k, rekkefolge, n, klasserForst, hundredeler);
}

void RangerResultater(Competition& k, std::vector<int>& rekkefolge, int k2, bool klasserForst, QStringList* ukjente)
{
    const int n = antallRader(k);
    if (rekkefolge.size() != size_t(n) + 1) {
        rekkefolge.assign(size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i)
            rekkefolge[size_t(i)] = i;
    }
    std::vector<Listenokkel> nokler;
    std::vector<qint64> hundredeler;
    Resultatnokler(k, k2, klasserForst, ukjente, nokler, &hundredeler);
    Bytesorter(rekkefolge, n, nokler);
    // The places are counted along the sorted order, so this must follow the sort.
    NummererPlasser(k, rekkefolge, n, klasserForst, hundredeler);
}
