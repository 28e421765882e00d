#include "Fillesing.h"

#include "Filfeil.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> LesVanligFil(const QString& path, qint64 maks, QString* grunn)
{
    QString ignorert;
    QString& hvorfor = grunn ? *grunn : ignorert;
    const QByteArray navn = QFile::encodeName(path);
    if (navn.isEmpty()) {
        hvorfor = Filfeil::FinnesIkke();
        return std::nullopt;
    }
    // Non-blocking, so that opening a named pipe with no writer returns at once; the type is
    // then taken from the open handle, so nothing can be swapped in between.
    const int fd = ::open(navn.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int feil = errno;
        hvorfor = feil == ENOENT ? Filfeil::FinnesIkke() : Filfeil::Grunn(feil);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int feil = errno;
        ::close(fd);
        hvorfor = Filfeil::Grunn(feil);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        hvorfor = S_ISDIR(st.st_mode) ? Filfeil::ErMappe() : Filfeil::IkkeVanligFil();
        return std::nullopt;
    }
    if (st.st_size > maks) {
        ::close(fd);
        hvorfor = Filfeil::ForStor(maks);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    // The file may grow while it is read: never take more than the limit.
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int feil = errno;
            ::close(fd);
            hvorfor = Filfeil::Grunn(feil);
            return std::nullopt;
        }
        if (n == 0)
            break;
        if (bytes.size() + n > maks) {
            ::close(fd);
            hvorfor = Filfeil::ForStor(maks);
            return std::nullopt;
        }
        bytes.append(buf, qsizetype(n));
    }
    ::close(fd);
    return bytes;
}
