/*
 * Builds and walks the [Len, Cmd, body] records of the message queue: scaleMessage counts Len from
 * the body, firstMessageSize reads the head record's length, and checkMessageQueue walks a whole
 * queue before a transfer, so that later reads of the head never meet a cut record.
 */
#include "shared/link/ScaleMessage.h"

#include "shared/core/UserError.h"

namespace lc {

QByteArray transferOpenMessage()
{
    return scaleMessage(cmdTransferOpen);
}

QByteArray transferCloseMessage()
{
    return scaleMessage(cmdTransferClose);
}

QByteArray scaleMessage(char cmd, QByteArrayView body)
{
    // Len counts Cmd and body together, so a 254-byte body gives Len 255, the largest; a 255-byte
    // body would need 256.
    if (body.size() + 1 > kMaxMessageBody) {
        throw RangeError(QStringLiteral("A scale message of %1 bytes does not fit its length byte").arg(body.size() + 1));
    }
    QByteArray message;
    message.reserve(body.size() + 2);
    message.append(static_cast<char>(body.size() + 1));
    message.append(cmd);
    message.append(body);
    return message;
}

qsizetype firstMessageSize(QByteArrayView queue)
{
    if (queue.isEmpty()) {
        return 0;
    }
    const qsizetype size = static_cast<std::uint8_t>(queue[0]) + 1;
    return size <= queue.size() ? size : 0;
}

void checkMessageQueue(QByteArrayView queue)
{
    qsizetype pos = 0;
    while (pos < queue.size()) {
        const auto len = static_cast<std::uint8_t>(queue[pos]);
        // A Len of 0 would make a one-byte record with no Cmd, so it is refused like a record that
        // runs past the end.
        if (len == 0 || pos + 1 + len > queue.size()) {
            throw RangeError(QStringLiteral("Damaged scale message at byte %1 of the queue").arg(pos));
        }
        pos += 1 + len;
    }
}

} // namespace lc
