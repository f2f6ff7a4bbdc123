/*
 * Builds the character-code-to-glyph-number tables for Latin, Cyrillic and Greek, plus an
 * all-blank one, and answers lookups and the list of glyph numbers used. Each real table starts
 * from a shared part for codes 32..127, then sets upper codes with ranges (fill) and single
 * entries (set). Later calls overwrite earlier ones, so their order matters. The tables are built
 * on the first call to tableOf. HersheyGlyphs::Parse checks every number they name against the
 * glyph data.
 */
#include "labeldesigner/model/hershey/HersheyGlyphs.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace lc {

namespace {

constexpr std::uint16_t kBlank = 2199;

using Table = std::array<std::uint16_t, 256>;

// Gives consecutive glyph numbers to a run of codes, both ends included: fill(t, 48, 57, 2700)
// maps '0' to 2700 and '9' to 2709.
void fill(Table& table, int from, int to, std::uint16_t first)
{
    for (int code = from; code <= to; ++code) {
        table[code] = static_cast<std::uint16_t>(first + (code - from));
    }
}

// Overrides single codes, usually inside a range that fill has just set.
void set(Table& table, std::initializer_list<std::pair<int, std::uint16_t>> entries)
{
    for (const auto& [code, glyph] : entries) {
        table[code] = glyph;
    }
}

// Codes 32..127, the same in every table.
Table asciiTable()
{
    // A std::array of integers starts uninitialised here, so every code is set to the blank before
    // the ranges are written.
    Table t;
    t.fill(kBlank);
    const std::uint16_t punctuation[] = {2714, 2728, 2275, 2719, 2271, 2718, 2727, 2721,
                                         2722, 2723, 2725, 2711, 2724, 2710, 2720};
    // Fifteen numbers for codes 33..47.
    std::copy(std::begin(punctuation), std::end(punctuation), t.begin() + 33);
    fill(t, 48, 57, 2700);
    const std::uint16_t signs[] = {2712, 2713, 2241, 2726, 2242, 2715, 2272};
    // Seven numbers for codes 58..64.
    std::copy(std::begin(signs), std::end(signs), t.begin() + 58);
    fill(t, 65, 90, 2501);
    const std::uint16_t brackets[] = {2223, 2720, 2224, kBlank, kBlank, 2717};
    // Six numbers for codes 91..96; two of them stay blank.
    std::copy(std::begin(brackets), std::end(brackets), t.begin() + 91);
    fill(t, 97, 122, 2601);
    const std::uint16_t braces[] = {2225, kBlank, 2226, kBlank, kBlank};
    // Five numbers for codes 123..127.
    std::copy(std::begin(braces), std::end(braces), t.begin() + 123);
    return t;
}

Table latinTable()
{
    Table t = asciiTable();
    set(t, {{128, 2188}, {170, 2936}, {186, 2941}});
    // The fill must come before the set on the next line, or the four single entries would be
    // overwritten.
    fill(t, 192, 223, 2801);
    set(t, {{194, 2933}, {195, 2934}, {206, 2935}, {222, 2937}});
    fill(t, 224, 255, 2901);
    set(t, {{226, 2938}, {227, 2939}, {238, 2940}, {254, 2942}});
    return t;
}

Table cyrillicTable()
{
    // Codes 128..191 not named here keep the blank from asciiTable.
    Table t = asciiTable();
    set(t, {{129, 4500}, {131, 4501}, {138, 4502}, {140, 4508}, {141, 4504}, {143, 4506}, {154, 4503},
            {156, 4509}, {157, 4505}, {159, 4507}, {163, 2510}, {188, 2610}, {189, 2519}, {190, 2619}});
    fill(t, 192, 223, 2801);
    fill(t, 224, 255, 2901);
    return t;
}

Table greekTable()
{
    Table t = asciiTable();
    set(t, {{128, 2188}, {162, 2157}, {184, 2151}, {185, 2153}, {186, 2154}, {188, 2155}, {190, 2152},
            {191, 2156}});
    // The Greek ranges leave gaps (192, 210, 218, 219, 224, 250, 251 and 255). Those codes keep
    // the blank glyph.
    fill(t, 193, 209, 2027);
    fill(t, 211, 217, 2044);
    fill(t, 220, 223, 2158);
    fill(t, 225, 241, 2127);
    set(t, {{242, 2187}});
    fill(t, 243, 249, 2144);
    fill(t, 252, 254, 2162);
    return t;
}

Table blankTable()
{
    Table t;
    t.fill(kBlank);
    return t;
}

const Table& tableOf(HersheyTable table)
{
    // Built once, in the enum's order Latin, Cyrillic, Greek, None, because the next line indexes
    // the array by the enum value.
    static const Table tables[] = {latinTable(), cyrillicTable(), greekTable(), blankTable()};
    return tables[static_cast<int>(table)];
}

} // namespace

HersheyTable HersheyTableFor(QByteArrayView codeTableText)
{
    if (codeTableText == "0" || codeTableText == "4" || codeTableText == "5") {
        return HersheyTable::Latin;
    }
    if (codeTableText == "1" || codeTableText == "2" || codeTableText == "6") {
        return HersheyTable::Cyrillic;
    }
    if (codeTableText == "9") {
        return HersheyTable::Greek;
    }
    return HersheyTable::None;
}

// Codes below 32 show as the blank in every table, whatever the table holds there.
std::uint16_t HersheyGlyphNumber(HersheyTable table, unsigned char code)
{
    // Control characters have no glyph: they show as a blank cell.
    return code < 32 ? kBlank : tableOf(table)[code];
}

std::vector<std::uint16_t> HersheyTableGlyphNumbers()
{
    std::vector<std::uint16_t> numbers;
    // None is left out. Its only number, the blank, already appears in the shared ASCII part of
    // the other tables.
    for (const HersheyTable table : {HersheyTable::Latin, HersheyTable::Cyrillic, HersheyTable::Greek}) {
        const Table& t = tableOf(table);
        numbers.insert(numbers.end(), t.begin(), t.end());
    }
    // Sorting first lets std::unique drop every duplicate, so each number appears once, in
    // ascending order.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace lc
