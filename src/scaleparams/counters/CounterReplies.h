#pragma once

#include "scaleparams/counters/CountingStore.h"
#include "shared/link/ScaleReply.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace lc {

// The replies the counters window reads (decoded bytes, 0 = the scale's address). A reply too short
// for its fields is a ShortReadError; a value the window cannot take is a UserError; either ends
// the transfer with its message, and nothing is changed.

// 'J': PLU in bytes 3..4, count (6 BCD digits) in 5..7, tare × 1000 in 8..10. Returns the PLU.
int ReadCountingPriceReply(const ScaleReply& reply, CountingStore& store);
// 'R': PLU in bytes 3..4, base weight × 100000 (8 BCD digits) in 5..8. Returns the PLU.
int ReadCountingUnitWeightReply(const ScaleReply& reply, CountingStore& store);

// Whether a 'Z' reply answers the weight read or the clock read (byte 2 = 1, byte 3 'A' or 'B').
bool IsScaleDataReply(const ScaleReply& reply, char item);

// Six BCD digits, low byte first: "ddd.ddd kg", or "d.ddd kg" when the two highest digits are 00.
QString WeightText(std::uint8_t low, std::uint8_t middle, std::uint8_t high);
struct WeightReading {
    QString Net;
    QString Tare;
};
// Net weight in bytes 5..7, tare in 8..10.
WeightReading ReadWeightReply(const ScaleReply& reply);

struct ClockReading {
    QString Time; // "hh:mm"
    QString Date; // "dd-mm-yy"
    QDate Day;    // the year "yy" taken as 20yy
};
// Hour 4, minute 5, day 7, month 8, year 9, one BCD byte each. A time or date that does not exist
// is a UserError.
ClockReading ReadClockReply(const ScaleReply& reply);

// '\' with byte 2 = 1: PLU in bytes 3..4, the label number in byte 5. The line of that PLU becomes
// "P.L"; a PLU that no line stands for is a UserError. Returns the line's index.
qsizetype ReadPluLabelReply(const ScaleReply& reply, QStringList& lines);

} // namespace lc
