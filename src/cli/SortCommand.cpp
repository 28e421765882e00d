// sort: the participant sort of the sort window. Built with the setup area.
#include "Cli.h"

int cmdSort(const QStringList&, QTextStream&, QTextStream& err)
{
    err << "sort: not available in this build\n";
    return 1;
}
