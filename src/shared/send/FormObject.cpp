/*
 * Builds the objects for the scale's upload buffer and cuts them into write messages. Each object
 * opens with a kObjectHeaderSize-byte header: a mark byte, 0xAA for a form or 0xBB for an image,
 * then the body length, low byte first. A form's length is known only after the caller appends its
 * body, so BuildWritePackets writes it; an image gets it at once.
 */
#include "shared/send/FormObject.h"

#include "shared/core/UserError.h"
#include "shared/link/ScaleMessage.h"

#include <algorithm>
#include <cstring>

namespace lc {

namespace {

constexpr char kFormObjectMark = char(0xAA);
constexpr char kImageObjectMark = char(0xBB);

void requireFitsBuffer(qsizetype size)
{
    if (size > kUploadBufferSize) {
        throw RangeError(QStringLiteral("The object of %1 bytes does not fit the %2-byte upload buffer")
                             .arg(size)
                             .arg(kUploadBufferSize));
    }
}

void putWord(QByteArray& bytes, qsizetype at, qsizetype value)
{
    // Low byte first: 300 gives 0x2C, then 0x01.
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

} // namespace

QByteArray FormObjectStart(int channel)
{
    QByteArray object(kObjectHeaderSize, '\0');
    object[0] = kFormObjectMark;
    object.append('^');
    object.append('R');
    // The channel becomes one character counted from '0', so channel 2 gives "^R2".
    object.append(char('0' + channel));
    return object;
}

QByteArray ImageObject(QByteArrayView file)
{
    requireFitsBuffer(file.size() + kObjectHeaderSize);
    QByteArray object(kObjectHeaderSize, '\0');
    object[0] = kImageObjectMark;
    putWord(object, 1, file.size());
    object.append(file);
    return object;
}

QByteArray BuildWritePackets(char cmd, std::uint8_t slot, QByteArray object)
{
    requireFitsBuffer(object.size());
    // Only form objects get their length written here; image objects already carry theirs.
    if (object.size() >= kObjectHeaderSize && object[0] == kFormObjectMark) {
        putWord(object, 1, object.size() - kObjectHeaderSize);
    }
    // Written in place: a 4 KB form is some 250 messages, and a message object for each would cost
    // more than the bytes themselves.
    constexpr qsizetype kMessageHead = 7;
    // Rounds up, so a short last record still gets a message. The buffer is sized exactly: a
    // 7-byte head per record plus the object.
    const qsizetype records = (object.size() + kRecordBytes - 1) / kRecordBytes;
    QByteArray messages(records * kMessageHead + object.size(), Qt::Uninitialized);
    char* out = messages.data();
    for (qsizetype offset = 0; offset < object.size(); offset += kRecordBytes) {
        // Len counts from Cmd, which makes 6 head bytes plus count. The offset goes low byte
        // first, and count goes into a single byte.
        const qsizetype count = std::min(kRecordBytes, object.size() - offset);
        *out++ = char(count + kMessageHead - 1); // Len: Cmd and everything after it
        *out++ = cmd;
        *out++ = 0; // write
        *out++ = char(slot);
        *out++ = char(offset & 0xFF);
        *out++ = char(offset >> 8);
        *out++ = char(count);
        std::memcpy(out, object.constData() + offset, size_t(count));
        out += count;
    }
    return messages;
}

QByteArray ReadMessage(char cmd, std::uint8_t slot, std::uint16_t offset, std::uint8_t count)
{
    // A read request body: 1 for read, the slot, the offset low byte first, and the count.
    // scaleMessage builds the message from cmd and this body.
    QByteArray body(5, '\0');
    body[0] = 1; // read
    body[1] = char(slot);
    putWord(body, 2, offset);
    body[4] = char(count);
    return scaleMessage(cmd, body);
}

} // namespace lc
