#pragma once

#include <QByteArray>

#include <cstdint>

namespace lc {

// The totals windows' messages, each a whole ScaleMessage [Len, Cmd, ...]; record numbers stand
// low byte first where they take two bytes.

inline constexpr char cmdTotals = 'K';
inline constexpr char cmdOldTotals = '9';
inline constexpr char cmdClearTotals = 'D';

QByteArray ZukTotalsRead(std::uint16_t record);    // [4,'K',1,lo,hi]
QByteArray ZukOldTotalsRead(std::uint8_t record);  // [2,'9',R]: the older firmware, up to 90 PLUs
QByteArray ZukClearTotals();                       // [1,'D']: every total of the scale
QByteArray JvTotalsRead(std::uint16_t record);     // [5,'K',1,0,lo,hi]
QByteArray JvTotalsClear(std::uint16_t record);    // [5,'K',0,0,lo,hi]

} // namespace lc
