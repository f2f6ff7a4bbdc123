// The reply decoders meet whatever a network or a serial line delivers: they must refuse it or
// decode it, never read outside it, and every accessor of a decoded reply must stay inside it. The
// same holds for matching a reply to a message of any window, the message being any bytes too.
#include "shared/core/UserError.h"
#include "shared/link/ReplyLayouts.h"
#include "shared/link/ScaleReply.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const lc::FrameCoding coding = (data[0] & 1) ? lc::FrameCoding::Nibble : lc::FrameCoding::Escape;
    const QByteArrayView raw(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const lc::ReplyDecoding decoded = lc::decodeReply(coding, raw);
    if (!decoded.reply) {
        if (decoded.fault.isEmpty()) {
            std::abort(); // a refusal always says why
        }
        return 0;
    }
    const lc::ScaleReply& reply = *decoded.reply;
    if (raw.size() > lc::kMaxReplyBytes || reply.lastIndex() < 3 || reply.bytes().size() > raw.size()) {
        std::abort();
    }
    (void)reply.sumMatches();
    (void)reply.cmd();
    (void)reply.status();
    (void)reply.body();
    for (qsizetype k = -1; k <= reply.lastIndex() + 1; ++k) {
        try {
            (void)reply.byte(k);
        } catch (const lc::ShortReadError&) {
        }
    }
    try {
        (void)reply.dataAddress();
        const QByteArray bytes = reply.data();
        if (6 + bytes.size() > reply.lastIndex()) {
            std::abort();
        }
    } catch (const lc::ShortReadError&) {
    }
    const QByteArrayView message = raw.first(std::min<qsizetype>(raw.size(), 8));
    for (const lc::LinkPolicy& policy : lc::linkPolicies()) {
        const lc::ReplyExpectation expected = lc::expectedReply(policy.window, message, coding);
        (void)lc::echoesMessage(expected, message, reply);
        (void)lc::replyMisfit(expected, message, reply);
        (void)lc::replyName(expected, message);
    }
    return 0;
}
