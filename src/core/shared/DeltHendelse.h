#pragma once
#include "journal/Journal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// One cell change as the PCs of a shared competition exchange it: the journal's event with the
// PC that made it and that PC's own running number. The server gives it a place in the one
// order all PCs apply (nr); 0 while the server has not confirmed it.
struct DeltHendelse {
    qint64 nr = 0;
    QString pc;
    qint64 lopenr = 0;
    QDateTime tid; // UTC, when the change was made
    CelleEndring e;
    float klokke = 0;
    float klokkejustering = 0;
};

// ---- the outbox: the events of this PC not yet confirmed by the server ----

// Outbox lines have the journal's form (RJ1 LOPENR TIME kind=... pc=... #CRC): the number after
// RJ1 is the PC's own running number. The first line (kind=outbox) names the PC and the
// competition the outbox belongs to.
QByteArray UtboksHode(const QString& pc, const QString& konkurranse);
QByteArray UtboksLinje(const DeltHendelse& h);

struct UtboksInnhold {
    bool harHode = false;
    QString pc;
    QString konkurranse;
    std::vector<DeltHendelse> hendelser;
    int skadde = 0;
    qint64 helLengde = 0; // bytes up to and including the last newline
};
// Lines without their newline or whose checksum does not fit are never used.
UtboksInnhold LesUtboksTekst(const QByteArray& tekst);

// NAME.kon.outbox beside the competition file.
QString UtboksSti(const QString& konkurransefil);

// ---- names checked before they reach a server ----

// A competition's name on the server: a-z, 0-9 and _, starting with a letter, at most 40
// characters; it becomes part of a schema name.
bool GyldigKonkurransenavn(const QString& navn);
// A PC's name: 1..40 printable characters, no control characters.
bool GyldigPcNavn(const QString& navn);
// A server's host name or address: letters, digits, '.', '-', ':' (IPv6), '_', at most 253.
bool GyldigVertsnavn(const QString& navn);
// The schema and login role of a competition: "rt_" + name.
QString SkjemaNavn(const QString& konkurranse);
