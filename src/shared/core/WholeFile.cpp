#include "shared/core/WholeFile.h"

#include "shared/core/UserError.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lc {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens without blocking (a FIFO has no writer to wait for) and checks the opened file itself,
// so a name swapped between a check and the read cannot lead anywhere else. Returns the
// descriptor and the file's size.
std::pair<int, qint64> openRegularFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw fileError(path, systemError(errno));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        throw fileError(path, systemError(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw fileError(path, QStringLiteral("not a regular file"));
    }
    return {fd, qint64(status.st_size)};
}

// Reads at most `limit` bytes of a regular file; with `maxSize` set, a larger file is refused
// before anything is read. Only what the file holds is reserved, never the limit: a read runs to
// the end of the file, which may have grown or shrunk since its size was taken.
QByteArray readRegularFile(const QString& path, qint64 limit, std::optional<qint64> maxSize)
{
    const auto [fd, size] = openRegularFile(path);
    if (maxSize && size > *maxSize) {
        ::close(fd);
        throw fileError(path, QStringLiteral("%1 bytes is too large").arg(size));
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min(size, limit)));
    char chunk[16 * 1024];
    while (bytes.size() < limit) {
        const auto wanted = std::min<qint64>(qint64(sizeof chunk), limit - bytes.size());
        const ssize_t got = ::read(fd, chunk, size_t(wanted));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw fileError(path, systemError(error));
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk, qsizetype(got));
    }
    ::close(fd);
    return bytes;
}

} // namespace

QByteArray ReadWholeFile(const QString& path, qint64 maxSize)
{
    // The file may grow after the check; never more than one byte past the cap is read.
    QByteArray bytes = readRegularFile(path, maxSize + 1, maxSize);
    if (bytes.size() > maxSize) {
        throw fileError(path, QStringLiteral("too large"));
    }
    return bytes;
}

QByteArray ReadFileStart(const QString& path, qint64 maxSize)
{
    return readRegularFile(path, maxSize, std::nullopt);
}

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw fileError(path, file.errorString());
    }
}

} // namespace lc
