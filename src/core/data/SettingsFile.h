#pragma once
#include <QByteArray>
#include <QString>

struct Settings;

// The settings file "Initfil.txt": 23 lines, one value each, no keys.

// Where the settings file lives: the per-user configuration folder.
QString InitfilSti();

// Settings the 23 lines have no room for live in a small keyed file beside it,
// "Rennteller.ini", which LesInitfil and SkrivInitfil read and write with it.
QString TilleggsfilSti(const QString& initfil);

// Reads the file and applies each line to the settings as it is read. Reading stops
// silently at the first line that is missing or does not hold a value of its kind (a flag
// that is not 0 or 1, a colour that is no colour number, a display mode outside 0..3, an
// empty font name, ...); what was read so far stays applied and the rest keep their values.
// Returns the number of lines applied.
// Anything but a regular file of at most a few kB is not read at all (0 lines applied).
int LesInitfil(const QString& path, Settings& s);
// The same from the file's bytes.
int LesInitfilTekst(const QByteArray& bytes, Settings& s);

// Writes all 23 lines. Returns false when the file could not be written (the old file,
// if any, is then left as it was).
bool SkrivInitfil(const QString& path, const Settings& s);

// The print font sizes the settings accept.
inline constexpr double MinsteUtskriftsstorrelse = 4;
inline constexpr double StorsteUtskriftsstorrelse = 72;

// The display mode as the settings file line 18 sets it: 0 or 1 become 1.
int NormalisertTidsvisning(int verdi);
