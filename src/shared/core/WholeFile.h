#pragma once

#include <QByteArray>
#include <QString>

namespace lc {

// The whole file, opened for reading only (a read-only file opens). Only a regular file is read (a
// FIFO, a device or a directory is refused without waiting on it), and one larger than maxSize is
// refused before it is read into memory. Throws the "File error: " UserError naming the file.
QByteArray ReadWholeFile(const QString& path, qint64 maxSize);

// The first maxSize bytes of a regular file, or all of it when it is shorter: for formats whose
// readers stop after a fixed number of blocks and ignore the rest. Throws as ReadWholeFile.
QByteArray ReadFileStart(const QString& path, qint64 maxSize);

// Writes a temporary file beside `path` and renames it over the old one, so a failed save leaves
// the old file as it was. Throws the "File error: " UserError naming the file.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace lc
