#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace lc {

// One point of a glyph in 1/32 of the character cell, x to the right and y down from the cell's
// centre; x == kPenUp ends a stroke.
struct HersheyPoint {
    std::int8_t X;
    std::int8_t Y;
};
inline constexpr std::int8_t kPenUp = -64;

// The three glyph tables of the preview; which one a label uses follows its code table.
enum class HersheyTable : std::uint8_t { Latin, Cyrillic, Greek, None };

// "0", "4", "5" Latin; "1", "2", "6" Cyrillic; "9" Greek; any other code table has no glyphs.
HersheyTable HersheyTableFor(QByteArrayView codeTableText);

// The Hershey number of the glyph that a table shows for a character code; 2199, the blank, for
// every code it leaves out (below 32 included).
std::uint16_t HersheyGlyphNumber(HersheyTable table, unsigned char code);

// Every glyph number the tables name, each once.
std::vector<std::uint16_t> HersheyTableGlyphNumbers();

// The glyph list of the preview, loaded once from the program's glyph data: one record per glyph
// in the order of the data, and for each table the record of every character code.
class HersheyGlyphs {
public:
    // Reads glyph data in the layout of HersheyData.cpp. Throws lc::UserError naming the line of a
    // malformed record, or a glyph number of the tables that the data lacks.
    static HersheyGlyphs Parse(QByteArrayView data);
    // The program's glyphs, parsed at the first call.
    static const HersheyGlyphs& Shared();

    int Count() const { return static_cast<int>(m_numbers.size()); }
    std::uint16_t Number(int index) const { return m_numbers[index]; }
    // The record as the data holds it (number, extent and points), for the glyph list window.
    const QByteArray& Record(int index) const { return m_records[index]; }
    // The position of a glyph number in the list, or -1.
    int IndexOf(std::uint16_t number) const;
    // The glyph's strokes: points, with pen-up marks between strokes.
    std::span<const HersheyPoint> Points(int index) const;
    // The glyph record that a table shows for a character code.
    int IndexFor(HersheyTable table, unsigned char code) const
    {
        return m_tables[static_cast<int>(table)][code];
    }

private:
    std::vector<std::uint16_t> m_numbers;
    std::vector<QByteArray> m_records;
    std::vector<HersheyPoint> m_points;
    std::vector<std::uint32_t> m_firstPoint; // Count() + 1 entries
    std::array<std::array<std::int16_t, 256>, 4> m_tables{};
};

} // namespace lc
