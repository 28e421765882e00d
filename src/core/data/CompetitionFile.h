#pragma once
#include <QString>

struct Competition;

inline const QString FilHodeV2 = QStringLiteral("Stoppeklokkelog v2.0");
inline const QString FilHodeV1 = QStringLiteral("Stoppeklokkelog v1.0");

// Why a read did not take place. The caller shows the message: the wrong-file answer box
// for FeilFil, "Det oppsto en feil" for Lesefeil.
enum class Lesefeil { Ingen, FeilFil, Lesefeil };

struct LesResultat {
    Lesefeil feil = Lesefeil::Ingen;
    QString format; // "2.0" or "1.0" after a successful read
    QString detalj;  // what went wrong, for the command-line tool
    bool ok() const { return feil == Lesefeil::Ingen; }
};

// Why a write did not take place: the target cannot be a competition file at all (it exists
// and is a folder or another kind of non-regular file; nothing was written), or writing the
// file failed (no access, no such folder, disk full).
enum class Skrivefeil { Ingen, UgyldigMal, Skriving };

// Writes the competition in format 2.0 through a temporary file that replaces the old one
// only when everything was written. On success the competition's file name becomes path and
// its saved fingerprint is taken; on failure both stay as they were and errorText says why.
// Empty window-position entries are written (and kept in memory) as a single blank.
bool SkrivKonkurranse(const QString& path, Competition& k, QString* errorText = nullptr, Skrivefeil* art = nullptr);

// The bytes SkrivKonkurranse writes.
QByteArray KonkurranseTekst(Competition& k);

// Reads a competition file of either format. The file is read into a copy and the
// competition is replaced only after a complete read; on any fault it is left untouched.
// Format 1.0 has no classes and only cells 0..26: the class table and cells 27..30 keep
// what they held. Counts outside the table limits are read faults.
LesResultat LesKonkurranse(const QString& path, Competition& k);

// The same from the file's bytes (no file name is taken); for the fuzz tests.
LesResultat LesKonkurranseTekst(const QByteArray& bytes, Competition& k);

// The same for a copy of the competition made elsewhere (the time import's file), whose text
// may be UTF-8 as well (Cp1252::decodeOutside). Open keeps to code page 1252: the program
// reads back exactly what it wrote.
LesResultat LesAnnenKonkurranse(const QString& path, Competition& k);
LesResultat LesAnnenKonkurranseTekst(const QByteArray& bytes, Competition& k);

// Appends the participants of another competition file (cells 0..10 and the class) to
// the competition, up to the 1000-row limit. Only the first 15 characters of the first line
// are checked (any "Stoppeklokkelog v2..." counts as format 2.0), but the rest of the other
// file is read as strictly as Open reads, so that a damaged file never brings shifted names.
// Nothing changes on a fault. Takes the saved fingerprint afterwards, keeps the file name.
// The other file may be in UTF-8 as well as in code page 1252 (Cp1252::decodeOutside).
LesResultat ImporterNavn(const QString& path, Competition& k);
LesResultat ImporterNavnTekst(const QByteArray& bytes, Competition& k);
