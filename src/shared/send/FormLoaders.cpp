/*
 * Turns command-file bytes into form objects for upload, each begun by FormObjectStart for the
 * channel; BuildWritePackets fills in the length later. Text forms get the logo lines from
 * LogoLines in front. Their bytes are then recoded through a WinToDos table built once per call,
 * and their lines are put in the scale's order. TextFormCodePage chooses the code page that
 * LoadTextForm recodes with. ESC/POS and raw forms are copied as they are.
 */
#include "shared/send/FormLoaders.h"

#include "shared/core/UserError.h"
#include "shared/send/FormObject.h"
#include "shared/send/LogoList.h"
#include "shared/text/TextFileLines.h"

#include <array>

namespace lc {

namespace {

// The frame the KW and QAX scales draw around a label after its "FS" line; sent as it stands.
constexpr char kFrameLines[] = "LS0,0,5,300,180\r\nLS0,180,5,300,0\r\n";

// What WinToDos makes of each byte in one code page, worked out once per form.
using ByteCoding = std::array<char, 256>;

// Calls WinToDos once for each byte value, so that a whole form is then recoded by table lookup.
// The index is the unsigned byte value, 0 to 255.
ByteCoding byteCoding(TCyrCodePage codePage)
{
    ByteCoding coding{};
    for (int c = 0; c < 256; ++c) {
        coding[std::size_t(c)] = char(WinToDos(static_cast<unsigned char>(c), codePage));
    }
    return coding;
}

// Grows the object once, then writes through a raw pointer. The cast to unsigned char makes bytes
// 0x80 to 0xFF index 128 to 255 rather than a negative slot.
void addCoded(QByteArray& object, QByteArrayView bytes, const ByteCoding& coding)
{
    const qsizetype at = object.size();
    object.resize(at + bytes.size());
    char* out = object.data() + at;
    for (const char c : bytes) {
        *out++ = coding[static_cast<unsigned char>(c)];
    }
}

void addCodedLine(QByteArray& object, QByteArrayView line, const ByteCoding& coding)
{
    addCoded(object, line, coding);
    object.append("\r\n");
}

bool drawsFrame(TPrinterType printerType)
{
    return printerType == ptKW || printerType == ptQAX;
}

} // namespace

TCyrCodePage TextFormCodePage(TPrinterType printerType, QByteArrayView codeTableText)
{
    // For these three printers codeTableText is not parsed at all, so an invalid table throws only
    // for the other printers.
    if (printerType == ptSamsungSRP770 || printerType == ptDaisy || printerType == ptLpq58Tspl) {
        return kCyrCp866;
    }
    bool ok = false;
    // Spaces around the number are allowed: " 7 " gives table 7. A non-number such as "x", or a
    // value outside 0 to 255, is refused.
    const int table = QByteArray(codeTableText.toByteArray()).trimmed().toInt(&ok);
    if (!ok || table < 0 || table > 255) {
        throw UserError(QStringLiteral("'%1' is not a valid code table").arg(QString::fromLatin1(codeTableText)));
    }
    return TCyrCodePage(table);
}

QByteArray LogoLines(TPrinterType printerType, const std::vector<LogoAnnouncement>& logos)
{
    QByteArray lines;
    // No CR LF follows each Samsung logo entry; entries run straight into one another. Size 512
    // and number "3" give IS512,'Logo3'^B3.
    if (printerType == ptSamsungSRP770) {
        lines += "ID*\r\n";
        for (const LogoAnnouncement& logo : logos) {
            lines += "IS" + QByteArray::number(logo.Size) + ",'Logo" + logo.Number + "'^B" + logo.Number;
        }
        return lines;
    }
    // Each logo gives a GM line with the size after the quoted name, and "^B" with the number
    // opens the next line. Size 512 and number "3" give GM"Logo3"512, CR LF, ^B3.
    lines += "GK\"*\"^L9\r\n";
    for (const LogoAnnouncement& logo : logos) {
        lines += "GM\"Logo" + logo.Number + "\"" + QByteArray::number(logo.Size) + "\r\n^B" + logo.Number;
    }
    return lines;
}

QByteArray LoadTextForm(QByteArrayView file, TPrinterType printerType, TCyrCodePage codePage,
                        QByteArrayView logoLines, int channel)
{
    QByteArray object = FormObjectStart(channel);
    // Each line may gain a CR, and the frame lines come on top.
    object.reserve(object.size() + logoLines.size() + 2 * file.size() + qsizetype(sizeof kFrameLines) + 2);
    const ByteCoding coding = byteCoding(codePage);
    addCoded(object, logoLines, coding);
    const QList<QByteArrayView> lines = TextFileLines(file, file.size());
    // next marks the end of the fixed front part; parts (c) and (d) scan only from there.
    qsizetype next = 0;
    // (a) up to and including the first line that is not empty
    while (next < lines.size()) {
        // Leading empty lines are kept as empty CR LF lines. With the lines "", "N", "FS", "V00",
        // "A1", part (a) writes "" and "N", and part (b) writes "FS".
        const bool empty = lines[next].isEmpty();
        addCodedLine(object, lines[next++], coding);
        if (!empty) {
            break;
        }
    }
    // (b) the line after it
    if (next < lines.size()) {
        addCodedLine(object, lines[next], coding);
        // Only the line right after the first non-empty one is tested for FS. The frame is
        // appended without recoding.
        if (drawsFrame(printerType) && lines[next].startsWith("FS")) {
            object.append(kFrameLines);
        }
        ++next;
    }
    // (c) the variable definitions, then (d) everything else, each in file order
    for (const bool variables : {true, false}) {
        // Two passes over the rest keep file order within each group. In the example, "V00" goes
        // out in pass one and "A1" in pass two.
        for (qsizetype i = next; i < lines.size(); ++i) {
            if (lines[i].startsWith('V') == variables) {
                addCodedLine(object, lines[i], coding);
            }
        }
    }
    return object;
}

QByteArray LoadEpForm(QByteArrayView file, TPrinterType printerType, bool executeFile, bool cutter, int channel)
{
    QByteArray object = FormObjectStart(channel);
    object.append(file);
    if (printerType == ptEpsonTML90 && executeFile) {
        if (cutter) {
            // Explicit lengths are given because these sequences contain 0x00 bytes, which would
            // end a C string.
            object.append("\x1C\x28\x4C\x02\x00\x42\x30\x1D\x56\x01", 10);
        } else {
            object.append("\x1C\x28\x4C\x02\x00\x41\x30", 7);
        }
    }
    return object;
}

QByteArray LoadRawForm(QByteArrayView file, int channel)
{
    QByteArray object = FormObjectStart(channel);
    object.append(file);
    return object;
}

} // namespace lc
