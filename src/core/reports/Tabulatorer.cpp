#include "Tabulatorer.h"

#include "data/Competition.h"
#include "reports/Resultatliste.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// Stops and layouts outside the table are ignored rather than written out of bounds.
int stoppGrense(int antall) { return antall < 0 ? -1 : (antall < AntallTabStopp ? antall : AntallTabStopp - 1); }
bool gyldigOppsett(int oppsett) { return oppsett >= 1 && oppsett < AntallOppsett; }
}

void StandardTabulatorer(Competition& k, int antall)
{
    const int m = stoppGrense(antall);
    for (int s = 0; s <= m; ++s)
        for (int l = 1; l < AntallOppsett; ++l)
            if (k.Tabulator[size_t(s)][size_t(l)] == 0.0f)
                k.Tabulator[size_t(s)][size_t(l)] = float(s * 1000);
}

void ResettTabulatorer(Competition& k, int oppsett, int antall)
{
    if (!gyldigOppsett(oppsett))
        return;
    const int m = stoppGrense(antall);
    for (int s = 1; s <= m; ++s)
        k.Tabulator[size_t(s)][size_t(oppsett)] = float(s * 1000 + 100);
}

int FinNermest(const Competition& k, int oppsett, int antall, double x)
{
    if (!gyldigOppsett(oppsett))
        return 0;
    const int m = stoppGrense(antall);
    double best = x;
    int resultat = 0;
    for (int s = 1; s <= m; ++s) {
        const double d = std::fabs(x - double(k.Tabulator[size_t(s)][size_t(oppsett)]));
        if (d < best) {
            best = d;
            resultat = s;
        }
    }
    return resultat;
}

void DraTabulator(Competition& k, int oppsett, int antall, double x)
{
    if (!gyldigOppsett(oppsett))
        return;
    const int n = FinNermest(k, oppsett, antall, x);
    const float d = k.Tabulator[size_t(n)][size_t(oppsett)] - float(x);
    const int m = stoppGrense(antall);
    for (int s = n; s <= m; ++s)
        k.Tabulator[size_t(s)][size_t(oppsett)] -= d;
}

namespace {
// The base size and weight in force at a position of the text: the last formatting run that
// covers it (entry 0 is the whole text).
std::pair<bool, int> formatVed(const Liste& liste, qsizetype pos)
{
    bool fet = false;
    int storrelse = liste.format.empty() ? 10 : liste.format[0].storrelse;
    for (size_t e = 0; e < liste.format.size(); ++e) {
        const Formatpost& f = liste.format[e];
        if (e == 0 || (pos >= f.start && pos < qsizetype(f.start) + f.lengde)) {
            fet = f.fet;
            storrelse = f.storrelse;
        }
    }
    return {fet, storrelse};
}
}

bool TilpassTabulatorer(Competition& k, ListeTilstand& t, const Liste& liste, const Tekstbredde& bredde)
{
    const int oppsett = liste.oppsett;
    if (!gyldigOppsett(oppsett) || !bredde)
        return false;
    const int m = stoppGrense(liste.antallTabulatorer);
    // The room each column needs before the next one: its widest text in a line that has a
    // next column.
    std::vector<double> trengs(size_t(std::max(m, 0) + 1), 0.0);
    qsizetype pos = 0;
    const QString& tekst = liste.tekst;
    while (pos <= tekst.size()) {
        qsizetype slutt = tekst.indexOf(QLatin1Char('\n'), pos);
        if (slutt < 0)
            slutt = tekst.size();
        QString linje = tekst.mid(pos, slutt - pos);
        if (linje.endsWith(QLatin1Char('\r')))
            linje.chop(1);
        const QStringList felt = linje.split(QLatin1Char('\t'));
        if (felt.size() > 2) {
            const auto [fet, storrelse] = formatVed(liste, pos);
            // Field j starts at stop j; only fields followed by another one can run into it.
            for (int j = 1; j + 1 < felt.size() && j < m; ++j)
                if (!felt[j].isEmpty())
                    trengs[size_t(j)] = std::max(trengs[size_t(j)], bredde(felt[j], fet, storrelse) + Kolonneluft);
        }
        pos = slutt + 1;
    }
    bool flyttet = false;
    for (int s = 2; s <= m; ++s) {
        float& stopp = k.Tabulator[size_t(s)][size_t(oppsett)];
        float& sist = t.Tilpasset[size_t(s)][size_t(oppsett)];
        const float standard = float(s * 1000);
        const bool program = stopp == standard || stopp == standard + 100 || (sist != 0 && stopp == sist);
        if (!program)
            continue;
        // A stop moved earlier starts again from its default, so it also comes back when the
        // long texts are gone.
        const float grunn = (sist != 0 && stopp == sist) ? standard : stopp;
        const double minst = double(k.Tabulator[size_t(s - 1)][size_t(oppsett)]) + trengs[size_t(s - 1)];
        const float ny = minst > grunn ? float(std::ceil(minst / 10.0) * 10.0) : grunn;
        if (ny != stopp) {
            stopp = ny;
            flyttet = true;
        }
        sist = ny == grunn ? 0.0f : ny;
    }
    return flyttet;
}

namespace {
// Where a tab goes from x: the first stop after it, or, past the last stop, the next multiple
// of the text box's own spacing.
double nesteStopp(const std::vector<double>& stopp, double x)
{
    const auto it = std::upper_bound(stopp.begin(), stopp.end(), x);
    if (it != stopp.end())
        return *it;
    constexpr double Egen = 720; // half an inch
    return (std::floor(x / Egen) + 1) * Egen;
}
}

double Listebredde(const Competition& k, const Liste& liste, const Tekstbredde& bredde)
{
    if (!bredde)
        return 0;
    std::vector<double> stopp;
    if (gyldigOppsett(liste.oppsett))
        for (int s = 1; s <= stoppGrense(liste.antallTabulatorer); ++s)
            stopp.push_back(double(k.Tabulator[size_t(s)][size_t(liste.oppsett)]));
    std::sort(stopp.begin(), stopp.end());
    double storst = 0;
    const QString& tekst = liste.tekst;
    qsizetype pos = 0;
    while (pos <= tekst.size()) {
        qsizetype slutt = tekst.indexOf(QLatin1Char('\n'), pos);
        if (slutt < 0)
            slutt = tekst.size();
        QString linje = tekst.mid(pos, slutt - pos);
        if (linje.endsWith(QLatin1Char('\r')))
            linje.chop(1);
        if (!linje.isEmpty()) {
            const auto [fet, storrelse] = formatVed(liste, pos);
            const QStringList felt = linje.split(QLatin1Char('\t'));
            double x = 0;
            for (qsizetype j = 0; j < felt.size(); ++j) {
                if (j > 0)
                    x = nesteStopp(stopp, x);
                // A tab with nothing after it takes no room on the line.
                if (!felt[j].isEmpty()) {
                    x += bredde(felt[j], fet, storrelse);
                    storst = std::max(storst, x);
                }
            }
        }
        pos = slutt + 1;
    }
    return storst;
}

Papirvalg VelgPapir(double listebredde, double staaendeBredde, double liggendeBredde, Papirretning retning)
{
    Papirvalg v;
    v.liggende = retning == Papirretning::Liggende
        || (retning == Papirretning::Automatisk && listebredde > staaendeBredde && liggendeBredde > staaendeBredde);
    const double side = v.liggende ? liggendeBredde : staaendeBredde;
    if (listebredde > side && listebredde > 0 && side > 0)
        v.skala = std::max(MinsteUtskriftsskala, side / listebredde);
    return v;
}
