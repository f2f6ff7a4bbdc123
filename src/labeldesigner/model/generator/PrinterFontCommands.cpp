/*
 * Builds the leading part of an EPL, Samsung or TSPL printer-font text line from a text element's
 * position, rotation, size, multipliers and colours, together with helpers that filter and quote
 * the bytes that follow. Each head builder converts millimetres to dots at 8 per mm and checks the
 * font and the multipliers, throwing a UserError from cannotWrite that carries the name its caller
 * built with PrinterTextName. The functions keep no state and can be called in any order.
 */
#include "labeldesigner/model/generator/PrinterFontCommands.h"

#include "labeldesigner/model/elements/TPLDataText.h"
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"
#include "shared/text/QuotedBytes.h"

#include <cmath>

namespace lc {

namespace {

constexpr int kDotsPerMm = 8;
// Fonts 0..99 as the commands write them (the element's Size is the font less one).
constexpr float kLowestFontSize = -1.0f;
constexpr float kHighestFontSize = 98.0f;

std::int32_t dots(float mm)
{
    // Truncated toward zero: 12.49 mm is 99.92 dots, written as 99.
    return truncToInt(static_cast<double>(mm) * kDotsPerMm);
}

QByteArray num(std::int32_t n)
{
    return QByteArray::number(n);
}

UserError cannotWrite(const QString& name, const QString& why)
{
    return UserError(QStringLiteral("%1 cannot be written for the printer: %2. Nothing was saved.").arg(name, why));
}

// The TSPL font digit of Trunc(Size); the printer has no font above 5.
char tsplFontDigit(const TPLDataText& element, const QString& name)
{
    // Indexed by the truncated size: size 0 prints "1", sizes 1 and 2 both print "2", size 5
    // prints "5".
    static constexpr char kDigits[] = {'1', '2', '2', '3', '4', '5'};
    const double font = std::trunc(static_cast<double>(element.Size));
    // The test is negated so that a NaN size fails both comparisons and is refused instead of
    // being cast to an index.
    if (!(font >= 0 && font <= 5)) {
        throw cannotWrite(name, QStringLiteral("the TSPL printer has no font %1").arg(font));
    }
    return kDigits[static_cast<int>(font)];
}

} // namespace

QString PrinterTextName(const char* kind, QByteArrayView text)
{
    return QStringLiteral("The %1 \"%2\"").arg(QLatin1String(kind), QuotedBytes(text));
}

QByteArray PrintableBytes(QByteArrayView text)
{
    QByteArray printable;
    printable.reserve(text.size());
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20) {
            printable += c;
        }
    }
    return printable;
}

bool IsReversed(const TPLDataText& element)
{
    return element.Color == clWhite && element.BackColor == clBlack;
}

EplAnchor EplAnchorOf(const TPLDataText& element)
{
    switch (element.Rotation) {
    case 90:
        return {dots(element.X1), dots(element.Y2), '3'};
    case 180:
        return {dots(element.X2), dots(element.Y2), '2'};
    case 270:
        return {dots(element.X2), dots(element.Y1), '1'};
    // Any rotation other than 90, 180 or 270 is anchored as rotation 0.
    default:
        return {dots(element.X1), dots(element.Y1), '0'};
    }
}

QByteArray FontNumber(const TPLDataText& element, const QString& name)
{
    // A label made from printer text holds that text's font less one, whatever it was, so the
    // number written back is the one it came with; only a number no command can hold stops.
    if (!(element.Size >= kLowestFontSize && element.Size <= kHighestFontSize)) {
        // The message shows the font as it is printed, Size + 1.
        throw cannotWrite(name, QStringLiteral("the printer has no font %1").arg(element.Size + 1));
    }
    return num(roundHalfEven(element.Size) + 1);
}

char MultiplierDigit(std::uint8_t multiplier, const QString& name)
{
    // The multiplier is unsigned, so only the upper bound needs checking; 0 passes and prints "0".
    if (multiplier > 9) {
        throw cannotWrite(name, QStringLiteral("the multiplier %1 is larger than 9").arg(multiplier));
    }
    return static_cast<char>('0' + multiplier);
}

QByteArray EplTextHead(const TPLDataText& element, const QString& name)
{
    const EplAnchor anchor = EplAnchorOf(element);
    const bool reversed = IsReversed(element);
    // Four styles: N plain, B bold, R reversed, W reversed and bold.
    const char style = reversed ? (element.Bold ? 'W' : 'R') : (element.Bold ? 'B' : 'N');
    return 'A' + num(anchor.X) + ',' + num(anchor.Y) + ',' + anchor.RotationCode + ',' + FontNumber(element, name) +
           ',' + MultiplierDigit(element.HMul, name) + ',' + MultiplierDigit(element.VMul, name) + ',' + style + ',';
}

QByteArray SamsungTextHead(const TPLDataText& element, const QString& name)
{
    const EplAnchor anchor = EplAnchorOf(element);
    return 'T' + num(anchor.X) + ',' + num(anchor.Y) + ',' + FontNumber(element, name) + ',' +
           MultiplierDigit(element.HMul, name) + ',' + MultiplierDigit(element.VMul, name) + ",0," +
           anchor.RotationCode + ',' + (IsReversed(element) ? 'R' : 'N') + ',' + (element.Bold ? 'B' : 'N') + ',';
}

QByteArray TsplTextHead(const TPLDataText& element, const QString& name)
{
    // TSPL counts the angle the other way round: rotation 90 becomes 270, 270 becomes 90 and 0
    // stays 0. The second modulo brings a negative remainder back into 0..359, e.g. 450 gives -90,
    // then 270.
    const std::int32_t angle = ((360 - element.Rotation) % 360 + 360) % 360;
    return "TEXT " + num(dots(element.X1)) + ',' + num(dots(element.Y1)) + ",\"" + tsplFontDigit(element, name) +
           "\"," + num(angle) + ',' + MultiplierDigit(element.HMul, name) + ',' +
           MultiplierDigit(element.VMul, name) + ',';
}

QByteArray TsplEscapeQuotes(QByteArrayView text)
{
    // Example: Say "hi" becomes Say \["]hi\["].
    return text.toByteArray().replace('"', "\\[\"]");
}

} // namespace lc
