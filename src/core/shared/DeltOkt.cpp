#include "DeltOkt.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/TimeText.h"

#include <QCoreApplication>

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
    if (&k != &k_ || !aktiv_)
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
    return ut;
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
