#pragma once

#include "shared/link/ScaleReply.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lc {

// A reply byte (or a two-byte number, low byte first) that repeats one of the message's: the PLU,
// field, slot, record or address a read asked for.
struct EchoedField {
    enum class Shown : std::uint8_t { Number, Letter, SlotLetter }; // SlotLetter: 'F' + k shows k
    const char* name = "";
    qsizetype replyAt = 0;   // reply byte (0 = the address)
    qsizetype messageAt = 0; // message byte (0 = Len)
    int width = 1;
    Shown shown = Shown::Number;
};

// What the reply to one message must look like, read from the message itself: what it echoes, the
// count it must carry and how long its layout is. A reply that does not echo the message answers
// another one (a duplicate, a late answer) and is dropped; one that echoes it but does not fit ends
// the transfer, since the scale did answer and waiting for another answer would only hide that.
struct ReplyExpectation {
    std::vector<EchoedField> echoes;
    // The count a memory read asked for, standing in the reply's Count byte: a reply with another
    // count answers another read; the data bytes it announces must all be there.
    std::optional<EchoedField> count;
    // Bytes before the sum that the layout needs (0: the reply carries nothing for the window).
    qsizetype minBytes = 0;
    // The status byte the layout has (the direction byte 1 of a read, where the scale sends it).
    std::optional<std::uint8_t> status;

    bool carriesData() const { return minBytes > 0 || count.has_value(); }
    // The reply repeats more of the message than its letter.
    bool echoesMore() const { return !echoes.empty() || count.has_value(); }
};

// Whether the reply echoes the message in every echoed byte it holds, the count of a memory read
// included. A byte the reply is too short to hold cannot tell another message's reply apart;
// replyMisfit finds it missing.
bool echoesMessage(const ReplyExpectation& expected, QByteArrayView message, const ScaleReply& reply);
// What keeps a reply that answers the message from fitting its layout, in the words that follow
// the reply's name ("needs 13 bytes before its sum, it holds 10"), or none when it fits.
std::optional<QString> replyMisfit(const ReplyExpectation& expected, QByteArrayView message, const ScaleReply& reply);
// The reply as the user is told of it: its letter and what the message asked for ("'L' for PLU 5,
// field 5").
QString replyName(const ReplyExpectation& expected, QByteArrayView message);

// A data read [6, Cmd, 1, slot, offset low, offset high, count] and its reply [address, Cmd, Status,
// AddrLo, AddrHi, Count, data]: the reply echoes the address and carries the count asked for.
bool isMemoryRead(QByteArrayView message);
ReplyExpectation memoryReadReply();

} // namespace lc
