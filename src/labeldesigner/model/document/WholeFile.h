#pragma once

#include <QByteArray>
#include <QString>

namespace lc {

// Label files are a few kilobytes; anything far larger is not a label and is refused before it is
// read into memory.
inline constexpr qint64 kMaxLabelFileSize = 64 * 1024 * 1024;

// The whole file, opened for reading only (a read-only label opens). Throws the "File error: "
// UserError naming the file.
QByteArray ReadWholeFile(const QString& path, qint64 maxSize = kMaxLabelFileSize);

// Writes a temporary file beside `path` and renames it over the old one, so a failed save leaves
// the old file as it was. Throws the "File error: " UserError naming the file.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace lc
