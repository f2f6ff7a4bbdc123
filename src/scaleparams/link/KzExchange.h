#pragma once

#include "scaleparams/records/KzParameters.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>

namespace lc {

class ScaleReply;

// The KZ parameters' messages: 'Y' carries the slot list (table 5) and the allowed values
// (tables 0..4), 'F' the text of a label slot, 'Z' the counters.
inline constexpr char cmdKzValues = 'Y';
inline constexpr char cmdKzSlotText = 'F';
inline constexpr char cmdKzCounters = 'Z';
inline constexpr std::uint8_t kKzSlotListTable = 5;
inline constexpr int kKzSlotDataBytes = 65;
inline constexpr qsizetype kKzSlotTextChars = 31;
// Whose length still fits the message's length bytes.
inline constexpr qsizetype kMaxSlotTextBytes = 255;
inline constexpr qsizetype kMaxAllowedValueBytes = 248;

enum class AllowedValuePart : std::uint8_t { Code = 0, Text = 1 };

// [71,'Y',0,5,0,0,65, count, then k,'F'+k,0,0 for each checked slot, zeros to 65 bytes].
QByteArray SlotListWriteMessage(const DocumentLabels& labels);
QByteArray SlotListReadMessage(); // [7,'Y',1,5,0,0,1,0]
// [35,'F',0,'F'+k, n, the first 31 characters through WinToDos, blanks after]: n is the whole
// text's length. A text over 255 characters is a RangeError.
QByteArray SlotTextWriteMessage(int slot, QByteArrayView text, TCyrCodePage codePage);
QByteArray SlotTextReadMessage(int slot); // [3,'F',1,'F'+k]
// [n+7,'Y',0,t,e,part,n+1,n, n characters through WinToDos]; a value over 248 characters is a
// RangeError.
QByteArray AllowedValueWriteMessage(int table, int entry, AllowedValuePart part, QByteArrayView text, TCyrCodePage codePage);
QByteArray AllowedValueReadMessage(int table, int entry, AllowedValuePart part); // [7,'Y',1,t,e,part,1,0]
QByteArray CountersReadMessage(); // [5,'Z',1,0,0,0]
// [25,'Z',0,0,0,0,18, three 16-bit and three 32-bit numbers low byte first, 0]; the values must
// already be in range (CheckedKzCounters).
QByteArray CountersWriteMessage(const KzCounters& counters);

// The commands' queues, built whole or not at all: the slot list and then the text of every slot
// whose text is not empty; the slot list and the 16 texts read; Code then Text of the 100 entries
// of one table, written or read.
QByteArray SlotsWriteQueue(const DocumentLabels& labels, TCyrCodePage codePage);
QByteArray SlotsReadQueue();
QByteArray TableWriteQueue(const AllowedValueTable& table, int tableIndex, TCyrCodePage codePage);
QByteArray TableReadQueue(int tableIndex);

// What a reply changed.
enum class KzReplyKind { Other, SlotList, AllowedValue, SlotText, Counters };

struct KzParameterSet {
    DocumentLabels Labels;
    AllowedValueTables Tables;
    KzCounters Counters{};
    bool operator==(const KzParameterSet&) const = default;
};

// Reads one reply of a KZ read into the parameters. The slot list checks the slots it names and
// leaves the others; an allowed value keeps 8 characters of a Code and 16 of a Text; a slot text
// goes to the slot named in byte 2. An entry beyond 99 or a slot outside 1..16 is a RangeError, a
// reply shorter than what it announces a ShortReadError; nothing changes then.
KzReplyKind ApplyKzReply(const ScaleReply& reply, KzParameterSet& parameters, TCyrCodePage codePage);

} // namespace lc
