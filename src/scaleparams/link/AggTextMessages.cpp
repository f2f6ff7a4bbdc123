/*
 * Encodes the write and read messages of three row-numbered text lists and decodes their replies.
 * The common-parameter list ('F') addresses a row with one byte. Departments and groups ('R', 'S')
 * use a two-byte row number, low byte first, followed by a zero byte, and appendRowNumber is the
 * one place that picks between the two forms. The queues join one message per row in row order.
 * ReadAggReply filters replies by command, coding and row before it takes their text through
 * DosToWin.
 */
#include "scaleparams/link/AggTextMessages.h"

#include "shared/core/UserError.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"

#include <algorithm>

namespace lc {

namespace {

constexpr std::uint8_t kWrite = 0;
constexpr std::uint8_t kRead = 1;
constexpr qsizetype kMaxTextLength = 255;
constexpr int kEscapeLengthMask = 0x3F;
constexpr int kMaxListReplyLength = 32;

void appendRowNumber(QByteArray& body, AggList list, int row)
{
    if (list == AggList::CommonParams) {
        body.append(static_cast<char>(row));
        return;
    }
    // Row 300 goes out as 0x2C, 0x01, 0.
    body.append(static_cast<char>(row & 0xFF));
    body.append(static_cast<char>((row >> 8) & 0xFF));
    body.append('\0');
}

QByteArray replyText(const ScaleReply& reply, qsizetype textAt, int length, TCyrCodePage codePage)
{
    // Text is taken only from the bytes before lastIndex. With textAt 7 and lastIndex 12 at most 5
    // bytes are read, and a textAt past lastIndex gives an empty text instead of a negative count.
    const qsizetype held = std::max<qsizetype>(0, reply.lastIndex() - textAt);
    const qsizetype count = std::min<qsizetype>(length, held);
    QByteArray text;
    for (qsizetype k = 0; k < count; ++k) {
        text.append(static_cast<char>(DosToWin(reply.byte(textAt + k), codePage)));
    }
    return text;
}

} // namespace

char AggCommand(AggList list)
{
    return list == AggList::CommonParams ? cmdTexts : static_cast<char>('Q' + static_cast<int>(list));
}

QByteArray AggWriteMessage(AggList list, int row, QByteArrayView text, TCyrCodePage codePage)
{
    if (text.size() > kMaxTextLength) {
        throw RangeError(QStringLiteral("Range check error: row %1 is %2 characters long").arg(row).arg(text.size()));
    }
    QByteArray body;
    body.append(static_cast<char>(kWrite));
    appendRowNumber(body, list, row);
    // The length byte is the full size, not the count of letters sent: a 40-character text
    // announces 40 while only 31 letters follow.
    body.append(static_cast<char>(text.size()));
    QByteArray letters(kAggTextBytes, text.isEmpty() ? '\0' : ' ');
    for (qsizetype k = 0; k < std::min<qsizetype>(text.size(), kAggTextBytes); ++k) {
        letters[k] = static_cast<char>(WinToDos(static_cast<unsigned char>(text[k]), codePage));
    }
    return scaleMessage(AggCommand(list), body + letters);
}

QByteArray AggReadMessage(AggList list, int row)
{
    QByteArray body;
    body.append(static_cast<char>(kRead));
    appendRowNumber(body, list, row);
    return scaleMessage(AggCommand(list), body);
}

QByteArray AggWriteQueue(AggList list, const QList<QByteArray>& texts, TCyrCodePage codePage)
{
    QByteArray queue;
    for (int row = 0; row < texts.size(); ++row) {
        queue += AggWriteMessage(list, row, texts[row], codePage);
    }
    return queue;
}

QByteArray AggReadQueue(AggList list, int rowCount)
{
    QByteArray queue;
    for (int row = 0; row < rowCount; ++row) {
        queue += AggReadMessage(list, row);
    }
    return queue;
}

std::optional<AggReplyText> ReadAggReply(const ScaleReply& reply, AggList list, int rowCount, TCyrCodePage codePage)
{
    // The other list has another letter, so this check keeps 'R' replies out of a Groups read.
    if (reply.cmd() != AggCommand(list)) {
        return std::nullopt;
    }
    const bool escape = reply.coding() == FrameCoding::Escape;
    AggReplyText read;
    if (list == AggList::CommonParams) {
        read.Row = reply.byte(2);
        // A row beyond rowCount is dropped silently rather than thrown.
        if (read.Row >= rowCount) {
            return std::nullopt;
        }
        // In escape coding the top two bits of the length byte are not part of the length.
        const int length = escape ? reply.byte(3) & kEscapeLengthMask : reply.byte(3);
        read.Text = replyText(reply, 4, length, codePage);
        return read;
    }
    // Department and group replies in nibble coding are ignored.
    if (!escape) {
        return std::nullopt;
    }
    // Low byte first: bytes 0x05, 0x01 give row 261.
    read.Row = reply.byte(3) | (reply.byte(4) << 8);
    if (read.Row >= rowCount) {
        return std::nullopt;
    }
    // A length byte of 40 is read as 32 and then cut further if the reply holds fewer bytes.
    read.Text = replyText(reply, 7, std::min<int>(reply.byte(6), kMaxListReplyLength), codePage);
    return read;
}

} // namespace lc
