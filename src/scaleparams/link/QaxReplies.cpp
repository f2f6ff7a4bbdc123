/*
 * Decodes the QAX article editor's read replies back into the PLU table: the PLU number in bytes
 * 3..4 picks the record, and the command decides which bytes are copied into it.
 */
#include "scaleparams/link/QaxReplies.h"

#include "scaleparams/link/QaxMessages.h"
#include "scaleparams/link/ZukJovReplies.h"
#include "shared/core/UserError.h"

namespace lc {

namespace {

constexpr std::uint8_t kReplyLengthMask = 0x3F;

QaxPluRecord& recordOf(QaxPluTable& table, const ScaleReply& reply)
{
    // Little-endian: bytes 0x2C, 0x01 give PLU 300.
    const int plu = reply.byte(3) | (reply.byte(4) << 8);
    if (plu < 1 || plu > table.ListedPluCount()) {
        throw RangeError(QStringLiteral("The scale answered for PLU %1, outside 1..%2").arg(plu).arg(table.ListedPluCount()));
    }
    return table.Plu(plu);
}

void storeField(QaxPluTable& table, const ScaleReply& reply, TCyrCodePage codePage)
{
    const int field = reply.byte(5);
    const std::uint8_t lengthByte = reply.byte(6);
    // Fields up to 22 that have no place in the record pass this check and are dropped just below.
    if (field > kQaxLastField) {
        throw RangeError(QStringLiteral("The scale answered with an unknown field %1").arg(field));
    }
    QaxPluRecord& record = recordOf(table, reply);
    const PluFieldPlace place = QaxFieldOf(field);
    if (place.Offset < 0) {
        return;
    }
    if (IsQaxNumberField(field)) {
        record.Bytes[size_t(place.Offset)] = static_cast<char>(lengthByte);
        return;
    }
    if (field == kFieldShelfLife) {
        // Touching byte 8 first makes a short reply throw before any of the three bytes is
        // written.
        reply.byte(8);
        for (int i = 0; i < 3; ++i) {
            record.Bytes[size_t(place.Offset + i)] = static_cast<char>(reply.byte(6 + i));
        }
        return;
    }
    // Only the low six bits count as the length: 0x45 gives 5.
    StoreReplyText(record.Bytes, place, reply, 6, lengthByte & kReplyLengthMask, codePage);
}

} // namespace

bool StoreQaxReply(QaxPluTable& table, const ScaleReply& reply, TCyrCodePage codePage)
{
    switch (reply.cmd()) {
    case cmdPluPrice:
        // Six bytes for 'J' and three for 'I', matching what the writes send from the same offset.
        StoreReplyAmounts(recordOf(table, reply).Bytes, kQaxLayout.Price, reply, 6);
        return true;
    case cmdPluPriceOnly:
        StoreReplyAmounts(recordOf(table, reply).Bytes, kQaxLayout.Price, reply, 3);
        return true;
    case cmdPluField:
        storeField(table, reply, codePage);
        return true;
    default:
        return false;
    }
}

} // namespace lc
