/*
 * Runs a throwaway PostgreSQL server for the tests. start finds installed server binaries and runs
 * initdb into a QTemporaryDir with a random admin password. It then appends port, socket and
 * durability settings to postgresql.conf, launches the server with pg_ctl and creates the
 * rennteller database over a Pg connection. Every external tool goes through kjor, which wraps the
 * command in runuser as the postgres user when the process runs as root. stopp and startIgjen
 * reuse the data_ and dir_ that start sets, so start must have run first; kjorer_ records whether
 * the last pg_ctl start succeeded.
 */
#include "PgTestServer.h"

#include "shared/Pg.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

// Binds port 0 on the loopback address so the kernel picks a port, then reads that port back with
// getsockname. The socket is closed before returning, so the port is only known to be free at that
// moment. Returns 0 when bind or getsockname fails.
int LedigPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

PgTestServer::~PgTestServer()
{
    if (kjorer_)
        stopp();
}

QString PgTestServer::binMappe()
{
    const QDir d(QStringLiteral("/usr/lib/postgresql"));
    // Sorted by name in descending order, so the version folder whose name sorts last is tried
    // first.
    QStringList versjoner = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& v : versjoner) {
        const QString bin = d.filePath(v + QStringLiteral("/bin"));
        // A version counts only if it has both initdb and pg_ctl, the two tools start, stopp and
        // startIgjen call; otherwise the next folder is tried.
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return {};
}

bool PgTestServer::kjor(const QStringList& args, QString* feil)
{
    QProcess p;
    QStringList alle = args;
    QString program = alle.takeFirst();
    // PostgreSQL's tools refuse to run as root, so as root the command becomes "runuser -u
    // postgres -- <program> <args>".
    if (::geteuid() == 0) {
        alle.prepend(program);
        alle = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + alle;
        program = QStringLiteral("runuser");
    }
    // Merged channels, so the error text below carries both stdout and stderr.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, alle);
    // A timeout after 60 s, a crash or a nonzero exit all count as failure. feil gets the last
    // 2000 characters of output, prefixed with the program actually run, which is runuser when
    // root.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (feil)
            *feil = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll()).right(2000);
        return false;
    }
    return true;
}

bool PgTestServer::start(QString* feil)
{
    const QString bin = binMappe();
    if (bin.isEmpty()) {
        if (feil)
            *feil = QStringLiteral("no PostgreSQL server installed");
        return false;
    }
    // The whole server, its data, socket and log live under this folder, which QTemporaryDir
    // removes when dir_ is destroyed.
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rt-pg-XXXXXX"));
    data_ = dir_->filePath(QStringLiteral("data"));
    // initdb, run as postgres, must create data_ inside the folder, so as root the folder is
    // handed to that user first.
    if (::geteuid() == 0) {
        const passwd* pw = ::getpwnam("postgres");
        if (!pw || ::chown(QFile::encodeName(dir_->path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
            if (feil)
                *feil = QStringLiteral("no postgres user to run the server as");
            return false;
        }
    }
    // 64 random bits written in base 36 become the admin password that adminPassord hands out.
    passord_ = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    const QString pwfil = dir_->filePath(QStringLiteral("pw"));
    {
        QFile f(pwfil);
        // initdb reads the password from this file. A failure here returns false without setting
        // feil.
        if (!f.open(QIODevice::WriteOnly) || f.write(passord_ + '\n') <= 0)
            return false;
    }
    // The postgres-run initdb must be able to read the password file.
    if (::geteuid() == 0) {
        const passwd* pw = ::getpwnam("postgres");
        [[maybe_unused]] int r = ::chown(QFile::encodeName(pwfil).constData(), pw->pw_uid, pw->pw_gid);
    }
    const bool ok = kjor({bin + QStringLiteral("/initdb"), QStringLiteral("-D"), data_, QStringLiteral("-U"),
                          QStringLiteral("admin"), QStringLiteral("--pwfile=") + pwfil,
                          QStringLiteral("--auth=scram-sha-256"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                          QStringLiteral("--no-sync"), QStringLiteral("--no-instructions")},
                         feil);
    // The password file is removed right after initdb, whether or not initdb succeeded.
    QFile::remove(pwfil);
    if (!ok)
        return false;
    port_ = LedigPort();
    // The lines are appended after initdb's defaults; PostgreSQL takes the last setting in the
    // file, so these win. The socket directory is the temporary folder, so no system socket folder
    // is needed.
    QFile conf(data_ + QStringLiteral("/postgresql.conf"));
    if (!conf.open(QIODevice::Append))
        return false;
    // fsync off: the operating system still holds every write when the server is killed. Commits
    // stay synchronous, so what the server confirmed survives pg_ctl stop -m immediate.
    conf.write(QStringLiteral("\nport = %1\nlisten_addresses = '127.0.0.1'\nunix_socket_directories = '%2'\n"
                              "fsync = off\nfull_page_writes = off\n"
                              "password_encryption = 'scram-sha-256'\nmax_connections = 40\n")
                   .arg(port_)
                   .arg(dir_->path())
                   .toUtf8());
    conf.close();
    // startIgjen sets kjorer_, so a failure here leaves the destructor with nothing to stop.
    if (!startIgjen(feil))
        return false;
    // Connects over TCP to the built-in postgres database, as admin with the generated password,
    // to create rennteller, the database adminTekst names by default.
    Pg pg;
    Tilkoblingsvalg v;
    v.tilkoblingstekst = adminTekst(QStringLiteral("postgres"));
    v.passord = passord_;
    QString f;
    if (!pg.kobleTil(v, &f) || !pg.kjorSkript("CREATE DATABASE rennteller").ok) {
        // Only the connection's error text goes into f, so a failing CREATE DATABASE may leave
        // feil empty.
        if (feil)
            *feil = f;
        return false;
    }
    return true;
}

bool PgTestServer::stopp()
{
    // kjorer_ is cleared before pg_ctl runs, so even a failed stop leaves the object marked
    // stopped and the destructor does not try again.
    kjorer_ = false;
    return kjor({binMappe() + QStringLiteral("/pg_ctl"), QStringLiteral("stop"), QStringLiteral("-D"), data_,
                 QStringLiteral("-m"), QStringLiteral("immediate")},
                nullptr);
}

bool PgTestServer::startIgjen(QString* feil)
{
    // -w makes pg_ctl wait until the server accepts connections, so a caller may connect as soon
    // as this returns true. The server's output goes to "log" in the temporary folder.
    kjorer_ = kjor({binMappe() + QStringLiteral("/pg_ctl"), QStringLiteral("start"), QStringLiteral("-w"),
                    QStringLiteral("-D"), data_, QStringLiteral("-l"), dir_->filePath(QStringLiteral("log"))},
                   feil);
    return kjorer_;
}

QString PgTestServer::adminTekst(const QString& database) const
{
    // The string holds no password; clients take it from PGPASSWORD, which the Server fixture
    // sets.
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=admin").arg(port_).arg(database);
}
