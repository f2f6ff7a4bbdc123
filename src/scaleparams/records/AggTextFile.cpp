#include "scaleparams/records/AggTextFile.h"

#include "shared/core/WholeFile.h"
#include "shared/text/TextFileLines.h"

namespace lc {

namespace {

// 96 rows of texts a few dozen characters long; reading stops at the last row, so only the start
// of a larger file matters.
constexpr qint64 kFileBytesRead = 1024 * 1024;

} // namespace

QList<QByteArray> ParseAggTextFile(QByteArrayView bytes, int rowCount)
{
    QList<QByteArray> texts(rowCount);
    const QList<QByteArrayView> lines = TextFileLines(bytes, rowCount);
    for (qsizetype row = 0; row < lines.size(); ++row) {
        texts[row] = lines[row].toByteArray();
    }
    return texts;
}

QByteArray AggTextFileBytes(const QList<QByteArray>& texts)
{
    QByteArray bytes;
    for (const QByteArray& text : texts) {
        bytes += text + "\r\n";
    }
    return bytes;
}

QList<QByteArray> LoadAggTextFile(const QString& path, int rowCount)
{
    return ParseAggTextFile(ReadFileStart(path, kFileBytesRead), rowCount);
}

void SaveAggTextFile(const QString& path, const QList<QByteArray>& texts)
{
    WriteWholeFile(path, AggTextFileBytes(texts));
}

} // namespace lc
