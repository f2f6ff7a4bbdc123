#pragma once

#include "labeldesigner/model/settings/PackedPrintSettings.h"
#include "labeldesigner/model/settings/TPLMeasure.h"
#include "shared/printer/PrinterType.h"

#include <QByteArray>

#include <cstdint>

namespace lc {

// What the frame of the command files (header and trailer) and the element writers take from the
// label settings for one save.
struct CommandFrame {
    explicit CommandFrame(const PrinterModel& model) : Model(model) {}

    PrinterModel Model;
    QByteArray FormName;
    // The label's top-left corner on the printer, in dots: Round(MarLeft x 8), Round(MarTop x 8).
    std::int32_t RefX = 0;
    std::int32_t RefY = 0;
    float Width = 0; // mm
    float Height = 0;
    PackedPrintSettings Print;
    QByteArray CodeTableText; // Print.CodeTable in decimal
    std::uint8_t PrinterFlags = 0; // low byte of Round(DiHor)
    // ESC/POS page mode only: dots per millimetre and the label's size in dots.
    double EscPosDotsPerMmX = 0;
    double EscPosDotsPerMmY = 0;
    std::uint16_t PageWidthDots = 0;
    std::uint16_t PageHeightDots = 0;

    PrinterLanguage Language() const { return Model.Language; }
};

// The frame of a save of a label with these settings for this printer model. Throws lc::RangeError
// for a code that no printer model has, or settings that do not fit the printer's fields.
CommandFrame CommandFrameFor(const TPLMeasure::Fields& measure, TPrinterType printerType);

// The bytes before and after the elements' commands in each file. Text lines end in CR LF; the
// ESC/POS parts are raw bytes.
QByteArray FormHeader(const CommandFrame& frame);
QByteArray ExecuteHeader(const CommandFrame& frame);
QByteArray FormTrailer(const CommandFrame& frame);
QByteArray ExecuteTrailer(const CommandFrame& frame);

// The TSPL gap between labels in millimetres: none on a paper roll.
inline constexpr int kTsplLabelGapMm = 2;

} // namespace lc
