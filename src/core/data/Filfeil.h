#pragma once
#include <QString>

class QFileDevice;

// Why a file could not be read or written, in plain words of the program's language, for the
// second line of a file command's fault message ("klubb.kon: ingen tilgang").
namespace Filfeil {
QString FinnesIkke();        // the file does not exist
QString MappeFinnesIkke();   // the folder to write in does not exist
QString ErMappe();           // a folder was given where a file belongs
QString IkkeVanligFil();     // a device, a pipe or the like
QString IngenTilgang();      // permission denied
QString DiskFull();
QString Skrivebeskyttet();   // read-only file system
QString SlutterEtterLinje(qsizetype linje);
QString TomFil();
QString SkrivingMislyktes(); // no more precise reason known

// The reason for a failed open, read, write or commit of the device, from the system's error
// number where it tells one of the cases above, else the device's own text.
QString Grunn(int systemfeil, const QFileDevice& fil);

// "NAME: reason" with the file's name without its folder.
QString Linje(const QString& sti, const QString& grunn);
}
