#include "shared/link/FrameCodec.h"

#include "shared/core/UserError.h"

namespace lc {

namespace {

// The message bytes that travel: everything after Len, which the frame does not carry.
QByteArrayView payloadOf(QByteArrayView message)
{
    if (message.isEmpty()) {
        throw RangeError(QStringLiteral("An empty scale message cannot be framed"));
    }
    return message.sliced(1);
}

} // namespace

std::uint8_t ScaleAddress(int scaleNumber)
{
    if (scaleNumber < 0 || scaleNumber > 99) {
        throw RangeError(QStringLiteral("Scale number %1 is outside 0..99").arg(scaleNumber));
    }
    return static_cast<std::uint8_t>((scaleNumber / 10) * 16 + scaleNumber % 10);
}

std::uint8_t FrameSum(std::uint8_t address, QByteArrayView message)
{
    unsigned sum = address;
    for (char c : payloadOf(message)) {
        sum += static_cast<std::uint8_t>(c);
    }
    return static_cast<std::uint8_t>(sum);
}

namespace {

// Writes the address, the payload and the sum as they stand, each in the coding's form.
QByteArray escapeFrame(std::uint8_t address, QByteArrayView payload, std::uint8_t sum)
{
    // Start, the offset mark and the address, a byte and a mark for each payload byte and the sum
    // at most, then the end: written in place, then cut to what was written.
    QByteArray out(2 * payload.size() + 6, Qt::Uninitialized);
    char* const begin = out.data();
    char* to = begin;
    *to++ = frame::kEscapeStart;
    *to++ = frame::kOffsetOnMark;
    *to++ = static_cast<char>(address + frame::kOffset);
    int offset = frame::kOffset;
    const auto put = [&](std::uint8_t b) {
        if (offset == frame::kOffset && b > 255 - frame::kOffset) {
            *to++ = frame::kOffsetOffMark;
            offset = 0;
        } else if (offset == 0 && b <= frame::kOffset) {
            *to++ = frame::kOffsetOnMark;
            offset = frame::kOffset;
        }
        *to++ = static_cast<char>(b + offset);
    };
    for (char c : payload) {
        put(static_cast<std::uint8_t>(c));
    }
    put(sum);
    *to++ = frame::kEnd;
    out.truncate(to - begin);
    return out;
}

QByteArray nibbleFrame(std::uint8_t address, QByteArrayView payload, std::uint8_t sum)
{
    QByteArray out;
    out.reserve(2 * payload.size() + 6);
    out.append(frame::kNibbleStart);
    auto put = [&](std::uint8_t b) {
        out.append(static_cast<char>((b & 0x0F) | 0x40));
        out.append(static_cast<char>((b >> 4) | 0x50));
    };
    put(address);
    for (char c : payload) {
        put(static_cast<std::uint8_t>(c));
    }
    put(sum);
    out.append(frame::kEnd);
    return out;
}

} // namespace

QByteArray EscapeCoding(std::uint8_t address, QByteArrayView message)
{
    return escapeFrame(address, payloadOf(message), FrameSum(address, message));
}

bool fitsCoding(FrameCoding coding, QByteArrayView message)
{
    return coding == FrameCoding::Escape || message.size() <= frame::kMaxNibbleMessage;
}

void requireFitsCoding(FrameCoding coding, QByteArrayView message)
{
    if (!fitsCoding(coding, message)) {
        throw RangeError(QStringLiteral("A message of %1 bytes is too long for the older scales' coding (at most %2)")
                             .arg(message.size())
                             .arg(frame::kMaxNibbleMessage));
    }
}

QByteArray NibbleCoding(std::uint8_t address, QByteArrayView message)
{
    requireFitsCoding(FrameCoding::Nibble, message);
    return nibbleFrame(address, payloadOf(message), FrameSum(address, message));
}

QByteArray encodeFrame(FrameCoding coding, std::uint8_t address, QByteArrayView message)
{
    return coding == FrameCoding::Escape ? EscapeCoding(address, message) : NibbleCoding(address, message);
}

} // namespace lc
