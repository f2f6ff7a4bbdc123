#pragma once

#include "scaleparams/counters/CountingStore.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace lc {

// The messages of the counters window, each a whole ScaleMessage [Len, Cmd, ...], PLU numbers low
// byte first, amounts in packed BCD low byte first. 'J' (count and tare) and 'H' are the letters
// of the article editor's messages.
inline constexpr char cmdPluUnitWeight = 'R';
inline constexpr char cmdScaleData = 'Z';
inline constexpr char cmdPluLabel = '\\';
inline constexpr char kScaleDataWeight = 'A';
inline constexpr char kScaleDataClock = 'B';

// Values that do not fit the message (a negative weight, more digits than it carries) are a
// RangeError naming the PLU; nothing is built then.
QByteArray CountingPriceWrite(int plu, const CountingRecord& record);      // 'J', Len 10
QByteArray CountingUnitWeightWrite(int plu, const CountingRecord& record); // 'R', Len 8
QByteArray CountingPriceRead(int plu);                                     // 'J', Len 4
QByteArray CountingUnitWeightRead(int plu);                                // 'R', Len 4

// The scale's clock; seconds are always 0.
struct ClockSetting {
    int Hour = 0;
    int Minute = 0;
    int Day = 1;
    int Month = 1;
    int Year = 2000; // 2000..2099, sent as two digits
};
QByteArray ClockWrite(const ClockSetting& clock); // 'Z', Len 9; a value out of range is a RangeError
QByteArray ClockRead();                           // [3,'Z',1,'B']
QByteArray WeightRead();                          // [3,'Z',1,'A']

QByteArray PluLabelWrite(int plu, int label); // '\', Len 5
QByteArray PluLabelRead(int plu);             // '\', Len 5, a zero byte last

// The clock as the window's edits give it: hour and minute from "hh:mm", the day from the date.
// Anything that is no time of day or a year outside 2000..2099 is a UserError.
ClockSetting ClockFromTexts(const QString& timeText, const QDate& date);

// For every PLU first..last the 'J' message followed by the 'R' message; empty when last is
// below first. A PLU outside the store is a RangeError.
QByteArray CountingWriteQueue(const CountingStore& store, int first, int last);
QByteArray CountingReadQueue(int first, int last);

// A read for the PLU of every selected line, or of every line when none is selected.
QByteArray PluLabelReadQueue(const QStringList& lines, QList<int> selectedRows);
// A write for every selected line that holds a '.'; a line whose PLU or label is not a number in
// range is a UserError naming the line, and nothing is queued.
QByteArray PluLabelWriteQueue(const QStringList& lines, QList<int> selectedRows);

} // namespace lc
