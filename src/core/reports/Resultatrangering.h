#pragma once
#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

struct Competition;
class Celletall;
class Klassenumre;

// The one rule by which every list of results ranks: the print window's lists (preview,
// printer, PDF), the HTML page sets, the result export and the command-line tool.
//
// - A participant has a result when the result column (finish minus start) is above 0. No
//   finish, no time at all or a finish before the start is no result.
// - Participants with a result come first, ordered by the result to the hundredth, rounded
//   as the result column's time text rounds it, so results that print alike are equal.
//   Equal results are ordered by the second key column, and the exchange sort of the lists
//   decides the order that is left.
// - Participants without a result follow, in the order the plain cell keys give them (the
//   result key in whole seconds, then the second key).
// - With class division all of this holds within each class.
// - Places go to participants with a result only: equal results share the place and the
//   next place is skipped (1, 1, 3); the place cell of anybody else is empty.

// A sort key of the lists in parts, ordered exactly as the text key it stands for: the class
// number (three digits in the text key, from 0 to MaksKlasser), a number of fixed width in
// the text key (the result in hundredths, UtenResultat for none) and the text that follows.
// Comparing the parts is comparing the text, without formatting and reading back numbers.
struct Listenokkel {
    int klasse = 0;
    qint64 tall = 0;
    QString rest;

    friend bool operator<(const Listenokkel& a, const Listenokkel& b)
    {
        if (a.klasse != b.klasse)
            return a.klasse < b.klasse;
        if (a.tall != b.tall)
            return a.tall < b.tall;
        return a.rest < b.rest;
    }
    friend bool operator==(const Listenokkel& a, const Listenokkel& b)
    {
        return a.klasse == b.klasse && a.tall == b.tall && a.rest == b.rest;
    }
};

// The number part of a participant without a result: after every result.
inline constexpr qint64 UtenResultat = std::numeric_limits<qint64>::max();

// True when a result (finish minus start, in seconds) counts as a result.
bool HarResultat(double resultat);

// The result in whole hundredths of a second, as its time text shows it.
qint64 ResultatIHundredeler(double resultat);

// The sort key of a result cell (column 26) in the result order: a participant with a result
// before everybody without one, then by hundredths. Fixed width for every result.
QString Resultatnokkel(const QString& resultatCelle);

// Orders positions 1..n of rekkefolge (n = the participant count) by the result rule: the
// class first when klasserForst, then the result key, then the key of column k2. Unknown
// class names are added once each to ukjente.
void Resultatrekkefolge(const Competition& k, std::vector<int>& rekkefolge, int k2, bool klasserForst,
                        QStringList* ukjente);

// The keys of the result order for rows 1..n (index 0 unused): what Resultatrekkefolge sorts
// by. hundredeler, when given, gets each row's result in hundredths, -1 for no result; tall,
// when given, keeps the numbers of the result cells read, klassenumre the class numbers (begun
// for this rebuild).
void Resultatnokler(const Competition& k, int k2, bool klasserForst, QStringList* ukjente,
                    std::vector<Listenokkel>& nokler, std::vector<qint64>* hundredeler = nullptr,
                    Celletall* tall = nullptr, Klassenumre* klassenumre = nullptr);

// The place cells (column 13) of rows 1..n in the list order of rekkefolge, which must be the
// result order; counted again from 1 at each new class when klasserForst.
void NummererPlasser(Competition& k, const std::vector<int>& rekkefolge, int n, bool klasserForst);

// NummererPlasser with the results in hundredths already read (-1 for none), by row.
void NummererPlasser(Competition& k, const std::vector<int>& rekkefolge, int n, bool klasserForst,
                     const std::vector<qint64>& hundredeler);

// The result order and its places in one: Resultatrekkefolge, then NummererPlasser. The
// result column must have been computed (BeregnResultater).
void RangerResultater(Competition& k, std::vector<int>& rekkefolge, int k2, bool klasserForst,
                      QStringList* ukjente);
