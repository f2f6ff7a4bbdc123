/*
 * Parses the line-based glyph data into flat arrays and builds, for each glyph table, a lookup
 * from character code to glyph record. Each non-empty line becomes one record: its number goes to
 * m_numbers, its raw bytes to m_records, and its decoded points are appended to m_points.
 * m_firstPoint then receives the record's end offset, so record i's points run from
 * m_firstPoint[i] to m_firstPoint[i+1]. The code tables are resolved only after every line is
 * read, so a table may name a glyph anywhere in the data. Shared parses the built-in data once.
 */
#include "labeldesigner/model/hershey/HersheyGlyphs.h"

#include "labeldesigner/model/hershey/HersheyData.h"
#include "shared/core/UserError.h"

#include <QString>

namespace lc {

namespace {

constexpr int kNumberWidth = 5;

UserError badGlyphData(int lineNumber, const char* why)
{
    return UserError(QStringLiteral("The printer-font glyph data is damaged at line %1: %2.")
                         .arg(lineNumber)
                         .arg(QLatin1String(why)));
}

} // namespace

HersheyGlyphs HersheyGlyphs::Parse(QByteArrayView data)
{
    HersheyGlyphs glyphs;
    // This 0 is record 0's start. Each record then pushes its end, keeping Count() + 1 entries.
    glyphs.m_firstPoint.push_back(0);
    int lineNumber = 0;
    for (qsizetype start = 0; start < data.size();) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0) {
            end = data.size();
        }
        const QByteArrayView line = data.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.isEmpty()) {
            continue;
        }
        // The number, a blank, then James Hurt's coding: one character per coordinate, offset
        // from 'R'; the first pair is the glyph's extent and " R" lifts the pen.
        bool ok = false;
        // The first five characters hold the number. A line of five characters or fewer leaves ok
        // false and is rejected.
        const int number = line.size() > kNumberWidth ? line.first(kNumberWidth).trimmed().toInt(&ok) : 0;
        if (!ok || number <= 0 || number > 0xFFFF || line[kNumberWidth] != ' ') {
            throw badGlyphData(lineNumber, "no glyph number");
        }
        const QByteArrayView coding = line.sliced(kNumberWidth + 1);
        // The first pair is the glyph's extent. It is required but not stored, which is why the
        // loop starts at 2.
        if (coding.size() < 2 || coding.size() % 2 != 0) {
            throw badGlyphData(lineNumber, "an odd number of coordinates");
        }
        bool penDown = false;
        for (qsizetype i = 2; i < coding.size(); i += 2) {
            // A pen-up mark is stored only after a drawn point, so a leading or repeated " R" adds
            // nothing.
            if (coding[i] == ' ' && coding[i + 1] == 'R') {
                if (penDown) {
                    glyphs.m_points.push_back({kPenUp, 0});
                }
                penDown = false;
                continue;
            }
            // 'R' stands for zero, so for example 'M' gives -5 and 'W' gives +5.
            const int x = coding[i] - 'R';
            const int y = coding[i + 1] - 'R';
            // The ±40 bound fits an int8 and never collides with kPenUp (-64).
            if (x < -40 || x > 40 || y < -40 || y > 40) {
                throw badGlyphData(lineNumber, "a point outside the glyph grid");
            }
            glyphs.m_points.push_back({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
            penDown = true;
        }
        glyphs.m_numbers.push_back(static_cast<std::uint16_t>(number));
        glyphs.m_records.push_back(line.toByteArray());
        glyphs.m_firstPoint.push_back(static_cast<std::uint32_t>(glyphs.m_points.size()));
    }

    // None is resolved as well. All its entries name the blank glyph, so the data must hold that
    // glyph.
    for (const HersheyTable table :
         {HersheyTable::Latin, HersheyTable::Cyrillic, HersheyTable::Greek, HersheyTable::None}) {
        for (int code = 0; code < 256; ++code) {
            const std::uint16_t number = HersheyGlyphNumber(table, static_cast<unsigned char>(code));
            // Each of the 1024 lookups is a linear scan through IndexOf.
            const int index = glyphs.IndexOf(number);
            if (index < 0) {
                throw UserError(QStringLiteral("The printer-font glyph data has no glyph %1.").arg(number));
            }
            glyphs.m_tables[static_cast<int>(table)][code] = static_cast<std::int16_t>(index);
        }
    }
    return glyphs;
}

const HersheyGlyphs& HersheyGlyphs::Shared()
{
    // A function-local static is initialised once, even with concurrent callers. If Parse throws,
    // it stays uninitialised and the next call parses again.
    static const HersheyGlyphs shared = Parse(kHersheyData);
    return shared;
}

int HersheyGlyphs::IndexOf(std::uint16_t number) const
{
    // For a duplicated number, the first record in data order wins.
    for (int i = 0; i < Count(); ++i) {
        if (m_numbers[i] == number) {
            return i;
        }
    }
    return -1;
}

std::span<const HersheyPoint> HersheyGlyphs::Points(int index) const
{
    // The index is not checked and must lie in [0, Count()).
    return std::span<const HersheyPoint>(m_points).subspan(m_firstPoint[index],
                                                           m_firstPoint[index + 1] - m_firstPoint[index]);
}

} // namespace lc
