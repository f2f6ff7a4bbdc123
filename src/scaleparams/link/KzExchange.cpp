/*
 * Builds the KZ parameter messages and applies the replies of a read to a KzParameterSet. Each
 * message body is a short byte sequence made with bytesOf and wrapped by scaleMessage, and the
 * queue builders join these messages in a fixed order. For a reply, ApplyKzReply dispatches on the
 * command, and for 'Y' on the table byte, to one apply helper per kind of data. Each helper reads
 * every byte it needs before it writes to its target, so a short reply throws with the parameters
 * unchanged.
 */
#include "scaleparams/link/KzExchange.h"

#include "shared/core/UserError.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"
#include "shared/text/Cp1251.h"

namespace lc {

namespace {

constexpr char kWrite = 0;
constexpr char kRead = 1;
constexpr std::uint8_t kSlotTextMask = 63;

char slotLetter(int slot)
{
    // Slot 1 is 'G' and slot 16 is 'V'.
    return static_cast<char>('F' + slot);
}

QByteArray toDos(QByteArrayView text, TCyrCodePage codePage)
{
    QByteArray dos;
    dos.reserve(text.size());
    // Each byte is mapped on its own, so the DOS text keeps the input's length.
    for (const char c : text) {
        dos.append(static_cast<char>(WinToDos(static_cast<unsigned char>(c), codePage)));
    }
    return dos;
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values) {
        // The char cast keeps only the low byte of each value.
        bytes.append(static_cast<char>(v));
    }
    return bytes;
}

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int count)
{
    // Low byte first: 0x1234 with count 2 gives 0x34, 0x12, and bytes above count are dropped.
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::uint32_t littleEndianAt(const ScaleReply& reply, qsizetype at, int count)
{
    std::uint32_t value = 0;
    // The loop walks from the highest byte down so each shift moves earlier bytes up: 0x34, 0x12
    // gives 0x1234. A reply that stops short throws on the first missing byte.
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | reply.byte(at + i);
    }
    return value;
}

// Reply bytes [from, from + count) through DosToWin, as many as arrived before the sum.
QByteArray replyText(const ScaleReply& reply, qsizetype from, qsizetype count, TCyrCodePage codePage)
{
    // The count is clamped to the bytes before lastIndex and never below zero, so an over-long
    // announced length yields only what arrived.
    return StrDosToWin(reply.bytes().mid(from, std::max<qsizetype>(0, std::min(count, reply.lastIndex() - from))), codePage);
}

KzReplyKind applySlotList(const ScaleReply& reply, DocumentLabels& labels)
{
    // Byte 6 is the data length; the cap keeps the loop within the 65-byte slot-list layout.
    const int count = std::min<int>(reply.byte(6), kKzSlotDataBytes);
    std::array<bool, kKzSlotCount> named{};
    // Data byte i stands at reply byte 7 + i; a slot number is only read among the count bytes.
    for (int i = 1; i < count; ++i) {
        // Entries are 4 bytes long from data byte 1, so slot numbers sit at data bytes 1, 5, 9 and
        // so on. A data length of 9 reads only reply bytes 8 and 12.
        if (i % 4 == 1) {
            const int slot = reply.byte(7 + i); // a list longer than the reply throws here
            // Numbers outside 1..16 are skipped, not rejected.
            if (slot >= 1 && slot <= kKzSlotCount) {
                named[slot - 1] = true;
            }
        }
    }
    // Slots are applied only after the whole list has been read, so a reply that throws midway
    // checks none. Slots the list leaves out keep their state.
    for (int k = 0; k < kKzSlotCount; ++k) {
        if (named[k]) {
            labels[k].Checked = true;
        }
    }
    return KzReplyKind::SlotList;
}

KzReplyKind applyAllowedValue(const ScaleReply& reply, AllowedValueTables& tables, TCyrCodePage codePage)
{
    const int table = reply.byte(3);
    const int entry = reply.byte(4);
    // The table byte is not range-checked here; ApplyKzReply sends only tables below
    // kAllowedTableCount.
    if (entry >= kAllowedEntryCount) {
        throw RangeError(QStringLiteral("Range check error: the scale sent value %1 of table %2").arg(entry).arg(table + 1));
    }
    // The cap comes before the probe, so a longer announced value needs only kAllowedTextChars
    // bytes present.
    const qsizetype length = std::min<qsizetype>(reply.byte(7), kAllowedTextChars);
    if (length > 0) {
        // The text fills bytes 8 to 7 + length, so this touches its last byte.
        reply.byte(7 + length); // the announced text must have arrived
    }
    const QByteArray text = replyText(reply, 8, length, codePage);
    AllowedValue& value = tables[table][entry];
    // Part 0 is the code, which keeps kAllowedCodeChars characters; any other part value is taken
    // as the text.
    if (reply.byte(5) == 0) {
        value.Code = text.left(kAllowedCodeChars);
    } else {
        value.Text = text.left(kAllowedTextChars);
    }
    return KzReplyKind::AllowedValue;
}

KzReplyKind applySlotText(const ScaleReply& reply, DocumentLabels& labels, TCyrCodePage codePage)
{
    // Byte 2 holds the slot letter: 'G' gives slot 1.
    const int slot = reply.byte(2) - 'F';
    if (slot < 1 || slot > kKzSlotCount) {
        throw RangeError(QStringLiteral("Range check error: the scale sent the text of label %1").arg(slot));
    }
    // A text longer than the 31 characters the scale keeps announces its whole length; what
    // arrived is taken.
    const int length = reply.byte(3) & kSlotTextMask;
    // cp1251::decode turns the cp1251 bytes into the label's text.
    labels[slot - 1].Text = cp1251::decode(replyText(reply, 4, length, codePage));
    return KzReplyKind::SlotText;
}

KzReplyKind applyCounters(const ScaleReply& reply, KzCounters& counters)
{
    KzCounters read{};
    for (int i = 0; i < kKzInternalCounters; ++i) {
        // The 16-bit counters sit at bytes 7, 9 and 11, right after the data-length byte.
        read[i] = littleEndianAt(reply, 7 + 2 * i, 2);
    }
    for (int i = 0; i < kKzCounterCount - kKzInternalCounters; ++i) {
        // The 32-bit values start at byte 13 and are read as signed, so 0xFFFFFFFF becomes -1.
        read[kKzInternalCounters + i] = static_cast<std::int32_t>(littleEndianAt(reply, 13 + 4 * i, 4));
    }
    // The counters are first read into a local, so a reply that stops short throws before they
    // change.
    counters = read;
    return KzReplyKind::Counters;
}

} // namespace

QByteArray SlotListWriteMessage(const DocumentLabels& labels)
{
    // The zero fill supplies the two trailing zeros of each entry and the unused tail.
    QByteArray data(kKzSlotDataBytes, '\0');
    int count = 0;
    for (int k = 1; k <= kKzSlotCount; ++k) {
        if (labels[k - 1].Checked) {
            // Entries are packed in the order of the checked slots, not at their slot numbers:
            // checked slots 2 and 7 land at data bytes 1 and 5. Sixteen entries end at byte 64,
            // inside the 65.
            const qsizetype at = 1 + 4 * count++;
            data[at] = static_cast<char>(k);
            data[at + 1] = slotLetter(k);
        }
    }
    data[0] = static_cast<char>(count);
    return scaleMessage(cmdKzValues, bytesOf({kWrite, kKzSlotListTable, 0, 0, kKzSlotDataBytes}) + data);
}

QByteArray SlotListReadMessage()
{
    return scaleMessage(cmdKzValues, bytesOf({kRead, kKzSlotListTable, 0, 0, 1, 0}));
}

QByteArray SlotTextWriteMessage(int slot, QByteArrayView text, TCyrCodePage codePage)
{
    if (text.size() > kMaxSlotTextBytes) {
        throw RangeError(QStringLiteral("Range check error: the text of label %1 is %2 characters long")
                             .arg(slot)
                             .arg(text.size()));
    }
    // Only the first 31 characters are converted; the rest count in the length byte but are not
    // sent.
    QByteArray letters = toDos(text.first(std::min(text.size(), kKzSlotTextChars)), codePage);
    // Blanks pad a short text to exactly 31 bytes.
    letters.resize(kKzSlotTextChars, ' ');
    return scaleMessage(cmdKzSlotText, bytesOf({kWrite, slotLetter(slot), int(text.size())}) + letters);
}

QByteArray SlotTextReadMessage(int slot)
{
    return scaleMessage(cmdKzSlotText, bytesOf({kRead, slotLetter(slot)}));
}

QByteArray AllowedValueWriteMessage(int table, int entry, AllowedValuePart part, QByteArrayView text, TCyrCodePage codePage)
{
    // With 248 the message length n + 7 still fits one byte.
    if (text.size() > kMaxAllowedValueBytes) {
        throw RangeError(QStringLiteral("Range check error: value %1 of table %2 is %3 characters long")
                             .arg(entry)
                             .arg(table + 1)
                             .arg(text.size()));
    }
    const int n = int(text.size());
    // The value goes out at its full length, with no cut to the code or text size used on reading.
    return scaleMessage(cmdKzValues, bytesOf({kWrite, table, entry, int(part), n + 1, n}) + toDos(text, codePage));
}

QByteArray AllowedValueReadMessage(int table, int entry, AllowedValuePart part)
{
    return scaleMessage(cmdKzValues, bytesOf({kRead, table, entry, int(part), 1, 0}));
}

QByteArray CountersReadMessage()
{
    return scaleMessage(cmdKzCounters, bytesOf({kRead, 0, 0, 0}));
}

QByteArray CountersWriteMessage(const KzCounters& counters)
{
    // Three 2-byte and three 4-byte counters make the 18 data bytes.
    constexpr int kCounterBytes = 3 * 2 + 3 * 4;
    QByteArray body = bytesOf({kWrite, 0, 0, 0, kCounterBytes});
    for (int i = 0; i < kKzCounterCount; ++i) {
        // The 2-byte counters keep only 16 bits: 70000 would go out as 4464.
        appendLittleEndian(body, static_cast<std::uint32_t>(counters[i]), i < kKzInternalCounters ? 2 : 4);
    }
    // A zero byte follows the counters.
    body.append('\0');
    return scaleMessage(cmdKzCounters, body);
}

QByteArray SlotsWriteQueue(const DocumentLabels& labels, TCyrCodePage codePage)
{
    QByteArray queue = SlotListWriteMessage(labels);
    for (int k = 1; k <= kKzSlotCount; ++k) {
        // Each text is encoded to cp1251 before the empty check; a slot with no text sends no
        // message.
        const QByteArray text = cp1251::encode(labels[k - 1].Text);
        if (!text.isEmpty()) {
            queue += SlotTextWriteMessage(k, text, codePage);
        }
    }
    return queue;
}

QByteArray SlotsReadQueue()
{
    QByteArray queue = SlotListReadMessage();
    // Every slot's text is asked for, whether the slot is checked or not.
    for (int k = 1; k <= kKzSlotCount; ++k) {
        queue += SlotTextReadMessage(k);
    }
    return queue;
}

QByteArray TableWriteQueue(const AllowedValueTable& table, int tableIndex, TCyrCodePage codePage)
{
    QByteArray queue;
    for (int e = 0; e < kAllowedEntryCount; ++e) {
        // Code comes before Text for each entry, so 100 entries give 200 messages.
        queue += AllowedValueWriteMessage(tableIndex, e, AllowedValuePart::Code, table[e].Code, codePage);
        queue += AllowedValueWriteMessage(tableIndex, e, AllowedValuePart::Text, table[e].Text, codePage);
    }
    return queue;
}

QByteArray TableReadQueue(int tableIndex)
{
    QByteArray queue;
    for (int e = 0; e < kAllowedEntryCount; ++e) {
        queue += AllowedValueReadMessage(tableIndex, e, AllowedValuePart::Code);
        queue += AllowedValueReadMessage(tableIndex, e, AllowedValuePart::Text);
    }
    return queue;
}

KzReplyKind ApplyKzReply(const ScaleReply& reply, KzParameterSet& parameters, TCyrCodePage codePage)
{
    switch (reply.cmd()) {
    case cmdKzValues: {
        const int table = reply.byte(3);
        // Table 5 is the slot list and 0..4 are allowed-value tables; a higher table is reported
        // as Other and changes nothing.
        if (table == kKzSlotListTable) {
            return applySlotList(reply, parameters.Labels);
        }
        if (table < kAllowedTableCount) {
            return applyAllowedValue(reply, parameters.Tables, codePage);
        }
        return KzReplyKind::Other;
    }
    case cmdKzSlotText:
        return applySlotText(reply, parameters.Labels, codePage);
    case cmdKzCounters:
        // A 'Z' reply is applied only when byte 3 is zero.
        if (reply.byte(3) == 0) {
            return applyCounters(reply, parameters.Counters);
        }
        return KzReplyKind::Other;
    default:
        return KzReplyKind::Other;
    }
}

} // namespace lc
