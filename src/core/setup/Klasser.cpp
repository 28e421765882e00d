/*
 * Keeps the class table (entries 0..AntallKlasser of Klasser, name in slot 0, a running
 * Klasseverdi number in slot 1) in step with the participants' class column, and rebuilds the
 * overview in KlasseData from both. InitKlasse runs four steps in a fixed order: count the
 * distinct participant classes, match them against the table into status rows, add every class
 * that is used but missing from the table, then lay out the list lines by table position. Every
 * editing command changes the table first and ends with InitKlasse, so KlasseData is rebuilt after
 * each change. Adding a missing class goes through NyKlasse, which itself reruns InitKlasse, so
 * rebuilds nest.
 */
#include "Klasser.h"

#include "Deltakere.h"
#include "data/Messages.h"
#include "data/Numbers.h"

#include <QHash>

bool DenneKlasseFinnes(const Competition& k, const QString& navn)
{
    return k.klasseIndeks(navn) >= 0;
}

// Only the typed text is trimmed; stored names are compared as they stand. There is no early exit,
// so the last match wins: names "A", "B", "A" with text " A " give 2.
int Dublikatklasse(const Competition& k, const QString& tekst)
{
    const QString navn = tekst.trimmed();
    int funnet = -1;
    for (int i = 0; i <= k.AntallKlasser; ++i)
        if (k.Klasser[i][0] == navn)
            funnet = i;
    return funnet;
}

// Entry 0 is compared with every other entry, so a pair that includes entry 0 is still found, at i
// = 0. The result is the lower position of the first pair: names "X", "Y", "X" give 0.
int Dublikatklasse2(const Competition& k)
{
    for (int i = 0; i <= k.AntallKlasser; ++i)
        for (int j = 1; j <= k.AntallKlasser; ++j)
            if (j != i && k.Klasser[i][0] == k.Klasser[j][0])
                return i;
    return -1;
}

bool ErFraFor(const KlasseData& d, const QString& navn, int n, int* hvor)
{
    // n is clamped to the list size, so a count larger than the list does not read past its end.
    const int slutt = std::min<int>(n, d.FunnetKlasse.size());
    for (int i = 0; i < slutt; ++i) {
        if (d.FunnetKlasse[i] == navn) {
            if (hvor)
                *hvor = i + 1;
            return true;
        }
    }
    return false;
}

// Class texts are counted untrimmed, so "H21" and " H21" are separate classes, and a blank class
// is a class of its own. Participants H21, D21, H21 give FunnetKlasse [H21, D21] and FunnetAntall
// [2, 1].
void FinnKlassefordeling(const Competition& k, KlasseData& d)
{
    d.FunnetKlasse.clear();
    d.FunnetAntall.clear();
    // Same result as searching the found classes one by one, without the quadratic cost
    // when many participants carry classes of their own.
    QHash<QString, int> plass;
    for (int r = 1; r <= k.AntallDeltakere; ++r) {
        const QString& klasse = k.Deltaker[r][Kol::Klasse];
        const auto it = plass.constFind(klasse);
        if (it != plass.constEnd()) {
            d.FunnetAntall[*it] += 1;
        } else {
            plass.insert(klasse, d.FunnetKlasse.size());
            d.FunnetKlasse << klasse;
            d.FunnetAntall << 1;
        }
    }
}

// Needs FinnKlassefordeling to have filled FunnetKlasse and FunnetAntall. Table [H21, D21] with
// participants H21 ×2 and H10 ×1 gives the rows (H21, 3, position 0, found 1, 2), (H10, 2, -1,
// found 2, 1) and (D21, 1, position 1, -1, 0).
void FinnNyeKlasser(const Competition& k, KlasseData& d)
{
    d.Klassefordeling.clear();
    const int n = d.FunnetKlasse.size();
    for (int i = 0; i < n; ++i) {
        const QString& navn = d.FunnetKlasse[i];
        bool iTabellen = false;
        // There is no break, so a name stored at several table positions gets one status-3 row for
        // each of them.
        for (int t = 0; t <= k.AntallKlasser; ++t) {
            if (k.Klasser[t][0] == navn) {
                d.Klassefordeling << Klassefordelingsrad{navn, QStringLiteral("3"), Tallform(t), Tallform(i + 1),
                                                        Tallform(d.FunnetAntall[i])};
                iTabellen = true;
            }
        }
        if (!iTabellen)
            d.Klassefordeling << Klassefordelingsrad{navn, QStringLiteral("2"), QStringLiteral("-1"), Tallform(i + 1),
                                                    Tallform(d.FunnetAntall[i])};
    }
    // Table entries that no participant uses come last, as status-1 rows with a count of 0.
    for (int t = 0; t <= k.AntallKlasser; ++t) {
        if (!ErFraFor(d, k.Klasser[t][0], n))
            d.Klassefordeling << Klassefordelingsrad{k.Klasser[t][0], QStringLiteral("1"), Tallform(t),
                                                    QStringLiteral("-1"), QStringLiteral("0")};
    }
}

void LeggInnFunnetKlasser(Competition& k, KlasseData& d, QStringList* meldinger)
{
    // The new-class command rebuilds the distribution; every row is read as it stands then.
    const int rader = d.Klassefordeling.size();
    for (int i = 0; i < rader && i < d.Klassefordeling.size(); ++i) {
        if (d.Klassefordeling[i].status == QLatin1String("2"))
            NyKlasse(k, d.Klassefordeling[i].navn.trimmed(), d, meldinger);
    }
    FinnNyeKlasser(k, d);
}

void OppdaterKlasser(const Competition& k, KlasseData& d)
{
    Q_UNUSED(k);
    const int n = d.Klassefordeling.size();
    // Every table entry produces at least one distribution row (status 3 or 1), so n always covers
    // positions 0..AntallKlasser. Lines at other positions stay " ".
    d.lstKlasser = QStringList(n, QStringLiteral(" "));
    d.cboKlasse = QStringList(n, QStringLiteral(" "));
    d.KlasseOversikt = QList<std::array<QString, 2>>(n);
    for (const Klassefordelingsrad& rad : std::as_const(d.Klassefordeling)) {
        if (rad.posisjon == QLatin1String("-1"))
            continue;
        const int p = LesHeltall(rad.posisjon);
        if (p < 0 || p >= n)
            continue;
        // A row with position 0 and count " 2" for H21 gives the line "   2 H21".
        d.lstKlasser[p] = Hoyrejuster(float(LesTall(rad.antall)), 4) + QLatin1Char(' ') + rad.navn;
        d.cboKlasse[p] = rad.navn;
        d.KlasseOversikt[p] = {rad.navn, rad.antall};
    }
    d.AntallKlasseOversikt = n;
}

void InitKlasse(Competition& k, KlasseData& d, QStringList* meldinger)
{
    FinnKlassefordeling(k, d);
    FinnNyeKlasser(k, d);
    LeggInnFunnetKlasser(k, d, meldinger);
    OppdaterKlasser(k, d);
}

KlasseData InitKlasse(Competition& k, QStringList* meldinger)
{
    KlasseData d;
    InitKlasse(k, d, meldinger);
    return d;
}

NyKlasseSvar NyKlasse(Competition& k, const QString& tekst, KlasseData& d, QStringList* meldinger)
{
    // The duplicate test trims the text, but the class is stored as typed.
    if (Dublikatklasse(k, tekst) >= 0) {
        if (meldinger)
            *meldinger << Melding::KlassenFinnes();
        return NyKlasseSvar::Finnes;
    }
    // The table is refused once it already holds MaksKlasser entries, and the count is clamped
    // back to that limit.
    if (k.AntallKlasser + 1 > MaksKlasser) {
        if (meldinger)
            *meldinger << Melding::MaksKlasser();
        k.AntallKlasser = MaksKlasser;
        return NyKlasseSvar::ForMange;
    }
    const int gammelReserve = k.AntallKlasser;
    // Just past the spare entry the new class simply follows it; further out it would leave
    // a hole in the table, so it goes in front of the spare entry instead.
    const int p = k.AktivKlasse > gammelReserve + 1 ? gammelReserve : std::max(0, k.AktivKlasse);
    k.AktivKlasse = p;
    k.Klasseverdi += 1;
    // Entries p..gammelReserve move up one place, into gammelReserve + 1, leaving p free.
    // Klasseverdi is a counter that grows with every class added.
    for (int i = gammelReserve + 1; i > p; --i)
        k.Klasser[i] = k.Klasser[i - 1];
    k.Klasser[p] = {tekst, Tallform(k.Klasseverdi)};
    k.AntallKlasser += 1;
    InitKlasse(k, d, meldinger);
    return NyKlasseSvar::LagtTil;
}

namespace {
// Entries s+1..last move one down over s.
void fjernPlass(Competition& k, int s, int sist)
{
    // Entry sist is not rewritten, so afterwards it still holds its old content, now the same as
    // entry sist - 1.
    for (int i = s; i < sist; ++i)
        k.Klasser[i] = k.Klasser[i + 1];
}
}

bool SlettKlasse(Competition& k, int s, KlasseData& d, QStringList* meldinger)
{
    if (s < 0 || s > k.AntallKlasser)
        return false;
    // The last entry cannot be deleted: with AntallKlasser 0 the count is restored and nothing
    // else changes.
    const int gammelReserve = k.AntallKlasser;
    k.AntallKlasser -= 1;
    if (k.AntallKlasser < 0) {
        k.AntallKlasser = 0;
        return false;
    }
    // This must run before fjernPlass, which overwrites the name at s; the participants of the
    // class are left with an empty class.
    ErstattILoper(k, k.Klasser[s][0], QString());
    k.AktivKlasse = s;
    fjernPlass(k, s, gammelReserve);
    InitKlasse(k, d, meldinger);
    return true;
}

bool ErstattKlasse(Competition& k, int s, const QString& tekst, KlasseData& d, QStringList* meldinger)
{
    if (s < 0 || s > k.AntallKlasser)
        return false;
    // Participants are renamed by the old name before the entry itself changes. The match is exact
    // and the text is used untrimmed.
    ErstattILoper(k, k.Klasser[s][0], tekst);
    k.Klasser[s][0] = tekst;
    const int dobbel = Dublikatklasse2(k);
    // The lower position of the colliding pair is removed, so the class merges into the other
    // entry. Table [H21, D21, H10], with position 2 renamed to H21, becomes [D21, H21]. The
    // participants already carry the new name.
    if (dobbel > -1) {
        const int gammelReserve = k.AntallKlasser;
        k.AktivKlasse = dobbel;
        k.AntallKlasser = std::max(0, k.AntallKlasser - 1);
        fjernPlass(k, dobbel, gammelReserve);
    }
    InitKlasse(k, d, meldinger);
    return true;
}

void FjernAlleKlasser(Competition& k, KlasseData& d, QStringList* meldinger)
{
    k.Klasseverdi = 1;
    k.AntallKlasser = 0;
    k.AktivKlasse = 0;
    // Every slot of the array is cleared, not only 0..AntallKlasser. Slot 1 keeps its values.
    for (auto& klasse : k.Klasser)
        klasse[0].clear();
    for (int r = 1; r <= k.AntallDeltakere; ++r)
        k.Deltaker[r][Kol::Klasse].clear();
    // All participants now have an empty class, which matches the cleared name of entry 0, so no
    // class gets added back.
    InitKlasse(k, d, meldinger);
}

bool FlyttKlasse(Competition& k, int a, int b, KlasseData& d, QStringList* meldinger)
{
    if (a < 0 || b < 0 || a > k.AntallKlasser || b > k.AntallKlasser || a == b)
        return false;
    // The whole entry moves, including its Klasseverdi. Participants are linked by name, so they
    // are unaffected. With a = 1 and b = 3, [A, B, C, D] becomes [A, C, D, B].
    const auto flyttet = k.Klasser[a];
    if (b > a)
        for (int i = a; i < b; ++i)
            k.Klasser[i] = k.Klasser[i + 1];
    else
        for (int i = a; i > b; --i)
            k.Klasser[i] = k.Klasser[i - 1];
    k.Klasser[b] = flyttet;
    InitKlasse(k, d, meldinger);
    return true;
}
