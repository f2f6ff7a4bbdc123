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

// The printer's own page of a Zebra or Daisy line "8,p,001"; none for a table number alone.
std::optional<QByteArrayView> printerPage(QByteArrayView afterI)
{
    const qsizetype comma = afterI.indexOf(',');
    if (comma < 0) {
        return std::nullopt;
    }
    const QByteArrayView page = afterI.sliced(comma + 1);
    return page.first(page.contains(',') ? page.indexOf(',') : page.size());
}

// The text after the "I" of the form part's first code-page line: lines after a "?" line are
// values.
std::optional<QByteArrayView> pageLine(QByteArrayView text)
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
        if (line.startsWith('I') && CodeTableOfPageLine(line.sliced(1))) {
            return line.sliced(1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<int> namedTable(QByteArrayView text)
{
    const std::optional<QByteArrayView> line = pageLine(text);
    return line ? CodeTableOfPageLine(*line) : std::nullopt;
}

} // namespace

std::optional<int> CodeTableOfPageLine(QByteArrayView afterI)
{
    static const std::array<std::pair<QByteArrayView, int>, 9> kByPrinterPage = {
        {{"0", 0}, {"10", 2}, {"1", 2}, {"B", 5}, {"A", 7}, {"D", 9}, {"E", 10}, {"F", 11}, {"C", 1}}};
    if (const std::optional<QByteArrayView> page = printerPage(afterI)) {
        for (const auto& [name, table] : kByPrinterPage) {
            if (*page == name) {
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

QByteArray ZebraCodePageLine(std::int32_t codeTable)
{
    switch (codeTable) {
    case 0:
        return "I8,0,001";
    case 2:
        return "I8,10,001";
    case 5:
        return "I8,B,001";
    case 7:
        return "I8,A,001";
    case 9:
        return "I8,D,001";
    case 10:
        return "I8,E,001";
    case 11:
        return "I8,F,001";
    case 1:
    case 3:
    case 4:
    case 6:
    case 8:
        return "I8,C,001";
    default:
        return {};
    }
}

TCyrCodePage FormUploadCodePage(QByteArrayView formText, TCyrCodePage labelPage)
{
    const std::optional<QByteArrayView> line = pageLine(formText);
    if (!line) {
        return labelPage;
    }
    // The printer page that the label's own table writes stands for that table, though it may
    // stand for others too (the Zebra's "C").
    const QByteArray labelLine = ZebraCodePageLine(labelPage);
    if (!labelLine.isEmpty() && printerPage(*line) == printerPage(QByteArrayView(labelLine).sliced(1))) {
        return labelPage;
    }
    return TCyrCodePage(*CodeTableOfPageLine(*line));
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
