// Any bytes as the KZ label-slot file, the own allowed-value file, vezni.INI and the table files it
// names load or are refused with a message, and what the slots and tables save reads back to the
// same slots and tables and saves to the same bytes; tables taken from vezni.INI's files too.
#include "scaleparams/records/KzParameters.h"
#include "shared/core/UserError.h"
#include "shared/settings/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

bool sameSlots(const lc::DocumentLabels& a, const lc::DocumentLabels& b)
{
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].Checked != b[k].Checked || a[k].Text != b[k].Text) {
            return false;
        }
    }
    return true;
}

void labelSlots(QByteArrayView bytes)
{
    const lc::DocumentLabels labels = lc::ParseLabelSlotFile(bytes);
    const QByteArray saved = lc::LabelSlotFileBytes(labels);
    const lc::DocumentLabels back = lc::ParseLabelSlotFile(saved);
    if (!sameSlots(back, labels) || lc::LabelSlotFileBytes(back) != saved) {
        std::abort();
    }
}

const lc::AllowedValueTables& markedTables()
{
    static const lc::AllowedValueTables marked = [] {
        lc::AllowedValueTables tables;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            for (std::size_t e = 0; e < tables[t].size(); ++e) {
                tables[t][e] = {QByteArray::number(qulonglong(t * 100 + e)), "kept"};
            }
        }
        return tables;
    }();
    return marked;
}

// Every entry is a line of its own, so only the lines of the values the bytes gave are read back;
// the marked values' way through a file is the same for every input: checked once.
void requireRoundTrip(const lc::AllowedValueTables& tables)
{
    static const bool markedReadBack = [] {
        const lc::AllowedValueTables& marked = markedTables();
        return lc::ParseAllowedValuesFile(lc::AllowedValuesFileBytes(marked), {}) == marked;
    }();
    lc::AllowedValueTables given;
    std::vector<std::size_t> givenLines;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (std::size_t e = 0; e < tables[t].size(); ++e) {
            if (tables[t][e] != markedTables()[t][e]) {
                given[t][e] = tables[t][e];
                givenLines.push_back(t * tables[t].size() + e);
            }
        }
    }
    if (!markedReadBack) {
        std::abort();
    }
    if (givenLines.empty()) {
        return;
    }
    // The file holds a line for every entry, in order.
    const QByteArray saved = lc::AllowedValuesFileBytes(given);
    std::vector<qsizetype> lineStarts{0};
    for (qsizetype end = saved.indexOf("\r\n"); end >= 0; end = saved.indexOf("\r\n", end + 2)) {
        lineStarts.push_back(end + 2);
    }
    if (lineStarts.size() != std::size_t(lc::kAllowedTableCount * lc::kAllowedEntryCount) + 1 ||
        lineStarts.back() != saved.size()) {
        std::abort();
    }
    QByteArray lines;
    for (const std::size_t line : givenLines) {
        lines += QByteArrayView(saved).sliced(lineStarts[line], lineStarts[line + 1] - lineStarts[line]);
    }
    // The same tables read back save to the same bytes.
    if (lc::ParseAllowedValuesFile(lines, {}) != given) {
        std::abort();
    }
}

void allowedValues(QByteArrayView bytes)
{
    requireRoundTrip(lc::ParseAllowedValuesFile(bytes, markedTables()));
}

// The bytes serve as vezni.INI and as every table file it names; the scale's id is their first
// three bytes, as vezni.INI's id "P03" selects table 3.
void vezniTables(QByteArrayView bytes)
{
    const int tableNo = lc::ScaleTableNo(bytes.first(std::min<qsizetype>(3, bytes.size()))).value_or(1);
    const lc::IniFile ini = lc::IniFile::fromBytes(bytes);
    const lc::AllowedValueTables before = markedTables();
    const auto readFile = [bytes](const QByteArray& name) {
        if (name.endsWith("missing")) {
            throw lc::fileError(QString::fromLatin1(name));
        }
        return bytes.toByteArray();
    };
    try {
        requireRoundTrip(lc::LoadTablesFromVezniIni(ini, tableNo, before, readFile));
    } catch (const lc::UserError&) {
        // A table of more than 100 values or a file that cannot be read is refused as a whole.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    labelSlots(bytes);
    allowedValues(bytes);
    vezniTables(bytes);
    return 0;
}
