// Any replies to a read of a label, an execute part or a logo from a scale's memory: a reply that
// answers the read outstanding is taken, any other is refused with a UserError and changes
// nothing; a header asks for exactly the bytes it announces, and the read keeps every byte after
// the parts' headers, no more.
//
// Input: byte 0 the kind (bit 0 a logo, bit 1 cp866 where the text names no code page), byte 1 the
// number, then the replies, each a length byte and that many bytes. A reply whose first byte is
// odd answers the read outstanding, the bytes after it being its data (zeros where they run out);
// any other is the bytes after its first as the decoder gave them: address, Cmd, Status, ..., sum.
#include "shared/core/UserError.h"
#include "shared/link/ScaleReply.h"
#include "shared/send/FormObject.h"
#include "shared/send/FormReadBack.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

struct Read {
    char Cmd = 0;
    int Offset = 0;
    int Count = 0;
};

// The read messages [6, Cmd, 1, slot, offset lo, offset hi, count] of a queue.
std::deque<Read> readsOf(const QByteArray& queue, std::uint8_t number)
{
    constexpr qsizetype kReadMessage = 7;
    require(queue.size() % kReadMessage == 0);
    std::deque<Read> reads;
    for (qsizetype at = 0; at < queue.size(); at += kReadMessage) {
        const auto byte = [&](qsizetype k) { return std::uint8_t(queue[at + k]); };
        require(byte(0) == 6 && byte(2) == 1 && byte(3) == number);
        reads.push_back({char(byte(1)), byte(4) | (byte(5) << 8), byte(6)});
    }
    return reads;
}

lc::ScaleReply replyOf(QByteArray bytes)
{
    return lc::ScaleReply(lc::FrameCoding::Escape, bytes, bytes);
}

// The scale's answer to `read`: its Cmd, Dir 1, the offset, the count and the data.
lc::ScaleReply answerOf(const Read& read, QByteArrayView data)
{
    QByteArray bytes;
    bytes.append('\0');
    bytes.append(read.Cmd);
    bytes.append('\1');
    bytes.append(char(read.Offset & 0xFF));
    bytes.append(char(read.Offset >> 8));
    bytes.append(char(read.Count));
    QByteArray carried = data.first(std::min<qsizetype>(data.size(), read.Count)).toByteArray();
    carried.resize(read.Count, '\0');
    bytes.append(carried);
    bytes.append('\0'); // the sum: the link has checked it before
    return replyOf(bytes);
}

// The reads a header asks for: the object's bytes from offset 0 on, 16 at a time, then for a
// label form the header of its execute part.
void requireReadsOfObject(const std::deque<Read>& reads, char cmd, int objectLength)
{
    int offset = 0;
    for (const Read& read : reads) {
        if (offset == objectLength) {
            require(cmd == lc::cmdLabelForm && read.Cmd == lc::cmdLabelExec && read.Offset == 0 &&
                    read.Count == lc::kHeaderReadCount && &read == &reads.back());
            return;
        }
        require(read.Cmd == cmd && read.Offset == offset && read.Count >= 1 && read.Count <= lc::kRecordBytes);
        offset += read.Count;
    }
    require(offset == objectLength && cmd != lc::cmdLabelForm);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const auto kind = data[0] & 1 ? lc::FormReadBack::Kind::Image : lc::FormReadBack::Kind::Label;
    const lc::TCyrCodePage codePage = data[0] & 2 ? lc::kCyrCp866 : lc::kCyrNone;
    const std::uint8_t number = data[1];
    QByteArrayView rest(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    lc::FormReadBack read;
    std::deque<Read> outstanding = readsOf(read.Start(kind, number), number);
    qsizetype kept = 0;
    while (!rest.isEmpty()) {
        const qsizetype length = std::min<qsizetype>(std::uint8_t(rest[0]), rest.size() - 1);
        const QByteArrayView chunk = rest.sliced(1, length);
        rest = rest.sliced(1 + length);
        if (chunk.isEmpty()) {
            continue;
        }
        const bool answers = (chunk[0] & 1) != 0 && !outstanding.empty();
        if (!answers && chunk.size() < 5) {
            continue; // the decoders give address, Cmd, Status and the sum at least
        }
        const lc::ScaleReply reply = answers ? answerOf(outstanding.front(), chunk.sliced(1))
                                             : replyOf(chunk.sliced(1).toByteArray());
        const lc::FormReadBack before = read;
        std::optional<QByteArray> queue;
        try {
            queue = read.ProcessReply(reply);
        } catch (const lc::UserError&) {
            require(!answers && read == before);
            continue;
        }
        if (reply.cmd() == '<' || outstanding.empty()) {
            require(!queue && read == before);
            continue;
        }
        const Read asked = outstanding.front();
        outstanding.pop_front();
        if (queue) {
            // A header: from now on its reads are outstanding.
            const QByteArray header = reply.data();
            outstanding = readsOf(*queue, number);
            if (std::uint8_t(header[2]) < 8) {
                const int objectLength = (std::uint8_t(header[1]) | (std::uint8_t(header[2]) << 8)) + 3;
                requireReadsOfObject(outstanding, asked.Cmd, objectLength);
            } else {
                require(outstanding.empty());
            }
        } else {
            kept += std::max(0, asked.Offset + asked.Count - std::max(asked.Offset, int(lc::kObjectHeaderSize)));
        }
        require(read.Bytes().size() == kept && read.ReadPhase() <= 3);
    }
    // The file the read fills: a logo as it came, a label's text in the Windows code page.
    const QByteArray file = read.FileBytes(codePage);
    require(kind == lc::FormReadBack::Kind::Label || file == read.Bytes());
    return 0;
}
