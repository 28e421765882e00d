/*
 * Computes a shared competition's state from a set-up version and the server's event log.
 * settOppsett clears the times from a set-up and replays the whole log into the confirmed copy.
 * bekreft appends newly confirmed events and patches only the touched rows of the shown
 * competition, while byggVist rebuilds the shown one entirely. Each cell's writer and conflict
 * data live in meta_, keyed by trimmed start number and column, apart from the cell texts. Own
 * unconfirmed events are replayed over a copy of that map, so meta_ describes only the confirmed
 * state.
 */
#include "Delttilstand.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"

#include <QSet>

bool DeltKolonne(int kol) { return kol == Kol::Framdrift || (kol >= Kol::Starttid && kol <= Kol::Starttid + MaksPoster); }

// Clears rows 1..MaksDeltakere whatever AntallDeltakere is, and leaves row 0 as it is.
void TomForTider(Competition& k)
{
    for (int r = 1; r <= MaksDeltakere; ++r) {
        auto& rad = k.Deltaker[size_t(r)];
        rad[Kol::Framdrift].clear();
        rad[Kol::Plass].clear();
        for (int c = Kol::Starttid; c <= Kol::Resultat; ++c)
            rad[size_t(c)].clear();
    }
}

QByteArray OppsettTekst(const Competition& k)
{
    // Works on a copy, so k keeps its times.
    auto kopi = std::make_unique<Competition>(k);
    TomForTider(*kopi);
    return KonkurranseTekst(*kopi);
}

quint64 OppsettSjekksum(const Competition& k)
{
    // Skips exactly the columns TomForTider clears, except in row 0. So registering a time leaves
    // the sum unchanged, while renaming a participant or adding a row changes it.
    quint64 h = qHash(k.AntallDeltakere) ^ (quint64(k.AntallPoster) << 20) ^ (quint64(k.AntallKlasser) << 40);
    // Each string is mixed in by multiplying the running value and xoring the string's hash, so
    // the order of the strings matters.
    auto bland = [&h](const QString& s) { h = h * 1099511628211ull ^ qHash(s); };
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int r = 0; r <= n; ++r) {
        const auto& rad = k.Deltaker[size_t(r)];
        for (int c = 0; c < AntallKolonner; ++c)
            if (r == 0 || (c != Kol::Framdrift && c != Kol::Plass && (c < Kol::Starttid || c > Kol::Resultat)))
                bland(rad[size_t(c)]);
    }
    for (const QString& p : k.Postnavn)
        bland(p);
    for (int i = 0; i <= qBound(0, k.AntallKlasser, MaksKlasser); ++i) {
        bland(k.Klasser[size_t(i)][0]);
        bland(k.Klasser[size_t(i)][1]);
    }
    bland(k.Intervall);
    bland(k.Nedtell);
    bland(k.Starttidspunkt);
    return h;
}

QStringList DupliserteStartnr(const Competition& k)
{
    QSet<QString> sett, doble;
    QStringList ut;
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int r = 1; r <= n; ++r) {
        const QString nr = k.Deltaker[size_t(r)][Kol::Startnr].trimmed();
        if (nr.isEmpty())
            continue;
        // A number is listed once, when it is met the second time: rows "7","12","7","12","7" give
        // ["7","12"].
        if (sett.contains(nr) && !doble.contains(nr)) {
            doble.insert(nr);
            ut << nr;
        }
        sett.insert(nr);
    }
    return ut;
}

QHash<QString, int> StartnrRader(const Competition& k)
{
    QHash<QString, int> ut;
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    ut.reserve(n);
    for (int r = 1; r <= n; ++r) {
        const QString nr = k.Deltaker[size_t(r)][Kol::Startnr].trimmed();
        // With duplicates the first row wins, which is why sharing refuses duplicate start
        // numbers.
        if (!nr.isEmpty() && !ut.contains(nr))
            ut.insert(nr, r);
    }
    return ut;
}

// Both competitions exist from the start, so oppsett() and bekreftet() can always be dereferenced,
// even before any set-up version.
Delttilstand::Delttilstand(QString pc)
    : pc_(std::move(pc))
    , oppsett_(std::make_unique<Competition>())
    , bekreftet_(std::make_unique<Competition>())
{
}

Delttilstand::~Delttilstand() = default;

bool Delttilstand::anvend(Competition& k, const QHash<QString, int>& rader, Metadata& meta, const DeltHendelse& h)
{
    // An unknown start number gives row 0, and the event is skipped but stays in the log.
    const int rad = rader.value(h.e.startnr.trimmed(), 0);
    if (rad <= 0 || !DeltKolonne(h.e.kol))
        return false;
    QString& celle = k.Deltaker[size_t(rad)][size_t(h.e.kol)];
    const Nokkel nokkel(h.e.startnr.trimmed(), h.e.kol);
    Delcelle d = meta.value(nokkel);
    // Only the cell text goes into the competition. meta keeps the writer and the conflict with
    // verdi cleared, and it is refilled from the cell before each merge.
    d.verdi = celle;
    Delcelle ut = Flett(d, {h.e.hva, h.e.kol, h.e.gammel, h.e.ny, h.pc});
    celle = ut.verdi;
    ut.verdi.clear();
    meta.insert(nokkel, ut);
    return true;
}

void Delttilstand::settOppsett(int versjon, const Competition& oppsett)
{
    versjon_ = versjon;
    *oppsett_ = oppsett;
    TomForTider(*oppsett_);
    rader_ = StartnrRader(*oppsett_);
    *bekreftet_ = *oppsett_;
    // The writer and conflict data are rebuilt from nothing by replaying the whole log in server
    // order, so events for numbers that earlier had no row now apply.
    meta_.clear();
    for (const DeltHendelse& h : logg_)
        anvend(*bekreftet_, rader_, meta_, h);
}

void Delttilstand::leggEgen(const DeltHendelse& h) { egne_[h.lopenr] = h; }

void Delttilstand::bekreft(const std::vector<DeltHendelse>& hendelser, Competition& vist, std::vector<int>* endrede)
{
    QSet<QString> rorte;
    for (const DeltHendelse& h : hendelser) {
        // Events at or below the last confirmed number are duplicates and are dropped.
        if (h.nr <= sisteNr())
            continue; // had it already
        logg_.push_back(h);
        // The server has confirmed this PC's own event, so it no longer needs reapplying on top.
        if (h.pc == pc_)
            egne_.erase(h.lopenr);
        if (anvend(*bekreftet_, rader_, meta_, h))
            rorte.insert(h.e.startnr.trimmed());
    }
    if (rorte.isEmpty())
        return;
    // The touched rows of vist: the confirmed cells, then this PC's unconfirmed events on them.
    const QHash<QString, int> vistRader = StartnrRader(vist);
    // A scratch copy of the touched cells' metadata, so that replaying own events does not mark
    // meta_.
    Metadata meta;
    for (const QString& nr : rorte) {
        // Rows are matched by start number, because the set-up and the shown competition may order
        // them differently.
        const int fra = rader_.value(nr), til = vistRader.value(nr);
        if (fra <= 0 || til <= 0)
            continue;
        for (int c = 0; c < AntallKolonner; ++c)
            if (DeltKolonne(c)) {
                vist.Deltaker[size_t(til)][size_t(c)] = bekreftet_->Deltaker[size_t(fra)][size_t(c)];
                meta.insert(Nokkel(nr, c), meta_.value(Nokkel(nr, c)));
            }
        if (endrede)
            endrede->push_back(til);
    }
    // egne_ is ordered by running number, so own events are reapplied in the order they were made.
    for (const auto& [lopenr, h] : egne_)
        if (rorte.contains(h.e.startnr.trimmed()))
            anvend(vist, vistRader, meta, h);
}

void Delttilstand::byggVist(Competition& vist) const
{
    const QString fil = vist.Filnavn;
    const auto vindu = vist.Vindusplass;
    const double lagret = vist.LagretSjekksum;
    const bool endret = vist.Endret;
    // Replaces the whole competition with the confirmed one and restores the four fields the
    // shared state must not touch.
    vist = *bekreftet_;
    vist.Filnavn = fil;
    vist.Vindusplass = vindu;
    vist.LagretSjekksum = lagret;
    vist.Endret = endret;
    Metadata meta = meta_;
    for (const auto& [lopenr, h] : egne_)
        anvend(vist, rader_, meta, h);
}

std::vector<Konflikt> Delttilstand::konflikter(const Competition& vist) const
{
    std::vector<Konflikt> ut;
    const QHash<QString, int> vistRader = StartnrRader(vist);
    for (auto it = meta_.cbegin(); it != meta_.cend(); ++it) {
        if (!it.value().konflikt)
            continue;
        Konflikt k;
        k.startnr = it.key().first;
        k.kol = it.key().second;
        // A start number missing from vist gives row 0, so it sorts first.
        k.rad = vistRader.value(k.startnr);
        const int r = rader_.value(k.startnr);
        k.verdi = r > 0 ? bekreftet_->Deltaker[size_t(r)][size_t(k.kol)] : QString();
        k.pc = it.value().sistePc;
        k.annenVerdi = it.value().annenVerdi;
        k.annenPc = it.value().annenPc;
        ut.push_back(k);
    }
    std::sort(ut.begin(), ut.end(), [](const Konflikt& a, const Konflikt& b) {
        return a.rad != b.rad ? a.rad < b.rad : a.kol < b.kol;
    });
    return ut;
}

bool Delttilstand::harKonflikt(const QString& startnr, int kol) const
{
    // A missing key gives a default Delcelle, whose konflikt is false.
    return meta_.value(Nokkel(startnr.trimmed(), kol)).konflikt;
}

bool Delttilstand::radHarKonflikt(const QString& startnr) const
{
    for (int c = 0; c < AntallKolonner; ++c)
        if (DeltKolonne(c) && harKonflikt(startnr, c))
            return true;
    return false;
}
