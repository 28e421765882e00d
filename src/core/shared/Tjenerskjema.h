#pragma once
#include "DeltHendelse.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class Pg;
struct Competition;
class Delttilstand;

// Work on a competition's schema on the server. Every value goes as a parameter; the schema name
// (from a checked competition name) is quoted by libpq as an identifier.

// Creates the competition's schema, its login role (password given as a SCRAM verifier, so the
// password itself never reaches the server) and set-up version 1 from k. One transaction:
// on failure nothing is left behind.
bool OpprettKonkurranse(Pg& pg, const QString& konkurranse, const QByteArray& rollepassord, const Competition& k,
                        QString* feil);

struct PcStatus {
    QString navn;
    QString sted;
    QDateTime sistSett;
    std::optional<double> avvik; // seconds, server minus PC
};
struct Tjenerstatus {
    int oppsettversjon = 0;
    qint64 hendelser = 0;
    std::vector<PcStatus> pcer;
};
bool LesStatus(Pg& pg, const QString& konkurranse, Tjenerstatus& status, QString* feil);

// The events after nr, at most grense, in the server's order.
bool HentHendelser(Pg& pg, const QString& konkurranse, qint64 etter, int grense, std::vector<DeltHendelse>& ut,
                   QString* feil);
// The newest set-up version above etter (versjon 0 when none is newer).
bool HentOppsett(Pg& pg, const QString& konkurranse, int etter, int& versjon, QByteArray& fil, QString* feil);
// Sends events; sisteLopenr receives the highest running number the server holds for pc.
bool SendHendelser(Pg& pg, const QString& konkurranse, const QString& pc, const std::vector<DeltHendelse>& h,
                   qint64& sisteLopenr, QString* feil);
// Publishes a set-up version based on basertPa; versjon is -1 when another version came first.
bool PubliserOppsett(Pg& pg, const QString& konkurranse, const QString& pc, int basertPa, const QByteArray& fil,
                     int& versjon, QString* feil);
// Registers the PC (place, clock offset); sisteLopenr as for SendHendelser.
bool MeldPc(Pg& pg, const QString& konkurranse, const QString& pc, const QString& sted, std::optional<double> avvik,
            qint64& sisteLopenr, QString* feil);
// The server's clock minus this PC's, from the round trip with the shortest time out of n.
bool MalKlokkeavvik(Pg& pg, int n, double& avvik, double& rundtur, QString* feil);

// The whole shared competition as it stands on the server: the newest set-up version with every
// confirmed event applied.
bool HentDeltKonkurranse(Pg& pg, const QString& konkurranse, Delttilstand& tilstand, QString* feil);
