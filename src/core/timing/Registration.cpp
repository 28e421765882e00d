/*
 * Registers times at the places of a competition and works out what the timing windows show: who
 * is due at a place, which row a typed start number picks, the running times and the start
 * countdown. A row's progress cell drives all of it. 0 means not started, and RegistrerTid raises
 * it to the place just passed. So a row is due at place sted while its progress lies between 1 and
 * sted - 1, or, at the start, while it is 0. Changes go through EndreCelle with a tag such as
 * "reg" or "start". The automatic start keeps its next row in header cell NesteStart from one tick
 * to the next.
 */
#include "Timing.h"

#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "journal/Journal.h"

#include <cmath>

// The timing-point count is clamped to 1..MaksPoster, so with AntallPoster 0 the finish is still
// place 2.
int SisteSted(const Competition& k) { return qBound(1, k.AntallPoster, MaksPoster) + 1; }

QString LoperLinje(const Competition& k, int rad)
{
    // The row is not checked here, so callers must pass a valid row.
    const auto& r = k.Deltaker[rad];
    return r[Kol::Startnr] + QStringLiteral(" - ") + r[Kol::Fornavn] + QLatin1Char(' ') + r[Kol::Etternavn];
}

namespace {
int antall(const Competition& k) { return qBound(0, k.AntallDeltakere, MaksDeltakere); }
bool gyldigRad(const Competition& k, int rad) { return rad >= 1 && rad <= antall(k); }
}

Forfalte ForfalteVedSted(const Competition& k, int sted, int fraRad)
{
    Forfalte f;
    const int n = antall(k);
    for (int r = qMax(1, fraRad); r <= n; ++r) {
        const int p = k.framdrift(r);
        if ((p >= 1 && p <= sted - 1) || (sted == 1 && p == 0)) {
            f.LinjeRad.push_back(r);
            f.linjer << LoperLinje(k, r);
            // The scan stops after MaksLinjer matches, so callers page through a longer due list
            // by moving fraRad.
            if (int(f.LinjeRad.size()) >= MaksLinjer)
                break;
        }
    }
    return f;
}

std::vector<int> AlleForfalte(const Competition& k, int sted)
{
    std::vector<int> rader;
    const int n = antall(k);
    for (int r = 1; r <= n; ++r) {
        const int p = k.framdrift(r);
        if ((p >= 1 && p <= sted - 1) || (sted == 1 && p == 0))
            rader.push_back(r);
    }
    return rader;
}

QString StartnrTekst(const Competition& k, int rad)
{
    return gyldigRad(k, rad) ? k.Deltaker[rad][Kol::Startnr].trimmed() : QString();
}

StartnrTreff FinnStartnr(const Competition& k, const std::vector<int>& kandidater, const QString& startnr,
                         bool ferdig)
{
    StartnrTreff t;
    const QString nr = startnr.trimmed();
    if (nr.isEmpty())
        return t;
    bool begynnelse = false;
    // An exact match returns at once. A candidate whose number only begins with the typed text is
    // just noted. With candidates "12" and "15", typing "1" gives Ufullstendig until ferdig is
    // set.
    for (size_t i = 0; i < kandidater.size(); ++i) {
        const QString sin = StartnrTekst(k, kandidater[i]);
        if (sin == nr) {
            t.utfall = StartnrTreff::Funnet;
            t.indeks = int(i);
            t.rad = kandidater[i];
            return t;
        }
        begynnelse = begynnelse || sin.startsWith(nr);
    }
    if (begynnelse && !ferdig) {
        t.utfall = StartnrTreff::Ufullstendig;
        return t;
    }
    // Every row is searched only when no candidate fits. This tells a number held by someone not
    // due here (IkkeHer) from one nobody holds (Ukjent).
    const int n = antall(k);
    for (int r = 1; r <= n; ++r) {
        if (StartnrTekst(k, r) == nr) {
            t.utfall = StartnrTreff::IkkeHer;
            t.rad = r;
            return t;
        }
    }
    t.utfall = StartnrTreff::Ukjent;
    return t;
}

void RegistrerTid(Competition& k, int rad, int sted, float klokke)
{
    if (!gyldigRad(k, rad) || sted < 1 || sted > MaksPoster + 1)
        return;
    k.Endret = true;
    const QString hva = QStringLiteral("reg");
    // The time cell is written before the progress, and both carry the "reg" tag and the place.
    EndreCelle(k, rad, StedKolonne(sted), Tallform(klokke), hva, sted);
    EndreCelle(k, rad, Kol::Framdrift, QString::number(sted), hva, sted);
}

bool ErMassestart(const Competition& k) { return k.Deltaker[0][Hode::Startmodus] == Melding::SammeStarttid(); }

void StartAlle(Competition& k, float klokkejustering)
{
    const int n = antall(k);
    const QString hva = QStringLiteral("startall");
    // One command: its changes reach the journal as one batch. The clock is still read for
    // each participant, as the times have always been.
    const EndringsBunt bunt;
    for (int r = 1; r <= n; ++r) {
        EndreCelle(k, r, Kol::Starttid, Tallform(Klokketid(klokkejustering)), hva, 1);
        EndreCelle(k, r, Kol::Framdrift, QStringLiteral("1"), hva, 1);
    }
}

AutoStart AutomatiskStart(Competition& k, bool automatisk, float klokkejustering)
{
    AutoStart res;
    int neste = LesHeltall(k.Deltaker[0][Hode::NesteStart]);
    // The header row is no participant: an unset next-to-start cell means the first row.
    if (neste < 1)
        neste = 1;
    if (neste <= antall(k)) {
        if (k.framdrift(neste) == 0) {
            const float klokke = Klokketid(klokkejustering);
            const float d = klokke - float(k.tall(neste, Kol::Planlagt));
            // Nothing starts until the planned time has passed, and nothing starts while the
            // automatic start is off.
            if (d > 0 && automatisk) {
                if (!ErMassestart(k)) {
                    k.Endret = true;
                    const QString hva = QStringLiteral("start");
                    EndreCelle(k, neste, Kol::Starttid, Tallform(klokke), hva, 1);
                    EndreCelle(k, neste, Kol::Framdrift, QStringLiteral("1"), hva, 1);
                    ++neste;
                } else {
                    // A mass start leaves neste where it is, because every row has been started at
                    // once.
                    StartAlle(k, klokkejustering);
                    res.massestart = true;
                }
                res.oppdater = true;
            }
        } else {
            // A row that is already started is skipped, but only one row per tick.
            ++neste;
        }
    }
    // The cell is written back on every tick, unchanged when no row moved.
    k.Deltaker[0][Hode::NesteStart] = Tallform(neste);
    return res;
}

QStringList LopendeTider(const Competition& k, const std::vector<int>& rader, float klokke)
{
    QStringList tider;
    for (int r : rader) {
        if (!gyldigRad(k, r)) {
            // An empty text keeps the returned list aligned with rader.
            tider << QString();
            continue;
        }
        if (k.framdrift(r) == 0)
            tider << TidTilTekst(klokke - float(k.tall(r, Kol::Planlagt)), true, true, true);
        else
            tider << TidTilTekst(klokke - float(k.tall(r, Kol::Starttid)), false, true, false);
    }
    return tider;
}

Nedtelling NedtellingsFigur(float gjenstar)
{
    Nedtelling n;
    n.tilstand = Nedtelling::Vist;
    float t = gjenstar;
    // Adding 1 before truncating toward zero shows the second still running. With 2.5 s left, t is
    // 3.5: the figure is "3", red and not bold. With 2.7 s left, t is 3.7: the figure is "3" and
    // bold, since 0.7 > 0.6. From the start on, t ≤ 1 and the figure is green.
    if (t > 0)
        t += 1;
    n.tekst = QString::number(qint64(t)); // toward zero, so -0.4 shows "0"
    n.gronn = t <= 1;
    n.fet = t - std::floor(t) > 0.6f;
    return n;
}

Nedtelling BeregnNedtelling(const Competition& k, int rad, float klokke)
{
    Nedtelling n;
    if (!gyldigRad(k, rad) || k.framdrift(rad) != 0)
        return n; // left as it is
    const float d = klokke - float(k.tall(rad, Kol::Planlagt));
    const float lengde = float(k.tall(0, Hode::Nedtelling));
    // The figure shows within the header's countdown length on either side of the planned start.
    // With length 10 and 2.5 s to go, d is -2.5, so the figure is "3". Farther away the figure is
    // Skjult, and an invalid or started row leaves it Uendret.
    if (std::fabs(d) <= lengde)
        return NedtellingsFigur(-d);
    n.tilstand = Nedtelling::Skjult;
    return n;
}
