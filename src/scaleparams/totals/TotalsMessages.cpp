/*
 * Builds the totals read and clear requests for ZUK and JOV/QAX scales as framed ScaleMessage byte
 * arrays. ZUK reads put a single 1 byte before the record, and the JOV/QAX forms put a direction
 * byte and a zero byte before it.
 */
#include "scaleparams/totals/TotalsMessages.h"

#include "shared/link/ScaleMessage.h"

namespace lc {

namespace {

QByteArray recordBytes(std::uint16_t record)
{
    // Low byte first: record 300 gives 0x2C, then 0x01.
    return QByteArray(1, static_cast<char>(record & 0xFF)) + QByteArray(1, static_cast<char>(record >> 8));
}

QByteArray jvTotals(std::uint8_t dir, std::uint16_t record)
{
    return scaleMessage(cmdTotals, QByteArray(1, static_cast<char>(dir)) + QByteArray(1, '\0') + recordBytes(record));
}

} // namespace

QByteArray ZukTotalsRead(std::uint16_t record)
{
    return scaleMessage(cmdTotals, QByteArray(1, '\x01') + recordBytes(record));
}

QByteArray ZukOldTotalsRead(std::uint8_t record)
{
    return scaleMessage(cmdOldTotals, QByteArray(1, static_cast<char>(record)));
}

QByteArray ZukClearTotals()
{
    return scaleMessage(cmdClearTotals);
}

QByteArray JvTotalsRead(std::uint16_t record)
{
    return jvTotals(1, record);
}

QByteArray JvTotalsClear(std::uint16_t record)
{
    return jvTotals(0, record);
}

} // namespace lc
