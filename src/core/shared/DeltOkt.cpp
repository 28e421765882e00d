#include "DeltOkt.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/TimeText.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>

#include <algorithm>
#include <array>

namespace {
QString tr(const char* tekst) { return QCoreApplication::translate("DeltOkt", tekst); }
}

QString SjekkForDeling(const Competition& k)
{
    const QStringList doble = DupliserteStartnr(k);
    if (doble.isEmpty())
        return {};
    return tr("Startnumrene må være unike når flere PC-er deler konkurransen. Finnes flere ganger: %1")
        .arg(doble.join(QStringLiteral(", ")));
}

DeltOkt::DeltOkt(Competition& k, const float& klokkejustering, DeltValg valg)
    : k_(k)
    , klokkejustering_(klokkejustering)
    , valg_(std::move(valg))
    , tilstand_(valg_.pc)
{
}

DeltOkt::~DeltOkt() { stopp(); }

bool DeltOkt::start(QString* feil)
{
    auto svikt = [feil](const QString& t) {
        if (feil)
            *feil = t;
        return false;
    };
    if (!GyldigKonkurransenavn(valg_.konkurranse))
        return svikt(tr("Konkurransenavnet kan bare ha små bokstaver a-z, sifre og _, og må begynne med en bokstav."));
    if (!GyldigPcNavn(valg_.pc))
        return svikt(tr("PC-ens navn må ha 1 til 40 tegn."));
    if (valg_.tjener.tilkoblingstekst.isEmpty() && !GyldigVertsnavn(valg_.tjener.vert))
        return svikt(tr("Tjeneren må være et vertsnavn eller en IP-adresse."));
    if (valg_.tjener.port < 1 || valg_.tjener.port > 65535)
        return svikt(tr("Porten må være et tall fra 1 til 65535."));
    const QString dup = SjekkForDeling(k_);
    if (!dup.isEmpty())
        return svikt(dup);
    UtboksInnhold inn;
    QString f;
    if (!utboks_.apne(valg_.utboks, valg_.pc, valg_.konkurranse, &inn, &f))
        return svikt(tr("Utboksen kan ikke åpnes: %1").arg(f));
    valg_.tjener.bruker = SkjemaNavn(valg_.konkurranse);
    for (DeltHendelse& h : inn.hendelser)
        tilstand_.leggEgen(h);
    synk_ = std::make_unique<Synkronisering>(valg_.tjener, valg_.konkurranse, valg_.pc, valg_.sted, utboks_);
    synk_->tidsfristMs = valg_.tjener.tidsfristMs;
    synk_->pollMs = valg_.pollMs;
    synk_->maksPauseMs = valg_.maksPauseMs;
    synk_->settFrakoblet(valg_.frakoblet);
    synk_->vedNytt([this] {
        if (vedNytt_)
            vedNytt_();
    });
    utboks_.vedSynk([this] { synk_->vekk(); });
    synk_->start(0, 0, inn.hendelser);
    LeggTilEndringsMottaker(this);
    aktiv_ = true;
    return true;
}

void DeltOkt::stopp()
{
    if (!aktiv_)
        return;
    FjernEndringsMottaker(this);
    synk_->stopp();
    utboks_.vent();
    aktiv_ = false;
}

void DeltOkt::settFrakoblet(bool frakoblet)
{
    if (synk_)
        synk_->settFrakoblet(frakoblet);
}

void DeltOkt::endring(const Competition& k, const CelleEndring& e)
{
    // What the server sent is never sent back to it.
    if (&k != &k_ || !aktiv_ || !e.pc.isEmpty())
        return;
    DeltHendelse h;
    h.pc = valg_.pc;
    h.lopenr = utboks_.taLopenr();
    h.tid = QDateTime::currentDateTimeUtc();
    h.e = e;
    h.klokkejustering = klokkejustering_;
    h.klokke = Klokketid(klokkejustering_);
    utboks_.legg(h);
    tilstand_.leggEgen(h);
    synk_->nyEgen(h);
}

DeltOkt::Innhenting DeltOkt::taInn()
{
    Innhenting ut;
    if (!synk_)
        return ut;
    Innboks inn = synk_->hent();
    std::optional<std::pair<int, QByteArray>> oppsett = std::move(inn.oppsett);
    if (inn.publisert) {
        publiserer_ = false;
        if (*inn.publisert > 0 && (!oppsett || oppsett->first < *inn.publisert))
            oppsett = std::make_pair(*inn.publisert, publisertTekst_);
        else if (*inn.publisert < 0)
            melding_ = tr("Endringen i oppsettet ble ikke delt: en annen PC delte et nytt oppsett først. "
                          "Gjør endringen på nytt.");
        publisertTekst_.clear();
    }
    if (oppsett) {
        auto kopi = std::make_unique<Competition>();
        if (LesKonkurranseTekst(oppsett->second, *kopi).ok()) {
            tilstand_.settOppsett(oppsett->first, *kopi);
            ut.nyttOppsett = true;
        }
    }
    ut.hendelser = int(inn.hendelser.size());
    if (!ut.nyttOppsett && inn.hendelser.empty())
        return ut;
    // The cells as they were, so that every cell the server's events change is reported
    // afterwards as a change of its own (the journal keeps it, naming the PC).
    const int forAntall = qBound(0, k_.AntallDeltakere, MaksDeltakere);
    std::vector<std::array<QString, AntallKolonner>> for_(size_t(forAntall) + 1);
    for (int r = 1; r <= forAntall; ++r)
        for (int c = 0; c < AntallKolonner; ++c)
            if (c == Kol::Startnr || DeltKolonne(c))
                for_[size_t(r)][size_t(c)] = k_.Deltaker[size_t(r)][size_t(c)];
    if (ut.nyttOppsett) {
        auto kast = std::make_unique<Competition>(k_);
        tilstand_.bekreft(inn.hendelser, *kast);
        tilstand_.byggVist(k_);
        harOppsett_ = true;
        oppsettSum_ = OppsettSjekksum(k_);
    } else {
        // Before the first set-up version nothing is shown from the server; the events wait in
        // the log and are applied when it comes.
        tilstand_.bekreft(inn.hendelser, k_, &ut.rader);
    }
    if (ut.nyttOppsett)
        meldInntatte(for_, tilstand_.logg(), {});
    else if (!ut.rader.empty())
        meldInntatte(for_, inn.hendelser, ut.rader);
    return ut;
}

void DeltOkt::meldInntatte(std::vector<std::array<QString, AntallKolonner>>& for_, const std::vector<DeltHendelse>& hendelser,
                           const std::vector<int>& rader)
{
    // The last event of each cell tells whose change it is and what kind.
    QHash<QPair<QString, int>, const DeltHendelse*> siste;
    for (const DeltHendelse& h : hendelser)
        siste.insert(qMakePair(h.e.startnr.trimmed(), h.e.kol), &h);
    struct Endring {
        int rad, kol;
        QString ny;
        const DeltHendelse* h;
    };
    std::vector<Endring> endringer;
    auto se = [&](int r) {
        if (r < 1 || r >= int(for_.size()) || r > qBound(0, k_.AntallDeltakere, MaksDeltakere))
            return;
        const auto& rad = k_.Deltaker[size_t(r)];
        // A row the new set-up gave another participant is the journal's to tell (its
        // "entry" events before the row's next change).
        const QString nr = rad[Kol::Startnr].trimmed();
        if (nr != for_[size_t(r)][Kol::Startnr].trimmed() || nr.isEmpty())
            return;
        // The times first, then the progress, as a registration makes them.
        for (int c = Kol::Starttid; c <= Kol::Starttid + MaksPoster; ++c)
            if (rad[size_t(c)] != for_[size_t(r)][size_t(c)])
                if (const DeltHendelse* h = siste.value(qMakePair(nr, c)))
                    endringer.push_back({r, c, rad[size_t(c)], h});
        if (rad[Kol::Framdrift] != for_[size_t(r)][Kol::Framdrift])
            if (const DeltHendelse* h = siste.value(qMakePair(nr, int(Kol::Framdrift))))
                endringer.push_back({r, Kol::Framdrift, rad[Kol::Framdrift], h});
    };
    if (rader.empty())
        for (int r = 1; r < int(for_.size()); ++r)
            se(r);
    for (int r : rader)
        se(r);
    if (endringer.empty())
        return;
    // In the server's order, as the events were made.
    std::stable_sort(endringer.begin(), endringer.end(), [](const Endring& a, const Endring& b) { return a.h->nr < b.h->nr; });
    // The cells go back to what they held and are changed again the way every change is
    // made, so each receiver (the journal) hears of it with the value it replaces.
    for (const Endring& e : endringer)
        std::swap(k_.Deltaker[size_t(e.rad)][size_t(e.kol)], for_[size_t(e.rad)][size_t(e.kol)]);
    EndringsBunt bunt;
    for (const Endring& e : endringer) {
        CelleEndring mal;
        mal.hva = e.h->e.hva;
        mal.sted = e.h->e.sted;
        // Never empty: an empty name would make it this PC's own change, sent out again.
        mal.pc = e.h->pc.isEmpty() ? QStringLiteral("?") : e.h->pc;
        EndreCelle(k_, e.rad, e.kol, e.ny, mal);
    }
}

bool DeltOkt::sjekkOppsett(QString* feil)
{
    if (!harOppsett_ || publiserer_ || !synk_)
        return true;
    const quint64 sum = OppsettSjekksum(k_);
    if (sum == oppsettSum_)
        return true;
    const QString dup = SjekkForDeling(k_);
    if (!dup.isEmpty()) {
        if (feil)
            *feil = dup;
        return false;
    }
    oppsettSum_ = sum;
    publiserer_ = true;
    publisertTekst_ = OppsettTekst(k_);
    synk_->publiser(tilstand_.oppsettversjon(), publisertTekst_);
    return true;
}
