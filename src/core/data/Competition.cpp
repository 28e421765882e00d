/*
 * Implements the competition's cell readers, the change fingerprint, the line-break coding of the
 * other-information column, the two resets, the code page check and the name-list line. Sjekksum
 * feeds each included text to TekstSum with a weight that grows as it goes through the texts.
 * StandardKonkurranse and NyKonkurranse end by storing that sum in LagretSjekksum, so a later sum
 * can be compared with the state they leave.
 */
#include "Competition.h"

#include "Cp1252.h"
#include "Messages.h"
#include "Numbers.h"

double Competition::tall(int rad, int kol) const { return LesTall(Deltaker[rad][kol]); }

int Competition::framdrift(int rad) const { return LesHeltall(Deltaker[rad][Kol::Framdrift]); }

int Competition::klasseIndeks(const QString& navn) const
{
    // The loop runs through index AntallKlasser, so the name of the spare entry can match too.
    for (int i = 0; i <= AntallKlasser; ++i)
        if (Klasser[i][0] == navn)
            return i;
    return -1;
}

double TekstSum(const QString& text, double vekt)
{
    double sum = 0;
    const qsizetype n = text.size();
    // Each character adds its 1-based position, the weight and its code page 1252 code: "AB" with
    // weight 1 gives (1+1+65)+(2+1+66)=136.
    for (qsizetype i = 0; i < n; ++i)
        sum += double(i + 1) + vekt + double(Cp1252::byteOf(text[i]));
    return sum;
}

double Sjekksum(const Competition& k)
{
    const QString s = QStringLiteral("Stoppeklokkelog v1.0") + k.Deltaker[0][1] + k.Deltaker[0][2]
        + QString::number(k.AntallDeltakere) + QString::number(k.AktivDeltaker)
        + QString::number(k.AntallPoster);
    double total = TekstSum(s, 1.0);
    // The weight starts at one more than the prefix length and then grows by each text's length,
    // so a text's share depends on the lengths of the texts before it.
    double w = double(s.size() + 1);
    // Counts are clamped before they index the rows, so a count outside 0..MaksDeltakere cannot
    // reach past the table.
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int r = 0; r <= n; ++r) {
        for (const QString& cell : k.Deltaker[r]) {
            total += TekstSum(cell, w);
            w += double(cell.size());
        }
    }
    const int p = qBound(0, k.AntallPoster, MaksPoster);
    for (int i = 0; i <= p; ++i) {
        total += TekstSum(k.Postnavn[i], w);
        w += double(k.Postnavn[i].size());
    }
    for (int t = 0; t < AntallTabStopp; ++t) {
        for (int o = 0; o < AntallOppsett; ++o) {
            total += TekstSum(TallformUtenBlank(k.Tabulator[t][o]), w);
            // Each tab stop adds a fixed 4 to the weight, whatever the length of its text.
            w += 4;
        }
    }
    // Window entry 0 and field 0 are left out of the sum.
    for (int v = 1; v <= 10; ++v) {
        for (int f = 1; f <= 2; ++f) {
            total += TekstSum(k.Vindusplass[v][f], w);
            w += double(k.Vindusplass[v][f].size());
        }
    }
    return total;
}

QString KodLinjeskift(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("&lf;"));
    return out;
}

QString DekodLinjeskift(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("&lf;"), QStringLiteral("\r\n"));
    return out;
}

void StandardKonkurranse(Competition& k)
{
    k.Deltaker[0][Hode::Navn] = Melding::KonkurranseNavn();
    k.Deltaker[0][Hode::Dato] = Melding::KonkurranseDato();
    k.Deltaker[0][3] = QStringLiteral("15");
    k.Deltaker[0][4] = QStringLiteral("12.00.00");
    k.Deltaker[0][Hode::Nedtelling] = QStringLiteral("5");
    // Endret is cleared and the fingerprint is taken last, so these defaults count as the saved
    // state.
    k.Endret = false;
    k.AntallDeltakere = 1;
    k.AktivDeltaker = 1;
    k.Postnavn[0] = Melding::Start();
    k.Postnavn[1] = Melding::Maal();
    k.AntallPoster = 1;
    k.Filnavn.clear();
    k.LagretSjekksum = Sjekksum(k);
}

void NyKonkurranse(Competition& k)
{
    // Row 0, the header, is kept; only the participant rows up to the old count are emptied.
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int r = 1; r <= n; ++r)
        for (QString& cell : k.Deltaker[r])
            cell.clear();
    k.AntallDeltakere = 1;
    const int p = qBound(0, k.AntallPoster, MaksPoster);
    for (int i = 1; i <= p; ++i)
        k.Postnavn[i].clear();
    k.Filnavn.clear();
    k.LagretSjekksum = Sjekksum(k);
}

bool HarTegnUtenforTegnsett(const Competition& k)
{
    const int n = qBound(0, k.AntallDeltakere, MaksDeltakere);
    for (int r = 0; r <= n; ++r)
        for (const QString& cell : k.Deltaker[r])
            if (!Cp1252::canEncode(cell))
                return true;
    // The bound is part of the loop condition here, so a negative count skips the loop.
    for (int i = 0; i <= k.AntallPoster && i <= MaksPoster; ++i)
        if (!Cp1252::canEncode(k.Postnavn[i]))
            return true;
    for (int i = 0; i <= k.AntallKlasser && i <= MaksKlasser; ++i)
        if (!Cp1252::canEncode(k.Klasser[i][0]) || !Cp1252::canEncode(k.Klasser[i][1]))
            return true;
    // The four texts are joined and checked in one call.
    return !Cp1252::canEncode(k.Deltaker[0][Hode::Navn] + k.Intervall + k.Nedtell + k.Starttidspunkt);
}

QString NavnLinje(const Competition& k, int rad)
{
    const Competition::Rad& r = k.Deltaker[rad];
    return Hoyrejuster(float(LesTall(r[Kol::Startnr])), 3) + QLatin1Char('\t') + r[Kol::Fornavn]
        + QLatin1Char(' ') + r[Kol::Etternavn] + QStringLiteral("\r\n");
}

int KlasseNummer(const Competition& k, const QString& navn, QStringList* ukjente)
{
    const int i = k.klasseIndeks(navn);
    if (i >= 0)
        return i;
    if (ukjente && !ukjente->contains(navn))
        ukjente->append(navn);
    return 0;
}

QString UkjentKlasseMelding(const QString& navn)
{
    return QStringLiteral("Klasse: ") + navn + QStringLiteral(" finnes ikke ?**");
}
