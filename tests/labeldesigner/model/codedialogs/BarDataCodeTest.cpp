/*
 * Tests BarDataCode, which converts a parts record to caret-coded text and back. The record holds
 * a fixed prefix, an optional count-mode prefix and numbered section slots. Each section is either
 * an item with a format and a shift, or a name such as "V07". Encode writes the text, and Decode
 * reads it back with a flag telling whether every byte was understood. SectionDigits and
 * FilledDigits count digits, taking a callback for the width of named sections. Randomised rounds
 * check that Decode undoes Encode and that any complete reading re-encodes to the same bytes.
 */
#include "labeldesigner/model/barcode/BarDataCode.h"

#include <gtest/gtest.h>

#include <random>

using namespace lc;

namespace {

// A numbered section with shift 0 unless given, and no name.
BarSection Item(int item, int format, int shift = 0) { return BarSection{item, format, shift, {}}; }
BarSection Named(const char* name) { return BarSection{BarSection::kNamed, 0, 0, name}; }

// The width of a named section: 5 digits for names starting with "V", 3 otherwise, so "V07" counts
// 5 and "C12" counts 3.
int NameLength(QByteArrayView name) { return name.startsWith("V") ? 5 : 3; }

} // namespace

TEST(BarDataCode, Ean13WithFixedArticleAndPrice)
{
    BarDataCodeParts parts;
    parts.fixedPart = "21";
    parts.sections[0] = Item(4, 4);     // "Арт No(Име5)", 5 symbols
    parts.sections[1] = Item(0, 3);     // "Цена", "xxxxx"
    EXPECT_EQ(BarDataCode::Encode(parts), "21^J4^PE");
    // Two fixed digits, five for "^J4" and five for the price format give 12.
    EXPECT_EQ(BarDataCode::FilledDigits(parts, NameLength), 12);
    // SampleFor returns one digit more than it is asked for: 13 for 12, and 11 for 10 below.
    EXPECT_EQ(BarDataCode::SampleFor(12), "8410894000109");
    EXPECT_EQ(BarDataCode::Balance(12, 0), QStringLiteral("FILL IN: 12 EMPTY: 0"));

    parts.sections[1] = Item(0, 1); // "xxx"
    // The three-digit price format gives 2 + 5 + 3 = 10.
    EXPECT_EQ(BarDataCode::FilledDigits(parts, NameLength), 10);
    EXPECT_EQ(BarDataCode::SampleFor(10), "84108940001");
}

TEST(BarDataCode, SectionCodesAndDigits)
{
    struct Case {
        BarSection section;
        int sectionIndex;
        QByteArray code;
        int digits;
    };
    // Formats are written in hex after the item's letter: 15 becomes "^NF", 16 "^N10" and 22
    // "^N16". For item 3 the digit count is the format plus one. A shift of 2 is written as "^E2"
    // in slots 0 and 1 only.
    const Case cases[] = {
        {Item(0, 0), 0, "^PB", 1},
        {Item(1, 4), 3, "^SF", 6},
        {Item(2, 1, 2), 0, "^E2^W8", 5},
        {Item(2, 1, 2), 1, "^E2^W8", 5},
        {Item(2, 1, 2), 2, "^W8", 5}, // the shift is coded in sections 1 and 2 only
        {Item(2, 4), 0, "^WB", 8},
        {Item(3, 0), 0, "^N0", 1},
        {Item(3, 15), 0, "^NF", 16},
        {Item(3, 16), 0, "^N10", 17},
        {Item(3, 22), 0, "^N16", 23},
        {Item(4, 7), 0, "^J7", 8},
        {Item(5, 0), 0, "^UB", 1},
        {Item(6, 0), 0, "^UC", 1},
        {Item(6, 3), 0, "^u4^U6", 4},
        {Item(7, 11), 0, "^uC^U7", 12},
        {Item(6, 1), 0, "^u2^U6", 2},
        {Item(8, 0), 0, "^w7", 4},
        {Item(9, 2), 0, "^t9", 6},
        {Item(10, 0), 0, "^d0", 10},
        {Item(10, 2), 0, "^d2", 6},
        {Item(11, 0), 0, "^T2", 4},
        {Item(12, 1), 0, "^d6", 8},
        {Item(12, 4), 0, "^d9", 6},
        {Item(13, 0), 0, "^A3", 7},
        {Item(14, 0), 0, "^H1^I0", 1},
        {Item(21, 4), 0, "^H5^I7", 5},
        {Named("V07"), 0, "V07", 5},
        {Named("C12"), 1, "C12", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(BarDataCode::SectionCode(c.section, c.sectionIndex), c.code);
        EXPECT_EQ(BarDataCode::SectionDigits(c.section, NameLength), c.digits);
        BarDataCodeParts parts;
        parts.sections[c.sectionIndex] = c.section;
        // Whatever slot the code was written from, decoding a lone code fills slot 0.
        const BarDataCodeReading reading = BarDataCode::Decode(c.code);
        EXPECT_TRUE(reading.complete);
        ASSERT_TRUE(reading.parts.sections[0]);
        BarSection expected = c.section;
        // A shift written from slot 2 or later was never encoded, so the decoded section has shift
        // 0.
        if (c.sectionIndex >= 2)
            expected.shift = 0;
        EXPECT_EQ(*reading.parts.sections[0], expected);
    }
}

TEST(BarDataCode, CountModeForm)
{
    BarDataCodeParts parts;
    parts.fixedPart = "2";
    parts.fixedCountPart = "99";
    parts.sections[0] = Item(0, 3);
    // The fixed part "2" follows "^y1" and the count part "99" follows "^z1". Both come before the
    // sections.
    EXPECT_EQ(BarDataCode::Encode(parts), "^y12^z199^PE");
    // One fixed digit plus five for the "^PE" format makes 6.
    EXPECT_EQ(BarDataCode::FilledDigits(parts, NameLength), 6); // the count-mode digits are not counted
    EXPECT_EQ(BarDataCode::Decode("^y12^z199^PE").parts, parts);

    // Without sections, and with a variable following, the count-mode digits are still read back.
    parts.sections[0].reset();
    EXPECT_EQ(BarDataCode::Decode("^y12^z199").parts, parts);
    parts.sections[0] = Named("V01");
    EXPECT_EQ(BarDataCode::Decode("^y12^z199V01").parts, parts);
}

TEST(BarDataCode, TypeList)
{
    const auto& types = BarDataCode::TypeChoices();
    EXPECT_EQ(types[3].item, QStringLiteral("UPC A"));
    EXPECT_EQ(types[3].barType, 4);
    EXPECT_EQ(types[3].totalDigits, 11);
    EXPECT_STREQ(types[2].mask, "9999999;1;_");
    EXPECT_EQ(types[9].totalDigits, 63);
    EXPECT_EQ(types[9].mask, nullptr);
    // TypeIndexOf must give back each entry's own index, so every barType in the list must be
    // unique.
    for (std::size_t index = 0; index < types.size(); ++index)
        EXPECT_EQ(BarDataCode::TypeIndexOf(types[index].barType), int(index));
}

TEST(BarDataCode, DecodeOfEncodeGivesTheSameParts)
{
    // A fixed seed makes any failing round repeat, and the failing code is printed with the
    // assertion.
    std::mt19937 random(24);
    auto pick = [&](int count) { return int(random() % unsigned(count)); };
    for (int round = 0; round < 3000; ++round) {
        BarDataCodeParts parts;
        const int sections = pick(7);
        for (int slot = 0; slot < sections; ++slot) {
            BarSection section;
            // Named sections and shifts are only generated for the first two slots, the only
            // places where Encode writes them. Names are "V" or "C" with two digits from 10 to 99.
            if (slot < 2 && pick(5) == 0) {
                section = Named(pick(2) ? "V" : "C");
                section.name += QByteArray::number(10 + pick(90));
            } else {
                section.item = pick(BarDataCode::kFixedItemCount);
                section.format = pick(int(BarDataCode::FormatList(section.item).size()));
                if (slot < 2 && section.item == BarDataCode::kQuantityItem)
                    section.shift = pick(7);
            }
            parts.sections[slot] = section;
        }
        if (pick(2))
            parts.fixedPart = QByteArray::number(pick(1000));
        if (pick(3) == 0)
            parts.fixedCountPart = QByteArray::number(1 + pick(999));
        const QByteArray code = BarDataCode::Encode(parts);
        const BarDataCodeReading reading = BarDataCode::Decode(code);
        ASSERT_TRUE(reading.complete) << code.constData();
        ASSERT_EQ(reading.parts, parts) << code.constData();
    }
}

TEST(BarDataCode, MalformedCodesAreReadAsFarAsTheyGo)
{
    struct Case {
        const char* code;
        int sectionsRead;
    };
    // Each entry gives how many sections Decode filled before it stopped. Seven "^PE" codes fill
    // six sections, and "^N17" reads "^N1" and then stops at the 7.
    const Case cases[] = {
        {"^", 0},        {"^P", 0},          {"21^J4^P", 1},  {"^PE^B3", 1}, {"^PA", 0}, // format -1
        {"^E2^W", 0},    {"^H5^X3", 0},       {"^u4^UB", 0},   {"^u4", 0},    {"^y1", 0},
        {"^y12", 0},     {"V", 0},            {"^PE^PE^PE^PE^PE^PE^PE", 6},    {"^PE7", 1},
        {"^E2^W8", 1},   {"^PE^PE^E2^W8", 2}, // a shift only in sections 1 and 2
        {"^U5", 0},      {"^N17", 1},        // ^N1 then a stray 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const BarDataCodeReading reading = BarDataCode::Decode(c.code);
        int read = 0;
        for (const auto& section : reading.parts.sections)
            read += section ? 1 : 0;
        EXPECT_EQ(read, c.sectionsRead);
        // Only "^E2^W8" is read to its end; every other code stops early.
        EXPECT_EQ(reading.complete, std::string_view(c.code) == "^E2^W8");
    }

    // Any bytes: never a crash, and whatever is read completely is written back unchanged.
    std::mt19937 random(7);
    // The caret appears four times so that random codes often contain code starts. The lengths run
    // from 0 to 13.
    const QByteArray alphabet = "^^^^yzEHIJNPSTUuWwtdA0123456789BCFV";
    for (int round = 0; round < 20000; ++round) {
        QByteArray code;
        const int length = int(random() % 14);
        for (int i = 0; i < length; ++i)
            code += alphabet[int(random() % unsigned(alphabet.size()))];
        const BarDataCodeReading reading = BarDataCode::Decode(code);
        if (reading.complete) {
            // A complete reading must re-encode to the same bytes, so each parts value has one
            // spelling that Decode accepts.
            ASSERT_EQ(BarDataCode::Encode(reading.parts), code) << code.constData();
        }
    }
}
