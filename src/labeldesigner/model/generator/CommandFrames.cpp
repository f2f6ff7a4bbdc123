/*
 * Builds the frame of one save from the label settings, plus the header and trailer bytes of the
 * form and execute files. CommandFrameFor looks up the printer model, turns the margins (and, for
 * ESC/POS, the page size) into dots, and decodes the packed print settings. The four header and
 * trailer functions then switch on the frame's language. EPL, Samsung and TSPL parts are CR LF
 * text lines collected by Lines; ESC/POS parts are raw bytes with 16-bit values written low byte
 * first.
 */
#include "labeldesigner/model/generator/CommandFrames.h"

#include "labeldesigner/model/generator/FormName.h"
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"
#include "shared/printer/FormCodePage.h"

#include <QString>

#include <initializer_list>

namespace lc {

namespace {

QByteArray num(std::int64_t n)
{
    return QByteArray::number(n);
}

// At least four digits: 5 becomes "0005", while a longer number such as 12345 is kept whole.
QByteArray zeroPad4(std::int32_t n)
{
    return num(n).rightJustified(4, '0');
}

// No escaping: the text is written between the quotes as it stands.
QByteArray quoted(const QByteArray& text, char quote)
{
    return quote + text + quote;
}

// Text lines, each ended with CR LF.
class Lines {
public:
    // Each line, even an empty one, gets CR LF, so << "" writes a blank line.
    Lines& operator<<(const QByteArray& line)
    {
        m_bytes += line;
        m_bytes += "\r\n";
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

bool isAnyOf(TPrinterType code, std::initializer_list<TPrinterType> codes)
{
    for (const TPrinterType c : codes) {
        if (c == code) {
            return true;
        }
    }
    return false;
}

// Truncates millimetres to dots and throws rather than wrap: a 58 mm width at 8 dots per mm is
// 464, while a negative size or one above 65535 dots fails.
std::uint16_t dots16(double mm, double dotsPerMm, const char* what)
{
    const std::int32_t dots = truncToInt(mm * dotsPerMm);
    if (dots < 0 || dots > 0xFFFF) {
        throw RangeError(QStringLiteral("Range check error: the label %1 of %2 dots does not fit the printer")
                             .arg(QLatin1String(what))
                             .arg(dots));
    }
    return static_cast<std::uint16_t>(dots);
}

QByteArray eplFormHeader(const CommandFrame& f)
{
    const TPrinterType code = f.Model.Code;
    const PackedPrintSettings& p = f.Print;
    Lines out;
    // Starts with a blank line, then deletes the form of the label's name and stores it anew (FK,
    // FS).
    out << "" << "FK" + quoted(f.FormName, '"') << "FS" + quoted(f.FormName, '"');
    // The code table line depends on the model: its number for four models, a Zebra line only when
    // ZebraCodePageLine gives one, fixed lines for Daisy, and none otherwise.
    if (isAnyOf(code, {ptDatecsLP50M, ptDatecsLP1000, ptKW, ptQAX})) {
        out << "I" + f.CodeTableText;
    } else if (code == ptZebraLP2824) {
        if (const QByteArray line = ZebraCodePageLine(p.CodeTable); !line.isEmpty()) {
            out << line;
        }
    } else if (code == ptDaisy) {
        out << "I8,10,001" << "JF";
    }
    // The reference point in dots from the rounded margins, then ZT or ZB for the print direction.
    out << "R" + num(f.RefX) + "," + num(f.RefY);
    out << (p.PrintDirection == 0 ? "ZT" : "ZB");
    // QAX takes no density line.
    if (code != ptQAX) {
        out << "D" + num(p.Density);
    }
    if (code == ptZebraLP2824) {
        out << "S4";
    } else {
        out << "TDDD-MN-Y2" << "TTH:M" << "S2";
    }
    // Label length and width in dots, truncated and zero-padded: a 40 mm height gives "Q0320,20".
    out << "Q" + zeroPad4(truncToInt(double(f.Height) * 8)) + ",20";
    out << "q" + zeroPad4(truncToInt(double(f.Width) * 8));
    if (code == ptKW) {
        out << "QA" + num(p.ExtraLines);
    }
    if (isAnyOf(code, {ptDatecsLP50M, ptDatecsLP1000, ptKW, ptQAX})) {
        out << "j" + num(p.CondensedPrint ? 1 : 0);
    }
    // The set lines are written only when a set element count is given.
    if (p.SetElementCount != 0) {
        out << "^V" + num(p.SetElementCount) + "^F" + num(p.SetChangeParam);
    }
    return out.bytes();
}

QByteArray samsungFormHeader(const CommandFrame& f)
{
    Lines out;
    out << "" << "TD" + quoted(f.FormName, '\'') << "" << "TS" + quoted(f.FormName, '\'') << "";
    // The Samsung density is the stored density plus 5.
    out << "CB" << "SS3" << "SD" + num(f.Print.Density + 5) << (f.Print.PrintDirection == 0 ? "SOT" : "SOB");
    // Sizes round half to even: 30.0625 mm is 240.5 dots, written as 240.
    out << "SL" + num(roundHalfEven(double(f.Height) * 8)) << "SW" + num(roundHalfEven(double(f.Width) * 8)) << "";
    return out.bytes();
}

QByteArray tsplFormHeader(const CommandFrame& f)
{
    Lines out;
    // TSPL sizes are whole millimetres, truncated: 57.9 mm writes 57.
    out << "SIZE " + num(truncToInt(f.Width)) + " mm, " + num(truncToInt(f.Height)) + " mm";
    // A paper roll has no gap; labels get kTsplLabelGapMm.
    out << "GAP " + num(f.Print.PaperRoll ? 0 : kTsplLabelGapMm) + " mm, 0";
    out << "DENSITY " + num(f.Print.Density);
    out << "DIRECTION " + num(f.Print.PrintDirection);
    out << "CODEPAGE 866";
    return out.bytes();
}

QByteArray le16(std::uint16_t v)
{
    QByteArray out;
    out += char(v & 0xFF);
    out += char(v >> 8);
    return out;
}

QByteArray escPosExecuteHeader(const CommandFrame& f)
{
    // ESC L enters page mode; the TM-L90 also gets GS P with both bytes zero.
    QByteArray out("\x1B\x4C", 2);
    if (f.Model.Code == ptEpsonTML90) {
        out += QByteArray("\x1D\x50\x00\x00", 4);
    }
    // ESC W sets the print area at 0,0 with the page's size in dots, each value low byte first.
    out += QByteArray("\x1B\x57\x00\x00\x00\x00", 6) + le16(f.PageWidthDots) + le16(f.PageHeightDots);
    // Then the font (ESC M 0), the code table (ESC t) and the direction (ESC T 0).
    out += QByteArray("\x1B\x4D\x00", 3);
    out += QByteArray("\x1B\x74\x2E", 3);
    out += QByteArray("\x1B\x54\x00", 3);
    return out;
}

} // namespace

// Throws before any field is set when the code has no model. Margins become dots by rounding half
// to even, so 2.0625 mm gives 16.
CommandFrame CommandFrameFor(const TPLMeasure::Fields& m, TPrinterType printerType)
{
    const std::optional<PrinterModel> model = PrinterModelFor(printerType);
    if (!model) {
        throw RangeError(QStringLiteral("Range check error: no printer model has the code %1").arg(printerType));
    }
    CommandFrame f(*model);
    f.FormName = FormName(m.LabelName);
    f.RefX = roundHalfEven(double(m.MarLeft) * 8);
    f.RefY = roundHalfEven(double(m.MarTop) * 8);
    f.Width = m.Width;
    f.Height = m.Height;
    // The four DiHor, DiVer, NuHor and NuVer values hold the packed print settings; DiHor also
    // gives PrinterFlags from the low byte of its rounded value.
    f.Print = DecodePrintSettings({m.DiHor, m.DiVer, m.NuHor, m.NuVer});
    f.CodeTableText = num(f.Print.CodeTable);
    f.PrinterFlags = static_cast<std::uint8_t>(roundHalfEven(m.DiHor) & 0xFF);
    if (model->Language == PrinterLanguage::EscPos) {
        // The TM-L90 works at 180 by 360 dots per inch and other ESC/POS models at 8 dots per mm
        // both ways; the page size is computed only for ESC/POS.
        f.EscPosDotsPerMmX = printerType == ptEpsonTML90 ? 180 / 25.4 : 8;
        f.EscPosDotsPerMmY = printerType == ptEpsonTML90 ? 360 / 25.4 : 8;
        f.PageWidthDots = dots16(m.Width, f.EscPosDotsPerMmX, "width");
        f.PageHeightDots = dots16(m.Height, f.EscPosDotsPerMmY, "height");
    }
    return f;
}

QByteArray FormHeader(const CommandFrame& f)
{
    switch (f.Language()) {
    case PrinterLanguage::Epl:
        return eplFormHeader(f);
    case PrinterLanguage::Samsung:
        return samsungFormHeader(f);
    case PrinterLanguage::Tspl:
        return tsplFormHeader(f);
    case PrinterLanguage::EscPos:
        // ESC/POS starts the form file with ESC @ alone.
        return QByteArray("\x1B\x40", 2);
    }
    return {};
}

QByteArray ExecuteHeader(const CommandFrame& f)
{
    switch (f.Language()) {
    case PrinterLanguage::Epl:
        // EPL and Samsung recall the stored form by name and end with ?, which starts the data
        // lines that follow.
        return (Lines() << "" << "FR" + quoted(f.FormName, '"') << "?").bytes();
    case PrinterLanguage::Samsung:
        return (Lines() << "TR" + quoted(f.FormName, '\'') << "?").bytes();
    case PrinterLanguage::Tspl:
        // TSPL clears the image buffer before the element commands.
        return (Lines() << "CLS").bytes();
    case PrinterLanguage::EscPos:
        return escPosExecuteHeader(f);
    }
    return {};
}

QByteArray FormTrailer(const CommandFrame& f)
{
    switch (f.Language()) {
    case PrinterLanguage::Epl: {
        Lines out;
        out << "FE";
        // Y2 is added only on a paper roll.
        if (f.Print.PaperRoll) {
            out << "Y2";
        }
        return out.bytes();
    }
    case PrinterLanguage::Samsung:
        return (Lines() << "" << "TE" << "").bytes();
    case PrinterLanguage::Tspl:
    case PrinterLanguage::EscPos:
        return {};
    }
    return {};
}

QByteArray ExecuteTrailer(const CommandFrame& f)
{
    switch (f.Language()) {
    case PrinterLanguage::Epl:
        // With P1LabelCount the scale fills in "^U8", its parameter P1: the number of labels.
        return (Lines() << (f.Print.P1LabelCount ? "P1,^U8" : "P1,1") << "").bytes();
    case PrinterLanguage::Samsung:
        return (Lines() << "P1").bytes();
    case PrinterLanguage::Tspl:
        return (Lines() << (f.Print.P1LabelCount ? "PRINT ^U8" : "PRINT 1")).bytes();
    case PrinterLanguage::EscPos:
        // The TM-L90 ends with a single FF; the other ESC/POS models get a longer fixed sequence.
        return f.Model.Code == ptEpsonTML90 ? QByteArray("\x0C", 1) : QByteArray("\x1B\x0C\x1D\x0C\x18", 5);
    }
    return {};
}

} // namespace lc
