/*
 * Turns the raw bytes the transport delivered into a ScaleReply. decodeReply refuses oversized
 * input, undoes the escape or nibble coding, and accepts only results of at least four bytes. The
 * decoded reply then gives checked access: byte, dataAddress and data throw ReplyTooShortError
 * instead of reading at or past lastIndex().
 */
#include "shared/link/ScaleReply.h"

#include "shared/link/LinkTexts.h"

namespace lc {

namespace {

// Address, Cmd, Status and the sum: less than that cannot be matched to a message.
constexpr qsizetype kMinReplyBytes = 4;

ReplyDecoding refused(QString why)
{
    return {std::nullopt, std::move(why)};
}

ReplyDecoding tooLong(qsizetype size)
{
    return refused(QStringLiteral("reply of %1 bytes is longer than %2").arg(size).arg(kMaxReplyBytes));
}

ReplyDecoding accepted(FrameCoding coding, QByteArray raw, QByteArray bytes)
{
    if (bytes.size() < kMinReplyBytes) {
        return refused(QStringLiteral("reply of %1 bytes is too short").arg(bytes.size()));
    }
    return {ScaleReply(coding, std::move(raw), std::move(bytes)), {}};
}

} // namespace

ReplyTooShortError::ReplyTooShortError(QString fault)
    : ShortReadError(linktext::replyFault(QString(), fault)), m_fault(std::move(fault))
{
}

ScaleReply::ScaleReply(FrameCoding coding, QByteArray raw, QByteArray bytes)
    : m_coding(coding), m_raw(std::move(raw)), m_bytes(std::move(bytes))
{
}

bool ScaleReply::sumMatches() const
{
    return frameSumMatches(m_bytes);
}

bool frameSumMatches(QByteArrayView bytes)
{
    if (bytes.isEmpty()) {
        return false;
    }
    // The sum is the low 8 bits of the sum of every byte but the last. For example, 0xFF + 0x02 =
    // 0x101 keeps 0x01, which the last byte must equal.
    unsigned computed = 0;
    for (const char c : bytes.chopped(1)) {
        computed += static_cast<std::uint8_t>(c);
    }
    return static_cast<std::uint8_t>(computed) == static_cast<std::uint8_t>(bytes.back());
}

std::uint8_t ScaleReply::byte(qsizetype k) const
{
    if (k < 0 || k >= lastIndex()) {
        throw ReplyTooShortError(linktext::tooFewBytes(k + 1, lastIndex()));
    }
    return at(k);
}

std::uint16_t ScaleReply::dataAddress() const
{
    // Byte 3 is the low half and byte 4 the high half: 0x34 then 0x12 gives 0x1234.
    return static_cast<std::uint16_t>(byte(3) | (byte(4) << 8));
}

QByteArray ScaleReply::data() const
{
    const qsizetype count = byte(5);
    // Byte 5 counts the data bytes from index 6 on. A count of 4 needs lastIndex() of at least 10.
    if (6 + count > lastIndex()) {
        throw ReplyTooShortError(linktext::announcedData(count, lastIndex() - 6));
    }
    return m_bytes.mid(6, count);
}

static std::optional<QByteArray> decodeEscapeBytes(QByteArrayView raw, QString& fault)
{
    QByteArray bytes;
    bytes.reserve(raw.size()); // a coded byte gives at most one byte
    int offset = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(raw[i]);
        switch (c) {
        case frame::kNibbleStart:
        case frame::kEscapeStart:
            // A start byte begins a new frame: whatever came before it was noise. resize(0)
            // keeps the room reserved above, where clear() would free it.
            bytes.resize(0);
            offset = 0;
            break;
        // The end byte is skipped but does not stop decoding; bytes after it are still appended.
        case frame::kEnd:
            break;
        case frame::kOffsetOffMark:
            offset = 0;
            break;
        case frame::kOffsetOnMark:
            offset = frame::kOffset;
            break;
        default:
            // After the on-mark, kOffset is taken off each data byte until the off-mark; a byte
            // that would go below zero cannot be undone, so the whole reply is refused.
            if (c < offset) {
                fault = QStringLiteral("byte %1 of the reply is below the coding offset").arg(i);
                return std::nullopt;
            }
            bytes.append(static_cast<char>(c - offset));
        }
    }
    return bytes;
}

static std::optional<QByteArray> decodeNibbleBytes(QByteArrayView raw, QString& fault)
{
    // Start byte, character pairs, end byte: anything else cannot be split into pairs.
    if (raw.size() % 2 != 0) {
        fault = QStringLiteral("nibble reply of odd length %1").arg(raw.size());
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(raw.size() / 2);
    // raw[0] and the last byte are passed over. Each pair gives the low nibble first, then the
    // high: 8 raw bytes give the 3 bytes from pairs (1,2), (3,4) and (5,6).
    for (qsizetype k = 0; 2 * k + 2 < raw.size(); ++k) {
        const int low = raw[2 * k + 1] & 0x0F;
        const int high = raw[2 * k + 2] & 0x0F;
        bytes.append(static_cast<char>(low | (high << 4)));
    }
    return bytes;
}

std::optional<QByteArray> decodeFrameBytes(FrameCoding coding, QByteArrayView raw, QString* fault)
{
    QString why;
    std::optional<QByteArray> bytes = coding == FrameCoding::Escape ? decodeEscapeBytes(raw, why) : decodeNibbleBytes(raw, why);
    if (fault) {
        *fault = why;
    }
    return bytes;
}

ReplyDecoding decodeReply(FrameCoding coding, const QByteArray& raw)
{
    if (raw.size() > kMaxReplyBytes) {
        return tooLong(raw.size());
    }
    QString fault;
    std::optional<QByteArray> bytes = decodeFrameBytes(coding, raw, &fault);
    if (!bytes) {
        return refused(fault);
    }
    return accepted(coding, raw, std::move(*bytes));
}

ReplyDecoding decodeReply(FrameCoding coding, QByteArrayView raw)
{
    // Too long a reply is refused before it is copied.
    if (raw.size() > kMaxReplyBytes) {
        return tooLong(raw.size());
    }
    // Only a view that passed the size check is copied into a QByteArray.
    return decodeReply(coding, raw.toByteArray());
}

} // namespace lc
