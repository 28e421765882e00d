#pragma once
#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

// Who holds a competition file open.
struct Lasholder {
    QString maskin;    // the computer's name
    qint64 prosess = 0; // its process number there
    QString program;
    QDateTime siden;   // when it took the file (local time)
};

// One running program per competition file: a lock file NAME.kon.lock beside the file (in the
// data folder, as locks/NAME-HASH.kon.lock, when the folder cannot be written). A lock left by
// a program that is no longer running on this computer is taken over.
class KonkurranseLas {
public:
    KonkurranseLas();
    ~KonkurranseLas(); // lets go of the file
    // Takes fil for this program, letting go of the one held before; false, with who holds it,
    // when another running program has it. Taking the file already held is true at once.
    bool ta(const QString& fil, const QString& datamappe, Lasholder* holder = nullptr);
    void slipp();
    // The file held, empty when none.
    const QString& fil() const { return fil_; }
    static QString LasSti(const QString& fil, const QString& datamappe);

private:
    std::unique_ptr<QLockFile> las_;
    QString fil_;
};
