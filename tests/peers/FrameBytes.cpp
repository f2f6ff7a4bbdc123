#include "peers/FrameBytes.h"

#include "shared/core/UserError.h"

namespace lc::sim {

QByteArray encodeFrameBytes(FrameCoding coding, QByteArrayView bytes)
{
    if (bytes.size() < 2) {
        throw RangeError(QStringLiteral("A frame needs at least its address and its sum"));
    }
    // The sum goes as one more message byte, and the sum the coder puts after it is cut off: in
    // escape coding one byte, and the mark in front of it, which only ever stands before a byte;
    // in nibble coding its two characters.
    QByteArray message = bytes.sliced(1).toByteArray();
    message.prepend(static_cast<char>(message.size()));
    QByteArray frame = encodeFrame(coding, static_cast<std::uint8_t>(bytes.front()), message);
    frame.chop(coding == FrameCoding::Escape ? 2 : 3);
    if (coding == FrameCoding::Escape && (frame.back() == frame::kOffsetOffMark || frame.back() == frame::kOffsetOnMark)) {
        frame.chop(1);
    }
    frame.append(frame::kEnd);
    return frame;
}

} // namespace lc::sim
