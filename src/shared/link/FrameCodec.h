#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lc {

// The two frame codings of the scale protocol. Escape coding is the one of firmware 4P30 and
// later; nibble coding serves the older scales.
enum class FrameCoding { Escape, Nibble };

namespace frame {
inline constexpr char kEscapeStart = 0x04;
inline constexpr char kNibbleStart = 0x02;
inline constexpr char kEnd = 0x03;
inline constexpr char kOffsetOffMark = 0x0C;
inline constexpr char kOffsetOnMark = 0x0D;
inline constexpr int kOffset = 20;
// Nibble frames go to a scale whose receive buffer holds 255 bytes.
inline constexpr qsizetype kMaxNibbleFrame = 255;
inline constexpr qsizetype kMaxNibbleMessage = (kMaxNibbleFrame - 6) / 2 + 1; // Len byte included
} // namespace frame

// The scale number 0..99 in packed BCD; a number outside 0..99 is a RangeError.
std::uint8_t ScaleAddress(int scaleNumber);

// The 8-bit sum of the address byte and the message bytes after Len.
std::uint8_t FrameSum(std::uint8_t address, QByteArrayView message);

// Codes one ScaleMessage ([Len, Cmd, ...], Len byte included) for the scale at `address`.
QByteArray EscapeCoding(std::uint8_t address, QByteArrayView message);
// Throws RangeError when the frame would not fit the older scales' 255-byte buffer.
QByteArray NibbleCoding(std::uint8_t address, QByteArrayView message);

QByteArray encodeFrame(FrameCoding coding, std::uint8_t address, QByteArrayView message);

// Whether a message can be sent in the coding at all.
bool fitsCoding(FrameCoding coding, QByteArrayView message);
// Throws the RangeError that says why a message cannot be sent in the coding.
void requireFitsCoding(FrameCoding coding, QByteArrayView message);

} // namespace lc
