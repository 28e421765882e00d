/*
 * Helpers shared by the setup tests. lagKonkurranse fills a default competition with participants
 * from row 1 onward and an optional class table. fornavn reads the first names back in row order,
 * so tests can check how rows were sorted or moved.
 */
#pragma once
#include "data/Competition.h"

#include <QStringList>

#include <initializer_list>
#include <memory>

// A competition with the given participants: {first name, last name, start number, class}.
struct TestDeltaker {
    QString fornavn, etternavn, startnr, klasse;
};

// Participants start at row 1 because row 0 is the header row. Each class i gets the sequence text
// i+1 in column [1]. Entry AntallKlasser is left as StandardKonkurranse set it, and it serves as
// the spare entry.
inline std::unique_ptr<Competition> lagKonkurranse(std::initializer_list<TestDeltaker> deltakere,
                                                   const QStringList& klasser = {})
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    int r = 0;
    for (const TestDeltaker& d : deltakere) {
        ++r;
        k->Deltaker[r][Kol::Fornavn] = d.fornavn;
        k->Deltaker[r][Kol::Etternavn] = d.etternavn;
        k->Deltaker[r][Kol::Startnr] = d.startnr;
        k->Deltaker[r][Kol::Klasse] = d.klasse;
    }
    // An empty participant list still counts one row.
    k->AntallDeltakere = std::max(1, r);
    k->AntallKlasser = int(klasser.size());
    for (int i = 0; i < klasser.size(); ++i)
        k->Klasser[i] = {klasser[i], QString::number(i + 1)};
    return k;
}

inline QStringList fornavn(const Competition& k)
{
    QStringList ut;
    for (int r = 1; r <= k.AntallDeltakere; ++r)
        ut << k.Deltaker[r][Kol::Fornavn];
    return ut;
}
