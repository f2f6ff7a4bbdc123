#pragma once

// Reading the simulated scales' requests byte by byte; their answers are written with byteList.

#include "support/ByteList.h"

#include <QByteArray>

#include <cstdint>

namespace lc::sim {

// Byte i of a message as a number; 0 past its end, so a short message reads as zeros.
inline int at(const QByteArray& m, qsizetype i)
{
    return i < m.size() ? static_cast<std::uint8_t>(m[i]) : 0;
}

// The two bytes from i on, low byte first.
inline int word(const QByteArray& m, qsizetype i)
{
    return at(m, i) | (at(m, i + 1) << 8);
}

} // namespace lc::sim
