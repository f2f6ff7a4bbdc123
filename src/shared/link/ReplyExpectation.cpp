/*
 * Matches a scale's reply against the message it answers. echoesMessage decides whether the reply
 * belongs to this message at all. replyMisfit then checks its length, status byte and announced
 * data. replyName builds the label that error texts put in front of those findings. Multi-byte
 * fields are read low byte first, in the message and in the reply alike. A field that a buffer is
 * too short for is skipped by the echo check and left for replyMisfit to report.
 */
#include "shared/link/ReplyExpectation.h"

#include "shared/link/LinkTexts.h"

#include <QStringList>

#include <algorithm>

namespace lc {

namespace {

// A memory read message is 7 bytes, with 6 in its length byte 0. In the reply the count sits in
// byte 5 and data starts at byte 6, which is also where the message keeps its count.
constexpr qsizetype kMemoryReadSize = 7;
constexpr std::uint8_t kReadDirection = 1;
constexpr qsizetype kStatusByte = 2;
constexpr qsizetype kCountByte = 5;
constexpr qsizetype kFirstDataByte = 6;

// Low byte first: for width 2 with bytes 0x05, 0x01 the loop takes 0x01, then shifts it and adds
// 0x05, giving 261. Callers check inMessage first.
int messageValue(const EchoedField& field, QByteArrayView message)
{
    int value = 0;
    for (int i = field.width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(message[field.messageAt + i]);
    }
    return value;
}

// Same assembly over the reply; callers check inReply, or the needed length in replyMisfit, first.
int replyValue(const EchoedField& field, const ScaleReply& reply)
{
    int value = 0;
    for (int i = field.width - 1; i >= 0; --i) {
        value = (value << 8) | reply.byte(field.replyAt + i);
    }
    return value;
}

// The message holds the field (a window's message too short for its layout echoes nothing).
bool inMessage(const EchoedField& field, QByteArrayView message)
{
    return field.messageAt + field.width <= message.size();
}

// The reply holds the field before its sum.
bool inReply(const EchoedField& field, const ScaleReply& reply)
{
    // lastIndex counts the bytes before the sum, so a field at reply byte 3 with width 2 needs
    // lastIndex of at least 5.
    return field.replyAt + field.width <= reply.lastIndex();
}

QString shownValue(const EchoedField& field, int value)
{
    switch (field.shown) {
    case EchoedField::Shown::Letter:
        return QChar::fromLatin1(char(value));
    case EchoedField::Shown::SlotLetter:
        // 'F' + k shows k: the byte 'H' shows 2.
        return QString::number(value - 'F');
    case EchoedField::Shown::Number:
        break;
    }
    return QString::number(value);
}

} // namespace

bool echoesMessage(const ReplyExpectation& expected, QByteArrayView message, const ScaleReply& reply)
{
    // A field missing from either side counts as matching, so only a held and differing byte
    // rejects the reply.
    const auto differs = [&](const EchoedField& field) {
        const bool compared = inMessage(field, message) && inReply(field, reply);
        return compared && replyValue(field, reply) != messageValue(field, message);
    };
    // A memory read is told from another read of the same address (the send dialog's header read
    // and its first data read) only by its count.
    if (expected.count && differs(*expected.count)) {
        return false;
    }
    return std::none_of(expected.echoes.begin(), expected.echoes.end(), differs);
}

std::optional<QString> replyMisfit(const ReplyExpectation& expected, QByteArrayView message, const ScaleReply& reply)
{
    // Needed is the largest of minBytes, each echo's end and the count byte plus one. For a memory
    // read that is max(6, 3+2, 5+1) = 6, so a reply holding 4 gives "needs 6 bytes before its sum,
    // it holds 4".
    qsizetype needed = expected.minBytes;
    for (const EchoedField& field : expected.echoes) {
        needed = std::max(needed, field.replyAt + field.width);
    }
    if (expected.count) {
        needed = std::max(needed, expected.count->replyAt + 1);
    }
    if (reply.lastIndex() < needed) {
        return linktext::tooFewBytes(needed, reply.lastIndex());
    }
    if (expected.status && reply.status() != *expected.status) {
        return linktext::otherStatus(reply.status(), *expected.status);
    }
    // The count is the one asked for (echoesMessage); the data it announces must all be there.
    if (expected.count && inMessage(*expected.count, message)) {
        // Data is whatever follows the count byte: with the count at byte 5 and lastIndex 10, held
        // is 4, and a count of 8 gives "announces 8 data bytes but carries 4".
        const int carried = replyValue(*expected.count, reply);
        const qsizetype held = reply.lastIndex() - (expected.count->replyAt + 1);
        if (held < carried) {
            return linktext::announcedData(carried, held);
        }
    }
    return std::nullopt;
}

QString replyName(const ReplyExpectation& expected, QByteArrayView message)
{
    // Byte 1 is the letter; '?' stands in when the message is shorter.
    QString name = QStringLiteral("'%1'").arg(QChar::fromLatin1(message.size() > 1 ? message[1] : '?'));
    QStringList asked;
    for (const EchoedField& field : expected.echoes) {
        if (inMessage(field, message)) {
            const QString value = shownValue(field, messageValue(field, message));
            asked.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(field.name), value));
        }
    }
    if (!asked.isEmpty()) {
        name += QStringLiteral(" for ") + asked.join(QStringLiteral(", "));
    }
    return name;
}

bool isMemoryRead(QByteArrayView message)
{
    // Seven bytes, the length byte 6 and the read direction 1 in byte 2.
    return message.size() == kMemoryReadSize && message[0] == kMemoryReadSize - 1 &&
           message[kStatusByte] == kReadDirection;
}

ReplyExpectation memoryReadReply()
{
    ReplyExpectation expected;
    // The reply's bytes 3..4 echo the message's offset in bytes 4..5, and the reply's count byte 5
    // echoes the message's byte 6.
    expected.echoes = {{"address", 3, 4, 2}};
    expected.count = EchoedField{"count", kCountByte, kFirstDataByte, 1};
    expected.minBytes = kFirstDataByte;
    return expected;
}

} // namespace lc
