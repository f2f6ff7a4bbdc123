#pragma once

// The golden label file, built byte by byte from the published layout of the label file rather
// than by the writer under test. Every field holds a value other than its default, reserved bytes
// included, so that a reader or writer that skips, swaps or re-creates a field changes the bytes.

#include "shared/core/ByteStream.h"

#include <QByteArray>

#include <cstdint>

namespace lc::testing {

struct GoldenOptions {
    bool oldFormat = false;
};

inline void countedString(ByteWriter& w, const QByteArray& s)
{
    w.i32(static_cast<std::int32_t>(s.size()));
    w.bytes(s);
}

// Header strings (fields 1 to 7).
inline const QByteArray kGoldenVersion = "1.1";
inline const QByteArray kGoldenBackground = "back.bmp";
inline const QByteArray kGoldenDatabase = "/data/shop";
inline const QByteArray kGoldenTable = "ARTICLES";
inline const QByteArray kGoldenFilter = "PLU > 10";
inline const QByteArray kGoldenLabelName = "\xC5\xF2\xE8\xEA\xE5\xF2 1"; // "Етикет 1"
inline const QByteArray kGoldenPaperName = "Roll 58";

// Offsets of the fixed block, counted from its first byte, with the value the golden file holds.
struct BlockField {
    int offset;
    int width;
    const char* name;
    // Integer fields hold their value; float fields their value as a float.
    double value;
    bool isFloat;
};

inline constexpr BlockField kGoldenBlock[] = {
    {0, 4, "Width", 58.5, true},
    {4, 4, "Height", 40.25, true},
    {8, 4, "MarLeft", 1.5, true},
    {12, 4, "MarTop", 2.5, true},
    {16, 4, "DiHor", 37, true},
    {20, 4, "DiVer", 198, true},
    {24, 4, "NuHor", 138, false},
    {28, 4, "NuVer", 3, false},
    {32, 4, "PaperWidth", 100, true},
    {36, 4, "PaperHeight", 150, true},
    {40, 4, "BackSurf.Color", 0x00EEDDCC, false},
    {44, 1, "BackSurf.Kind", 1, false},
    {45, 4, "BackSurf.AlignColor", 0x0000FF00, false},
    {49, 4, "BackSurf.AlignLeft", 12.5, true},
    {53, 4, "BackSurf.AlignTop", 7.5, true},
    {57, 1, "BackSurf.ShowAlign", 1, false},
    {58, 4, "Grid.Color", 0x00123456, false},
    {62, 4, "Grid.IncX", 2.5, true},
    {66, 4, "Grid.IncY", 3.5, true},
    {70, 1, "Grid.Show", 1, false},
    {71, 1, "ShowMargins", 1, false},
    {72, 4, "SelColor", 0x00654321, false},
    {76, 4, "Frame.Color", 0x00ABCDEF, false},
    {80, 4, "Frame.Dist1", 0.5, true},
    {84, 4, "Frame.Dist2", 1.5, true},
    {88, 1, "Frame.Style", 2, false},
    {89, 4, "Frame.PenWidth", 0.3, true},
    {93, 1, "UseDatabase", 1, false},
    {94, 4, "PrintInfo.LabelCount", 5, false},
    {98, 4, "PrintInfo.MarginColor", 0x00112233, false},
    {102, 4, "PrintInfo.StartRow", 2, false},
    {106, 4, "PrintInfo.StartCol", 3, false},
    {110, 4, "PrintInfo.FromRecord", 4, false},
    {114, 4, "PrintInfo.ToRecord", 9, false},
    {118, 2, "PrintInfo.PaperSize", 11, false},
    {120, 1, "PrintInfo.Orientation", 1, false},
};
inline constexpr int kBlockSize = 125;
inline constexpr int kElementCountOffset = 121;
inline constexpr int kGoldenElementCount = 8;

inline void writeBlockField(ByteWriter& w, const BlockField& f)
{
    if (f.isFloat) {
        w.f32(static_cast<float>(f.value));
    } else if (f.width == 4) {
        w.u32(static_cast<std::uint32_t>(f.value));
    } else if (f.width == 2) {
        w.u16(static_cast<std::uint16_t>(f.value));
    } else {
        w.u8(static_cast<std::uint8_t>(f.value));
    }
}

// The 44-byte common part; `n` makes each element's values its own. An image's ObjectNo is its
// logo number 0..2.
inline void commonPart(ByteWriter& w, int n, std::uint8_t objectNo)
{
    w.u32(0x00010203u + n);        // Color
    w.u32(0x00A0B0C0u + n);        // BackColor
    w.u32(0x00C0FFEEu + n);        // FrameColor
    w.u8(0x5A);                    // Reserved
    w.u8(1);                       // ShowFrame
    w.u8(0);                       // Transparent
    w.f32(0.35f);                  // PenWidth
    w.f32(2.0f + n);               // X1
    w.f32(3.0f + n);               // Y1
    w.f32(40.0f + n);              // X2
    w.f32(20.0f + n);              // Y2
    w.i32(180);                    // Rotation
    w.i32(25);                     // Spacing
    w.u8(objectNo);                // ObjectNo
}

inline void dataPart(ByteWriter& w, float size, const GoldenOptions& o)
{
    countedString(w, "Arial");     // FontName
    countedString(w, "NAME");      // DataField
    w.f32(size);                   // Size
    w.u8(1);                       // FromDatabase
    if (!o.oldFormat) {
        w.u8(2);                   // HMul
        w.u8(4);                   // VMul
    }
}

inline void dataTextPart(ByteWriter& w, const QByteArray& text)
{
    countedString(w, text);        // Text
    w.u8(0);                       // Align
    w.u8(1);                       // Bold
    w.u8(1);                       // Italic
    w.u8(1);                       // Underline
}

inline QByteArray goldenLabelFile(const GoldenOptions& o = {})
{
    ByteWriter w;
    countedString(w, kGoldenVersion);
    countedString(w, kGoldenBackground);
    countedString(w, kGoldenDatabase);
    countedString(w, kGoldenTable);
    countedString(w, kGoldenFilter);
    countedString(w, kGoldenLabelName);
    countedString(w, kGoldenPaperName);
    for (const BlockField& f : kGoldenBlock) {
        writeBlockField(w, f);
    }
    w.i32(kGoldenElementCount);

    // 1: line
    w.u8(1);
    commonPart(w, 1, 11);

    // 2: printer-font text
    w.u8(2);
    commonPart(w, 2, 12);
    dataPart(w, 2.0f, o);
    dataTextPart(w, "\xD6\xE5\xED\xE0: \"A\"");   // "Цена: "A""

    // 3: barcode
    w.u8(3);
    commonPart(w, 3, 13);
    dataPart(w, 15.0f, o);
    countedString(w, "2000000000015");         // Sample
    countedString(w, "^A3^p0");                // DataCode
    w.u8(7);                                   // BarType
    w.f32(0.25f);                              // ModuleWidth
    w.f32(0.625f);                             // ModuleWidth2
    w.f32(3.0f);                               // TextHeight
    w.u8(0);                                   // ShowText
    w.f32(1.0f);                               // MarginX
    w.f32(0.5f);                               // MarginY
    if (!o.oldFormat) {
        countedString(w, "V02,13,N,\"Code\",\"2000000000015\"");  // DataRef1
        countedString(w, "C01,6,R0,+1,\"Count\",1");             // DataRef2
    }

    // 4: rectangle
    w.u8(4);
    commonPart(w, 4, 14);
    w.u32(0x11223344u);                        // the unused 4 bytes

    // 5: symbol
    w.u8(5);
    commonPart(w, 5, 15);
    dataPart(w, 6.5f, o);
    w.u8(0xB5);                                // SymbolChar
    w.u8(1);                                   // SymbolBold

    // 6: scale parameter field
    w.u8(6);
    commonPart(w, 6, 16);
    dataPart(w, 3.0f, o);
    dataTextPart(w, "12");
    countedString(w, "Qty: ");                 // Prefix
    countedString(w, " pc");                   // Suffix
    if (!o.oldFormat) {
        countedString(w, "V03,4,R0,\"Qty\",1,pc");  // DataRef
    }
    w.u16(0x4002);                             // FieldIndex: variable, format 2

    // 7: image
    w.u8(7);
    commonPart(w, 7, 2);
    countedString(w, "logo.bmp");              // FileName

    // 8: paragraph
    w.u8(8);
    commonPart(w, 8, 18);
    dataPart(w, 3.5f, o);
    dataTextPart(w, "Two words");
    w.f32(48.0f);                              // X2 again
    w.f32(28.0f);                              // Y2 again
    return w.take();
}

// Where the fixed block starts: after the seven counted strings.
inline int goldenBlockStart()
{
    return 7 * 4 + int(kGoldenVersion.size() + kGoldenBackground.size() + kGoldenDatabase.size() + kGoldenTable.size() +
                       kGoldenFilter.size() + kGoldenLabelName.size() + kGoldenPaperName.size());
}

} // namespace lc::testing
