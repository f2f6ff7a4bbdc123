#include "shared/core/WholeFile.h"

#include "shared/core/UserError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lc {

namespace {

// Reads at most `limit` bytes of a regular file.
QByteArray readRegularFile(const QString& path, qint64 limit)
{
    // Checked before opening: opening a pipe for reading waits for a writer.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        throw fileError(path, QStringLiteral("not a regular file"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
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
    const QFileInfo info(path);
    if (info.isFile() && info.size() > maxSize) {
        throw fileError(path, QStringLiteral("%1 bytes is too large").arg(info.size()));
    }
    QByteArray bytes = readRegularFile(path, maxSize + 1);
    if (bytes.size() > maxSize) {
        throw fileError(path, QStringLiteral("too large"));
    }
    return bytes;
}

QByteArray ReadFileStart(const QString& path, qint64 maxSize)
{
    return readRegularFile(path, maxSize);
}

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw fileError(path, file.errorString());
    }
}

} // namespace lc
