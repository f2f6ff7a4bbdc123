#pragma once

// Reading the simulated scales' requests and writing their answers byte by byte.

#include <QByteArray>

#include <cstdint>
#include <initializer_list>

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

// An answer written as its byte values.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

} // namespace lc::sim
