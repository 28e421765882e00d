#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <vector>

typedef struct pg_conn PGconn;

// How to reach the server. Either the fields or, for the command-line tool, a libpq connection
// string (which must not hold a password). The password is handed to libpq directly and never
// put into a text that could be shown or logged.
struct Tilkoblingsvalg {
    QString vert;
    int port = 5432;
    QString database = QStringLiteral("rennteller");
    QString bruker;
    QByteArray passord;
    bool krevSsl = false;
    QString tilkoblingstekst;
    int tidsfristMs = 5000;
};

// The answer to one request: rows of text values (an SQL NULL reads as a null QByteArray).
struct PgSvar {
    bool ok = false;
    bool tidsfrist = false; // the deadline passed; the connection was dropped
    QString feil;           // the server's own message, or libpq's
    QString sqlstate;
    std::vector<std::vector<QByteArray>> rader;
    QByteArray verdi(size_t rad = 0, size_t kol = 0) const
    {
        return rad < rader.size() && kol < rader[rad].size() ? rader[rad][kol] : QByteArray();
    }
};

// One connection to PostgreSQL through libpq in non-blocking mode: connecting and every request
// wait on the socket with a deadline, so a server or network that stops answering costs at most
// that deadline and never hangs the calling thread. Keepalives and a TCP user timeout notice a
// dead peer while idle.
class Pg {
public:
    Pg() = default;
    ~Pg();
    Pg(const Pg&) = delete;
    Pg& operator=(const Pg&) = delete;

    // Connects; on failure feil holds the server's message and trengerPassord tells whether the
    // server asked for a password that was not given.
    bool kobleTil(const Tilkoblingsvalg& valg, QString* feil = nullptr, bool* trengerPassord = nullptr);
    bool tilkoblet() const;
    void lukk();

    // One statement with text parameters; results in text form. An empty QByteArray is '',
    // a null one is NULL. The deadline defaults to the connection's (Tilkoblingsvalg::tidsfristMs).
    PgSvar kjor(const char* sql, const QList<QByteArray>& param = {}, int tidsfristMs = -1);
    // Several statements without parameters (the schema script); only for trusted text.
    PgSvar kjorSkript(const QByteArray& sql, int tidsfristMs = 30000);

    // Waits until the socket has input or ms passed (or the wake-up descriptor is readable);
    // takes in what arrived. Returns the notifications received on channel (any when empty).
    int ventPaVarsel(int ms, int vekkFd = -1);

    // "identifier" quoted for SQL by libpq; empty on failure.
    QByteArray identifikator(const QString& navn);
    QByteArray literal(const QByteArray& verdi);
    // The SCRAM verifier of a password for a role, computed here so the password itself never
    // reaches the server.
    QByteArray scramVerifikator(const QByteArray& passord, const QString& rolle);

    PGconn* pg() { return c_; }

private:
    PgSvar vent(int tidsfristMs);
    PGconn* c_ = nullptr;
    int fristMs_ = 5000;
};

// True when a libpq connection string names a password (which must come from PGPASSWORD or a
// prompt instead); false too when the text cannot be parsed (feil then says why).
bool TilkoblingstekstHarPassord(const QString& tekst, QString* feil);
