#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace lc {

class TPLMeasure;

// What the label settings dialog shows and edits: the label's name, size and offsets as text,
// and the label printer's settings packed into the sheet-layout fields of TPLMeasure.
struct LabelSettingsFormValues {
    QString Name;
    QString Width;  // PaperWidth
    QString Height; // PaperHeight
    QString MarLeft;
    QString MarTop;
    int Density = 10;        // NuHor bits 0-6
    int PrintDirection = 0;  // NuHor bit 7
    int PrintType = 0;       // DiHor bit 0: 0 normal, 1 condensed
    int SetElementCount = 0; // DiHor bits 1-3
    int SetChangeIndex = -1; // (DiHor >> 4) - 1: P1..P3 as 0..2, -1 none
    bool P1LabelCount = false; // DiVer bit 7
    bool PaperRoll = false;    // DiVer bit 6
    int CodeTable = 0;         // DiVer bits 0-5
    int ExtraLines = 0;        // NuVer

    friend bool operator==(const LabelSettingsFormValues&, const LabelSettingsFormValues&) = default;
};

// A packed field as the whole number the printer settings are; what is no such number reads 0.
std::int32_t PackedBits(float value);

// The dialog's values for the label as it is. A stored DiHor or DiVer that is no whole number of
// 32 bits unpacks as 0.
LabelSettingsFormValues ReadLabelSettingsForm(const TPLMeasure& measure);

// Applies every value, or none: the four numbers are parsed first, with the locale's decimal
// separator or a point. Gives the name of the first field that is not a decimal number (and then
// changes nothing), else none. Width and Height get the measure's rounding and minimum.
std::optional<QString> ApplyLabelSettingsForm(const LabelSettingsFormValues& values, TPLMeasure& measure);

// The print speed a density gives, or none outside 1..15.
std::optional<QString> PrintSpeedText(int density);

// A stored float shown as the shortest decimal text that reads back as the same value.
QString ShortestDecimalText(float value);

} // namespace lc
