/*
 * Builds the 'E' messages that write or read the abbreviation slots, and turns the replies of a
 * read back into an AbbrevTextArray. Each slot gets its own message, and the queue builders join
 * them in slot order. AbbrevRead holds the state of one read. From the first nibble-coded reply it
 * decides whether later replies are placed by their address or by their order, so Start must be
 * called before each read.
 */
#include "scaleparams/link/AbbreviationExchange.h"

#include "shared/core/UserError.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"

namespace lc {

namespace {

constexpr std::uint8_t kWrite = 0;
constexpr std::uint8_t kRead = 1;
constexpr qsizetype kMaxTextLength = 254; // L + 1 must fit a byte

char addressOf(int index)
{
    // Slots are 10 bytes apart, so index 3 gives address 30; the char cast keeps the low byte.
    return static_cast<char>(kAbbrevSlotBytes * index);
}

} // namespace

QByteArray AbbrevWriteMessage(int index, QByteArrayView text, TCyrCodePage codePage)
{
    if (text.size() > kMaxTextLength) {
        throw RangeError(QStringLiteral("Range check error: abbreviation %1 is %2 characters long")
                             .arg(index + 1)
                             .arg(text.size()));
    }
    QByteArray body;
    body.append(static_cast<char>(kWrite));
    body.append(addressOf(index));
    // Both length bytes carry the whole text even when only the first kAbbrevTextBytes letters
    // follow: a 12-character text gives 13 and 12.
    body.append(static_cast<char>(text.size() + 1));
    body.append(static_cast<char>(text.size()));
    // Letters past the text stay zero, so a short text is zero-padded to the fixed slot size.
    QByteArray letters(kAbbrevTextBytes, '\0');
    for (qsizetype k = 0; k < std::min(text.size(), kAbbrevTextBytes); ++k) {
        letters[k] = static_cast<char>(WinToDos(static_cast<unsigned char>(text[k]), codePage));
    }
    return scaleMessage(cmdAbbreviations, body + letters);
}

QByteArray AbbrevReadMessage(int index)
{
    QByteArray body;
    body.append(static_cast<char>(kRead));
    body.append(addressOf(index));
    body.append(static_cast<char>(kAbbrevSlotBytes));
    return scaleMessage(cmdAbbreviations, body);
}

QByteArray AbbrevWriteQueue(const AbbrevTextArray& texts, TCyrCodePage codePage)
{
    QByteArray queue;
    for (int i = 0; i < kAbbrevCount; ++i) {
        queue += AbbrevWriteMessage(i, texts[i], codePage);
    }
    return queue;
}

QByteArray AbbrevReadQueue()
{
    QByteArray queue;
    for (int i = 0; i < kAbbrevCount; ++i) {
        queue += AbbrevReadMessage(i);
    }
    return queue;
}

void AbbrevRead::Start()
{
    // After this the next reply counts as the first, so the addressing mode is decided again for
    // each read.
    m_firstReply = true;
    m_counted = false;
    m_replyCount = 0;
}

std::optional<int> AbbrevRead::ProcessReply(const ScaleReply& reply, AbbrevTextArray& texts, TCyrCodePage codePage)
{
    if (reply.cmd() != cmdAbbreviations) {
        return std::nullopt;
    }
    const bool escape = reply.coding() == FrameCoding::Escape;
    // The read's state moves on only with a reply taken: a refused one leaves it as it was.
    const bool counted = !escape && m_firstReply ? reply.byte(2) / kAbbrevSlotBytes != 0 : m_counted;
    // A first nibble reply with byte 2 in 0..9 divides to 0 and keeps addressed replies; 10 or
    // more switches to counting. An escape-coded first reply keeps the stored false and clears
    // m_firstReply, so later nibble replies of that read are addressed.
    const bool byCount = !escape && counted;
    int index = 0;
    qsizetype lengthAt = 4;
    if (byCount) {
        index = m_replyCount;
        lengthAt = 3;
    } else {
        index = reply.byte(2) / kAbbrevSlotBytes;
    }
    // In counted mode this throws at the reply after the last slot, because m_replyCount only
    // grows.
    if (index >= kAbbrevCount) {
        throw RangeError(QStringLiteral("Range check error: the scale sent abbreviation %1").arg(index + 1));
    }
    int length = reply.byte(lengthAt);
    if (escape) {
        // Escape coding keeps the low six bits: a length byte of 0x45 gives 5.
        length &= 0x3F;
    }
    QByteArray text;
    for (int k = 0; k < length; ++k) {
        text.append(static_cast<char>(DosToWin(reply.byte(lengthAt + 1 + k), codePage)));
    }
    // The text is built in full before it replaces the slot, so a reply shorter than its length
    // leaves the slot as it was.
    texts[index] = text;
    m_counted = counted;
    m_firstReply = false;
    if (byCount) {
        ++m_replyCount;
    }
    return index;
}

} // namespace lc
