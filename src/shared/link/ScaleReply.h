#pragma once

#include "shared/core/UserError.h"
#include "shared/link/FrameCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace lc {

// A reply read past its end or announcing more than it carries. The link tells the user with the
// reply's name in front of the fault ("The scale's reply 'L' for PLU 5, field 5 needs 13 bytes
// before its sum, it holds 10").
class ReplyTooShortError : public ShortReadError {
public:
    explicit ReplyTooShortError(QString fault);
    const QString& fault() const { return m_fault; }

private:
    QString m_fault;
};

// A decoded reply of the scale: address, Cmd, Status, then for data commands AddrLo, AddrHi,
// Count and the data; the last byte is the FrameSum. Both codings decode to the same bytes.
class ScaleReply {
public:
    ScaleReply(FrameCoding coding, QByteArray raw, QByteArray bytes);

    FrameCoding coding() const { return m_coding; }
    const QByteArray& raw() const { return m_raw; }
    const QByteArray& bytes() const { return m_bytes; }
    // Index of the sum byte; the decoders guarantee address, Cmd, Status and sum, so it is >= 3.
    qsizetype lastIndex() const { return m_bytes.size() - 1; }

    std::uint8_t address() const { return at(0); }
    char cmd() const { return static_cast<char>(at(1)); }
    std::uint8_t status() const { return at(2); }
    std::uint8_t sum() const { return at(lastIndex()); }
    bool sumMatches() const;

    // Reply byte k (0 = address); a k past the bytes before the sum throws ReplyTooShortError, so a
    // short reply can never be read beyond its end.
    std::uint8_t byte(qsizetype k) const;
    // The bytes between Status and the sum.
    QByteArray body() const { return m_bytes.mid(3, lastIndex() - 3); }
    // A data reply: the memory address, and Count data bytes checked against what arrived.
    std::uint16_t dataAddress() const;
    QByteArray data() const;

private:
    std::uint8_t at(qsizetype k) const { return static_cast<std::uint8_t>(m_bytes[k]); }

    FrameCoding m_coding;
    QByteArray m_raw;
    QByteArray m_bytes;
};

// Either a reply or the reason it is not one.
struct ReplyDecoding {
    std::optional<ScaleReply> reply;
    QString fault;
};

// A scale's receive buffer, and ours, hold 255 bytes; a longer burst is not a reply.
inline constexpr qsizetype kMaxReplyBytes = 255;

// Replies: a reply longer than kMaxReplyBytes is refused before it is looked at.
ReplyDecoding decodeReply(FrameCoding coding, QByteArrayView raw);
// The same; the reply shares the bytes of `raw` instead of copying them.
ReplyDecoding decodeReply(FrameCoding coding, const QByteArray& raw);
// The bytes of any frame of any length (address, message bytes after Len, sum): how the simulated
// scale reads what we send. None, with the fault, when the frame cannot be decoded.
std::optional<QByteArray> decodeFrameBytes(FrameCoding coding, QByteArrayView raw, QString* fault = nullptr);
// Whether the last of the decoded bytes of a frame (address, message bytes after Len, sum) is the
// FrameSum of the bytes before it.
bool frameSumMatches(QByteArrayView bytes);

} // namespace lc
