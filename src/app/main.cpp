/*
 * Program entry that hands the whole command line to KjorRennteller and returns its status.
 */
#include "app/Oppstart.h"

int main(int argc, char** argv) { return KjorRennteller(argc, argv); }
