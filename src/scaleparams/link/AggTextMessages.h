#pragma once

#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>
#include <optional>

namespace lc {

class ScaleReply;

// The three lists of numbered texts one window edits: the common parameters ('F'), and a QAX
// scale's departments ('R') and groups ('S'). The value is the window's EditMode.
enum class AggList : std::uint8_t {
    CommonParams = 0,
    Departments = 1,
    Groups = 2,
};

inline constexpr char cmdTexts = 'F';
inline constexpr char cmdDepartmentText = 'R';
inline constexpr char cmdGroupText = 'S';

// A scale record holds a length byte and 31 characters.
inline constexpr int kAggTextBytes = 31;
inline constexpr int kCommonParamRows = 16;
inline constexpr int kCommonParamRowsMode2 = 96;
inline constexpr int kDepartmentRows = 21;

// 'F' for the common parameters, 'Q' + EditMode for departments and groups.
char AggCommand(AggList list);

// The write of row `row`: 'F' [35,'F',0,n,L,31 bytes], 'R'/'S' [37,C,0,n lo,n hi,0,L,31 bytes].
// L is the text's whole length; the first 31 characters go through WinToDos, padded with spaces,
// and an empty text sends 31 zero bytes. A text longer than 255 does not fit L: RangeError.
QByteArray AggWriteMessage(AggList list, int row, QByteArrayView text, TCyrCodePage codePage);
// The read of row `row`: 'F' [3,'F',1,n], 'R'/'S' [5,C,1,n lo,n hi,0].
QByteArray AggReadMessage(AggList list, int row);

// One message per text, in row order; built whole or not at all.
QByteArray AggWriteQueue(AggList list, const QList<QByteArray>& texts, TCyrCodePage codePage);
QByteArray AggReadQueue(AggList list, int rowCount);

// A row's text as a reply carries it, through DosToWin.
struct AggReplyText {
    int Row = 0;
    QByteArray Text; // cp1251
};

// Reads an 'F', 'R' or 'S' reply. 'F': the row in byte 2, the length in byte 3 (its low 6 bits in
// escape coding, the whole byte in nibble coding), the text from byte 4. 'R'/'S' are read in escape
// coding only: the row in bytes 3-4, the length in byte 6 (above 32 taken as 32), the text from
// byte 7. Lengths are cut to the bytes the reply holds. Nothing for other replies, for rows at or
// above rowCount, and for replies of the other list.
std::optional<AggReplyText> ReadAggReply(const ScaleReply& reply, AggList list, int rowCount, TCyrCodePage codePage);

} // namespace lc
