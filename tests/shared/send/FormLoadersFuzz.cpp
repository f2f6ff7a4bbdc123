// Any bytes as a command file, report, receipt form or logo on their way into a scale's memory:
// each loader builds the object the printer type asks for, a text form keeps every line of its file
// (moved, never lost or doubled), and the write messages carry the whole object in order, its
// length set, or an object too long for the upload buffer is refused before anything is built.
//
// Input: byte 0 picks the printer type, byte 1 the options (bit 0 channel 2, bit 1 the execute
// file, bit 2 the cutter, bits 3-4 the code page, bit 5 logo lines in front), then the file.
#include "shared/core/UserError.h"
#include "shared/send/FormLoaders.h"
#include "shared/send/FormObject.h"
#include "shared/text/TextFileLines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

constexpr std::array kPrinterTypes = {lc::ptDatecsLP50M, lc::ptDatecsLP1000, lc::ptEpsonTML90,  lc::ptLpq58EscPos,
                                      lc::ptSamsungSRP770, lc::ptZebraLP2824, lc::ptKW,          lc::ptDaisy,
                                      lc::ptLpq58Tspl,     lc::ptQAX,         lc::ptReceiptForms, lc::ptReportForm,
                                      lc::ptTextReport};

QByteArray coded(QByteArrayView bytes, lc::TCyrCodePage codePage)
{
    QByteArray out;
    for (const char c : bytes) {
        out.append(char(lc::WinToDos(static_cast<unsigned char>(c), codePage)));
    }
    return out;
}

// The object holds the file's lines, each through WinToDos with CR LF, the first one first; the
// frame the KW and QAX scales draw may come on top.
void requireSameLines(QByteArrayView body, QByteArrayView file, lc::TCyrCodePage codePage)
{
    QList<QByteArray> expected;
    for (const QByteArrayView line : lc::TextFileLines(file, file.size())) {
        expected.append(coded(line, codePage) + "\r\n");
    }
    QList<QByteArray> lines;
    for (qsizetype at = 0; at < body.size();) {
        const qsizetype end = body.indexOf("\r\n", at);
        require(end >= 0);
        lines.append(body.sliced(at, end + 2 - at).toByteArray());
        at = end + 2;
    }
    require(expected.isEmpty() || lines.front() == expected.front());
    const auto frame = std::find(lines.begin(), lines.end(), QByteArray("LS0,0,5,300,180\r\n"));
    if (lines.size() == expected.size() + 2 && frame != lines.end() && frame + 1 != lines.end() &&
        frame[1] == "LS0,180,5,300,0\r\n") {
        lines.erase(frame, frame + 2);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(lines.begin(), lines.end());
    require(lines == expected);
}

// The messages [count + 6, Cmd, 0, slot, offset lo, offset hi, count, bytes] put together again.
void requireCarriesObject(const QByteArray& messages, char cmd, std::uint8_t slot, QByteArray object)
{
    if (object.size() >= lc::kObjectHeaderSize && object[0] == char(0xAA)) {
        const qsizetype length = object.size() - lc::kObjectHeaderSize;
        object[1] = char(length & 0xFF);
        object[2] = char(length >> 8);
    }
    QByteArray carried;
    for (qsizetype at = 0; at < messages.size();) {
        require(at + 7 <= messages.size());
        const auto byte = [&](qsizetype k) { return std::uint8_t(messages[at + k]); };
        const int count = byte(6);
        require(count >= 1 && count <= lc::kRecordBytes && byte(0) == count + 6 && byte(1) == std::uint8_t(cmd) &&
                byte(2) == 0 && byte(3) == slot && (byte(4) | (byte(5) << 8)) == carried.size());
        require(count == lc::kRecordBytes || at + 7 + count == messages.size());
        carried.append(messages.sliced(at + 7, count));
        at += 7 + count;
    }
    require(carried == object);
}

void writePackets(char cmd, std::uint8_t slot, const QByteArray& object)
{
    QByteArray messages;
    try {
        messages = lc::BuildWritePackets(cmd, slot, object);
    } catch (const lc::RangeError&) {
        require(object.size() > lc::kUploadBufferSize);
        return;
    }
    require(object.size() <= lc::kUploadBufferSize);
    requireCarriesObject(messages, cmd, slot, object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const lc::TPrinterType printerType = kPrinterTypes[data[0] % kPrinterTypes.size()];
    const std::uint8_t options = data[1];
    const int channel = options & 1 ? 2 : 1;
    const bool executeFile = options & 2;
    const bool cutter = options & 4;
    const auto codePage = lc::TCyrCodePage(std::min((options >> 3) & 3, 2));
    const QByteArrayView file(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    const QByteArray start = lc::FormObjectStart(channel);
    QByteArray object;
    switch (printerType) {
    case lc::ptEpsonTML90:
    case lc::ptLpq58EscPos:
        object = lc::LoadEpForm(file, printerType, executeFile, cutter, channel);
        require(object.startsWith(start) && object.sliced(start.size()).startsWith(file));
        break;
    case lc::ptReceiptForms:
    case lc::ptReportForm:
    case lc::ptTextReport:
        object = lc::LoadRawForm(file, channel);
        require(object == start + file.toByteArray());
        break;
    default: {
        const QByteArray logoLines =
            options & 32 ? lc::LogoLines(printerType, {{"1", qint64(file.size())}, {"2", 6000}}) : QByteArray();
        object = lc::LoadTextForm(file, printerType, codePage, logoLines, channel);
        const QByteArray head = start + coded(logoLines, codePage);
        require(object.startsWith(head));
        requireSameLines(QByteArrayView(object).sliced(head.size()), file, codePage);
        break;
    }
    }
    writePackets(executeFile ? lc::cmdLabelExec : lc::cmdLabelForm, std::uint8_t(data[1] >> 6), object);

    // The same bytes as a logo.
    QByteArray image;
    try {
        image = lc::ImageObject(file);
    } catch (const lc::RangeError&) {
        require(file.size() + lc::kObjectHeaderSize > lc::kUploadBufferSize);
        return 0;
    }
    require(image.size() == file.size() + lc::kObjectHeaderSize && image.endsWith(file));
    writePackets(lc::cmdImage, std::uint8_t(data[1] >> 6), image);
    return 0;
}
