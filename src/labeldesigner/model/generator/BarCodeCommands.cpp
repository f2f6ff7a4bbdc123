/*
 * Turns one barcode element into printer commands for the sink's language. WriteBarCodeCommands
 * removes control bytes from the code and dispatches to one writer per language. Each writer first
 * refuses a BarType its table lacks, then turns millimetres into dots by truncation, the rotation
 * into quarter turns, and the module width into a narrow/wide step pair. EPL and Samsung put the
 * layout in the form file and any variable data in the execute file; ESC/POS builds one binary
 * block and TSPL one BARCODE line, both in the execute file. Variable numbers come from the sink,
 * which throws on clashes.
 */
#include "labeldesigner/model/generator/BarCodeCommands.h"

#include "labeldesigner/model/barcode/BarCodePatterns.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/DefinitionLines.h"
#include "labeldesigner/model/generator/EscapeQuotes.h"
#include "labeldesigner/model/generator/PrinterFontCommands.h"
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"
#include "shared/text/QuotedBytes.h"

#include <QString>

#include <array>
#include <cmath>
#include <optional>

namespace lc {

namespace {

// Decimal text of a whole number.
QByteArray num(std::int64_t n)
{
    return QByteArray::number(n);
}

// Wraps the text in double quotes as it stands; callers escape inner quotes first where the data
// can hold them.
QByteArray quoted(QByteArrayView text)
{
    return '"' + text.toByteArray() + '"';
}

// Trunc(mm x dots per mm).
std::int32_t dots(double mm, double dotsPerMm)
{
    // Truncates toward zero: 10.3 mm at 8 dots per mm is 82.4, written as 82.
    return truncToInt(mm * dotsPerMm);
}

// The quarter turns of the element: 0, 1 (90), 2 (180) or 3 (270).
int quarterTurns(std::int32_t rotation)
{
    // Normalises first so negative angles count: -90 gives ((-90 % 360) + 360) % 360 = 270, which
    // is three quarter turns. Angles between right angles round down, so 100 counts as one.
    return int(((rotation % 360 + 360) % 360) / 90);
}

// The printers make turned bars a little wider; a module width chosen for a turned barcode
// carries this allowance, in mm.
double turnAllowance(std::int32_t rotation)
{
    // Only the 90 and 270 degree turns, which have odd quarter counts, carry the allowance.
    return quarterTurns(rotation) % 2 == 1 ? 0.05 : 0.0;
}

// The k of 1..highest whose width k x 0.125 mm plus the allowance is the module width.
std::optional<int> moduleStep(double width, double allowance, int highest)
{
    for (int k = 1; k <= highest; ++k) {
        // Compares within 0.0001 rather than exactly, since widths such as 0.30 have no exact
        // binary value; a turned width of 0.30 mm matches k = 2 (0.25 + 0.05).
        if (std::fabs(width - (k * 0.125 + allowance)) < 0.0001) {
            return k;
        }
    }
    // No step fits, for example an unturned width of 0.30 mm; narrowWide then uses 2.
    return std::nullopt;
}

QByteArray narrowWide(std::optional<int> step)
{
    // Narrow and wide are consecutive steps: k = 3 gives "3,4", and no match gives "2,3".
    const int k = step.value_or(2);
    return num(k) + ',' + num(k + 1);
}

QString barCodeName(const TPLBarCode& element)
{
    // The element's name in error messages: its code in quotes and its type's name.
    return QStringLiteral("The barcode \"%1\" (%2)")
        .arg(QuotedBytes(element.DataCode), cp1251::decode(BarCodeTypeName(element.BarType)));
}

[[noreturn]] void refuseType(const TPLBarCode& element, const CommandSink& sink)
{
    // Always throws, so callers index their tables only after this check passes.
    throw UserError(QStringLiteral("%1 cannot be printed by the printer model \"%2\": its language has no such "
                                   "barcode. Choose another barcode type or printer model. Nothing was saved.")
                        .arg(barCodeName(element), QString::fromLatin1(sink.Frame().Model.Caption)));
}

// --- EPL family ---

struct EplSelector {
    // The EPL selector, and the data length written in the variable definition for scale codes.
    const char* Selector;
    const char* DataLength;
    // Code 128 and CODE93 are specified one step narrower than the other types.
    bool WiderStep;
};

// UPC-A holds 11 data digits, the count that the barcode dialog takes.
constexpr std::array<EplSelector, kBarCodeTypes> kEplSelectors = {{
    {"E30", "12", false},
    {"A30", "12", false},
    {"E80", "7", false},
    {"3", "63", false},
    {"UA", "11", false},
    {"1E", "63", true},
    {"0", "63", true},
    {"1", "63", true},
    {"9", "63", true},
    {"3C", "63", false},
}};

// EPL rotation digits indexed by quarter turns: 90 degrees writes "3" and 270 writes "1".
constexpr std::array<const char*, 4> kEplRotation = {"0", "3", "2", "1"};

// The variables and counters that DataCode names: the names of its data references.
bool namesDataRef(const TPLBarCode& element)
{
    // True when either reference starts with V or C followed by two digits, and those three bytes
    // occur in the code. A reference beginning "V05" with the code "200V05" counts; one whose name
    // is absent from the code does not.
    for (const QByteArray* ref : {&element.DataRef1, &element.DataRef2}) {
        if (ref->size() >= 3 && (ref->at(0) == 'V' || ref->at(0) == 'C') && IsAllDigits(ref->sliced(1, 2)) &&
            element.DataCode.contains(ref->first(3))) {
            return true;
        }
    }
    return false;
}

// Defines the variables and counters of the data references once per save: the definition in
// the form file, its default data (quotes removed) in the execute file.
void writeDataRefDefinitions(const TPLBarCode& element, CommandSink& sink)
{
    for (const QByteArray* ref : {&element.DataRef1, &element.DataRef2}) {
        // Empty references, and those not starting with V or C, define nothing.
        if (ref->isEmpty() || (ref->at(0) != 'V' && ref->at(0) != 'C')) {
            continue;
        }
        const DefinitionLineParts parts = SplitDefinitionLine(*ref);
        // A false result means this definition was already written in this save, so it is not
        // written twice. The call throws when a V number clashes with a barcode's own variable.
        if (!sink.DefineLabelVariable(parts, barCodeName(element))) {
            continue;
        }
        sink.FormLine(parts.FormPart);
        // The execute part is copied before its quotes are removed, so the parsed parts stay
        // unchanged.
        sink.ExecuteLine(QByteArray(parts.ExecutePart).replace('"', QByteArray()));
    }
}

void writeEpl(const TPLBarCode& element, const QByteArray& data, CommandSink& sink)
{
    // Checked before the table lookup below, which this bounds.
    if (element.BarType >= kBarCodeTypes) {
        refuseType(element, sink);
    }
    const EplSelector& type = kEplSelectors[element.BarType];
    // A type with WiderStep selects one step up for the same width. A width of 0.25 mm becomes
    // 0.375, so k = 3 and "3,4"; without the flag the same width gives "2,3".
    const double width = double(element.ModuleWidth) + (type.WiderStep ? 0.125 : 0.0);
    // The B command up to its data field: the position at 8 dots per mm taken to 16 bits, the
    // rotation digit, the selector, narrow/wide, the bar height in dots, and B or N for the text
    // line. An X1 of 12.5 mm gives 100.
    const QByteArray head = 'B' + num(std::uint16_t(dots(element.X1, 8))) + ',' + num(std::uint16_t(dots(element.Y1, 8))) +
                            ',' + kEplRotation[std::size_t(quarterTurns(element.Rotation))] + ',' + type.Selector + ',' +
                            narrowWide(moduleStep(width, turnAllowance(element.Rotation), 6)) + ',' +
                            num(dots(element.Size, 8)) + ',' + (element.ShowText == 1 ? 'B' : 'N') + ',';
    // The form defines the variable with the type's data length and the prompt ZUK plus its
    // digits, the B command names the variable, and the code itself goes to the execute file.
    if (data.contains('^')) {
        // Scale parameter codes: the scale fills the variable in.
        const QByteArray nn = sink.DefineNumberedVariable(barCodeName(element));
        sink.FormLine('V' + nn + ',' + type.DataLength + ",N," + quoted("ZUK" + nn));
        sink.FormLine(head + 'V' + nn);
        sink.ExecuteLine(data);
    } else if (!namesDataRef(element)) {
        // Plain data that names no reference is written into the command as a quoted constant.
        sink.FormLine(head + quoted(EscapeQuotes(data)));
    } else {
        writeDataRefDefinitions(element, sink);
        // The EAN types and Code 39 print fixed leading digits before the variable; the others
        // take the whole code as fixed text.
        qsizetype fixed = data.size();
        // Example: the code "200V05" with reference V05 on one of these types keeps "200" quoted
        // and appends V05 unquoted, so the printer takes the rest from the variable.
        if (element.BarType <= btCode39) {
            fixed = 0;
            // Counting stops at the first non-digit; a code with no leading digits leaves an empty
            // quoted part.
            while (fixed < data.size() && data[fixed] >= '0' && data[fixed] <= '9') {
                ++fixed;
            }
        }
        sink.FormLine(head + quoted(EscapeQuotes(data.first(fixed))) + data.sliced(fixed));
    }
}

// --- Samsung dialect ---

struct SamsungSelector {
    // The Samsung selector and the data length for the SV definition.
    const char* Selector;
    const char* DataLength;
};

// Indexed by BarType; only the first six types exist here, and the first two share selector 7 and
// length 12.
constexpr std::array<SamsungSelector, 6> kSamsungSelectors = {{
    {"7", "12"},
    {"7", "12"},
    {"8", "7"},
    {"0", "39"},
    {"5", "11"},
    {"9", "128"},
}};

void writeSamsung(const TPLBarCode& element, const QByteArray& data, CommandSink& sink)
{
    // Types past the sixth are refused before indexing.
    if (element.BarType >= kSamsungSelectors.size()) {
        refuseType(element, sink);
    }
    const SamsungSelector& type = kSamsungSelectors[element.BarType];
    // Every Samsung barcode prints through a variable; VariableDigits throws when the running
    // number passes the last one.
    const QByteArray nn = sink.VariableDigits(barCodeName(element));
    // The SV definition puts its prompt in single quotes, unlike EPL.
    sink.FormLine("SV" + nn + ',' + type.DataLength + ",N,'ZUK" + nn + '\'');
    // Here the rotation follows the bar height, ShowText becomes 1 or 0, and the module width gets
    // no WiderStep adjustment.
    sink.FormLine("B1" + num(dots(element.X1, 8)) + ',' + num(dots(element.Y1, 8)) + ',' + type.Selector + ',' +
                  narrowWide(moduleStep(element.ModuleWidth, turnAllowance(element.Rotation), 6)) + ',' +
                  num(dots(element.Size, 8)) + ',' + kEplRotation[std::size_t(quarterTurns(element.Rotation))] + ',' +
                  (element.ShowText == 1 ? '1' : '0') + ",V" + nn);
    sink.ExecuteLine(data);
}

// --- ESC/POS page mode ---

// GS k symbology: UPC-A 0, EAN-13 2 (also for EAN128), EAN-8 3, CODE39 4.
constexpr std::array<char, 6> kEscPosSymbology = {2, 2, 3, 4, 0, 2};
// The 58 mm printer's human-readable text under the bars, in dots.
constexpr int kEscPosTextDots = 21;
// The TM-L90 counts bar heights in its 180 dpi motion units.
constexpr double kEscPosBarDotsPerMm = 180 / 25.4;

// Low byte first: 300 becomes 0x2C then 0x01; bits above 16 are dropped.
QByteArray le16(std::int32_t value)
{
    QByteArray bytes;
    bytes += char(value & 0xFF);
    bytes += char((value >> 8) & 0xFF);
    return bytes;
}

void writeEscPos(const TPLBarCode& element, const QByteArray& data, CommandSink& sink)
{
    if (element.BarType >= kEscPosSymbology.size()) {
        refuseType(element, sink);
    }
    const CommandFrame& frame = sink.Frame();
    const bool lpq58 = sink.PrinterType() == ptLpq58EscPos;
    // The 58 mm model measures bar height in its own Y dots; other models use 180 dpi units, so 15
    // mm gives int(15 × 7.087) = 106.
    const std::int32_t barHeight = dots(element.Size, lpq58 ? frame.EscPosDotsPerMmY : kEscPosBarDotsPerMm);
    // GS h takes the height as one byte, so any height above 255 stops the save.
    if (barHeight > 0xFF) {
        throw UserError(QStringLiteral("%1 has bars %2 mm high, more than the printer model \"%3\" can print (%4 dots "
                                       "at most). Nothing was saved.")
                            .arg(barCodeName(element))
                            .arg(double(element.Size))
                            .arg(QString::fromLatin1(frame.Model.Caption))
                            .arg(0xFF));
    }
    // The vertical offset starts at the bar height in page Y dots. On the 58 mm model it also adds
    // 21 dots for the text line when the text is shown; the switch then adds the position.
    std::int32_t v = dots(element.Size, frame.EscPosDotsPerMmY);
    if (lpq58 && element.ShowText == 1) {
        v += kEscPosTextDots;
    }
    const std::int32_t x = dots(element.X1, frame.EscPosDotsPerMmX);
    const std::int32_t y = dots(element.Y1, frame.EscPosDotsPerMmY);
    const int turns = quarterTurns(element.Rotation);
    std::int32_t h = 0;
    // Maps the element's position into the page turned by the same quarter turns, measuring from
    // the far edge where the turn puts the origin: at 180 degrees h is PageWidthDots - x.
    switch (turns) {
    case 0:
        h = x;
        v += y;
        break;
    case 1:
        h = frame.PageHeightDots - y;
        v += x;
        break;
    case 2:
        h = frame.PageWidthDots - x;
        v += frame.PageHeightDots - y;
        break;
    default:
        h = y;
        v += frame.PageWidthDots - x;
        break;
    }
    QByteArray out;
    // GS h sets the bar height, then GS w the module width (2 when no step matches), then ESC T
    // the print direction by quarter turns.
    out += QByteArray("\x1D\x68", 2) + char(barHeight);
    out += QByteArray("\x1D\x77", 2) + char(moduleStep(element.ModuleWidth, 0.0, 6).value_or(2));
    out += QByteArray("\x1B\x54", 2) + char(turns);
    out += QByteArray("\x1B\x24\x00\x00\x1D\x24\x00\x00", 8);
    out += QByteArray("\x1B\x5C", 2) + le16(h);
    out += QByteArray("\x1D\x5C", 2) + le16(v);
    // GS f selects font 0, and GS H puts the text below the bars (2) or hides it (0).
    out += QByteArray("\x1D\x66\x00\x1D\x48", 5) + char(element.ShowText == 1 ? 2 : 0);
    // GS k: the symbology byte, the data, and a NUL that ends it.
    out += QByteArray("\x1D\x6B", 2) + kEscPosSymbology[element.BarType] + data + '\0';
    sink.ExecuteBytes(out);
}

// --- TSPL ---

constexpr std::array<const char*, 6> kTsplCodeTypes = {"EAN13", nullptr, "EAN8", "39", "UPCA", "EAN128"};
// TSPL angles per quarter turn; 90 degrees writes "270" here.
constexpr std::array<const char*, 4> kTsplRotation = {"0", "270", "180", "90"};

void writeTspl(const TPLBarCode& element, const QByteArray& data, CommandSink& sink)
{
    // The second type has no TSPL name and is refused like a type past the table.
    if (element.BarType >= kTsplCodeTypes.size() || kTsplCodeTypes[element.BarType] == nullptr) {
        refuseType(element, sink);
    }
    // The module step runs only to 4 here, so turned or unturned widths above 0.5 mm fall back to
    // "2,3".
    sink.ExecuteLine("BARCODE " + num(dots(element.X1, 8)) + ',' + num(dots(element.Y1, 8)) + ',' +
                     quoted(kTsplCodeTypes[element.BarType]) + ',' + num(dots(element.Size, 8)) + ',' +
                     (element.ShowText == 1 ? '1' : '0') + ',' + kTsplRotation[std::size_t(quarterTurns(element.Rotation))] +
                     ',' + narrowWide(moduleStep(element.ModuleWidth, turnAllowance(element.Rotation), 4)) + ',' +
                     quoted(TsplEscapeQuotes(data)));
}

} // namespace

// Every writer refuses an unsupported type before it writes anything to the sink.
void WriteBarCodeCommands(CommandSink& sink, const TPLBarCode& element)
{
    // Control bytes would end a command line or start an ESC/POS command of their own.
    const QByteArray data = PrintableBytes(element.DataCode);
    switch (sink.Language()) {
    case PrinterLanguage::Epl:
        writeEpl(element, data, sink);
        break;
    case PrinterLanguage::Samsung:
        writeSamsung(element, data, sink);
        break;
    case PrinterLanguage::EscPos:
        writeEscPos(element, data, sink);
        break;
    case PrinterLanguage::Tspl:
        writeTspl(element, data, sink);
        break;
    }
}

} // namespace lc
