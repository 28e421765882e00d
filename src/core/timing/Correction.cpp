#include "Timing.h"

#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "data/TimeText.h"
#include "journal/Journal.h"

#include <cmath>

namespace {
bool gyldigRad(const Competition& k, int rad) { return rad >= 1 && rad <= qBound(0, k.AntallDeltakere, MaksDeltakere); }

struct Siffer {
    int offset;
    double steg;
};
constexpr Siffer kSiffer[8] = {{0, 36000}, {1, 3600}, {3, 600}, {4, 60}, {6, 10}, {7, 1}, {9, 0.1}, {10, 0.01}};
}

QString AngreTekst(const Competition& k, int rad)
{
    if (!gyldigRad(k, rad))
        return QString();
    const int p = k.framdrift(rad);
    const float t = (p >= 1 && p <= MaksPoster + 1) ? float(k.tall(rad, StedKolonne(p))) : 0.0f;
    return Melding::AngreRegistrering() + QLatin1Char('\n') + TidTilTekst(t, true, true, false) + QLatin1Char('\n')
        + Melding::For() + k.Deltaker[rad][Kol::Fornavn] + QLatin1Char(' ') + k.Deltaker[rad][Kol::Etternavn];
}

bool AngreRegistrering(Competition& k, int rad)
{
    if (!gyldigRad(k, rad))
        return false;
    const int p = k.framdrift(rad);
    // An entry of a list that was not rebuilt may already be back at 0: going below would
    // hide the participant from every place.
    if (p <= 0)
        return false;
    EndreCelle(k, rad, Kol::Framdrift, QString::number(p - 1), QStringLiteral("undo"), p);
    // The time taken back must not count in any list. Its text stays in the journal's event,
    // from which it can be put back.
    if (p <= MaksPoster + 1)
        EndreCelle(k, rad, StedKolonne(p), QString(), QStringLiteral("undo"), p);
    return true;
}

int SifferOffset(int posisjon) { return posisjon >= 1 && posisjon <= 8 ? kSiffer[posisjon - 1].offset : -1; }

double SifferSteg(int posisjon) { return posisjon >= 1 && posisjon <= 8 ? kSiffer[posisjon - 1].steg : 0.0; }

QString SifferEnhet(int posisjon)
{
    const QString ganger10 = QStringLiteral(" * 10");
    switch (posisjon) {
    case 1: return Melding::Timer() + ganger10;
    case 2: return Melding::Timer();
    case 3: return Melding::Minutter() + ganger10;
    case 4: return Melding::Minutter();
    case 5: return Melding::Sekunder() + ganger10;
    case 6: return Melding::Sekunder();
    case 7: return Melding::Tiendeler();
    case 8: return Melding::Hundredeler();
    default: return QString();
    }
}

int PosisjonForTegn(int tegnIndeks, bool hoyreHalvdel)
{
    // "00:00:00,00": the pointer selects the digit nearest to it, so a separator is split
    // between the digits on either side.
    constexpr int kPosisjon[11] = {1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8};
    if (tegnIndeks < 0 || tegnIndeks >= 11)
        return 0;
    const bool skille = tegnIndeks == 2 || tegnIndeks == 5 || tegnIndeks == 8;
    return skille && hoyreHalvdel ? kPosisjon[tegnIndeks + 1] : kPosisjon[tegnIndeks];
}

QString EndreTidTekst(const QString& tekst, double steg)
{
    const float t = TekstTilTid(tekst, true);
    return TidTilTekst(float(double(t) + steg), true, true, false);
}

QString EditorTekst(float nokkel)
{
    const QString t = TidTilTekst(nokkel, true, true, false);
    return t == Melding::IkkeTid() ? QStringLiteral("00:00:00,00") : t;
}

Tilbakeskriving OppdaterTid(Competition& k, int rad, int sted, const QString& tekst, int tidsvisning)
{
    if (!gyldigRad(k, rad) || sted < 1 || sted > MaksPoster + 1)
        return Tilbakeskriving::IngenEndring;
    // Hundredths of a second, in single precision as the cells hold them.
    const float a = TekstTilTid(tekst, true) * 100.0f;
    const float s = float(k.tall(rad, Kol::Starttid)) * 100.0f;
    if (a == 0.0f)
        return Tilbakeskriving::IngenEndring;
    const int kol = StedKolonne(sted);
    float verdi = 0;
    if (sted >= 2) {
        switch (tidsvisning) {
        case 1:
            verdi = (s + a) / 100.0f;
            break;
        case 2:
            verdi = a / 100.0f;
            break;
        case 3: {
            // With nobody timed at the place there is no leader to be behind.
            const int leder = Leder(k, kol);
            float l = 0;
            if (leder > 0)
                l = float(rundAv((double(float(k.tall(leder, kol)) - float(k.tall(leder, Kol::Starttid)))) * 100.0));
            verdi = (a + s + l) / 100.0f;
            break;
        }
        default:
            return Tilbakeskriving::IngenEndring;
        }
        EndreCelle(k, rad, kol, Tallform(verdi), QStringLiteral("edit"), sted);
        return Tilbakeskriving::Skrevet;
    }
    if (tidsvisning != 2)
        return Tilbakeskriving::KunStarttid;
    EndreCelle(k, rad, Kol::Starttid, Tallform(a / 100.0f), QStringLiteral("edit"), sted);
    return Tilbakeskriving::Skrevet;
}

FlyttMaal FlyttOppNed(int s, int i, int d, int antallDeltakere)
{
    FlyttMaal m;
    int s2 = s + d;
    int i2 = i;
    if (s2 < 1 || s2 > 15) {
        s2 = s;
        if (i + d >= 0 && i + d <= 14)
            i2 = i + d;
    } else if (d == 1 && i < 10) {
        i2 = i + 1;
        s2 = s;
    } else if (d == -1 && i >= 6) {
        i2 = i - 1;
        s2 = s;
    }
    m.s = s2;
    m.i = i2;
    m.gyldig = s2 + i2 <= antallDeltakere;
    return m;
}
