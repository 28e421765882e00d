#pragma once
#include <QString>
#include <QStringList>

// The competitions opened or saved last, newest first, for the file menu. They are kept with
// the settings, in the keyed file beside the settings file (TilleggsfilSti).

inline constexpr int AntallSisteFiler = 6;

// The list with path put first: absolute, once only, at most AntallSisteFiler long.
QStringList LeggTilSisteFil(const QStringList& liste, const QString& sti);

// Reads the list kept beside the settings file (empty when there is none), and writes it
// there without touching the other settings (false when it could not be written).
QStringList LesSisteFiler(const QString& initfil);
bool SkrivSisteFiler(const QString& initfil, const QStringList& liste);

// A file name made from the competition's name, for the save dialog: characters that a file
// system refuses or that would make it a path (/ \ : * ? " < > | and control characters)
// become "_", blanks and dots at the ends go, names that Windows keeps for devices get a "_"
// in front, and the length stays within what every file system takes. Ends in ".kon"; empty
// when nothing usable is left (the caller then proposes the standard name).
QString FilnavnFraKonkurransenavn(const QString& navn);
