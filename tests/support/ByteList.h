#pragma once

// Bytes written as numbers; free of the test framework, so the simulated peers use it as well.

#include <QByteArray>

#include <initializer_list>

namespace lc::testing {

// Bytes written as numbers, for expected bytes taken from a table of a format or protocol.
inline QByteArray byteList(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values) {
        out.append(char(v));
    }
    return out;
}

} // namespace lc::testing
