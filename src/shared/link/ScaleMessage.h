#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lc {

// A ScaleMessage is [Len, Cmd, ...]: Len counts the bytes after it, so a message is Len + 1 bytes
// long. The MessageQueue holds them back to back.
inline constexpr char cmdTransferOpen = '6';
inline constexpr char cmdTransferClose = '<';

inline constexpr qsizetype kMaxMessageBody = 255; // Len is one byte

// The two common messages.
QByteArray transferOpenMessage();
QByteArray transferCloseMessage();

// [Len, Cmd, body...] with Len counted here; a body that would not fit the Len byte is a
// RangeError, so a window can never queue a message whose length byte lies.
QByteArray scaleMessage(char cmd, QByteArrayView body = {});

// The length in bytes of the first message of a queue, or 0 when the queue is empty or its first
// record is cut short.
qsizetype firstMessageSize(QByteArrayView queue);

// Checks that a queue is a whole number of messages with Len 1..255; throws RangeError otherwise.
void checkMessageQueue(QByteArrayView queue);

} // namespace lc
