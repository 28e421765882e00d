/*
 * Entry point: it strips the program name from the arguments, hands the rest to runCli with stdout
 * and stderr wrapped in text streams, and returns runCli's status as the exit code. Both streams
 * are flushed first, because QTextStream buffers its output.
 */
#include "Cli.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rennteller"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int rc = runCli(args, out, err);
    out.flush();
    err.flush();
    return rc;
}
