#pragma once

#include <QByteArray>

#include <cstdint>

namespace lc {

// The label printer's settings, which the label stores in the four sheet-layout fields of
// TPLMeasure (DiHor, DiVer, NuHor, NuVer) as whole numbers. Sheet printing still reads those
// fields as distances and counts, whatever they hold.
struct PackedPrintSettings {
    bool CondensedPrint = false;        // DiHor bit 0
    std::int32_t SetElementCount = 0;   // DiHor bits 1-3: 0..6 elements per set of common parameters
    std::int32_t SetChangeParam = 0;    // DiHor bits 4-5: 0 none, 1..3 the scale parameter P1..P3
    std::int32_t CodeTable = 0;         // DiVer bits 0-5: TCodeTable 0..11
    bool PaperRoll = false;             // DiVer bit 6
    bool P1LabelCount = false;          // DiVer bit 7: scale parameter P1 is the number of labels
    std::int32_t Density = 0;           // NuHor bits 0-6: 1..15
    std::int32_t PrintDirection = 0;    // NuHor bit 7
    std::int32_t ExtraLines = 0;        // NuVer, all of it: 0..255 lines at the end of the label

    friend bool operator==(const PackedPrintSettings&, const PackedPrintSettings&) = default;
};

// The four fields as stored.
struct PackedLayoutFields {
    float DiHor = 0;
    float DiVer = 0;
    std::int32_t NuHor = 0;
    std::int32_t NuVer = 0;

    friend bool operator==(const PackedLayoutFields&, const PackedLayoutFields&) = default;
};

inline constexpr std::int32_t kHighestCodeTable = 11;

// The code table a stored DiVer selects. Bits 0-5 above 11 name no table: they are a sheet
// distance that the file keeps as it is, and wherever a code table is used they count as 0.
std::int32_t UsedCodeTable(std::int32_t storedBits);

// Reads the settings back: each float is rounded (halves to even) and masked, and a code table
// above 11 reads as 0 (UsedCodeTable). Throws
// lc::RangeError when DiHor or DiVer is not a number or does not fit 32 bits.
PackedPrintSettings DecodePrintSettings(const PackedLayoutFields& fields);

// Packs the settings. Throws lc::RangeError when a setting does not fit its bits, so that it
// never spills into its neighbour.
PackedLayoutFields EncodePrintSettings(const PackedPrintSettings& settings);

// The label model's two derived variables: NormalPrint is 1 unless condensed print is on (it
// widens the printer-font cells of texts), CodeTableText is the code table as decimal text.
// Both are recomputed whenever the packed settings are loaded or changed.
struct PrintVariables {
    std::uint8_t NormalPrint = 0;
    QByteArray CodeTableText;

    friend bool operator==(const PrintVariables&, const PrintVariables&) = default;
};

std::uint8_t NormalPrintFor(float DiHor);
QByteArray CodeTableTextFor(float DiVer);
PrintVariables DerivePrintVariables(float DiHor, float DiVer);

} // namespace lc
