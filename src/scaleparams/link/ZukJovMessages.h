#pragma once

#include "scaleparams/records/PluRecord.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lc {

// The messages of the ZUK/JOV article editor, each a whole ScaleMessage [Len, Cmd, ...]. PLU
// numbers stand low byte first where they take two bytes. Texts leave the record through WinToDos
// in the code page given; shelf-life bytes and amounts travel as they stand.

inline constexpr char cmdScaleInfo = 'H';
inline constexpr char cmdMemoryLayout = 'M';
inline constexpr char cmdPluPrice = 'J';
inline constexpr char cmdPluPriceOnly = 'I';
inline constexpr char cmdPluField = 'L';
inline constexpr char cmdPluOldPrice = 'B';
inline constexpr char cmdPluOldPriceOnly = 'A';
inline constexpr char cmdPluOldField = '@';
inline constexpr char cmdReportMode = 'P';
inline constexpr char cmdReadTable = 'O';

inline constexpr std::uint8_t kWriteDir = 0;
inline constexpr std::uint8_t kReadDir = 1;

// The field numbers of the 'L' and '@' messages.
inline constexpr int kFieldShelfLife = 4;
inline constexpr int kFieldParameter5 = 5;
inline constexpr int kFieldGroup = 10;
inline constexpr int kFieldLabel = 12;

// Where a field of the field messages lies in a record of the given layout, and how many
// characters or bytes follow its length byte there. Offset -1: the layout has no such field.
struct PluFieldPlace {
    qsizetype Offset = -1;
    int Size = 0;
    bool IsText = false;
};
PluFieldPlace PluFieldOf(PluLayout layout, int field);

// [dir, lo, hi]: what the PLU messages of both editors start with.
QByteArray DirAndPlu(std::uint8_t dir, int plu);

QByteArray ScaleInfoMessage();                       // [1,'H']
QByteArray MemoryLayoutMessage(std::uint8_t code);   // [2,'M',code]

// Layout B reads its amounts from bytes 204..209, layout A from 132..137.
QByteArray PluPriceWrite(const PluRecord& record, PluLayout layout, int plu);     // Len 10
QByteArray PluPriceRead(int plu);                                                 // Len 4
QByteArray PluPriceOnlyWrite(const PluRecord& record, PluLayout layout, int plu); // Len 7
QByteArray PluPriceOnlyRead(int plu);                                             // Len 4

// 'L' write: the field's stored length cut to `size`, the first that many characters, zero bytes up
// to `size`. Shelf life (field 4) sends its three stored bytes as length, unit and value.
QByteArray PluFieldWrite(const PluRecord& record, PluLayout layout, int plu, int field, int size,
                         TCyrCodePage codePage);
QByteArray PluFieldRead(int plu, int field); // Len 5

// The write messages both article editors build: [Len, cmd, 0, lo, hi, data], and the counted
// field [size + 6, cmd, 0, lo, hi, field, n, c1..cn, zeros up to size] from `stored` (its length
// byte first), n being the stored length cut to `size` and to the bytes given; texts go through
// WinToDos.
QByteArray PluDataWrite(char cmd, int plu, QByteArrayView data);
QByteArray CountedFieldWrite(char cmd, int plu, int field, QByteArrayView stored, int size, bool isText,
                             TCyrCodePage codePage);

// The older firmware's one-byte PLU messages (PLU 1..255).
QByteArray PluOldPriceWrite(const PluRecord& record, int plu); // 'B', Len 9, bytes 132..137
QByteArray PluOldPriceRead(int plu);                           // 'B', Len 3
QByteArray PluOldPriceOnlyWrite(const PluRecord& record, int plu); // 'A', Len 5, bytes 132..134
// '@' write of layout A fields 0..5: the stored length byte (cut to the field) and the field's
// full width as stored.
QByteArray PluOldFieldWrite(const PluRecord& record, int plu, int field, TCyrCodePage codePage);
QByteArray PluOldFieldRead(int plu, int field); // Len 4

QByteArray ReportModeRead();                                              // [2,'P',1]
QByteArray ReportModeWrite(char enable, std::uint16_t counter);          // [5,'P',0,'E'|'D',lo,hi]
QByteArray ReadTableMessage(std::uint16_t offset, std::uint8_t count);   // [6,'O',1,0,lo,hi,count]

} // namespace lc
