/*
 * Quotes at most the first 40 bytes for a message, writing control bytes as two-digit hex escapes
 * and all other bytes through cp1251.
 */
#include "shared/text/QuotedBytes.h"

#include "shared/text/Cp1251.h"

#include <algorithm>

namespace lc {

QString QuotedBytes(QByteArrayView bytes)
{
    constexpr qsizetype kQuotedBytes = 40;
    QString quoted;
    for (const char c : bytes.first(std::min(bytes.size(), kQuotedBytes))) {
        const auto byte = static_cast<unsigned char>(c);
        quoted += byte < 0x20 || byte == 0x7F ? QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'))
                                             : cp1251::decode(QByteArrayView(&c, 1));
    }
    // A 41-byte input gives 40 quoted characters followed by "...".
    return bytes.size() > kQuotedBytes ? quoted + QStringLiteral("...") : quoted;
}

} // namespace lc
