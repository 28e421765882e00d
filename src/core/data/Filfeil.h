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
// The file ends after line linje, where line linje + 1 should have held what ventet names.
QString SlutterEtterLinje(qsizetype linje, const QString& ventet);
// A line that has to hold a whole number holds something else; tekst as written.
QString IkkeEtTall(qsizetype linje, const QString& hva, const QString& tekst);
// A count outside the table's limits; tekst as written, never a clamped value.
QString Utenfor(qsizetype linje, const QString& hva, const QString& tekst, int fra, int til);
// Something other than empty lines after the last value the format holds.
QString Overskytende(qsizetype linje, const QString& tekst);
// Bigger than any file of its kind can be; maks in bytes.
QString ForStor(qint64 maks);
QString LesingMislyktes();
QString FilBlirForStor();     // the file system's or the process's file size limit
QString Disklesefeil();       // an input/output fault of the disk
QString ForLangtNavn();
QString ForMangeFiler();      // no more files may be opened
QString SystemFeil(int systemfeil); // an error number without a text of its own
QString TomFil();
QString SkrivingMislyktes(); // no more precise reason known

// The reason for a failed open, read, write or commit, from the system's error number taken
// right after the failing call. Always in the program's language: the system's and Qt's own
// texts are English whatever language was chosen.
QString Grunn(int systemfeil);
// The same, falling back on the kind of fault the device recorded when the number is 0.
QString Grunn(int systemfeil, const QFileDevice& fil);

// "NAME: reason" with the file's name without its folder.
QString Linje(const QString& sti, const QString& grunn);
}
