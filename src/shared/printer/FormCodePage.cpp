#include "shared/printer/FormCodePage.h"

#include <array>
#include <utility>

namespace lc {

namespace {

bool isDigits(QByteArrayView text)
{
    if (text.isEmpty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The first code-page line of the form part: lines after a "?" line are values.
std::optional<int> namedTable(QByteArrayView text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
            ++end;
        }
        const QByteArrayView line = text.sliced(start, end - start);
        if (line.startsWith('?')) {
            return std::nullopt;
        }
        if (line.startsWith('I')) {
            if (const std::optional<int> table = CodeTableOfPageLine(line.sliced(1))) {
                return table;
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> CodeTableOfPageLine(QByteArrayView afterI)
{
    static const std::array<std::pair<QByteArrayView, int>, 9> kByPrinterPage = {
        {{"0", 0}, {"10", 2}, {"1", 2}, {"B", 5}, {"A", 7}, {"D", 9}, {"E", 10}, {"F", 11}, {"C", 8}}};
    const qsizetype comma = afterI.indexOf(',');
    if (comma >= 0) {
        QByteArrayView page = afterI.sliced(comma + 1);
        page = page.first(page.contains(',') ? page.indexOf(',') : page.size());
        for (const auto& [name, table] : kByPrinterPage) {
            if (page == name) {
                return table;
            }
        }
        return std::nullopt;
    }
    if (!isDigits(afterI) || afterI.size() > 2) {
        return std::nullopt;
    }
    const int table = afterI.toByteArray().toInt();
    return table <= 11 ? std::optional<int>(table) : std::nullopt;
}

QByteArray DosFormToWin(QByteArrayView dosText, TCyrCodePage fallback)
{
    const std::optional<int> table = namedTable(dosText);
    const TCyrCodePage codePage = table ? TCyrCodePage(*table) : fallback;
    // Code table 0 converts nothing on the way out, not even the degree sign, so nothing is
    // converted back either: DosToWin would turn every "ш" the upload left as it was into "°".
    return codePage == kCyrNone ? dosText.toByteArray() : StrDosToWin(dosText, codePage);
}

} // namespace lc
