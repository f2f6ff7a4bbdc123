#pragma once

#include <QByteArrayView>

namespace lc::testing {

// True when every line of the bytes ends with CR LF, the last one too (no bytes at all included):
// the lines the system's command files are written in.
inline bool HasCrLfLines(QByteArrayView bytes)
{
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        if (at == 0 || bytes[at - 1] != '\r') {
            return false;
        }
    }
    return bytes.isEmpty() || bytes.endsWith("\r\n");
}

} // namespace lc::testing
