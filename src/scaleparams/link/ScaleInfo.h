#pragma once

#include "shared/link/ScaleReply.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace lc {

// What a ZUK, JOV or QAX scale says about itself in its answer to the scale-info request 'H':
// firmware version, MAX PLU, article memory layout (the scale mode), label memory and memory size.
// Every editor that asks 'H' reads the answer through ReadScaleInfo.
struct ScaleInfo {
    QByteArray Version;        // four characters
    std::uint16_t MaxPlu = 0;  // as the scale reports it; see ClampedMaxPlu
    bool OldFirmware = false;  // the short answer of the older firmware: scale mode 4, no mode byte
    std::uint8_t Mode = 0;     // mode byte and 3 (4 for the older firmware)
    std::uint8_t SubMode = 0;  // mode byte shr 2
    std::uint16_t MemoryKb = 0;
    bool Qax = false;          // the version begins with "VN": a QAX scale

    bool operator==(const ScaleInfo&) const = default;
};

// The scale mode of the older firmware, whose records are in layout A.
inline constexpr std::uint8_t kOldFirmwareMode = 4;
// The editors hold this many PLUs; a scale reporting more is taken at this.
inline constexpr std::uint16_t kMaxScalePlu = 4000;
// MAX PLU before any scale has answered, and after the older software refused 'H'.
inline constexpr std::uint16_t kOldSoftwareMaxPlu = 90;

// Reads the answer in the coding it came in. Escape coding: the version from the first four of the
// eight characters in bytes 3..10 (a byte below 0x20 as '0' plus its value), MAX PLU in bytes 11..12,
// the mode byte 18, memory in byte 23 (and, for a QAX scale, 256 times byte 24). Nibble coding: the
// version as '0' plus bytes 3..6, MAX PLU in 11..12; an answer that ends after byte 12 comes from
// the older firmware, any other holds the mode byte and memory as above. A reply too short for a
// field it should hold throws ShortReadError, before anything is changed.
ScaleInfo ReadScaleInfo(const ScaleReply& reply);

// MAX PLU cut to what the editors hold.
std::uint16_t ClampedMaxPlu(std::uint16_t maxPlu);

// The number in the third and fourth characters of the version, or the conversion's message.
struct VersionNumber {
    int Value = 0;
    QString Error; // set when the characters are not a number
};
VersionNumber ScaleVersionNumber(const QByteArray& version);

} // namespace lc
