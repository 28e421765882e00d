/*
 * Runs rennteller-cli command lines against the table from kommandoer(). runCli first sets the
 * language from any --lang on the line, then parses only the options before the command name,
 * answers --help and --version, and looks the command up by name. kjorKommando either strips
 * --lang and --help from the rest and passes it to a raw command, or parses the rest against the
 * entry's options, checks the positional count and required options, and wraps the result in a
 * Kall for the command. Kall keeps references to the parser, the entry and the error stream, so it
 * lives only for that call. Every refusal writes a usage line and a message to err and returns 1.
 */
#include "Cli.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// Used in every usage line and error prefix, and put first in every parsed list because
// QCommandLineParser takes the first element as the program name.
const QString Program = QStringLiteral("rennteller-cli");

QCommandLineOption sprakvalg()
{
    return QCommandLineOption(QStringLiteral("lang"), QStringLiteral("language of every text written: no (default) or en"),
                              QStringLiteral("no|en"));
}
QCommandLineOption hjelpvalg()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show this help"));
}
QCommandLineOption versjonsvalg()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("show the version"));
}

// The version given at build time when it is defined, otherwise the application's version at run
// time.
QString versjon()
{
#ifdef RENNTELLER_VERSION
    return QStringLiteral(RENNTELLER_VERSION);
#else
    return QCoreApplication::applicationVersion();
#endif
}

// The short usage: one line per command with its synopsis, in table order.
void printUsage(QTextStream& s)
{
    s << "usage: " << Program << " [--lang no|en] COMMAND ...\n";
    for (const Kommando& k : kommandoer())
        s << "  " << k.navn << ' ' << k.bruk << "\n";
}

// "--name" for a long option, "-n" for a one-letter one.
QString valgnavn(const QString& navn)
{
    // Example: "h" gives "-h" and "lang" gives "--lang".
    return (navn.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + navn;
}

// Two columns: two spaces, then the left text padded to 24, so the right text starts at column 26.
// Each line break in the right text is followed by 26 spaces, so continuation lines stay in that
// column.
QString kolonner(const QString& venstre, const QString& hoyre)
{
    QString s = QStringLiteral("  ") + venstre.leftJustified(24);
    // leftJustified does not cut a longer text, so a left text of 24 characters or more would run
    // into the description; the description moves to its own line in column 26 instead.
    if (venstre.size() >= 24)
        s += QStringLiteral("\n") + QString(26, QLatin1Char(' '));
    return s + QString(hoyre).replace(QLatin1Char('\n'), QStringLiteral("\n") + QString(26, QLatin1Char(' '))) + u'\n';
}

// Example: names {"h", "help"} give "-h, --help", and "lang" with value name "no|en" gives "--lang
// no|en".
void valgHjelp(QTextStream& out, const QCommandLineOption& o)
{
    QStringList navn;
    for (const QString& n : o.names())
        navn << valgnavn(n);
    QString v = navn.join(QStringLiteral(", "));
    if (!o.valueName().isEmpty())
        v += u' ' + o.valueName();
    out << kolonner(v, o.description());
}

// The overview shows only the first line of each command's description; the whole text is for the
// command's own --help.
void verktoyHjelp(QTextStream& out)
{
    out << "usage: " << Program << " [--lang no|en] COMMAND [ARGUMENTS] [OPTIONS]\n"
        << "       " << Program << " COMMAND --help\n\n"
        << "Scripted work on Rennteller competition files (.kon).\n\nCommands:\n";
    for (const Kommando& k : kommandoer())
        out << kolonner(k.navn, k.beskrivelse.section(QLatin1Char('\n'), 0, 0));
    out << "\nOptions:\n";
    valgHjelp(out, sprakvalg());
    valgHjelp(out, hjelpvalg());
    valgHjelp(out, versjonsvalg());
    out << "\nErrors go to stderr; the exit status is 1 for a refused or failed file or bad arguments,\n"
           "and nothing is written then.\n";
}

// Lists the command's own options first, then --lang and --help; --version is offered only before
// a command.
void kommandoHjelp(QTextStream& out, const Kommando& k)
{
    out << "usage: " << Program << ' ' << k.navn << ' ' << k.bruk << "\n\n" << k.beskrivelse << "\n";
    if (!k.argumenter.isEmpty()) {
        out << "\nArguments:\n";
        for (const auto& [navn, beskrivelse] : k.argumenter)
            out << kolonner(navn, beskrivelse);
    }
    out << "\nOptions:\n";
    for (const QCommandLineOption& o : k.valg)
        valgHjelp(out, o);
    valgHjelp(out, sprakvalg());
    valgHjelp(out, hjelpvalg());
}

// The choice is global: everything written afterwards follows it. Any value other than "no" or
// "en" is refused with a message and false.
bool velgSprak(const QString& lang, QTextStream& err)
{
    if (lang == QLatin1String("en"))
        SettEngelsk();
    else if (lang == QLatin1String("no"))
        SettNorsk();
    else {
        err << "unknown language: " << lang << " (no or en)\n";
        return false;
    }
    return true;
}

// The language asked for anywhere on the line, so that a complaint about the line itself is
// already in it; an unknown language is reported when the line is read properly.
void forhandsvelgSprak(const QStringList& args)
{
    // Norwegian unless a --lang is found; the last one on the line wins. An unknown value falls
    // back to Norwegian here, and a bare "--lang" at the very end is ignored.
    QString lang = QStringLiteral("no");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lang") && i + 1 < args.size())
            lang = args[i + 1];
        else if (args[i].startsWith(QLatin1String("--lang=")))
            lang = args[i].mid(7);
    }
    if (lang == QLatin1String("en"))
        SettEngelsk();
    else
        SettNorsk();
}

// The parser's complaint, naming the argument in the form it was typed.
QString parsefeil(const QCommandLineParser& p)
{
    // An unknown option is named with its dashes restored, for example "--foo"; any other failure
    // uses Qt's own text.
    const QStringList ukjente = p.unknownOptionNames();
    if (!ukjente.isEmpty())
        return cliTekst("ukjent valg %1").arg(valgnavn(ukjente.first()));
    return p.errorText();
}

int kjorKommando(const Kommando& k, const QStringList& resten, QTextStream& out, QTextStream& err)
{
    // Raw path. --lang and its value are consumed wherever they stand, and --help or -h anywhere
    // shows help and stops. A "--lang" with no value after it matches no case and is passed on as
    // an ordinary argument.
    if (k.raa) {
        // Left to parse its own arguments; --lang was taken already, wherever it stood.
        QStringList args;
        for (int i = 0; i < resten.size(); ++i) {
            if (resten[i] == QLatin1String("--lang") && i + 1 < resten.size()) {
                // The pre-increment skips the value. A bad value ends the run with 1 before the
                // command starts.
                if (!velgSprak(resten[++i], err))
                    return 1;
            } else if (resten[i].startsWith(QLatin1String("--lang="))) {
                if (!velgSprak(resten[i].mid(7), err))
                    return 1;
            } else if (resten[i] == QLatin1String("--help") || resten[i] == QLatin1String("-h")) {
                kommandoHjelp(out, k);
                return 0;
            } else {
                args << resten[i];
            }
        }
        return k.raa(args, out, err);
    }

    QCommandLineParser p;
    p.addOptions(k.valg);
    p.addOption(sprakvalg());
    p.addOption(hjelpvalg());
    // This Kall carries no positionals; it only serves the usage errors raised before they are
    // known.
    const Kall kall(p, k, err);
    if (!p.parse(QStringList{Program} + resten))
        return kall.bruksfeil(parsefeil(p));
    // Help is checked before --lang is validated, so --help with a bad --lang still shows help, in
    // the language chosen earlier.
    if (p.isSet(QStringLiteral("help"))) {
        kommandoHjelp(out, k);
        return 0;
    }
    if (p.isSet(QStringLiteral("lang")) && !velgSprak(p.value(QStringLiteral("lang")), err))
        return 1;
    const QStringList args = p.positionalArguments();
    // Names the first missing argument. Example: import-names given only FILE has args.size() ==
    // 1, so argumenter[1], "OTHER", is reported.
    if (args.size() < k.argumenter.size())
        return kall.bruksfeil(cliTekst("mangler argumentet %1").arg(k.argumenter[args.size()].first));
    // Names the first surplus argument. Example: "check a b" reports 'b'.
    if (args.size() > k.argumenter.size())
        return kall.bruksfeil(cliTekst("uventet argument '%1'").arg(args[k.argumenter.size()]));
    // Required options are checked only after the positional count is right, so at most one usage
    // error is printed.
    for (const QString& navn : k.pakrevd)
        if (!p.isSet(navn))
            return kall.bruksfeil(cliTekst("mangler valget %1").arg(valgnavn(navn)));
    // After these checks a kjor function gets exactly as many positionals as the entry declares,
    // so it may index them without testing the count.
    return k.kjor(Kall(p, k, err, args), out, err);
}
}

// Stores references to the parser, the entry and err, so none of them may be destroyed while the
// Kall is in use.
Kall::Kall(const QCommandLineParser& p, const Kommando& k, QTextStream& err, const QStringList& args)
    : p_(p)
    , k_(k)
    , err_(err)
    , args_(args)
{
}

bool Kall::satt(const QString& valg) const { return p_.isSet(valg); }

// The last value when the option was repeated; an empty string when it was not given.
QString Kall::verdi(const QString& valg) const
{
    const QStringList v = p_.values(valg);
    return v.isEmpty() ? QString() : v.last();
}

// Case-sensitive exact match, returning the index into lovlige. Example: "--format IOF" against
// {csv, iof} gives -1 after the usage error is printed. An option that was not given has an empty
// value, which matches nothing.
int Kall::valg(const QString& valg, const QStringList& lovlige) const
{
    const QString v = verdi(valg);
    const int i = int(lovlige.indexOf(v));
    if (i < 0)
        bruksfeil(cliTekst("%1 tar %2, ikke '%3'").arg(valgnavn(valg), lovlige.join(QLatin1Char('|')), v));
    return i;
}

// The command's usage line first, then the message prefixed with the program and command name;
// always returns 1.
int Kall::bruksfeil(const QString& melding) const
{
    cliBruk(err_, k_.navn + u' ' + k_.bruk);
    err_ << Program << ' ' << k_.navn << ": " << melding << "\n";
    return 1;
}

// Uses the Norwegian text as the lookup key in the "Cli" context; without an installed translation
// the text comes back as it was written.
QString cliTekst(const char* norsk) { return QCoreApplication::translate("Cli", norsk); }

// Always returns 1, so callers can return its result directly.
int cliBruk(QTextStream& err, const QString& usage)
{
    err << "usage: " << Program << ' ' << usage << "\n";
    return 1;
}

// Resets k to the standard values first, so whatever the file leaves unset has its default. On
// failure the message has already been written when false comes back.
bool cliLes(const QString& path, Competition& k, QTextStream& err)
{
    StandardKonkurranse(k);
    const LesResultat res = LesKonkurranse(path, k);
    if (res.ok())
        return true;
    cliLesefeil(res, path, err);
    return false;
}

void cliLesefeil(const LesResultat& res, const QString& path, QTextStream& err)
{
    // The program's message, then on a line of its own the file and what was wrong in it.
    err << (res.feil == Lesefeil::FeilFil ? Melding::FeilFil() : Melding::DetOppstoEnFeil()) << "\n";
    // The second line appears only when the reader gave a detail.
    if (!res.detalj.isEmpty())
        err << path << ": " << res.detalj << "\n";
}

// On failure writes the save message, then the path and the reason on a line of their own.
bool cliSkriv(const QString& path, Competition& k, QTextStream& err)
{
    QString why;
    if (SkrivKonkurranse(path, k, &why))
        return true;
    err << Melding::LagreFeilTekst() << "\n" << path << ": " << why << "\n";
    return false;
}

int runCli(const QStringList& argsIn, QTextStream& out, QTextStream& err)
{
    // Set before the top-level parse, so its complaints are already in the requested language.
    forhandsvelgSprak(argsIn);
    // The common options stand before the command; what follows the command is its own.
    QCommandLineParser p;
    // Everything from the first positional (the command name) onward stays positional, so options
    // after the command are left for the command's own parse.
    p.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    p.addOption(sprakvalg());
    p.addOption(hjelpvalg());
    p.addOption(versjonsvalg());
    if (!p.parse(QStringList{Program} + argsIn)) {
        printUsage(err);
        err << Program << ": " << parsefeil(p) << "\n";
        return 1;
    }
    // --help comes before --version; either ends the run with 0 without running a command.
    if (p.isSet(QStringLiteral("help"))) {
        verktoyHjelp(out);
        return 0;
    }
    if (p.isSet(QStringLiteral("version"))) {
        out << Program << ' ' << versjon() << "\n";
        return 0;
    }
    // Without --lang before the command the language chosen above stands (Norwegian, or a
    // --lang given after the command, which the command reads again).
    if (p.isSet(QStringLiteral("lang")) && !velgSprak(p.value(QStringLiteral("lang")), err))
        return 1;
    QStringList resten = p.positionalArguments();
    // A line with only common options and no command is a usage error.
    if (resten.isEmpty()) {
        printUsage(err);
        return 1;
    }
    const QString navn = resten.takeFirst();
    // Exact, case-sensitive lookup in table order; an unknown name gets a message and the usage
    // list.
    for (const Kommando& k : kommandoer())
        if (k.navn == navn)
            return kjorKommando(k, resten, out, err);
    err << cliTekst("ukjent kommando: %1").arg(navn) << "\n";
    printUsage(err);
    return 1;
}
