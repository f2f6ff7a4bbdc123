// Any bytes as a ".dbf" table are refused or read within the file, every value of every record;
// any bytes as a label's filter are refused with a message or evaluate. A first byte 'F' picks the
// filter, anything else the table.
#include "labeldesigner/model/data/DataFilter.h"
#include "labeldesigner/model/data/DbfFile.h"
#include "shared/core/UserError.h"

#include <cstddef>
#include <cstdint>

namespace {

void readTable(QByteArrayView bytes)
{
    try {
        const lc::DbfFile table = lc::DbfFile::Parse(bytes.toByteArray(), QStringLiteral("fuzz.dbf"));
        for (qsizetype record = 0; record < table.RecordCount(); ++record) {
            (void)table.IsDeleted(record);
            for (const lc::DbfFile::Field& field : table.Fields()) {
                (void)table.Value(record, field);
            }
        }
    } catch (const lc::UserError&) {
    }
}

void evaluateFilter(QByteArrayView bytes)
{
    try {
        const auto filter = lc::ParseFilter(bytes);
        if (filter) {
            (void)lc::FilterFields(*filter);
            (void)lc::FilterAccepts(*filter, [](QByteArrayView name) -> std::optional<lc::FilterFieldValue> {
                if (name.size() % 3 == 0) {
                    return std::nullopt;
                }
                return lc::FilterFieldValue{name.toByteArray(), name.size() % 2 == 0};
            });
        }
    } catch (const lc::UserError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!bytes.isEmpty() && bytes.front() == 'F') {
        evaluateFilter(bytes.sliced(1));
    } else {
        readTable(bytes);
    }
    return 0;
}
