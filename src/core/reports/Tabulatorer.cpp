#include "Tabulatorer.h"

#include "data/Competition.h"
#include "reports/Resultatliste.h"

#include <QStringList>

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
