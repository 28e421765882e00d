#include "Resultatliste.h"
#include "ResultatlisteFelles.h"

#include "Listetall.h"
#include "Resultatrangering.h"

#include "data/Bytteorden.h"
#include "data/SammeStreng.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/TimeText.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

using namespace Resultatlistedel;

namespace {

// True when the text holds nothing but blanks (the empty text included). Only blanks count:
// a cell holding a tab keeps its own key.
bool bareBlanke(const QString& s)
{
    for (QChar c : s)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}


// The keys of a list sorted by column k1 (not the result) then k2, the class first when
// klasserForst: the text key class + SjNr(k1) + SjNr(k2) in parts.
void listenokler(const Competition& k, int k1, int k2, bool klasserForst, QStringList* ukjente,
                 std::vector<Listenokkel>& nokler, Klassenumre& klassenumre,
                 std::vector<ListeTilstand::Tekstnokkel>& minne)
{
    const int n = antallRader(k);
    nokler.assign(size_t(n) + 1, Listenokkel{});
    // The key of a class cell depends on the class table as well: those are made every time.
    const bool huskes = k1 != Kol::Klasse && k2 != Kol::Klasse;
    if (minne.size() < size_t(n) + 1)
        minne.resize(size_t(n) + 1);
    for (int r = 1; r <= n; ++r) {
        const Competition::Rad& rad = k.Deltaker[r];
        Listenokkel& key = nokler[size_t(r)];
        if (klasserForst)
            key.klasse = klassenumre.nummer(k, r, ukjente);
        if (k1 > 0 || k2 > 0) {
            ListeTilstand::Tekstnokkel& m = minne[size_t(r)];
            if (huskes && m.k1 == k1 && m.k2 == k2 && SammeStreng(m.celle1, rad[k1]) && SammeStreng(m.celle2, rad[k2])) {
                key.rest = m.nokkel;
                continue;
            }
            key.rest = SjNr(k, rad[k1], k1, ukjente);
            key.rest += SjNr(k, rad[k2], k2, ukjente);
            if (huskes) {
                m.k1 = k1;
                m.k2 = k2;
                m.celle1 = rad[k1];
                m.celle2 = rad[k2];
                m.nokkel = key.rest;
            }
        }
    }
}

// Sorts positions 1..n of rekkefolge, which hold 1..n in order, by nokler; the order of the
// last sort is taken again when every key is the same as then.
void ordne(std::vector<int>& rekkefolge, int n, std::vector<Listenokkel>&& nokler, ListeTilstand::Sortert& minne)
{
    if (minne.nokler == nokler && minne.rekkefolge.size() == rekkefolge.size()) {
        rekkefolge = minne.rekkefolge;
        return;
    }
    Bytesorter(rekkefolge, n, nokler);
    minne.nokler = std::move(nokler);
    minne.rekkefolge = rekkefolge;
}

int heltallsdel(double v) { return int(std::floor(qBound(-1.0e6, v, 1.0e6))); }
}

void BeregnResultater(Competition& k, std::vector<ListeTilstand::Resultattekst>& minne, Celletall& tall)
{
    const int n = antallRader(k);
    const int maal = Kol::Starttid + antallPoster(k);
    minne.resize(size_t(MaksDeltakere) + 1);
    for (int r = 1; r <= n; ++r) {
        const double finish = tall.les(r, maal, k.Deltaker[r][maal]);
        const double start = tall.les(r, Kol::Starttid, k.Deltaker[r][Kol::Starttid]);
        const double d = finish - start;
        ListeTilstand::Resultattekst& m = minne[size_t(r)];
        // The same bits give the same text; 0 and -0 are told apart to be sure.
        if (!m.satt || std::memcmp(&m.differanse, &d, sizeof d) != 0) {
            m.satt = true;
            m.differanse = d;
            m.tekst = Tallform(d, 15);
        }
        QString& celle = k.Deltaker[r][Kol::Resultat];
        if (!SammeStreng(celle, m.tekst))
            celle = m.tekst;
    }
}

void BeregnResultater(Competition& k)
{
    const int n = antallRader(k);
    const int maal = Kol::Starttid + antallPoster(k);
    for (int r = 1; r <= n; ++r) {
        const double finish = LesCelletall(k.Deltaker[r][maal]);
        const double start = LesCelletall(k.Deltaker[r][Kol::Starttid]);
        k.Deltaker[r][Kol::Resultat] = Tallform(finish - start, 15);
    }
}

QString SjNr(const Competition& k, const QString& tekst, int kolonne, QStringList* ukjente)
{
    QString key;
    if (kolonne == Kol::Resultat)
        key = Nullfyll(tekst, 6, true);
    else if (kolonne == Kol::Klasse)
        key = Nullfyll(QString::number(KlasseNummer(k, tekst, ukjente)), 3, true);
    else
        key = tekst;
    if (bareBlanke(key))
        return QStringLiteral("___");
    return key;
}

namespace {
// Positions 1..n of rekkefolge in the order the exchange sort leaves them, computed from the order
// of the keys (see Bytteorden) instead of half a million comparisons and swaps.
template <class Nokkel>
void bytesorter(std::vector<int>& rekkefolge, int n, const std::vector<Nokkel>& nokkel)
{
    if (n < 1)
        return;
    std::vector<int> rader(rekkefolge.begin() + 1, rekkefolge.begin() + 1 + n);
    const std::vector<int> orden = Bytteorden(n, [&](int a, int b) {
        return nokkel[size_t(rader[size_t(a)])] < nokkel[size_t(rader[size_t(b)])];
    });
    for (int i = 0; i < n; ++i)
        rekkefolge[size_t(i) + 1] = rader[size_t(orden[size_t(i)])];
}
}

void Bytesorter(std::vector<int>& rekkefolge, int n, const std::vector<QString>& nokkel)
{
    bytesorter(rekkefolge, n, nokkel);
}

void Bytesorter(std::vector<int>& rekkefolge, int n, const std::vector<Listenokkel>& nokkel)
{
    bytesorter(rekkefolge, n, nokkel);
}

void Sorter2(Competition& k, ListeTilstand& t, int k1, int k2, bool klasserForst, QStringList* ukjente)
{
    const int n = antallRader(k);
    if (t.Rekkefolge.size() != size_t(n) + 1)
        identitet(t.Rekkefolge, n);
    k1 = qBound(0, k1, AntallKolonner - 1);
    k2 = qBound(0, k2, AntallKolonner - 1);
    if (k1 == Kol::Resultat) {
        RangerResultater(k, t.Rekkefolge, k2, klasserForst, ukjente);
        return;
    }

    std::vector<Listenokkel> nokler;
    t.Klassenummer.begynn(k);
    listenokler(k, k1, k2, klasserForst, ukjente, nokler, t.Klassenummer, t.Tekstnokler);
    Bytesorter(t.Rekkefolge, n, nokler);
}

int Sorter(Competition& k, ListeTilstand& t, int sortering, bool klasserForst, QStringList* ukjente)
{
    const int n = antallRader(k);
    identitet(t.Rekkefolge, n);
    BeregnResultater(k, t.Resultattekster, t.Tall);

    int k1 = 0, k2 = 0, kode = Sortering::Startnr;
    switch (sortering) {
    case Sortering::Fornavn: k1 = Kol::Fornavn; k2 = Kol::Etternavn; kode = Sortering::Fornavn; break;
    case Sortering::Etternavn: k1 = Kol::Etternavn; k2 = Kol::Fornavn; kode = Sortering::Etternavn; break;
    case Sortering::Tid: k1 = Kol::Resultat; k2 = 0; kode = Sortering::Tid; break;
    default: break;
    }

    // Places are numbered on every rebuild, so a list printed after new times is right, always
    // in the result order; any other sort then orders the list from the start number order.
    std::vector<Listenokkel> nokler;
    std::vector<qint64> hundredeler;
    t.Klassenummer.begynn(k);
    Resultatnokler(k, k2, klasserForst, ukjente, nokler, &hundredeler, &t.Tall, &t.Klassenummer);
    ordne(t.Rekkefolge, n, std::move(nokler), t.Resultatorden);
    NummererPlasser(k, t.Rekkefolge, n, klasserForst, hundredeler);
    if (k1 == Kol::Resultat)
        return kode;

    identitet(t.Rekkefolge, n);
    if (k1 > 0 || klasserForst) {
        listenokler(k, k1, k2, klasserForst, ukjente, nokler, t.Klassenummer, t.Tekstnokler);
        ordne(t.Rekkefolge, n, std::move(nokler), t.Listeorden);
    }
    return kode;
}

Kolonneoverskrift KolonneOverskrift(int art, int sortering)
{
    const QString startnr = Melding::Startnr();
    const QString navn = Melding::Navn();
    const QString resultat = Melding::Resultat();
    const QString tid = Melding::Tid();
    const QString adresse = Melding::Adresse();
    const QString sted = Melding::Sted();
    switch (art) {
    case Listeart::Startliste:
        switch (sortering) {
        case 0: return {1, {startnr, navn, Melding::Starttidspunkt()}};
        case 1: return {2, {startnr, Melding::Fornavn(), Melding::Etternavn(), Melding::Starttidspunkt()}};
        case 2: return {3, {startnr, Melding::Etternavn(), Melding::Fornavn(), Melding::Starttidspunkt()}};
        default: return {1, {}};
        }
    case Listeart::Mellomtider:
        switch (sortering) {
        case 0: return {5, {startnr, resultat, navn}};
        case 1: return {6, {startnr, resultat, navn}};
        case 2: return {7, {startnr, resultat, navn}};
        default: return {8, {resultat, startnr, navn}};
        }
    case Listeart::Resultater:
        switch (sortering) {
        case 0: return {9, {startnr, navn, resultat, tid}};
        case 1: return {10, {navn, resultat, tid}};
        case 2: return {11, {navn, resultat, tid}};
        default: return {12, {resultat, startnr, navn, tid}};
        }
    case Listeart::Navneliste:
        switch (sortering) {
        case 0: return {13, {startnr, navn, adresse, sted}};
        case 1: return {14, {navn, startnr, adresse, sted}};
        case 2: return {15, {navn, startnr, adresse, sted}};
        default: return {16, {resultat, startnr, navn, adresse, sted, tid}};
        }
    default:
        return {1, {}};
    }
}

QString TidsvisningTekst(int tidsvisning)
{
    switch (tidsvisning) {
    case 1: return QCoreApplication::translate("Resultatliste", "Normal (medgått tid fra start)");
    case 2: return QCoreApplication::translate("Resultatliste", "Klokkeslett når tiden ble tatt");
    case 3: return QCoreApplication::translate("Resultatliste", "Medgått tid regnet fra den som leder");
    default: return QCoreApplication::translate("Resultatliste", "Tidsliste");
    }
}

int Grunnstorrelse(const QString& skriftstorrelse) { return heltallsdel(fontstorrelse(skriftstorrelse)); }

int Tittelstorrelse(const QString& skriftstorrelse)
{
    const double s = fontstorrelse(skriftstorrelse);
    // The fifth is taken through its number text, as the size has always been computed.
    const double t = LesTall(Tallform(s * 0.2, 15));
    return heltallsdel(s + t);
}

Liste ByggListe(Competition& k, ListeTilstand& t, const ListeValg& valg)
{
    QStringList ukjente;
    const int kode = Sorter(k, t, valg.sortering, valg.klasserForst, &ukjente);
    Liste ut = SkrivTilRTF(k, t, kode, valg.art, valg);
    ut.ukjenteKlasser = ukjente;
    return ut;
}
