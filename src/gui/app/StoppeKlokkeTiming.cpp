// Opening the timing windows from the main window.
#include "StoppeKlokke.h"

void StoppeKlokke::visTaTiden() {}
void StoppeKlokke::visTidsListe() {}
