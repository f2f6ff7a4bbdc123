/*
 * Builds the ESC/POS page-mode byte sequence for one printer-font text or field. A baseline offset
 * and a mode byte are worked out first, then a direction with two 16-bit position words, which
 * depend on the element's rotation and the page size in dots. The model code decides between the
 * Epson variant and the other printer: the Epson variant uses its own baseline formula and no
 * character step-back, and it re-codes the printed bytes.
 */
#include "labeldesigner/model/generator/EscPosTextCommand.h"

#include "labeldesigner/model/elements/TPLDataText.h"
#include "labeldesigner/model/generator/PrinterFontCommands.h"
#include "shared/core/Rounding.h"

#include <cmath>

namespace lc {

namespace {

// Low byte first, as the 16-bit position operands are read.
void appendWord(QByteArray& bytes, std::uint16_t word)
{
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
}

// The direction byte and the two words that follow the position commands, in written order.
struct Position {
    char Direction;
    std::uint16_t P;
    std::uint16_t Q;
};

} // namespace

QByteArray EscPosCyrillicRecode(QByteArrayView text)
{
    QByteArray recoded;
    recoded.reserve(text.size());
    for (const char c : text) {
        unsigned b = static_cast<unsigned char>(c);
        // The order matters: 0xF5 first drops to 0xB5 and then the second test lifts it to 0xE5,
        // while 0xC5 drops to 0x85 and stays.
        if (b >= 0xC0) {
            b -= 0x40;
        }
        if (b >= 0xB0) {
            b += 0x30;
        }
        recoded += static_cast<char>(b);
    }
    return recoded;
}

QByteArray EscPosTextBytes(const CommandFrame& frame, const TPLDataText& element, const EscPosText& text)
{
    const bool epson = frame.Model.Code == ptEpsonTML90;
    const double xs = frame.EscPosDotsPerMmX;
    const double ys = frame.EscPosDotsPerMmY;

    // The baseline offset only reaches the printer in 16-bit sums, so a font of any size that a
    // label made from printer text holds is taken modulo 65536 rather than refused.
    std::int64_t d = truncToInt(3 * ys);
    if (epson) {
        // Example: size 2 at 8 dots per mm gives trunc(3 * 8) = 24.
        d = static_cast<std::int64_t>(std::fmod(std::trunc((static_cast<double>(element.Size) + 1) * ys), 65536.0));
    }
    std::uint8_t mode = 0;
    // Bits are OR-ed into one mode byte: small font 1, bold 8, double height 16, double width 32,
    // underline 128.
    if (text.SmallFontBit && element.Size <= 1.0f) {
        mode |= 1;
    }
    if (element.Bold) {
        mode |= 8;
    }
    if (element.VMul == 2) {
        mode |= 16;
        if (!epson) {
            // Only the non-Epson printer doubles the baseline offset for double height.
            d *= 2;
        }
    }
    if (element.HMul == 2) {
        mode |= 32;
    }
    if (element.Underline) {
        mode |= 128;
    }

    // Positions are sums in 16 bits, as the printer reads them.
    const std::int32_t x = truncToInt(static_cast<double>(element.X1) * xs);
    const std::int32_t y = truncToInt(static_cast<double>(element.Y1) * ys);
    const std::int32_t w = frame.PageWidthDots;
    const std::int32_t h = frame.PageHeightDots;
    const std::int32_t back = epson ? 0 : 12 * text.CharCount;
    // Keeps the low 16 bits of each sum, so a negative sum wraps rather than failing: h - y - back
    // = -5 becomes 0xFFFB.
    const auto word = [](std::int64_t n) { return static_cast<std::uint16_t>(n & 0xFFFF); };
    Position position{'\0', word(x), word(d + y)};
    switch (element.Rotation) {
    case 90:
        // At 90 and 180 degrees the first word counts back from the far page edge, less 12 dots
        // per character on the non-Epson printer.
        position = {'\1', word(h - y - back), word(d + x)};
        break;
    case 180:
        position = {'\2', word(w - x - back), word(epson ? d + h - y : h - y)};
        break;
    case 270:
        position = {'\3', word(y), word(epson ? d + w - x : w - x)};
        break;
    default:
        break;
    }

    QByteArray bytes;
    bytes += QByteArray("\x1D\x42", 2) + (IsReversed(element) ? '\1' : '\0');
    // Spacing in 1/100 mm is divided by 12.5 and only the low byte is sent: 50 gives 4.
    bytes += QByteArray("\x1B\x20", 2) + static_cast<char>(truncToInt(element.Spacing / 12.5) & 0xFF);
    bytes += QByteArray("\x1B\x21", 2) + static_cast<char>(mode);
    bytes += QByteArray("\x1B\x54", 2) + position.Direction;
    // Both positions are first set to zero, so the words written next count from the page origin
    // whichever command pair carries them.
    bytes += QByteArray("\x1B\x24\x00\x00\x1D\x24\x00\x00", 8);
    bytes += epson ? QByteArray("\x1B\x5C", 2) : QByteArray("\x1B\x24", 2);
    appendWord(bytes, position.P);
    bytes += epson ? QByteArray("\x1D\x5C", 2) : QByteArray("\x1D\x24", 2);
    appendWord(bytes, position.Q);
    bytes += epson ? EscPosCyrillicRecode(text.Printed) : text.Printed;
    return bytes;
}

} // namespace lc
