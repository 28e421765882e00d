// list: the print window's list text. Built with the report area.
#include "Cli.h"

int cmdList(const QStringList&, QTextStream&, QTextStream& err)
{
    err << "list: not available in this build\n";
    return 1;
}
