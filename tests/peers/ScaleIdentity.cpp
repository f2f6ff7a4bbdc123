/*
 * Registers the 'H' and 'M' handlers on the core. 'H' builds the identity answer from the public
 * fields as they stand when it is asked. 'M' stores byte 2 of its message in ModeByte, which later
 * 'H' answers carry.
 */
#include "peers/ScaleIdentity.h"

namespace lc::sim {

ScaleIdentity::ScaleIdentity(SimScaleCore& core) : m_core(core)
{
    core.setStatusHandler('H', [this](const QByteArray&) { return scaleInfo(); });
    core.setCommandHandler('M', [this](const QByteArray& m) {
        // A message without byte 2 sets the mode byte to 0.
        ModeByte = m.size() > 2 ? static_cast<std::uint8_t>(m[2]) : 0;
        return QByteArray();
    });
}

void ScaleIdentity::setOldFirmware(bool on)
{
    m_oldFirmware = on;
    m_core.setAnsweredCoding(on ? std::optional<FrameCoding>(FrameCoding::Nibble) : std::nullopt);
}

QByteArray ScaleIdentity::scaleInfo() const
{
    // The coding of the latest recorded frame, which is the 'H' being answered, chooses the
    // layout.
    const bool nibble = !m_core.records().isEmpty() && m_core.records().back().coding == FrameCoding::Nibble;
    QByteArray answer(1, '\0'); // status
    // Padded with '0' or cut to 8 characters, so "VN12" becomes "VN120000".
    QByteArray version = Version.leftJustified(8, '0', true);
    if (nibble) {
        // The nibble answer carries the version as its characters less '0'.
        for (char& c : version) {
            c = static_cast<char>(c - '0');
        }
    }
    answer += version.first(nibble ? 4 : 8);
    if (nibble) {
        answer += QByteArray(4, '\0'); // bytes 7..10
    }
    answer.append(static_cast<char>(MaxPlu & 0xFF));
    answer.append(static_cast<char>(MaxPlu >> 8));
    if (m_oldFirmware) {
        return answer; // bytes 0..12
    }
    answer += QByteArray(5, '\0'); // 13..17
    answer.append(static_cast<char>(ModeByte)); // 18
    answer += QByteArray(4, '\0'); // 19..22
    answer.append(static_cast<char>(MemoryKb & 0xFF)); // 23
    answer.append(static_cast<char>(MemoryKb >> 8));   // 24
    return answer;
}

} // namespace lc::sim
