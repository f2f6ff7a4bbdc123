/*
 * Helpers for the article text tests: they join lines with CRLF, take one PLU's line out of an
 * export, and overwrite a record's raw bytes.
 */
#pragma once

#include "scaleparams/records/ArticleTextFile.h"

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace lc::testing {

inline QByteArray crlfLines(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// The line of one PLU in an export.
inline QByteArray exportedLine(const QByteArray& text, int plu)
{
    const QList<QByteArray> lines = text.split('\n');
    return plu <= lines.size() ? lines[plu - 1] + '\n' : QByteArray();
}

template <typename Record>
void setRecordBytes(Record& record, const QByteArray& bytes)
{
    // Exactly Record::kSize bytes are copied, so bytes must hold at least that many.
    std::copy_n(bytes.constData(), Record::kSize, record.Bytes.data());
}

} // namespace lc::testing
