#pragma once
#include <QString>
#include <QStringList>

#include "data/SammeStreng.h"

#include <vector>

class Tekstskriver;
struct Competition;

// Number reading and time text for the list rebuild, which reads and writes some ten thousand
// cells on every click in the print window. Both give exactly what the general routines give
// (LesTall, TidTilTekst); they only take a shorter road for the plain forms cells hold.

// LesTall(text).
double LesCelletall(const QString& text);

// Appends TidTilTekst(t, medHundredeler, false, false) to ut; ikkeTid is the no-time text.
void LeggTilTid(QString& ut, float t, bool medHundredeler, const QString& ikkeTid);
void LeggTilTid(Tekstskriver& ut, float t, bool medHundredeler, const QString& ikkeTid);

// The numbers of cells as LesCelletall reads them, kept from one rebuild to the next. A cell
// that is still the very string read last time (SammeStreng with the copy kept here) gives the
// number read then without reading it again.
// Cells hold strings of their own (never QString::fromRawData over a buffer that changes).
class Celletall {
public:
    double les(int rad, int kolonne, const QString& celle)
    {
        if (unsigned(rad) < Rader && unsigned(kolonne) < Kolonner && !poster_.empty()) {
            const Post& p = poster_[size_t(rad) * Kolonner + size_t(kolonne)];
            if (p.lest && SammeStreng(p.tekst, celle))
                return p.verdi;
        }
        return lesPaNytt(rad, kolonne, celle);
    }

    static constexpr unsigned Rader = 1001;   // participant rows 0..1000
    static constexpr unsigned Kolonner = 31;  // cells 0..30 of a row

private:
    double lesPaNytt(int rad, int kolonne, const QString& celle);

    struct Post {
        QString tekst;
        double verdi = 0;
        bool lest = false;
    };
    std::vector<Post> poster_;
};

// The class numbers (KlasseNummer) of the class cells, kept the same way: while a row's class
// cell is the very string it was and the class table's names are the very strings they were.
class Klassenumre {
public:
    // Once per rebuild, before nummer(): forgets every number when the class table changed.
    void begynn(const Competition& k);
    // KlasseNummer(k, class cell of row rad, ukjente), unknown names added to ukjente as it does.
    int nummer(const Competition& k, int rad, QStringList* ukjente);

private:
    struct Post {
        QString tekst;
        int nummer = 0;
        bool ukjent = false;
        bool satt = false;
    };
    std::vector<Post> poster_;
    std::vector<QString> tabell_;
};
