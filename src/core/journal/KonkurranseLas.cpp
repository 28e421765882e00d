#include "KonkurranseLas.h"

#include "Journal.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

KonkurranseLas::KonkurranseLas() = default;
KonkurranseLas::~KonkurranseLas() { slipp(); }

QString KonkurranseLas::LasSti(const QString& fil, const QString& datamappe)
{
    const QFileInfo fi(fil);
    if (QFileInfo(fi.absolutePath()).isWritable())
        return fi.absoluteFilePath() + QStringLiteral(".lock");
    // The same name its journal has in the data folder, for the same file.
    QString sti = ReserveJournalSti(fil, datamappe);
    sti.replace(QStringLiteral("/journals/"), QStringLiteral("/locks/"));
    sti.chop(int(qstrlen(".journal")));
    return sti + QStringLiteral(".lock");
}

bool KonkurranseLas::ta(const QString& fil, const QString& datamappe, Lasholder* holder)
{
    const QString absolutt = QFileInfo(fil).absoluteFilePath();
    if (las_ && absolutt == fil_)
        return true;
    const QString sti = LasSti(absolutt, datamappe);
    QDir().mkpath(QFileInfo(sti).absolutePath());
    auto las = std::make_unique<QLockFile>(sti);
    // Held as long as the file is open, however long that is: only a dead holder is stale.
    las->setStaleLockTime(0);
    if (!las->tryLock(0)) {
        if (las->error() != QLockFile::LockFailedError) {
            // No lock can be made here (a read-only folder that the check above took for
            // writable): the file opens, unguarded, rather than not at all.
            slipp();
            fil_ = absolutt;
            return true;
        }
        if (holder) {
            *holder = Lasholder{};
            las->getLockInfo(&holder->prosess, &holder->maskin, &holder->program);
            holder->siden = QFileInfo(sti).lastModified();
        }
        return false;
    }
    slipp();
    las_ = std::move(las);
    fil_ = absolutt;
    return true;
}

void KonkurranseLas::slipp()
{
    if (las_)
        las_->unlock();
    las_.reset();
    fil_.clear();
}
