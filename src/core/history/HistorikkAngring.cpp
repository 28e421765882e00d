// Undo and redo of any entry of the history, as new journal events.
#include "HistorikkFelles.h"

#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "journal/Journal.h"
#include "timing/Timing.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Historikkdel;

// ---- undo and redo ----

namespace {
struct Skriving {
    int rad;
    int kol;
    QString verdi;
    CelleEndring mal;
};

class Steg {
public:
    Steg(const Competition& k, const Historikk& h) : k_(k), h_(h) {}

    // One entry taken back (tilbake) or done again; false with the message when it cannot be.
    bool gjor(int post, bool tilbake)
    {
        const HistorikkPost& p = h_.poster[size_t(post)];
        const int rad = finnRad(p);
        if (rad < 1) {
            melding = tr("Startnr %1 finnes ikke lenger i konkurransen.").arg(p.startnr);
            return false;
        }
        bool bareFramdrift = true;
        for (const HistorikkCelle& c : p.celler)
            bareFramdrift = bareFramdrift && c.kol == Kol::Framdrift;
        CelleEndring mal;
        mal.hva = tilbake ? kAngre : kGjorOm;
        mal.sted = postSted(p);
        mal.refJournal = h_.journaler.value(p.journal);
        mal.refNr = p.nr;
        // Undone, the cells go back in the opposite order: the progress before the time.
        std::vector<HistorikkCelle> celler = p.celler;
        if (tilbake)
            std::reverse(celler.begin(), celler.end());
        for (const HistorikkCelle& c : celler) {
            const QString& fra = tilbake ? c.ny : c.gammel;
            const QString& til = tilbake ? c.gammel : c.ny;
            const bool lik = verdi(rad, c.kol).trimmed() == fra.trimmed();
            if (c.kol == Kol::Framdrift && !bareFramdrift) {
                // The progress follows only while nothing moved it since: a participant who
                // has passed a later place in the meantime keeps that progress.
                if (lik)
                    sett(rad, c.kol, til, mal);
                continue;
            }
            if (!lik) {
                melding = nekt(p, post, c.kol, tilbake);
                return false;
            }
            sett(rad, c.kol, til, mal);
        }
        return true;
    }

    std::vector<Skriving> skrivinger;
    QString melding;

private:
    int finnRad(const HistorikkPost& p) const
    {
        const int n = qBound(0, k_.AntallDeltakere, MaksDeltakere);
        auto nr = [&](int r) { return k_.Deltaker[size_t(r)][Kol::Startnr].trimmed(); };
        if (p.rad >= 1 && p.rad <= n && nr(p.rad) == p.startnr)
            return p.rad;
        if (p.startnr.isEmpty())
            return 0;
        // The rows were sorted since: the start number tells the participant.
        for (int r = 1; r <= n; ++r)
            if (nr(r) == p.startnr)
                return r;
        return 0;
    }
    QString verdi(int rad, int kol) const
    {
        const auto it = nye_.constFind(qint64(rad) * AntallKolonner + kol);
        return it != nye_.constEnd() ? *it : k_.Deltaker[size_t(rad)][size_t(kol)];
    }
    void sett(int rad, int kol, const QString& v, const CelleEndring& mal)
    {
        nye_.insert(qint64(rad) * AntallKolonner + kol, v);
        skrivinger.push_back({rad, kol, v, mal});
    }
    // Names the latest change of the cell, which has to be undone first.
    QString nekt(const HistorikkPost& p, int post, int kol, bool tilbake) const
    {
        const QString celle = kol == Kol::Framdrift
            ? tr("framdriften for startnr %1").arg(p.startnr)
            : tr("tiden ved %1 for startnr %2").arg(stedNavn(k_, tidKolonne(kol) ? kol - 14 : postSted(p)), p.startnr);
        const QString hva = tilbake ? tr("Kan ikke angre") : tr("Kan ikke gjøre om");
        for (int i = int(h_.poster.size()) - 1; i > post; --i) {
            const HistorikkPost& q = h_.poster[size_t(i)];
            if (q.startnr != p.startnr || (p.startnr.isEmpty() && q.rad != p.rad))
                continue;
            for (const HistorikkCelle& c : q.celler)
                if (c.kol == kol) {
                    QString navn = HistorikkTypeNavn(q.hva);
                    if (!q.pc.isEmpty())
                        navn += QStringLiteral(" (") + q.pc + QLatin1Char(')');
                    return tr("%1: %2 er endret senere (%3 kl. %4, fra %5 til %6). Angre den endringen først, "
                              "eller rett tiden.")
                        .arg(hva, celle, navn, tidTekst(q.tid), verdiTekst(k_, kol, c.gammel),
                             verdiTekst(k_, kol, c.ny));
                }
        }
        return tr("%1: %2 er endret utenom historikken.").arg(hva, celle);
    }

    const Competition& k_;
    const Historikk& h_;
    QHash<qint64, QString> nye_; // the cells as the step has left them so far
};

HistorikkSvar utfor(Competition& k, const Historikk& h, std::vector<std::pair<int, bool>> handlinger, bool nyesteForst)
{
    HistorikkSvar svar;
    std::sort(handlinger.begin(), handlinger.end());
    handlinger.erase(std::unique(handlinger.begin(), handlinger.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     handlinger.end());
    if (nyesteForst)
        std::reverse(handlinger.begin(), handlinger.end());
    if (handlinger.empty()) {
        svar.melding = tr("Ingen endring er valgt.");
        return svar;
    }
    // Everything is checked first, against the cells as the earlier entries of the step leave
    // them; only a step that holds as a whole is carried out.
    Steg steg(k, h);
    for (const auto& [post, tilbake] : handlinger) {
        if (!steg.gjor(post, tilbake)) {
            svar.melding = steg.melding;
            return svar;
        }
    }
    for (const Skriving& s : steg.skrivinger)
        EndreCelle(k, s.rad, s.kol, s.verdi, s.mal);
    if (!steg.skrivinger.empty())
        k.Endret = true;
    svar.ok = true;
    svar.endret = int(steg.skrivinger.size());
    return svar;
}

bool gyldig(const Historikk& h, int post) { return post >= 0 && post < int(h.poster.size()); }
}

bool KanGjoresOm(const Historikk& h, int post)
{
    if (!gyldig(h, post))
        return false;
    const HistorikkPost& p = h.poster[size_t(post)];
    if (p.hva == kAngre)
        return p.mal >= 0 && h.poster[size_t(p.mal)].angret;
    return p.angret;
}

HistorikkSvar AngreHistorikk(Competition& k, const Historikk& h, const std::vector<int>& poster)
{
    std::vector<std::pair<int, bool>> handlinger;
    for (int post : poster) {
        if (!gyldig(h, post))
            continue;
        const HistorikkPost& p = h.poster[size_t(post)];
        // An undo or redo from the history is taken back by acting on its entry again, so
        // that entry's state stays the one thing that tells whether it is undone.
        if ((p.hva == kAngre || p.hva == kGjorOm) && p.mal >= 0)
            handlinger.emplace_back(p.mal, p.hva == kGjorOm);
        else
            handlinger.emplace_back(post, true);
    }
    return utfor(k, h, std::move(handlinger), true);
}

HistorikkSvar GjorOmHistorikk(Competition& k, const Historikk& h, const std::vector<int>& poster)
{
    std::vector<std::pair<int, bool>> handlinger;
    for (int post : poster) {
        if (!KanGjoresOm(h, post)) {
            HistorikkSvar svar;
            svar.melding = tr("Endringen er ikke angret, så den kan ikke gjøres om.");
            return svar;
        }
        const HistorikkPost& p = h.poster[size_t(post)];
        handlinger.emplace_back(p.hva == kAngre ? p.mal : post, false);
    }
    return utfor(k, h, std::move(handlinger), false);
}
