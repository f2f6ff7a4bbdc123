#pragma once

#include "scaleparams/records/AbbreviationTexts.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace lc {

class ScaleReply;

// The scale keeps text i at the one-byte address 10 x i: its length, then up to 9 characters.
inline constexpr char cmdAbbreviations = 'E';
inline constexpr int kAbbrevSlotBytes = 10;

// [14,'E',0,10i,L+1,L, 9 text bytes]: the first 9 bytes of the text through WinToDos, zeros after.
// A text of 255 bytes or more does not fit its length byte: RangeError.
QByteArray AbbrevWriteMessage(int index, QByteArrayView text, TCyrCodePage codePage);
// [4,'E',1,10i,10]: asks for the 10 bytes of text i.
QByteArray AbbrevReadMessage(int index);

// All 20 messages in order (300 and 100 bytes); a write queue is built whole or not at all.
QByteArray AbbrevWriteQueue(const AbbrevTextArray& texts, TCyrCodePage codePage);
QByteArray AbbrevReadQueue();

// The replies of one read. Escape-coded replies name their text by the address in byte 2 and give
// the length in the low 6 bits of byte 4. In nibble coding the first reply decides: a byte 2 that
// is an address of text 0 means every reply repeats its address (length in byte 4), anything else
// means the replies carry no address (length in byte 3) and are counted from text 0.
class AbbrevRead {
public:
    void Start();

    // Fills the text a reply carries and returns its index; replies of other commands give none. A
    // text index above 19 is a RangeError, a reply shorter than its length a ShortReadError; the
    // texts keep what they hold then.
    std::optional<int> ProcessReply(const ScaleReply& reply, AbbrevTextArray& texts, TCyrCodePage codePage);

    bool operator==(const AbbrevRead&) const = default;

private:
    bool m_firstReply = true;
    bool m_counted = false;
    int m_replyCount = 0;
};

} // namespace lc
