#include "shared/core/WholeFile.h"

#include "shared/core/UserError.h"

#include <QFile>
#include <QSaveFile>

namespace lc {

QByteArray ReadWholeFile(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw fileError(path, file.errorString());
    }
    if (file.size() > maxSize) {
        throw fileError(path, QStringLiteral("%1 bytes is too large").arg(file.size()));
    }
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) {
        throw fileError(path, file.errorString());
    }
    if (bytes.size() > maxSize) {
        throw fileError(path, QStringLiteral("too large"));
    }
    return bytes;
}

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw fileError(path, file.errorString());
    }
}

} // namespace lc
