#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace lc {

// The parameter text file of the common parameters, departments and groups: one line per row in
// row order, each the row's text in cp1251 (no number), lines ended by CR LF.

// The lines of a file for a list of rowCount rows: from row 0 until the file or the list ends, each
// line as it stands (no length limit); rows without a line stay empty. Always rowCount entries.
QList<QByteArray> ParseAggTextFile(QByteArrayView bytes, int rowCount);
QByteArray AggTextFileBytes(const QList<QByteArray>& texts);

// Reads the file safely (regular files only, size capped); throws "File error: ".
QList<QByteArray> LoadAggTextFile(const QString& path, int rowCount);
// Writes it whole or not at all; throws "File error: ".
void SaveAggTextFile(const QString& path, const QList<QByteArray>& texts);

} // namespace lc
