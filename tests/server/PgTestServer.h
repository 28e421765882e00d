#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A PostgreSQL server of the test's own: initdb into a temporary folder (as the postgres user
// when the test runs as root), a free port on 127.0.0.1, fsync off, SCRAM passwords. Nothing
// is installed or started outside the folder.
class PgTestServer {
public:
    ~PgTestServer();
    // The folder of initdb and pg_ctl; empty when no server is installed.
    static QString binMappe();
    bool start(QString* feil);
    // pg_ctl stop -m immediate: the server dies as in a power cut.
    bool stopp();
    bool startIgjen(QString* feil = nullptr);
    bool kjorer() const { return kjorer_; }

    int port() const { return port_; }
    // The administrator's connection string (the password goes in PGPASSWORD).
    QString adminTekst(const QString& database = QStringLiteral("rennteller")) const;
    const QByteArray& adminPassord() const { return passord_; }

private:
    bool kjor(const QStringList& args, QString* feil);
    std::unique_ptr<QTemporaryDir> dir_;
    QString data_;
    int port_ = 0;
    QByteArray passord_;
    bool kjorer_ = false;
};

// A port nobody listens on right now.
int LedigPort();
