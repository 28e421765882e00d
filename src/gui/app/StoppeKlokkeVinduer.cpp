// Opening the windows of the setup, timing and report areas from the main window.
// Each area's window is created on first use and registered by its name.
#include "StoppeKlokke.h"

void StoppeKlokke::visOppsett() {}
void StoppeKlokke::visTaTiden() {}
void StoppeKlokke::visTidsListe() {}
void StoppeKlokke::visUtskrift() {}
