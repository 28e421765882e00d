// Opening the setup area's windows from the main window.
#include "StoppeKlokke.h"

void StoppeKlokke::visOppsett() {}
