#pragma once

#include "labeldesigner/model/data/DefinitionList.h"
#include "labeldesigner/model/document/TPLObject.h"
#include "labeldesigner/model/elements/RecordStream.h"

#include <memory>

namespace lc {

// The smallest element record: a kind byte and the common part (a line).
inline constexpr int kMinElementRecordSize = 1 + 44;

// One element as the label file and the clipboard hold it: its kind byte, then its record.
std::unique_ptr<TPLElement> ReadElementRecord(RecordReader& in);
void WriteElementRecord(const TPLElement& element, RecordWriter& out);

// The element count and the records that follow it. Elements that refer to variables or counters
// bring their definitions into `defs`. Throws RecordError naming the element and the field.
void ReadElementRecords(RecordReader& in, TPLObject& elements, DataDefinitions& defs);
void WriteElementRecords(const TPLObject& elements, RecordWriter& out);

} // namespace lc
