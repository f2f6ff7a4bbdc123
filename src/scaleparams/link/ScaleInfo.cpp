/*
 * Decodes the scale-info answer into a ScaleInfo, choosing byte positions by the reply's frame
 * coding, and offers helpers that clamp MAX PLU and read the number out of a version string.
 */
#include "scaleparams/link/ScaleInfo.h"

#include <algorithm>

namespace lc {

namespace {

constexpr qsizetype kLastOldFirmwareByte = 12;

std::uint16_t word(const ScaleReply& reply, qsizetype k)
{
    return static_cast<std::uint16_t>(reply.byte(k) | (reply.byte(k + 1) << 8));
}

char versionCharacter(std::uint8_t b)
{
    // E.g. byte 5 becomes '5'; printable bytes pass unchanged.
    return static_cast<char>(b < 0x20 ? '0' + b : b);
}

} // namespace

ScaleInfo ReadScaleInfo(const ScaleReply& reply)
{
    ScaleInfo info;
    info.MaxPlu = word(reply, 11);
    if (reply.coding() == FrameCoding::Nibble) {
        for (qsizetype k = 3; k <= 6; ++k) {
            info.Version.append(static_cast<char>('0' + reply.byte(k)));
        }
        // Only a nibble answer whose lastIndex is exactly 13 counts as the older firmware; it
        // stops before the mode byte.
        if (reply.lastIndex() == kLastOldFirmwareByte + 1) {
            info.OldFirmware = true;
            info.Mode = kOldFirmwareMode;
            return info;
        }
    } else {
        for (qsizetype k = 3; k <= 6; ++k) {
            info.Version.append(versionCharacter(reply.byte(k)));
        }
        reply.byte(10); // the eight version characters are all there
    }
    const std::uint8_t modeByte = reply.byte(18);
    // E.g. mode byte 0x0D gives Mode 1 and SubMode 3.
    info.Mode = modeByte & 3;
    info.SubMode = modeByte >> 2;
    info.MemoryKb = reply.byte(23);
    if (reply.coding() == FrameCoding::Escape && info.Version.startsWith("VN")) {
        info.Qax = true;
        // E.g. bytes 23..24 of 0x20, 0x01 give 288 kB.
        info.MemoryKb = static_cast<std::uint16_t>(info.MemoryKb + 256 * reply.byte(24));
    }
    return info;
}

std::uint16_t ClampedMaxPlu(std::uint16_t maxPlu)
{
    return std::min(maxPlu, kMaxScalePlu);
}

VersionNumber ScaleVersionNumber(const QByteArray& version)
{
    const QByteArray digits = version.mid(2, 2);
    bool ok = false;
    const int value = digits.toInt(&ok);
    // A version shorter than three characters leaves no digits; "VN08" gives 8.
    if (!ok || digits.isEmpty()) {
        return {0, QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(digits))};
    }
    return {value, {}};
}

} // namespace lc
