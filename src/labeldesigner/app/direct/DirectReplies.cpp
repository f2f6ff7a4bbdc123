/*
 * Reads a label printer's byte replies into lists of lines, names, variable rows, a graphic name,
 * an accept verdict and clock text. ReplyLines does the splitting for ListNames and VariableRows.
 * ActiveFormName keeps its own loop because an empty line there has a value of its own.
 * GraphicNamedInForm, TransitAccepted and ClockText search the raw bytes instead, and
 * TransitAccepted hands one escape-framed slice to decodeReply. No function keeps state, so they
 * can be called in any order.
 */
#include "labeldesigner/app/direct/DirectReplies.h"

#include "labeldesigner/app/direct/DirectCommands.h"
#include "labeldesigner/model/data/DataRefs.h"
#include "shared/core/UserError.h"
#include "shared/link/FrameCodec.h"
#include "shared/link/ScaleReply.h"

namespace lc::direct {

QList<QByteArray> ReplyLines(QByteArrayView reply, bool dropQuotes)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (const char c : reply) {
        if (c == '\r') {
            if (!line.isEmpty()) {
                // std::exchange moves the finished line into the list and leaves line empty in one
                // step. Because an empty line is skipped, "A\r\rB\r" gives only A and B.
                lines.append(std::exchange(line, {}));
            }
        } else if (static_cast<unsigned char>(c) >= 32 && !(dropQuotes && c == '"')) {
            // The cast to unsigned char makes code-page bytes of 128 and above count as printable
            // and keeps them. LF and every other byte below 32 are dropped.
            line.append(c);
        }
    }
    // Bytes after the last CR are not returned; a line counts only once its CR has arrived.
    return lines;
}

QList<QByteArray> ListNames(QByteArrayView reply)
{
    QList<QByteArray> names = ReplyLines(reply, true);
    if (!names.isEmpty()) {
        // QList::removeFirst must not be called on an empty list, hence the check. For example,
        // "2\rF1\rF2\r" gives F1 and F2.
        names.removeFirst();
    }
    return names;
}

std::optional<QByteArray> ActiveFormName(QByteArrayView reply)
{
    std::optional<QByteArray> name;
    QByteArray line;
    for (const char c : reply) {
        if (c == '\r') {
            // Each CR overwrites the result, so the last complete line wins. "F1\rF2\r" gives F2,
            // while "F1\r\r" gives "_*0*_". With no CR at all, the result stays empty.
            name = line.isEmpty() ? QByteArray("_*0*_") : line;
            line.clear();
        } else if (static_cast<unsigned char>(c) >= 32) {
            line.append(c);
        }
    }
    return name;
}

QList<PrinterVariable> VariableRows(QByteArrayView reply)
{
    QList<PrinterVariable> rows;
    for (const QByteArray& line : ReplyLines(reply, false)) {
        int dataAt = 0;
        try {
            // A thrown RangeError and a returned 0 are treated alike: the whole line becomes the
            // definition and the value stays empty.
            dataAt = DefDataPos(line);
        } catch (const RangeError&) {
            dataAt = 0;
        }
        if (dataAt == 0) {
            rows.append({line, {}});
            continue;
        }
        QByteArray value = line.mid(dataAt);
        value.replace('"', QByteArray());
        // left(dataAt - 1) drops the byte just before the data. If DefDataPos gave 5 for
        // V1,9,"42", the definition would be V1,9 and the value 42. Quotes are stripped from the
        // value only, because ReplyLines kept them here.
        rows.append({line.left(dataAt - 1), value});
    }
    return rows;
}

std::optional<QByteArray> GraphicNamedInForm(QByteArrayView formInformation)
{
    // The marker must follow an LF, so a GG on the very first byte is not found.
    const qsizetype at = formInformation.indexOf(QByteArrayView("\nGG"));
    if (at < 0) {
        return std::nullopt;
    }
    const qsizetype open = formInformation.indexOf('"', at);
    // Both quotes are searched from the GG marker onward. A missing opening or closing quote gives
    // none.
    const qsizetype close = open < 0 ? -1 : formInformation.indexOf('"', open + 1);
    if (close < 0) {
        return std::nullopt;
    }
    // The name is upper-cased before CheckPrinterName sees it. Any UserError it throws becomes
    // none instead of reaching the caller.
    const QByteArray name = formInformation.sliced(open + 1, close - open - 1).toByteArray().toUpper();
    try {
        CheckPrinterName(name);
    } catch (const UserError&) {
        return std::nullopt;
    }
    return name;
}

bool TransitAccepted(QByteArrayView reply)
{
    const qsizetype end = reply.indexOf(frame::kEnd);
    // The frame runs from the first end byte back to the nearest escape start before it. Bytes
    // ahead of that start, such as an earlier partial frame, and anything after the end byte are
    // ignored.
    const qsizetype start = end < 0 ? -1 : reply.first(end).lastIndexOf(frame::kEscapeStart);
    if (start < 0) {
        return false;
    }
    const ReplyDecoding decoding = decodeReply(FrameCoding::Escape, reply.sliced(start, end + 1 - start));
    // Acceptance needs all three: decodeReply produced a reply, its sum matches, and its status is
    // 0.
    return decoding.reply && decoding.reply->sumMatches() && decoding.reply->status() == 0;
}

namespace {

// Five two-digit fields and four separators: 5 × 2 + 4 = 14 bytes.
constexpr qsizetype kClockSize = 14;

// The layout of the clock's answer: five pairs of digits, each two apart by one printable
// character that is no digit ("03/05/26 09:07").
bool hasClockLayout(QByteArrayView text)
{
    if (text.size() < kClockSize) {
        return false;
    }
    for (qsizetype i = 0; i < kClockSize; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool digit = c >= '0' && c <= '9';
        // Indexes 2, 5, 8 and 11 (i % 3 == 2) must be printable non-digits; every other index must
        // be a digit.
        const bool separator = i % 3 == 2;
        if (separator ? digit || c < 0x20 || c >= 0x7F : !digit) {
            return false;
        }
    }
    return true;
}

} // namespace

QByteArray ClockText(QByteArrayView reply)
{
    // What the printer sends of its own (a status line) may come before the answer, each on a
    // line of its own.
    for (qsizetype at = 0; at < reply.size(); ++at) {
        // Only line starts are tried, so digits inside a status line are never taken as the clock.
        // For "S1 ok\r03/05/26 09:07", the try at 0 fails on 'S' and the 14 bytes after the CR are
        // returned.
        const bool lineStart = at == 0 || reply[at - 1] == '\r' || reply[at - 1] == '\n';
        if (lineStart && hasClockLayout(reply.sliced(at))) {
            return reply.sliced(at, kClockSize).toByteArray();
        }
    }
    return {};
}

} // namespace lc::direct
