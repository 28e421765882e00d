#include "Historikk.h"
#include "HistorikkFelles.h"

#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Historikkdel {
QString tr(const char* text) { return QCoreApplication::translate("Historikk", text); }

bool tidKolonne(int kol) { return kol >= Kol::Starttid && kol <= StedKolonne(MaksPoster + 1); }

// The cell the entry is about: its first cell other than the progress (which follows the
// time), or the progress when that is all it changed.
const HistorikkCelle* hovedcelle(const HistorikkPost& p)
{
    for (const HistorikkCelle& c : p.celler)
        if (c.kol != Kol::Framdrift)
            return &c;
    return p.celler.empty() ? nullptr : &p.celler.front();
}

int postSted(const HistorikkPost& p)
{
    if (p.sted > 0)
        return p.sted;
    const HistorikkCelle* c = hovedcelle(p);
    return c && tidKolonne(c->kol) ? c->kol - 14 : 0;
}

QString stedNavn(const Competition& k, int sted)
{
    if (sted >= 1 && sted <= MaksPoster + 1 && !k.Postnavn[size_t(sted - 1)].isEmpty())
        return k.Postnavn[size_t(sted - 1)];
    return sted > 0 ? QString::number(sted) : QString();
}

QString verdiTekst(const Competition& k, int kol, const QString& v)
{
    if (v.trimmed().isEmpty())
        return QString();
    if (kol == Kol::Framdrift) {
        const int p = LesHeltall(v);
        return p <= 0 ? tr("ikke startet") : stedNavn(k, p);
    }
    if (tidKolonne(kol))
        return TidTilTekst(float(LesTall(v)), true, true, false);
    return v;
}


QString tidTekst(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("HH:mm:ss")); }
} // namespace Historikkdel

using namespace Historikkdel;

namespace {

// The time of day of many entries: the offset from UTC looked up once an hour, since turning
// every time into local time on its own is what would make a long history slow to open.
QString klokkeslett(QHash<qint64, int>& forskyvning, const QDateTime& t)
{
    const qint64 ms = t.toMSecsSinceEpoch();
    const qint64 time = ms / 3600000;
    auto it = forskyvning.constFind(time);
    if (it == forskyvning.constEnd())
        it = forskyvning.insert(time, t.toLocalTime().offsetFromUtc());
    qint64 s = (ms / 1000 + *it) % 86400;
    if (s < 0)
        s += 86400;
    const int h = int(s / 3600), m = int(s / 60 % 60), sek = int(s % 60);
    const QChar tekst[8] = {QChar(u'0' + h / 10), QChar(u'0' + h % 10), u':', QChar(u'0' + m / 10),
                            QChar(u'0' + m % 10), u':', QChar(u'0' + sek / 10), QChar(u'0' + sek % 10)};
    return QString(tekst, 8);
}

// Does this event continue the entry (the progress after the time of one registration)?
bool fortsetter(const HistorikkPost& p, const JournalHendelse& j, const QString& pc)
{
    const CelleEndring& e = j.e;
    if (e.hva != p.hva || e.rad != p.rad || e.sted != p.sted || e.startnr != p.startnr || pc != p.pc)
        return false;
    if (e.hva == kAngre || e.hva == kGjorOm) {
        if (p.mal < 0)
            return false;
    }
    for (const HistorikkCelle& c : p.celler)
        if (c.kol == e.kol)
            return false;
    return true;
}

QString pcAv(const JournalHendelse& j)
{
    for (const auto& [navn, verdi] : j.andre)
        if (navn == "pc")
            return verdi;
    return QString();
}
}

QString HistorikkMappe(const QString& konkurransefil, const QString& datamappe)
{
    return ArkivMappe(JournalSti(konkurransefil, datamappe));
}

QStringList HistorikkJournaler(const QString& konkurransefil, const QString& datamappe, const QString& gjeldende)
{
    QStringList filer;
    const QDir mappe(HistorikkMappe(konkurransefil, datamappe));
    // The names begin with the time of the move, so their order is the order of the journals.
    const QStringList navn = mappe.entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
    for (const QString& n : navn)
        if (!n.endsWith(QLatin1String(".aside.journal")))
            filer << mappe.filePath(n);
    if (!gjeldende.isEmpty() && QFileInfo(gjeldende).isFile())
        filer << gjeldende;
    return filer;
}

namespace {
// The journal's place in the history, a new one added; -1 for a journal already added (the
// same journal twice, moved to the history folder while being read, say: it counts once).
int leggTilHode(Historikk& h, const JournalInnhold& journal, const QString& fil)
{
    h.skadde += journal.skadde;
    if (!journal.harHode)
        return -1;
    const QString id = journal.hode.tid.toUTC().toString(Qt::ISODateWithMs);
    if (h.journaler.contains(id))
        return -1;
    h.journaler << id;
    h.filer << fil;
    return int(h.journaler.size()) - 1;
}

// The events of journal ji from the fra-th on, after those before them: an entry the journal's
// last one began is continued by the events that belong to it.
void leggTilHendelser(Historikk& h, int ji, const std::vector<JournalHendelse>& hendelser, size_t fra)
{
    HistorikkPost* forrige = !h.poster.empty() && h.poster.back().journal == ji ? &h.poster.back() : nullptr;
    for (size_t i = fra; i < hendelser.size(); ++i) {
        const JournalHendelse& j = hendelser[i];
        const CelleEndring& e = j.e;
        if (e.rad < 1 || e.rad > MaksDeltakere || e.kol < 0 || e.kol >= AntallKolonner)
            continue;
        const QString pc = pcAv(j);
        int mal = -1;
        if (e.hva == kAngre || e.hva == kGjorOm)
            mal = h.postVedRef.value({int(h.journaler.indexOf(e.refJournal)), e.refNr}, -1);
        if (forrige && forrige->mal == mal && fortsetter(*forrige, j, pc)) {
            forrige->celler.push_back({e.kol, e.gammel, e.ny});
            continue;
        }
        HistorikkPost p;
        p.journal = ji;
        p.nr = j.nr;
        p.tid = j.tid;
        p.hva = e.hva;
        p.pc = pc;
        p.rad = e.rad;
        p.startnr = e.startnr;
        p.sted = e.sted;
        p.celler.push_back({e.kol, e.gammel, e.ny});
        p.mal = mal;
        if (mal >= 0)
            h.poster[size_t(mal)].angret = e.hva == kAngre;
        h.postVedRef.insert({ji, j.nr}, int(h.poster.size()));
        h.poster.push_back(std::move(p));
        forrige = &h.poster.back();
    }
}
}

void LeggTilJournal(Historikk& h, const JournalInnhold& journal, const QString& fil)
{
    const int ji = leggTilHode(h, journal, fil);
    if (ji >= 0)
        leggTilHendelser(h, ji, journal.hendelser, 0);
}

Historikk LesHistorikk(const QStringList& journalfiler)
{
    Historikk h;
    for (const QString& fil : journalfiler) {
        JournalInnhold j;
        QString feil;
        if (!LesJournal(fil, j, &feil)) {
            h.feil << fil + QStringLiteral(": ") + feil;
            continue;
        }
        LeggTilJournal(h, j, fil);
    }
    return h;
}

HistorikkLeser::Lesing HistorikkLeser::lesFil(const QString& fil, QString& feil)
{
    const QFileInfo info(fil);
    auto it = lest_.find(fil);
    if (it != lest_.end() && info.isFile() && info.size() == it->storrelse && info.lastModified() == it->endret)
        return Lesing::Uendret;
    Lest l;
    l.storrelse = info.size();
    l.endret = info.lastModified();
    // A journal that grew is read on from its last whole line, when it still begins with the
    // header it had (else it is another journal under the same name, read whole).
    if (it != lest_.end() && info.isFile() && info.size() > it->storrelse && it->innhold.harHode
        && !it->forsteLinje.isEmpty()) {
        QFile f(fil);
        if (f.open(QIODevice::ReadOnly) && f.read(it->forsteLinje.size()) == it->forsteLinje
            && f.seek(it->innhold.helLengde)) {
            const JournalInnhold nytt = LesJournalTekst(f.readAll());
            l.forsteLinje = it->forsteLinje;
            l.innhold = std::move(it->innhold);
            JournalInnhold& inn = l.innhold;
            inn.skadde += nytt.skadde;
            inn.hendelser.insert(inn.hendelser.end(), nytt.hendelser.begin(), nytt.hendelser.end());
            inn.avrevet = nytt.avrevet;
            inn.helLengde += nytt.helLengde;
            *it = std::move(l);
            return Lesing::Vokst;
        }
    }
    if (it != lest_.end())
        lest_.erase(it);
    JournalInnhold j;
    if (!LesJournal(fil, j, &feil))
        return Lesing::Feil;
    QFile f(fil);
    if (j.harHode && f.open(QIODevice::ReadOnly))
        l.forsteLinje = f.readLine();
    l.innhold = std::move(j);
    lest_.insert(fil, std::move(l));
    return Lesing::Hel;
}

const Historikk& HistorikkLeser::les(const QStringList& journalfiler)
{
    const int n = int(journalfiler.size());
    const QStringList grunnFiler = journalfiler.mid(0, qMax(0, n - 1));
    // The entries of the journals before the last are kept while those journals are the
    // same files, unchanged and all readable.
    bool grunnGjelder = grunnFiler == grunnFiler_;
    std::vector<QString> feil(static_cast<size_t>(n));
    std::vector<Lesing> lesing(static_cast<size_t>(n), Lesing::Feil);
    for (int i = 0; i < n; ++i) {
        lesing[size_t(i)] = lesFil(journalfiler[i], feil[size_t(i)]);
        if (i < n - 1 && lesing[size_t(i)] != Lesing::Uendret)
            grunnGjelder = false;
    }
    // Only the last journal grew, or nothing changed: its new events are added to the entries
    // there are (a long history is followed as it grows without making it all again).
    if (n > 0 && grunnGjelder && journalfiler == filer_ && sisteBrukt_
        && (lesing.back() == Lesing::Uendret || lesing.back() == Lesing::Vokst)) {
        const JournalInnhold& inn = lest_.constFind(journalfiler.back())->innhold;
        h_.skadde += inn.skadde - sisteSkadde_;
        sisteSkadde_ = inn.skadde;
        if (sisteJournal_ >= 0)
            leggTilHendelser(h_, sisteJournal_, inn.hendelser, brukt_);
        brukt_ = inn.hendelser.size();
        return h_;
    }
    if (!grunnGjelder) {
        grunn_ = Historikk{};
        grunnFiler_.clear();
        bool alle = true;
        for (int i = 0; i < n - 1; ++i) {
            const QString& fil = journalfiler[i];
            if (lesing[size_t(i)] != Lesing::Feil)
                LeggTilJournal(grunn_, lest_.constFind(fil)->innhold, fil);
            else {
                grunn_.feil << fil + QStringLiteral(": ") + feil[size_t(i)];
                alle = false;
            }
        }
        if (alle)
            grunnFiler_ = grunnFiler;
    }
    h_ = grunn_;
    filer_ = journalfiler;
    sisteBrukt_ = false;
    sisteJournal_ = -1;
    if (n > 0) {
        const QString& siste = journalfiler.back();
        if (lesing.back() != Lesing::Feil) {
            const JournalInnhold& inn = lest_.constFind(siste)->innhold;
            sisteJournal_ = leggTilHode(h_, inn, siste);
            if (sisteJournal_ >= 0)
                leggTilHendelser(h_, sisteJournal_, inn.hendelser, 0);
            brukt_ = inn.hendelser.size();
            sisteSkadde_ = inn.skadde;
            sisteBrukt_ = true;
        } else
            h_.feil << siste + QStringLiteral(": ") + feil.back();
    }
    // A base whose journals could not all be read is read again the next time.
    if (grunnFiler_ != grunnFiler)
        filer_.clear();
    return h_;
}

QString HistorikkTypeNavn(const QString& hva)
{
    if (hva == QLatin1String("reg")) return tr("Registrering");
    if (hva == QLatin1String("start")) return tr("Automatisk start");
    if (hva == QLatin1String("startall")) return tr("Fellesstart");
    if (hva == QLatin1String("undo")) return tr("Angret");
    if (hva == QLatin1String("edit")) return tr("Redigert");
    if (hva == QLatin1String("import")) return tr("Import");
    if (hva == QLatin1String("import-undo")) return tr("Import angret");
    if (hva == kAngre) return tr("Angret i historikken");
    if (hva == kGjorOm) return tr("Gjort om");
    // A cell the journal took over as it found it (changed in the setup, or by a new set-up
    // version of a shared competition).
    if (hva == QLatin1String("entry")) return tr("Endret i oppsettet");
    return hva;
}

QStringList HistorikkTyper()
{
    return {QStringLiteral("reg"),  QStringLiteral("start"),  QStringLiteral("startall"),
            QStringLiteral("undo"), QStringLiteral("edit"),   QStringLiteral("import"),
            QStringLiteral("import-undo"), kAngre, kGjorOm};
}

HistorikkTekster::HistorikkTekster(const Competition& k, const Historikk& h)
    : k_(k)
    , h_(h)
    , angret_(tr(" (angret)"))
{
    // Names by start number, looked up once: the rows may have been sorted since.
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    radVedNr_.reserve(n);
    for (int r = n; r >= 1; --r)
        radVedNr_.insert(k.Deltaker[size_t(r)][Kol::Startnr].trimmed(), r);
}

HistorikkLinje HistorikkTekster::linje(int post)
{
    HistorikkLinje l;
    l.post = post;
    if (post < 0 || post >= int(h_.poster.size()))
        return l;
    const HistorikkPost& p = h_.poster[size_t(post)];
    const int n = qBound(0, k_.AntallDeltakere, MaksDeltakere);
    l.tid = klokkeslett(forskyvning_, p.tid);
    l.hva = HistorikkTypeNavn(p.hva);
    if (p.angret)
        l.hva += angret_;
    if (!p.pc.isEmpty())
        l.hva += QStringLiteral(" (") + p.pc + QLatin1Char(')');
    l.startnr = p.startnr;
    const int rad = p.startnr.isEmpty() ? p.rad : radVedNr_.value(p.startnr, 0);
    if (rad >= 1 && rad <= n)
        l.navn = k_.Deltaker[size_t(rad)][Kol::Fornavn] + QLatin1Char(' ') + k_.Deltaker[size_t(rad)][Kol::Etternavn];
    l.sted = stedNavn(k_, postSted(p));
    if (const HistorikkCelle* c = hovedcelle(p)) {
        l.gammel = verdiTekst(k_, c->kol, c->gammel);
        l.ny = verdiTekst(k_, c->kol, c->ny);
    }
    return l;
}

std::vector<HistorikkLinje> HistorikkLinjer(const Competition& k, const Historikk& h)
{
    HistorikkTekster tekster(k, h);
    std::vector<HistorikkLinje> linjer;
    linjer.reserve(h.poster.size());
    for (int i = int(h.poster.size()) - 1; i >= 0; --i)
        linjer.push_back(tekster.linje(i));
    return linjer;
}

namespace {
bool passerer(const HistorikkPost& p, const QString& nr, const HistorikkFilter& f)
{
    return (nr.isEmpty() || p.startnr == nr) && (f.sted <= 0 || postSted(p) == f.sted) && (f.hva.isEmpty() || p.hva == f.hva);
}
}

std::vector<int> FiltrerHistorikk(const Historikk& h, const HistorikkFilter& f)
{
    std::vector<int> valgt;
    valgt.reserve(h.poster.size());
    const QString nr = f.startnr.trimmed();
    for (int i = int(h.poster.size()) - 1; i >= 0; --i)
        if (passerer(h.poster[size_t(i)], nr, f))
            valgt.push_back(i);
    return valgt;
}

std::vector<int> FiltrerHistorikk(const Historikk& h, const std::vector<HistorikkLinje>& linjer,
                                  const HistorikkFilter& f)
{
    std::vector<int> valgt;
    valgt.reserve(linjer.size());
    const QString nr = f.startnr.trimmed();
    for (size_t i = 0; i < linjer.size(); ++i)
        if (passerer(h.poster[size_t(linjer[i].post)], nr, f))
            valgt.push_back(int(i));
    return valgt;
}

QString HistorikkTekst(const std::vector<HistorikkLinje>& linjer, const std::vector<int>& valgt)
{
    // A tab or line break inside a field would split it: they become blanks.
    auto felt = [](QString s) {
        for (QChar& c : s)
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        return s;
    };
    QString t = QStringList{tr("Tid"), tr("Type"), tr("Startnr"), tr("Navn"), tr("Sted"), tr("Før"), tr("Etter")}
                    .join(QLatin1Char('\t'))
        + QLatin1Char('\n');
    for (int i : valgt) {
        const HistorikkLinje& l = linjer[size_t(i)];
        t += QStringList{l.tid, felt(l.hva), felt(l.startnr), felt(l.navn), felt(l.sted), l.gammel, l.ny}.join(
                 QLatin1Char('\t'))
            + QLatin1Char('\n');
    }
    return t;
}
