#include "Cli.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Messages.h"

#include <map>

namespace {
struct Entry {
    CliCommand run;
    const char* usage;
};
const std::map<QString, Entry>& commands()
{
    static const std::map<QString, Entry> table = {
        {QStringLiteral("check"), {cmdCheck, "check FILE"}},
        {QStringLiteral("convert"), {cmdConvert, "convert IN OUT"}},
        {QStringLiteral("import-names"), {cmdImportNames, "import-names FILE OTHER OUT"}},
        {QStringLiteral("sort"), {cmdSort, "sort IN OUT --by K"}},
        {QStringLiteral("import-times"), {cmdImportTimes, "import-times FILE OTHER OUT [--places K,K,...] [--overwrite]"}},
        {QStringLiteral("list"), {cmdList, "list FILE --kind start|points|results|names --sort startno|firstname|lastname|result [--no-classes] [--display elapsed|clock|leader]"}},
    };
    return table;
}

void printUsage(QTextStream& err)
{
    err << "usage: rennteller-cli [--lang no|en] COMMAND ...\n";
    for (const auto& [name, entry] : commands())
        err << "  " << entry.usage << "\n";
}
}

int cliBruk(QTextStream& err, const QString& usage)
{
    err << "usage: rennteller-cli " << usage << "\n";
    return 1;
}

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
    if (!res.detalj.isEmpty())
        err << path << ": " << res.detalj << "\n";
}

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
    QStringList args = argsIn;
    QString lang = QStringLiteral("no");
    for (int i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--lang") && i + 1 < args.size()) {
            lang = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(QLatin1String("--lang="))) {
            lang = args[i].mid(7);
            args.remove(i);
        } else {
            ++i;
        }
    }
    if (lang == QLatin1String("en"))
        SettEngelsk();
    else if (lang == QLatin1String("no"))
        SettNorsk();
    else {
        err << "unknown language: " << lang << " (no or en)\n";
        return 1;
    }
    if (args.isEmpty()) {
        printUsage(err);
        return 1;
    }
    const QString name = args.takeFirst();
    const auto it = commands().find(name);
    if (it == commands().end()) {
        err << "unknown command: " << name << "\n";
        printUsage(err);
        return 1;
    }
    return it->second.run(args, out, err);
}
