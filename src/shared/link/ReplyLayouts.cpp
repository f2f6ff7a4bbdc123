#include "shared/link/ReplyLayouts.h"

#include <initializer_list>

namespace lc {

namespace {

using Shown = EchoedField::Shown;

constexpr char kRead = 1;

// The echoed fields of the windows' replies (reply byte, message byte, width).
const EchoedField kPlu{"PLU", 3, 3, 2};
const EchoedField kField{"field", 5, 5, 1};

// A read of the given letter and length: [Len, Cmd, 1, ...].
bool isRead(QByteArrayView message, char cmd, qsizetype size)
{
    return message.size() == size && message[1] == cmd && message[2] == kRead;
}

ReplyExpectation expecting(std::vector<EchoedField> echoes, qsizetype minBytes,
                           std::optional<std::uint8_t> status = std::nullopt)
{
    ReplyExpectation expected;
    expected.echoes = std::move(echoes);
    expected.minBytes = minBytes;
    expected.status = status;
    return expected;
}

// The PLU reads [4, Cmd, 1, P lo, P hi] both article editors and the counters window send: the
// reply has the PLU in bytes 3..4, then as many bytes as its letter carries.
struct PluAmounts {
    char cmd;
    int dataBytes;
};
std::optional<ReplyExpectation> pluAmounts(QByteArrayView message, std::initializer_list<PluAmounts> reads)
{
    for (const PluAmounts& read : reads) {
        if (isRead(message, read.cmd, 5)) {
            return expecting({kPlu}, 5 + read.dataBytes);
        }
    }
    return std::nullopt;
}

// 'J' (price and tare), 'I' (price) and 'L' (one field: PLU, field, then its length byte 6).
std::optional<ReplyExpectation> articleReply(QByteArrayView message)
{
    if (auto price = pluAmounts(message, {{'J', 6}, {'I', 3}})) {
        return price;
    }
    if (isRead(message, 'L', 6)) {
        return expecting({kPlu, kField}, 7);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> zukJovReply(QByteArrayView message)
{
    if (auto article = articleReply(message)) {
        return article;
    }
    // The older firmware's one-byte PLU stands where the status would: PLU 2, field 3, length 4.
    if (isRead(message, '@', 5)) {
        return expecting({{"PLU", 2, 3, 1}, {"field", 3, 4, 1}}, 5);
    }
    // Report mode: state 3, last report 5..9, Z counter 10..11.
    if (isRead(message, 'P', 3)) {
        return expecting({}, 12, kRead);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> qaxServiceReply(QByteArrayView message)
{
    if (isRead(message, ':', 3)) {
        return expecting({}, 3 + 30, kRead); // the service block
    }
    if (isRead(message, 'Q', 3)) {
        return expecting({}, 3 + 3, kRead); // the password's three BCD bytes
    }
    if (isRead(message, 'U', 5)) {
        return expecting({{"tare", 3, 3, 2}}, 5 + 11);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> kzReply(QByteArrayView message)
{
    // [7,'Y',1,t,e,part,1,0]: table 5 is the slot list (count 6, data from 7); tables 0..4 answer
    // one allowed value (entry 4, part 5, length 7).
    if (isRead(message, 'Y', 8)) {
        const EchoedField table{"table", 3, 3, 1};
        if (message[3] == 5) {
            return expecting({table}, 7);
        }
        return expecting({table, {"entry", 4, 4, 1}, {"part", 5, 5, 1}}, 8);
    }
    // The slot 'F' + k stands where the status would, the length in byte 3.
    if (isRead(message, 'F', 4)) {
        return expecting({{"slot", 2, 3, 1, Shown::SlotLetter}}, 4);
    }
    // [5,'Z',1,0,0,0]: byte 3 = 0, three 16-bit and three 32-bit counters from byte 7.
    if (isRead(message, 'Z', 6)) {
        return expecting({{"slot", 3, 3, 1}}, 7 + 3 * 2 + 3 * 4);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> commonParamsReply(QByteArrayView message, FrameCoding coding)
{
    // The row stands where the status would, the length in byte 3.
    if (isRead(message, 'F', 4)) {
        return expecting({{"row", 2, 3, 1}}, 4);
    }
    // Departments and groups are read in escape coding only: row 3..4, length 6.
    if (coding == FrameCoding::Escape && (isRead(message, 'R', 6) || isRead(message, 'S', 6))) {
        return expecting({{"row", 3, 3, 2}}, 7);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> abbreviationReply(QByteArrayView message, FrameCoding coding)
{
    // The address 10 x i stands where the status would, the length in byte 4. In nibble coding the
    // first reply of a read tells whether the scale repeats the address at all.
    if (coding == FrameCoding::Escape && isRead(message, 'E', 5)) {
        return expecting({{"address", 2, 3, 1}}, 5);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> totalsZukReply(QByteArrayView message)
{
    // Record 3..4, amount 5..9, weight 10..13.
    if (isRead(message, 'K', 5)) {
        return expecting({{"record", 3, 3, 2}}, 14);
    }
    // [2,'9',R]: amount 2..6, weight 7..11; the reply names no record.
    if (message.size() == 3 && message[1] == '9') {
        return expecting({}, 12);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> totalsJvReply(QByteArrayView message)
{
    // [5,'K',dir,0,R lo,R hi]: a clear is answered with the record as a read is. Record 4..5,
    // weight 7..10, amount 11..14, count 15..16.
    if (message.size() == 6 && message[1] == 'K') {
        return expecting({{"record", 4, 4, 2}}, 17);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> countersReply(QByteArrayView message)
{
    // Count and tare 'J', base weight 'R'.
    if (auto record = pluAmounts(message, {{'J', 6}, {'R', 4}})) {
        return record;
    }
    // [3,'Z',1,item]: the clock 'B' (hour 4 .. year 9) or the live weight 'A' (net and tare 5..10),
    // both with the direction byte 1 in the status place.
    if (isRead(message, 'Z', 4)) {
        return expecting({{"item", 3, 3, 1, Shown::Letter}}, message[3] == 'B' ? 10 : 11, kRead);
    }
    // [5,'\',1,P lo,P hi,0]: the label number in byte 5.
    if (isRead(message, '\\', 6)) {
        return expecting({kPlu}, 6, kRead);
    }
    return std::nullopt;
}

std::optional<ReplyExpectation> windowReply(LinkWindow window, QByteArrayView message, FrameCoding coding)
{
    switch (window) {
    case LinkWindow::SendZuk:
        return std::nullopt;
    case LinkWindow::ArticlesZukJov:
        return zukJovReply(message);
    case LinkWindow::ArticlesQax:
        return articleReply(message);
    case LinkWindow::QaxService:
        return qaxServiceReply(message);
    case LinkWindow::KzParameters:
        return kzReply(message);
    case LinkWindow::CommonParams:
        return commonParamsReply(message, coding);
    case LinkWindow::TotalsZuk:
        return totalsZukReply(message);
    case LinkWindow::TotalsJovQax:
        return totalsJvReply(message);
    case LinkWindow::Counters:
        return countersReply(message);
    case LinkWindow::Abbreviations:
        return abbreviationReply(message, coding);
    }
    return std::nullopt;
}

} // namespace

ReplyExpectation expectedReply(LinkWindow window, QByteArrayView message, FrameCoding coding)
{
    if (message.size() < 2) {
        return {};
    }
    if (std::optional<ReplyExpectation> expected = windowReply(window, message, coding)) {
        return *expected;
    }
    return isMemoryRead(message) ? memoryReadReply() : ReplyExpectation{};
}

} // namespace lc
