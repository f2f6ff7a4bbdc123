/*
 * Splits a logo list into text lines, groups them four at a time into records, and looks up a
 * record by its logo number.
 */
#include "shared/send/LogoList.h"

#include "shared/core/UserError.h"
#include "shared/text/TextFileLines.h"

namespace lc {

std::vector<QByteArray> TextLines(QByteArrayView bytes)
{
    std::vector<QByteArray> lines;
    for (const QByteArrayView line : TextFileLines(bytes, bytes.size())) {
        lines.emplace_back(line.toByteArray());
    }
    return lines;
}

std::vector<LogoRecord> ParseLogoList(QByteArrayView bytes, const QString& listPath)
{
    const std::vector<QByteArray> lines = TextLines(bytes);
    // The error names the unfinished record: 10 lines give "logo record 3 has 2 of its 4 lines".
    if (lines.size() % 4 != 0) {
        throw fileError(listPath, QStringLiteral("logo record %1 has %2 of its 4 lines")
                                      .arg(lines.size() / 4 + 1)
                                      .arg(lines.size() % 4));
    }
    std::vector<LogoRecord> records;
    for (std::size_t i = 0; i < lines.size(); i += 4) {
        records.push_back({lines[i], lines[i + 1], lines[i + 2], lines[i + 3]});
    }
    return records;
}

std::optional<LogoRecord> FindLogo(const std::vector<LogoRecord>& records, int number)
{
    // Numbers are compared as exact text, so a "07" in the list never matches 7, and the first of
    // two records with the same number wins.
    const QByteArray wanted = QByteArray::number(number);
    for (const LogoRecord& record : records) {
        if (record.Number == wanted) {
            return record;
        }
    }
    return std::nullopt;
}

} // namespace lc
