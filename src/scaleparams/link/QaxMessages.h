#pragma once

#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/records/QaxPluRecord.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>

#include <array>

namespace lc {

// The field numbers of the QAX article editor's write and read messages, 0..22. Fields 8, 9 and
// 13 have no place in the record and never travel.
inline constexpr int kQaxFieldCount = 23;
inline constexpr int kQaxLastField = kQaxFieldCount - 1;
inline constexpr int kQaxFieldDept = 11;
// Below version 8 of the QAX firmware, the messages cover fields 0..12.
inline constexpr int kQaxOldFieldCount = 12;
inline constexpr int kQaxNewFirmwareVersion = 8;

// Written in place of 'L' when the field messages program recipes (the hidden CBReceipt).
inline constexpr char cmdPluRecipeField = 'V';

// Where a field stands in the QAX record: its length byte (or, for the group, department and label
// numbers, the byte itself) and the characters that follow; Size is the field's maximum length on
// the wire (31, 2, 8, 1 or 63). Offset -1: the field does not travel.
PluFieldPlace QaxFieldOf(int field);
// The field's check box: CheckBox<n>, 0 for a field that does not travel.
int QaxFieldCheckBox(int field);
// The three number fields go as one coded byte.
bool IsQaxNumberField(int field);

// PluFieldCount: the highest field number of the messages for the scale's version ("VN" + two
// digits): 22 from version 8 on, 12 below it or when the digits are not a number.
int QaxPluFieldCount(const QByteArray& scaleVersion);

// [10,'J',0,lo,hi, bytes 204..209] and [7,'I',0,lo,hi, bytes 204..206].
QByteArray QaxPriceWrite(const QaxPluRecord& record, int plu);
QByteArray QaxPriceOnlyWrite(const QaxPluRecord& record, int plu);
// One field: [m+6, cmd, 0, lo, hi, k, n, c1..cn, zeros to m], texts through WinToDos; the numbers as
// [7, cmd, 0, lo, hi, k, byte, 0]. cmd is 'L', or 'V' for recipes.
QByteArray QaxFieldWrite(const QaxPluRecord& record, int plu, int field, TCyrCodePage codePage, bool recipe = false);

} // namespace lc
