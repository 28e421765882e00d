#include "Resultatrangering.h"

#include "Listetall.h"
#include "Resultatliste.h"

#include "data/Competition.h"
#include "data/Numbers.h"

#include <QHash>

#include <algorithm>

namespace {
// Results beyond this many hundredths are nonsense in a cell (and print as no time); they
// share the last key rather than overflowing it.
constexpr qint64 StorsteHundredeler = 999999999999999; // 15 digits
constexpr int NokkelBredde = 15;

int antallRader(const Competition& k) { return qBound(0, k.AntallDeltakere, MaksDeltakere); }
}

bool HarResultat(double resultat) { return resultat > 0; }

qint64 ResultatIHundredeler(double resultat)
{
    // The time text is made from the single-precision value, so the rounding is taken there too.
    const double h = rundAv(double(float(resultat)) * 100.0);
    if (!(h >= 0))
        return 0;
    if (h >= double(StorsteHundredeler))
        return StorsteHundredeler;
    return qint64(h);
}

QString Resultatnokkel(const QString& resultatCelle)
{
    const double resultat = LesCelletall(resultatCelle);
    if (HarResultat(resultat))
        return QLatin1Char('0')
            + QStringLiteral("%1").arg(ResultatIHundredeler(resultat), NokkelBredde, 10, QLatin1Char('0'));
    // Without a result the plain key of the cell orders them among themselves.
    return QLatin1Char('1') + Nullfyll(resultatCelle, 6, true);
}

void Resultatrekkefolge(const Competition& k, std::vector<int>& rekkefolge, int k2, bool klasserForst,
                        QStringList* ukjente)
{
    const int n = antallRader(k);
    if (rekkefolge.size() != size_t(n) + 1) {
        rekkefolge.assign(size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i)
            rekkefolge[size_t(i)] = i;
    }
    k2 = qBound(0, k2, AntallKolonner - 1);
    std::vector<QString> nokkel(size_t(n) + 1);
    QHash<QString, QString> klasser;
    for (int r = 1; r <= n; ++r) {
        const Competition::Rad& rad = k.Deltaker[r];
        QString key;
        if (klasserForst) {
            auto it = klasser.constFind(rad[Kol::Klasse]);
            if (it == klasser.constEnd())
                it = klasser.insert(rad[Kol::Klasse], SjNr(k, rad[Kol::Klasse], Kol::Klasse, ukjente));
            key = *it;
        }
        key += Resultatnokkel(rad[Kol::Resultat]);
        key += SjNr(k, rad[k2], k2, ukjente);
        nokkel[size_t(r)] = key;
    }
    Bytesorter(rekkefolge, n, nokkel);
}

void NummererPlasser(Competition& k, const std::vector<int>& rekkefolge, int n, bool klasserForst)
{
    n = std::min(n, int(rekkefolge.size()) - 1);
    int foran = 0;          // participants with a result so far in this class
    int plass = 0;          // the place of the last of them
    qint64 forrige = -1;    // and their result in hundredths
    for (int i = 1; i <= n; ++i) {
        const int rad = rekkefolge[size_t(i)];
        const int forrigeRad = rekkefolge[size_t(i - 1)];
        if (klasserForst && k.Deltaker[rad][Kol::Klasse] != k.Deltaker[forrigeRad][Kol::Klasse]) {
            foran = 0;
            forrige = -1;
        }
        const double resultat = LesCelletall(k.Deltaker[rad][Kol::Resultat]);
        if (!HarResultat(resultat)) {
            k.Deltaker[rad][Kol::Plass].clear();
            continue;
        }
        const qint64 h = ResultatIHundredeler(resultat);
        ++foran;
        if (h != forrige)
            plass = foran;
        forrige = h;
        k.Deltaker[rad][Kol::Plass] = QLatin1Char(' ') + QString::number(plass);
    }
}

void RangerResultater(Competition& k, std::vector<int>& rekkefolge, int k2, bool klasserForst, QStringList* ukjente)
{
    Resultatrekkefolge(k, rekkefolge, k2, klasserForst, ukjente);
    NummererPlasser(k, rekkefolge, antallRader(k), klasserForst);
}
