/*
 * Stores the article editor's read replies into the PLU table and reads the raw-table and
 * report-mode replies. StorePluReply dispatches on the reply command. 'J' and 'I' copy six or
 * three raw amount bytes to the layout's Price offset. 'L' and '@' go through storeFieldReply or
 * storeOldFieldReply, which check the field number and PLU before StoreReplyText copies the
 * counted field.
 */
#include "scaleparams/link/ZukJovReplies.h"

#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/records/ArticleCodings.h"
#include "shared/core/UserError.h"

#include <algorithm>

namespace lc {

namespace {

constexpr int kLastFieldNumber = kFieldLabel;
constexpr int kMaxFieldLength = 31;

// Low byte first: bytes 0x2C, 0x01 give 300.
int replyWord(const ScaleReply& reply, qsizetype k)
{
    return reply.byte(k) | (reply.byte(k + 1) << 8);
}

PluRecord& recordOf(PluTable& table, int plu)
{
    // PLU 0 or one past the listed count throws before any record is touched.
    if (plu < 1 || plu > table.ListedPluCount()) {
        throw RangeError(QStringLiteral("The scale answered for PLU %1, outside 1..%2").arg(plu).arg(table.ListedPluCount()));
    }
    return table.Plu(plu);
}

void checkField(int field)
{
    // Only the upper bound needs checking, since a field byte is never negative; field 13 throws.
    if (field > kLastFieldNumber) {
        throw RangeError(QStringLiteral("The scale answered with an unknown field %1").arg(field));
    }
}

void storeFieldReply(PluTable& table, PluLayout layout, const ScaleReply& reply, TCyrCodePage codePage)
{
    // 'L' reply: PLU at bytes 3..4, field at 5, length at 6, characters from 7.
    const int plu = replyWord(reply, 3);
    const int field = reply.byte(5);
    std::uint8_t length = reply.byte(6);
    checkField(field);
    PluRecord& record = recordOf(table, plu);
    // Layout B fields 10..12 are single bytes at GroupNo + field - 10, with the "length" byte as
    // the value itself; field 12 lands at GroupNo + 2.
    if (layout == PluLayout::B && field >= kFieldGroup) {
        record.Bytes[size_t(kPluLayoutB.GroupNo + field - kFieldGroup)] = static_cast<char>(length);
        return;
    }
    if (layout == PluLayout::B) {
        // Only the low six bits count as the length in layout B: 0x45 gives 5.
        length &= 0x3F;
    }
    const PluFieldPlace place = PluFieldOf(layout, field);
    // Unplaced fields and lengths over 31 are dropped without error, yet the reply still counts as
    // handled.
    if (place.Offset < 0 || length > kMaxFieldLength) {
        return;
    }
    StoreReplyText(record.Bytes, place, reply, 6, length, codePage);
}

void storeOldFieldReply(PluTable& table, const ScaleReply& reply, TCyrCodePage codePage)
{
    // '@' reply: one-byte PLU at 2, field at 3, length at 4, characters from 5. Fields 6..12 pass
    // checkField but have no place, so they are ignored.
    const int plu = reply.byte(2);
    const int field = reply.byte(3);
    const std::uint8_t length = reply.byte(4);
    checkField(field);
    PluRecord& record = recordOf(table, plu);
    const PluFieldPlace place = field <= kFieldParameter5 ? PluFieldOf(PluLayout::A, field) : PluFieldPlace{};
    if (place.Offset < 0 || length > kMaxFieldLength) {
        return;
    }
    StoreReplyText(record.Bytes, place, reply, 4, length, codePage);
}

QString twoDigits(std::uint8_t bcd)
{
    // BCD 0x07 gives "07".
    return QStringLiteral("%1").arg(BcdToByte(bcd), 2, 10, QLatin1Char('0'));
}

} // namespace

void StoreReplyText(std::span<char> record, const PluFieldPlace& place, const ScaleReply& reply, qsizetype at,
                    int length, TCyrCodePage codePage)
{
    // The last announced byte is read first, so a short reply fails in byte() before the record
    // changes.
    reply.byte(at + length); // the announced characters are all there
    // Example: length 20 into a 16-byte place stores 16 and writes 16 as the length byte; bytes
    // after the kept ones keep their old values.
    const int kept = std::min(length, place.Size);
    record[size_t(place.Offset)] = static_cast<char>(kept);
    for (int i = 0; i < kept; ++i) {
        const std::uint8_t c = reply.byte(at + 1 + i);
        record[size_t(place.Offset + 1 + i)] = static_cast<char>(place.IsText ? DosToWin(c, codePage) : c);
    }
}

void StoreReplyAmounts(std::span<char> record, qsizetype offset, const ScaleReply& reply, int count)
{
    // Same check as above for the last amount byte.
    reply.byte(5 + count - 1);
    for (int i = 0; i < count; ++i) {
        record[size_t(offset + i)] = static_cast<char>(reply.byte(5 + i));
    }
}

bool StorePluReply(PluTable& table, PluLayout layout, const ScaleReply& reply, TCyrCodePage codePage)
{
    switch (reply.cmd()) {
    case cmdPluPrice:
        StoreReplyAmounts(recordOf(table, replyWord(reply, 3)).Bytes, ArticleLayoutOf(layout).Price, reply, 6);
        return true;
    case cmdPluPriceOnly:
        StoreReplyAmounts(recordOf(table, replyWord(reply, 3)).Bytes, ArticleLayoutOf(layout).Price, reply, 3);
        return true;
    case cmdPluField:
        storeFieldReply(table, layout, reply, codePage);
        return true;
    case cmdPluOldField:
        storeOldFieldReply(table, reply, codePage);
        return true;
    // False leaves other commands to the caller.
    default:
        return false;
    }
}

QByteArray ReadTableData(const ScaleReply& reply)
{
    return reply.data();
}

ReportModeState ReadReportMode(const ScaleReply& reply)
{
    ReportModeState state;
    // Counter low byte first from bytes 10..11; bytes 5..9 are BCD and shown two digits each. A
    // letter other than 'D' or 'E' leaves Question empty.
    state.Counter = static_cast<std::uint16_t>(replyWord(reply, 10));
    state.State = static_cast<char>(reply.byte(3));
    const QString head = QStringLiteral("\"Z\"counter=%1 / Last report:%2-%3-%4 %5:%6\r\n")
                             .arg(state.Counter)
                             .arg(twoDigits(reply.byte(5)), twoDigits(reply.byte(6)), twoDigits(reply.byte(7)),
                                  twoDigits(reply.byte(8)), twoDigits(reply.byte(9)));
    if (state.State == 'D') {
        state.Question = head + QStringLiteral("REPORT MODE is DISABLED!\r\nYES-enable, NO-cancel, ALL-enable and clear Z report counter?");
    } else if (state.State == 'E') {
        state.Question = head + QStringLiteral("Report mode is ENABLED! Disable?");
    }
    return state;
}

} // namespace lc
