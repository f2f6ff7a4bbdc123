#include "shared/core/WholeFile.h"

#include "shared/core/UserError.h"

#include <QFile>
#include <QSaveFile>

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
// before anything is read.
QByteArray readRegularFile(const QString& path, qint64 limit, std::optional<qint64> maxSize)
{
    const auto [fd, size] = openRegularFile(path);
    if (maxSize && size > *maxSize) {
        ::close(fd);
        throw fileError(path, QStringLiteral("%1 bytes is too large").arg(size));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw fileError(path, file.errorString());
    }
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        throw fileError(path, file.errorString());
    }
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
