// Any bytes as the KZ label-slot file, the own allowed-value file, vezni.INI and the table files it
// names load or are refused with a message, and what the slots and tables save reads back to the
// same slots and tables and saves to the same bytes; tables taken from vezni.INI's files too.
#include "scaleparams/records/KzParameters.h"
#include "shared/core/UserError.h"
#include "shared/settings/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

lc::AllowedValueTables markedTables()
{
    lc::AllowedValueTables tables;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (std::size_t e = 0; e < tables[t].size(); ++e) {
            tables[t][e] = {QByteArray::number(qulonglong(t * 100 + e)), "kept"};
        }
    }
    return tables;
}

void allowedValues(QByteArrayView bytes)
{
    const lc::AllowedValueTables tables = lc::ParseAllowedValuesFile(bytes, markedTables());
    const QByteArray saved = lc::AllowedValuesFileBytes(tables);
    const lc::AllowedValueTables back = lc::ParseAllowedValuesFile(saved, lc::AllowedValueTables{});
    if (back != tables || lc::AllowedValuesFileBytes(back) != saved) {
        std::abort();
    }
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
        const lc::AllowedValueTables tables = lc::LoadTablesFromVezniIni(ini, tableNo, before, readFile);
        if (lc::ParseAllowedValuesFile(lc::AllowedValuesFileBytes(tables), lc::AllowedValueTables{}) != tables) {
            std::abort();
        }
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
