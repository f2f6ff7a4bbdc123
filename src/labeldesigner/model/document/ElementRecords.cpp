/*
 * Reads and writes elements as a kind byte followed by the element's own record, and a list as an
 * int32 count followed by its records. Reading creates each element from its kind before the
 * element reads its own fields. Each element read brings its variable and counter definitions into
 * defs before it joins the list. A RecordError from one record is rethrown with the element's
 * number, the count and the record's byte offset added.
 */
#include "labeldesigner/model/document/ElementRecords.h"

#include "labeldesigner/model/document/LabelDataRefs.h"
#include "labeldesigner/model/elements/ElementFactory.h"

#include <limits>

namespace lc {

std::unique_ptr<TPLElement> ReadElementRecord(RecordReader& in)
{
    // The position is taken before the kind byte, so a failure points at the start of the record.
    const qsizetype at = in.pos();
    const std::uint8_t kind = in.u8("kind byte");
    auto element = CreateElement(kind);
    if (!element) {
        in.fail("kind byte", at, QStringLiteral("%1 is not an element kind (1..8)").arg(kind));
    }
    element->LoadFromStream(in);
    return element;
}

void WriteElementRecord(const TPLElement& element, RecordWriter& out)
{
    out.u8(element.Kind());
    element.SaveToStream(out);
}

void ReadElementRecords(RecordReader& in, TPLObject& elements, DataDefinitions& defs)
{
    const qsizetype countAt = in.pos();
    const std::int32_t count = in.i32("element count");
    // Each record needs at least kMinElementRecordSize (45) bytes, so 450 bytes left allow at most
    // 10 elements. A larger or negative count is rejected before any record is read.
    if (count < 0 || count > in.remaining() / kMinElementRecordSize) {
        in.fail("element count", countAt,
                QStringLiteral("%1 elements cannot follow in the %2 bytes left").arg(count).arg(in.remaining()));
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const qsizetype at = in.pos();
        try {
            auto element = ReadElementRecord(in);
            AdoptDefinitions(*element, defs);
            elements.Add(std::move(element));
        } catch (const RecordError& e) {
            // Elements are numbered from 1 in the message.
            throw RecordError(QStringLiteral("element %1 of %2 (record at byte %3): %4").arg(i + 1).arg(count).arg(at).arg(e.text()));
        }
    }
}

void WriteElementRecords(const TPLObject& elements, RecordWriter& out)
{
    // The count is stored as an int32, so a larger list cannot be written.
    if (elements.Count() > std::numeric_limits<std::int32_t>::max()) {
        throw RangeError(QStringLiteral("A label of %1 elements is too large to save.").arg(elements.Count()));
    }
    out.i32(static_cast<std::int32_t>(elements.Count()));
    for (const auto& element : elements) {
        WriteElementRecord(*element, out);
    }
}

} // namespace lc
