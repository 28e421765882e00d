#include "Resultatliste.h"

#include "Listetall.h"
#include "Resultatrangering.h"

#include "data/Bytteorden.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/TimeText.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
const QChar TAB = QLatin1Char('\t');
const QString CRLF = QStringLiteral("\r\n");

int antallRader(const Competition& k) { return qBound(0, k.AntallDeltakere, MaksDeltakere); }
int antallPoster(const Competition& k) { return qBound(0, k.AntallPoster, MaksPoster); }

// True when the text holds nothing but blanks (the empty text included). Only blanks count:
// a cell holding a tab keeps its own key.
bool bareBlanke(const QString& s)
{
    for (QChar c : s)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

template <class... Deler>
void leggTil(QString& s, const Deler&... deler)
{
    ((s += deler), ...);
}

void identitet(std::vector<int>& r, int n)
{
    r.assign(size_t(n) + 1, 0);
    std::iota(r.begin() + 1, r.end(), 1);
}

// The exchange sort over positions 1..n with one key per row.
void sorterPaNokkel(ListeTilstand& t, int n, const std::vector<QString>& nokkel)
{
    Bytesorter(t.Rekkefolge, n, nokkel);
}

// The class key of every row, looking each distinct class name up once.
QString klasseNokkel(const Competition& k, const QString& klasse, QHash<QString, QString>& cache,
                     QStringList* ukjente)
{
    auto it = cache.constFind(klasse);
    if (it != cache.constEnd())
        return *it;
    const QString key = SjNr(k, klasse, Kol::Klasse, ukjente);
    cache.insert(klasse, key);
    return key;
}

double fontstorrelse(const QString& tekst) { return LesTall(tekst); }

int heltallsdel(double v) { return int(std::floor(qBound(-1.0e6, v, 1.0e6))); }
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

void Bytesorter(std::vector<int>& rekkefolge, int n, const std::vector<QString>& nokkel)
{
    if (n < 1)
        return;
    // The order the exchanges leave, computed from the order of the keys (see Bytteorden)
    // instead of half a million text comparisons and swaps.
    std::vector<int> rader(rekkefolge.begin() + 1, rekkefolge.begin() + 1 + n);
    const std::vector<int> orden = Bytteorden(n, [&](int a, int b) {
        return nokkel[size_t(rader[size_t(a)])] < nokkel[size_t(rader[size_t(b)])];
    });
    for (int i = 0; i < n; ++i)
        rekkefolge[size_t(i) + 1] = rader[size_t(orden[size_t(i)])];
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

    std::vector<QString> nokkel(size_t(n) + 1);
    QHash<QString, QString> klasser;
    for (int r = 1; r <= n; ++r) {
        const Competition::Rad& rad = k.Deltaker[r];
        QString key;
        if (klasserForst)
            key = klasseNokkel(k, rad[Kol::Klasse], klasser, ukjente);
        key += SjNr(k, rad[k1], k1, ukjente);
        key += SjNr(k, rad[k2], k2, ukjente);
        nokkel[size_t(r)] = key;
    }
    sorterPaNokkel(t, n, nokkel);
}

int Sorter(Competition& k, ListeTilstand& t, int sortering, bool klasserForst, QStringList* ukjente)
{
    const int n = antallRader(k);
    identitet(t.Rekkefolge, n);
    BeregnResultater(k);

    int k1 = 0, k2 = 0, kode = Sortering::Startnr;
    switch (sortering) {
    case Sortering::Fornavn: k1 = Kol::Fornavn; k2 = Kol::Etternavn; kode = Sortering::Fornavn; break;
    case Sortering::Etternavn: k1 = Kol::Etternavn; k2 = Kol::Fornavn; kode = Sortering::Etternavn; break;
    case Sortering::Tid: k1 = Kol::Resultat; k2 = 0; kode = Sortering::Tid; break;
    default: break;
    }

    // Places are numbered on every rebuild, so a list printed after new times is right. The
    // result sort numbers them itself; any other sort takes the result order first.
    if (k1 != Kol::Resultat) {
        Sorter2(k, t, Kol::Resultat, k2, klasserForst, ukjente);
        identitet(t.Rekkefolge, n);
    }
    if (k1 > 0) {
        Sorter2(k, t, k1, k2, klasserForst, ukjente);
    } else if (klasserForst) {
        std::vector<QString> nokkel(size_t(n) + 1);
        QHash<QString, QString> klasser;
        for (int r = 1; r <= n; ++r)
            nokkel[size_t(r)] = klasseNokkel(k, k.Deltaker[r][Kol::Klasse], klasser, ukjente);
        sorterPaNokkel(t, n, nokkel);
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

namespace {
// The text being built and what it needs to know; one per SkrivTilRTF.
class Bygger {
public:
    Bygger(const Competition& k, ListeTilstand& t, int kode, int art, const ListeValg& v, Liste& ut)
        : k_(k), t_(t), kode_(kode), art_(art), v_(v), ut_(ut), tekst_(ut.tekst)
    {
        poster_ = antallPoster(k);
        ikkeTid_ = Melding::IkkeTid();
        forstePost_ = v.tidsvisning == 2 ? 0 : 1;
    }

    void Overskrift(int rad)
    {
        t_.AntallTabulatorer = 3;
        t_.Listeoppsett = 1;
        Formatpost e;
        e.start = int(tekst_.size());
        e.storrelse = grunn_;
        e.fet = true;
        if (art_ == Listeart::Startliste || art_ == Listeart::Resultater || art_ == Listeart::Navneliste)
            t_.AntallTabulatorer = (art_ == Listeart::Navneliste && kode_ == Sortering::Tid) ? 6 : 4;
        if (v_.klasserForst && rad <= MaksDeltakere) {
            tekst_ += QStringLiteral("\n\n\t");
            tekst_ += k_.Deltaker[rad][Kol::Klasse];
        }
        const Kolonneoverskrift o = KolonneOverskrift(art_, kode_);
        if (!o.ord.isEmpty()) {
            tekst_ += QStringLiteral("\n\t");
            tekst_ += o.ord.join(TAB);
        }
        t_.Listeoppsett = o.oppsett;
        if (art_ == Listeart::Mellomtider) {
            for (int p = forstePost_; p <= poster_; ++p) {
                tekst_ += TAB;
                tekst_ += k_.Postnavn[p];
                ++t_.AntallTabulatorer;
            }
            if (v_.tidsvisning != 1) {
                tekst_ += TAB;
                tekst_ += Melding::Tid();
            }
        }
        e.lengde = int(tekst_.size()) - e.start;
        ut_.format.push_back(e);
    }

    void SjekkNyKlasse(int i)
    {
        const auto& r = t_.Rekkefolge;
        if (i > 1 && v_.klasserForst
            && k_.Deltaker[r[size_t(i - 1)]][Kol::Klasse] != k_.Deltaker[r[size_t(i)]][Kol::Klasse])
            Overskrift(r[size_t(i)]);
    }

    void UtAlle(int n)
    {
        if (art_ == Listeart::Mellomtider && v_.tidsvisning == 3)
            beregnBesteTider(n);
        for (int i = 1; i <= n; ++i) {
            SjekkNyKlasse(i);
            linje(t_.Rekkefolge[size_t(i)]);
        }
    }

    void settGrunnstorrelse(int s) { grunn_ = s; }

private:
    void linje(int rad)
    {
        const Competition::Rad& c = k_.Deltaker[rad];
        const QChar B = QLatin1Char(' ');
        if (art_ == Listeart::Startliste && kode_ == Sortering::Tid)
            return;
        if (art_ < Listeart::Startliste || art_ > Listeart::Navneliste)
            return;
        QString& s = tekst_;
        s += CRLF;
        s += TAB;
        switch (art_) {
        case Listeart::Startliste:
            if (kode_ == Sortering::Startnr)
                leggTil(s, c[8], TAB, c[1], B, c[2], TAB);
            else if (kode_ == Sortering::Fornavn)
                leggTil(s, c[8], TAB, c[1], TAB, c[2], TAB);
            else
                leggTil(s, c[8], TAB, c[2], TAB, c[1], TAB);
            LeggTilTid(s, float(LesCelletall(c[Kol::Planlagt])), false, ikkeTid_);
            break;
        case Listeart::Mellomtider:
            if (kode_ == Sortering::Startnr || kode_ == Sortering::Fornavn)
                leggTil(s, c[8], TAB, c[13], TAB, c[1], B, c[2]);
            else if (kode_ == Sortering::Etternavn)
                leggTil(s, c[8], TAB, c[13], TAB, c[2], B, c[1]);
            else
                leggTil(s, c[13], TAB, c[8], TAB, c[2], B, c[1]);
            posttider(rad);
            break;
        case Listeart::Resultater:
            if (kode_ == Sortering::Startnr)
                leggTil(s, c[8], TAB, c[1], B, c[2], TAB, c[13], TAB);
            else if (kode_ == Sortering::Fornavn)
                leggTil(s, c[1], B, c[2], TAB, c[13], TAB);
            else if (kode_ == Sortering::Etternavn)
                leggTil(s, c[2], B, c[1], TAB, c[13], TAB);
            else
                leggTil(s, c[13], TAB, c[8], TAB, c[1], B, c[2], TAB);
            resultat(c);
            break;
        case Listeart::Navneliste:
            if (kode_ == Sortering::Startnr)
                leggTil(s, c[8], TAB, c[1], B, c[2], TAB);
            else if (kode_ == Sortering::Fornavn)
                leggTil(s, c[1], B, c[2], TAB, c[8], TAB);
            else if (kode_ == Sortering::Etternavn)
                leggTil(s, c[2], B, c[1], TAB, c[8], TAB);
            else
                leggTil(s, c[13], TAB, c[8], TAB, c[1], B, c[2], TAB);
            leggTil(s, c[3], QLatin1String(", "), c[4], TAB, c[5], B, c[6]);
            if (kode_ == Sortering::Tid) {
                s += TAB;
                resultat(c);
            }
            break;
        default:
            break;
        }
    }

    void resultat(const Competition::Rad& c)
    {
        LeggTilTid(tekst_, float(LesCelletall(c[Kol::Resultat])), true, ikkeTid_);
    }

    void posttider(int rad)
    {
        const Competition::Rad& c = k_.Deltaker[rad];
        const float start = float(LesCelletall(c[Kol::Starttid]));
        for (int p = forstePost_; p <= poster_; ++p) {
            const int kol = Kol::Starttid + p;
            const float beste = v_.tidsvisning == 3 ? besteTid(p, rad) : IngenBesteTid;
            tekst_ += TAB;
            LeggTilTid(tekst_, VisningsTid(float(LesCelletall(c[kol])), start, beste, v_.tidsvisning), true, ikkeTid_);
        }
        if (v_.tidsvisning != 1) {
            tekst_ += TAB;
            resultat(c);
        }
    }

    // The best time at every point, over all participants or per class: the same values as
    // BesteTidKlasse, gathered in one pass instead of one pass per line. Rows with the same
    // class text share a group; without class division everybody is in group 0.
    void beregnBesteTider(int n)
    {
        gruppe_.assign(size_t(n) + 1, 0);
        QHash<QString, int> grupper;
        if (v_.klasserForst) {
            for (int i = 1; i <= n; ++i) {
                const QString& klasse = k_.Deltaker[i][Kol::Klasse];
                auto it = grupper.constFind(klasse);
                if (it == grupper.constEnd())
                    it = grupper.insert(klasse, int(grupper.size()));
                gruppe_[size_t(i)] = *it;
            }
        }
        const size_t antallGrupper = size_t(std::max<qsizetype>(1, grupper.size()));
        beste_.assign(size_t(MaksPoster + 1) * antallGrupper, IngenBesteTid);
        antallGrupper_ = antallGrupper;
        for (int i = 1; i <= n; ++i) {
            const Competition::Rad& c = k_.Deltaker[i];
            const float start = float(LesCelletall(c[Kol::Starttid]));
            for (int p = forstePost_; p <= poster_; ++p) {
                const float tid = float(LesCelletall(c[Kol::Starttid + p]));
                float& best = beste_[size_t(p) * antallGrupper + size_t(gruppe_[size_t(i)])];
                const float d = tid - start;
                if (TellerForBesteTid(Kol::Starttid + p, tid, start) && d < best)
                    best = d;
            }
        }
    }

    float besteTid(int p, int rad) const
    {
        return beste_[size_t(p) * antallGrupper_ + size_t(gruppe_[size_t(rad)])];
    }

    const Competition& k_;
    ListeTilstand& t_;
    int kode_;
    int art_;
    const ListeValg& v_;
    Liste& ut_;
    QString& tekst_;
    int poster_ = 1;
    int forstePost_ = 1;
    int grunn_ = 8;
    QString ikkeTid_;
    std::vector<int> gruppe_;
    std::vector<float> beste_;
    size_t antallGrupper_ = 1;
};
}

Liste SkrivTilRTF(const Competition& k, ListeTilstand& t, int sortering, int art, const ListeValg& valg)
{
    Liste ut;
    const int n = antallRader(k);
    if (n == 0)
        t.Rekkefolge.assign(2, 0);
    else if (t.Rekkefolge.size() != size_t(n) + 1)
        identitet(t.Rekkefolge, n);
    const int forste = t.Rekkefolge[1];

    ut.skriftstorrelse = valg.skriftstorrelse;
    if (fontstorrelse(ut.skriftstorrelse) < 8)
        ut.skriftstorrelse = QStringLiteral(" 8");
    const int grunn = Grunnstorrelse(ut.skriftstorrelse);

    ut.format.push_back({0, 0, grunn, 0, false, 0});

    QString& s = ut.tekst;
    s.reserve(qsizetype(48 + (art == Listeart::Mellomtider ? 12 * (antallPoster(k) + 2) : 24)) * (n + 4));
    s += TAB + k.Deltaker[0][Hode::Navn] + CRLF + TAB + k.Deltaker[0][Hode::Dato] + CRLF + TAB
        + TidsvisningTekst(valg.tidsvisning) + CRLF;
    ut.format.push_back({0, int(s.size()), Tittelstorrelse(ut.skriftstorrelse), TittelFarge, true, 0});

    Bygger b(k, t, sortering, art, valg, ut);
    b.settGrunnstorrelse(grunn);
    b.Overskrift(forste);
    b.UtAlle(n);

    ut.format[0].lengde = int(s.size());
    ut.oppsett = t.Listeoppsett;
    ut.antallTabulatorer = t.AntallTabulatorer;
    return ut;
}

Liste ByggListe(Competition& k, ListeTilstand& t, const ListeValg& valg)
{
    QStringList ukjente;
    const int kode = Sorter(k, t, valg.sortering, valg.klasserForst, &ukjente);
    Liste ut = SkrivTilRTF(k, t, kode, valg.art, valg);
    ut.ukjenteKlasser = ukjente;
    return ut;
}
