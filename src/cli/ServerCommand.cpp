// server: a competition shared by several PCs through a PostgreSQL server, from a script.
#include "Cli.h"

#include "data/Competition.h"
#include "shared/DeltHendelse.h"
#include "shared/Delttilstand.h"
#include "shared/Pg.h"
#include "shared/Tjenerskjema.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace {
// Usage text that cliBruk prints on a parse error, an unknown action or a wrong argument count.
const QString Bruk = QStringLiteral("server init --db URL [--competition NAME] FILE\n"
                                    "       rennteller-cli server status --db URL --competition NAME\n"
                                    "       rennteller-cli server pull --db URL --competition NAME OUT");

// Asks on the terminal without echo; empty when there is no terminal.
QByteArray sporOmPassord(const char* sporsmal)
{
    // Opens the terminal directly, so the prompt works even when stdin and stdout are redirected.
    // Without a terminal the answer is empty, and callers treat that as no password.
    FILE* tty = std::fopen("/dev/tty", "r+");
    if (!tty)
        return {};
    std::fputs(sporsmal, tty);
    std::fflush(tty);
    termios gammel{};
    const int fd = fileno(tty);
    // Echo is switched off only when the terminal's attributes could be read, and those saved
    // attributes are restored afterwards. TCSAFLUSH also discards input typed before the change.
    const bool termio = tcgetattr(fd, &gammel) == 0;
    if (termio) {
        termios ny = gammel;
        ny.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fd, TCSAFLUSH, &ny);
    }
    char buffer[1024];
    QByteArray svar;
    // Reads at most 1023 characters and chops only a trailing newline; longer input is cut. A
    // failed read leaves the answer empty.
    if (std::fgets(buffer, sizeof buffer, tty))
        svar = QByteArray(buffer).chopped(QByteArray(buffer).endsWith('\n') ? 1 : 0);
    if (termio)
        tcsetattr(fd, TCSAFLUSH, &gammel);
    // Ends the prompt's line, since the Enter the user pressed was not echoed.
    std::fputs("\n", tty);
    std::fclose(tty);
    // Zeroes the stack buffer so the typed password does not stay in it after being copied into
    // svar.
    std::fill(std::begin(buffer), std::end(buffer), '\0');
    return svar;
}

// Connects with the libpq connection string; the password comes from PGPASSWORD (read by libpq)
// or, when the server asks for one, from the terminal.
bool kobleTil(Pg& pg, const QString& db, QTextStream& err)
{
    QString feil;
    // A password inside the connection string is refused. A check that fails to parse the string
    // reports through feil, and that also stops the connection.
    if (TilkoblingstekstHarPassord(db, &feil)) {
        err << "rennteller-cli server: the connection string must not hold the password; "
               "give it in PGPASSWORD or at the prompt\n";
        return false;
    }
    if (!feil.isEmpty()) {
        err << "rennteller-cli server: " << feil << "\n";
        return false;
    }
    Tilkoblingsvalg valg;
    valg.tilkoblingstekst = db;
    valg.tidsfristMs = 10000;
    bool trenger = false;
    if (pg.kobleTil(valg, &feil, &trenger))
        return true;
    // A second attempt happens only when the first failure said a password is needed and the user
    // typed one; otherwise the first error is reported.
    if (trenger) {
        valg.passord = sporOmPassord("Password: ");
        if (!valg.passord.isEmpty() && pg.kobleTil(valg, &feil))
            return true;
    }
    err << "rennteller-cli server: cannot connect: " << feil << "\n";
    return false;
}
}

// args holds what follows "server". "server" is put back in front because QCommandLineParser takes
// the first element as the program name.
int cmdServer(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.addOption(QCommandLineOption(QStringLiteral("db"), QString(), QStringLiteral("URL")));
    p.addOption(QCommandLineOption(QStringLiteral("competition"), QString(), QStringLiteral("NAME")));
    if (!p.parse(QStringList{QStringLiteral("server")} + args)) {
        err << "rennteller-cli server: " << p.errorText() << "\n";
        return cliBruk(err, Bruk);
    }
    const QStringList pos = p.positionalArguments();
    const QString handling = pos.value(0);
    // status takes only the action. init and pull also take a path: for init it is the competition
    // file to read, for pull the file to write.
    const int antall = handling == QLatin1String("status") ? 1 : 2;
    if ((handling != QLatin1String("init") && handling != QLatin1String("status") && handling != QLatin1String("pull"))
        || pos.size() != antall || !p.isSet(QStringLiteral("db")))
        return cliBruk(err, Bruk);
    // A password on the command line would show in the process list and the shell's history.
    QString tekstfeil;
    // Checked before any file is read or any prompt is shown, so a bad --db fails early; kobleTil
    // checks again on its own.
    if (TilkoblingstekstHarPassord(p.value(QStringLiteral("db")), &tekstfeil)) {
        err << "rennteller-cli server: the connection string must not hold the password; "
               "give it in PGPASSWORD or at the prompt\n";
        return 1;
    }
    QString konkurranse = p.value(QStringLiteral("competition"));
    if (konkurranse.isEmpty() && handling == QLatin1String("init"))
        konkurranse = QFileInfo(pos[1]).completeBaseName().toLower();
    if (!GyldigKonkurransenavn(konkurranse)) {
        err << "rennteller-cli server: the competition name must be 1 to 40 of a-z, 0-9 and _, starting with a letter"
            << (p.isSet(QStringLiteral("competition")) ? "" : " (give it with --competition)") << "\n";
        return 1;
    }

    if (handling == QLatin1String("init")) {
        auto k = std::make_unique<Competition>();
        if (!cliLes(pos[1], *k, err))
            return 1;
        // Duplicate start numbers are refused before any password prompt or server connection.
        const QStringList doble = DupliserteStartnr(*k);
        if (!doble.isEmpty()) {
            err << "rennteller-cli server: start numbers must be unique; more than once: " << doble.join(QStringLiteral(", "))
                << "\n";
            return 1;
        }
        // The environment variable comes first. Otherwise the password is asked twice and both
        // answers must match. An empty first answer skips the second prompt and ends at the error
        // below.
        QByteArray passord = qgetenv("RENNTELLER_PC_PASSWORD");
        if (passord.isEmpty()) {
            passord = sporOmPassord("Password for the PCs' login: ");
            if (!passord.isEmpty() && sporOmPassord("Again: ") != passord) {
                err << "rennteller-cli server: the passwords differ\n";
                return 1;
            }
        }
        if (passord.isEmpty()) {
            err << "rennteller-cli server: give the PCs' password in RENNTELLER_PC_PASSWORD or at the prompt\n";
            return 1;
        }
        Pg pg;
        if (!kobleTil(pg, p.value(QStringLiteral("db")), err))
            return 1;
        QString feil;
        if (!OpprettKonkurranse(pg, konkurranse, passord, *k, &feil)) {
            err << "rennteller-cli server: " << feil << "\n";
            return 1;
        }
        out << "competition: " << konkurranse << "\nlogin role: " << SkjemaNavn(konkurranse) << "\n";
        return 0;
    }

    Pg pg;
    if (!kobleTil(pg, p.value(QStringLiteral("db")), err))
        return 1;
    QString feil;
    if (handling == QLatin1String("status")) {
        Tjenerstatus st;
        Delttilstand tilstand;
        if (!LesStatus(pg, konkurranse, st, &feil) || !HentDeltKonkurranse(pg, konkurranse, tilstand, &feil)) {
            err << "rennteller-cli server: " << feil << "\n";
            return 1;
        }
        // Conflicts are counted against the confirmed state, and each one is listed with both
        // values and the PCs that gave them.
        const auto konflikter = tilstand.konflikter(tilstand.bekreftet());
        out << "competition: " << konkurranse << "\nset-up version: " << st.oppsettversjon
            << "\nevents: " << st.hendelser << "\nconflicts: " << konflikter.size() << "\n";
        for (const Konflikt& k : konflikter)
            out << "conflict: start no " << k.startnr << " col " << k.kol << ": '" << k.verdi.trimmed() << "' ("
                << k.pc << ") / '" << k.annenVerdi.trimmed() << "' (" << k.annenPc << ")\n";
        for (const PcStatus& pc : st.pcer) {
            out << "pc: " << pc.navn << "\tplace: " << pc.sted << "\tlast seen: "
                << (pc.sistSett.isValid() ? pc.sistSett.toString(Qt::ISODate) : QStringLiteral("-"));
            if (pc.avvik)
                out << "\tclock offset: " << QString::number(*pc.avvik, 'f', 3) << " s";
            out << "\n";
        }
        return 0;
    }

    // pull: the server's confirmed state becomes a competition written to the output file,
    // followed by the set-up version and the number of logged events.
    Delttilstand tilstand;
    if (!HentDeltKonkurranse(pg, konkurranse, tilstand, &feil)) {
        err << "rennteller-cli server: " << feil << "\n";
        return 1;
    }
    auto k = std::make_unique<Competition>(tilstand.bekreftet());
    if (!cliSkriv(pos[1], *k, err))
        return 1;
    out << "set-up version: " << tilstand.oppsettversjon() << "\nevents: " << tilstand.logg().size() << "\n";
    return 0;
}
