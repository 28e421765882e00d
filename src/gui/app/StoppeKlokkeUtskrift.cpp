// Opening the print window from the main window.
#include "StoppeKlokke.h"

void StoppeKlokke::visUtskrift() {}
