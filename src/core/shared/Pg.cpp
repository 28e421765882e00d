/*
 * Wraps one libpq connection that is driven without blocking. kobleTil starts it asynchronously
 * and drives PQconnectPoll with poll() until a deadline, then switches to nonblocking mode. kjor
 * and kjorSkript send a query, and vent flushes, reads and collects its results under a deadline.
 * Any transport failure or timeout closes the connection, so tilkoblet() turns false and later
 * calls return "not connected" until kobleTil runs again. ventPaVarsel counts notifications, and
 * the escaping helpers return empty when there is no connection.
 */
#include "Pg.h"

#include <libpq-fe.h>

#include <poll.h>

#include <chrono>

namespace {
using Klokke = std::chrono::steady_clock;

int gjenstar(Klokke::time_point frist)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(frist - Klokke::now()).count();
    // Clamped at 0 because a negative poll timeout would wait forever; a passed deadline makes
    // poll return at once.
    return ms < 0 ? 0 : int(ms);
}

QString feiltekst(PGconn* c)
{
    // PQconnectStartParams returns null only when libpq cannot allocate, hence that text.
    return c ? QString::fromUtf8(PQerrorMessage(c)).trimmed() : QStringLiteral("out of memory");
}

// Waits for the socket to be readable (or writable); false when the deadline passed.
bool ventSokkel(int fd, bool skrive, Klokke::time_point frist, int vekkFd = -1)
{
    pollfd p[2] = {{fd, short(skrive ? POLLOUT : POLLIN), 0}, {vekkFd, POLLIN, 0}};
    for (;;) {
        // With no wake descriptor only the socket is watched. When either descriptor is ready the
        // result is true, so a wake-up also ends the wait.
        const int r = poll(p, vekkFd >= 0 ? 2 : 1, gjenstar(frist));
        if (r > 0)
            return true;
        if (r == 0)
            return false;
        // An interrupted poll is retried with the time still left before the deadline.
        if (errno != EINTR)
            return false;
    }
}
}

Pg::~Pg() { lukk(); }

bool Pg::tilkoblet() const { return c_ && PQstatus(c_) == CONNECTION_OK; }

void Pg::lukk()
{
    if (c_) {
        PQfinish(c_);
        c_ = nullptr;
    }
}

bool Pg::kobleTil(const Tilkoblingsvalg& valg, QString* feil, bool* trengerPassord)
{
    lukk();
    fristMs_ = valg.tidsfristMs;
    if (trengerPassord)
        *trengerPassord = false;
    const QByteArray port = QByteArray::number(valg.port);
    // connect_timeout is in seconds and tcp_user_timeout in milliseconds: 5000 gives "5" and
    // "5000", while 1500 gives "2" and "1500".
    const QByteArray tidsfrist = QByteArray::number(qMax(2, valg.tidsfristMs / 1000));
    const QByteArray brukerTimeout = QByteArray::number(qMax(1000, valg.tidsfristMs));
    QList<QByteArray> nokler, verdier;
    auto sett = [&](const char* n, const QByteArray& v) {
        nokler << QByteArray(n);
        verdier << v;
    };
    // A connection string goes in as dbname, and the last argument of PQconnectStartParams then
    // tells libpq to expand it into its keywords.
    if (!valg.tilkoblingstekst.isEmpty()) {
        sett("dbname", valg.tilkoblingstekst.toUtf8());
    } else {
        sett("host", valg.vert.toUtf8());
        sett("port", port);
        sett("dbname", valg.database.toUtf8());
        sett("user", valg.bruker.toUtf8());
    }
    if (!valg.passord.isEmpty())
        sett("password", valg.passord);
    if (valg.krevSsl)
        sett("sslmode", "require");
    sett("connect_timeout", tidsfrist);
    sett("keepalives", "1");
    sett("keepalives_idle", "5");
    sett("keepalives_interval", "2");
    sett("keepalives_count", "3");
    sett("tcp_user_timeout", brukerTimeout);
    sett("application_name", "rennteller");
    std::vector<const char*> n, v;
    for (int i = 0; i < nokler.size(); ++i) {
        n.push_back(nokler[i].constData());
        v.push_back(verdier[i].constData());
    }
    // libpq reads both keyword arrays up to a null entry.
    n.push_back(nullptr);
    v.push_back(nullptr);
    c_ = PQconnectStartParams(n.data(), v.data(), valg.tilkoblingstekst.isEmpty() ? 0 : 1);
    // Installed at once, so notices sent while connecting are dropped too.
    if (c_)
        PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
    if (!c_ || PQstatus(c_) == CONNECTION_BAD) {
        if (feil)
            *feil = feiltekst(c_);
        lukk();
        return false;
    }
    const auto frist = Klokke::now() + std::chrono::milliseconds(valg.tidsfristMs);
    // libpq's connect protocol starts as if PQconnectPoll had asked to wait for writing. Each
    // later status says whether to wait for reading or writing next.
    PostgresPollingStatusType s = PGRES_POLLING_WRITING;
    while (s != PGRES_POLLING_OK && s != PGRES_POLLING_FAILED) {
        if (!ventSokkel(PQsocket(c_), s == PGRES_POLLING_WRITING, frist)) {
            if (feil)
                *feil = QStringLiteral("timeout");
            lukk();
            return false;
        }
        s = PQconnectPoll(c_);
    }
    if (s == PGRES_POLLING_FAILED) {
        if (feil)
            *feil = feiltekst(c_);
        // Only a failed handshake can tell whether a password was missing; a timeout leaves it
        // false.
        if (trengerPassord)
            *trengerPassord = PQconnectionNeedsPassword(c_);
        lukk();
        return false;
    }
    // Nonblocking mode keeps sending from stalling; vent then flushes what libpq buffered, under
    // the deadline.
    PQsetnonblocking(c_, 1);
    // The server's notices ("terminating connection ...") are not for the terminal or a log.
    PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
    return true;
}

PgSvar Pg::vent(int tidsfristMs)
{
    // A negative deadline means the one given at connect.
    if (tidsfristMs < 0)
        tidsfristMs = fristMs_;
    PgSvar svar;
    const auto frist = Klokke::now() + std::chrono::milliseconds(tidsfristMs);
    // Every failure, including a timeout, closes the connection. Only a timeout sets
    // svar.tidsfrist.
    auto brudd = [&](const QString& hvorfor) {
        svar.ok = false;
        svar.tidsfrist = hvorfor == QLatin1String("timeout");
        svar.feil = hvorfor;
        lukk();
        return svar;
    };
    // Send what libpq still holds.
    for (;;) {
        const int f = PQflush(c_);
        if (f == 0)
            break;
        if (f < 0)
            return brudd(feiltekst(c_));
        if (!ventSokkel(PQsocket(c_), true, frist))
            return brudd(QStringLiteral("timeout"));
    }
    bool forste = true;
    svar.ok = true;
    // Results are read until PQgetResult gives null, which libpq needs before the next query can
    // be sent. A script yields one result per statement.
    for (;;) {
        while (PQisBusy(c_)) {
            if (!ventSokkel(PQsocket(c_), false, frist))
                return brudd(QStringLiteral("timeout"));
            if (!PQconsumeInput(c_))
                return brudd(feiltekst(c_));
        }
        PGresult* r = PQgetResult(c_);
        if (!r)
            break;
        const ExecStatusType st = PQresultStatus(r);
        // Only the first result with rows is kept, and only the first error's text and SQLSTATE.
        if (st == PGRES_TUPLES_OK && forste) {
            const int n = PQntuples(r), m = PQnfields(r);
            svar.rader.resize(size_t(n));
            for (int i = 0; i < n; ++i) {
                svar.rader[size_t(i)].reserve(size_t(m));
                for (int j = 0; j < m; ++j)
                    svar.rader[size_t(i)].push_back(PQgetisnull(r, i, j)
                                                       ? QByteArray()
                                                       : QByteArray(PQgetvalue(r, i, j), PQgetlength(r, i, j)));
            }
            forste = false;
        } else if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && svar.feil.isEmpty()) {
            svar.ok = false;
            const char* primar = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            svar.feil = primar ? QString::fromUtf8(primar) : QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
            const char* kode = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            svar.sqlstate = kode ? QString::fromLatin1(kode) : QString();
        }
        PQclear(r);
    }
    // A connection lost during the query is closed, keeping the query's error text if it gave one.
    if (PQstatus(c_) != CONNECTION_OK)
        return brudd(svar.feil.isEmpty() ? feiltekst(c_) : svar.feil);
    return svar;
}

PgSvar Pg::kjor(const char* sql, const QList<QByteArray>& param, int tidsfristMs)
{
    if (!tilkoblet()) {
        PgSvar s;
        s.feil = QStringLiteral("not connected");
        return s;
    }
    std::vector<const char*> v;
    for (const QByteArray& p : param)
        v.push_back(p.isNull() ? nullptr : p.constData());
    if (!PQsendQueryParams(c_, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0)) {
        PgSvar s;
        s.feil = feiltekst(c_);
        lukk();
        return s;
    }
    return vent(tidsfristMs);
}

PgSvar Pg::kjorSkript(const QByteArray& sql, int tidsfristMs)
{
    if (!tilkoblet()) {
        PgSvar s;
        s.feil = QStringLiteral("not connected");
        return s;
    }
    // PQsendQuery takes several statements separated by semicolons but no parameters.
    if (!PQsendQuery(c_, sql.constData())) {
        PgSvar s;
        s.feil = feiltekst(c_);
        lukk();
        return s;
    }
    return vent(tidsfristMs);
}

int Pg::ventPaVarsel(int ms, int vekkFd)
{
    if (!tilkoblet())
        return 0;
    int antall = 0;
    auto tell = [&] {
        while (PGnotify* n = PQnotifies(c_)) {
            ++antall;
            PQfreemem(n);
        }
    };
    // Notifications that arrived with earlier results are counted first, without waiting.
    PQconsumeInput(c_);
    tell();
    if (antall)
        return antall;
    if (ventSokkel(PQsocket(c_), false, Klokke::now() + std::chrono::milliseconds(ms), vekkFd)) {
        // Readable with nothing to read means the connection broke, so it is closed and 0 is
        // returned. Notification payloads are freed unread; only their number is returned.
        if (!PQconsumeInput(c_)) {
            lukk();
            return 0;
        }
        tell();
    }
    return antall;
}

QByteArray Pg::identifikator(const QString& navn)
{
    const QByteArray u = navn.toUtf8();
    // libpq quotes by the connection's encoding; without a connection, or when it fails, the
    // result is empty.
    char* e = c_ ? PQescapeIdentifier(c_, u.constData(), size_t(u.size())) : nullptr;
    if (!e)
        return {};
    QByteArray ut(e);
    PQfreemem(e);
    return ut;
}

QByteArray Pg::literal(const QByteArray& verdi)
{
    char* e = c_ ? PQescapeLiteral(c_, verdi.constData(), size_t(verdi.size())) : nullptr;
    if (!e)
        return {};
    QByteArray ut(e);
    PQfreemem(e);
    return ut;
}

QByteArray Pg::scramVerifikator(const QByteArray& passord, const QString& rolle)
{
    // libpq computes the verifier for the named role with the scram-sha-256 method. The result is
    // empty without a connection or on failure.
    char* v = c_ ? PQencryptPasswordConn(c_, passord.constData(), rolle.toUtf8().constData(), "scram-sha-256")
                 : nullptr;
    if (!v)
        return {};
    QByteArray ut(v);
    PQfreemem(v);
    return ut;
}

bool TilkoblingstekstHarPassord(const QString& tekst, QString* feil)
{
    char* melding = nullptr;
    PQconninfoOption* o = PQconninfoParse(tekst.toUtf8().constData(), &melding);
    // On a parse failure the result is false, and feil gets libpq's message, which must be freed
    // with PQfreemem.
    if (!o) {
        if (feil)
            *feil = melding ? QString::fromUtf8(melding).trimmed() : QStringLiteral("bad connection string");
        if (melding)
            PQfreemem(melding);
        return false;
    }
    bool har = false;
    for (PQconninfoOption* p = o; p->keyword; ++p)
        if (qstrcmp(p->keyword, "password") == 0 && p->val && *p->val)
            har = true;
    PQconninfoFree(o);
    return har;
}
