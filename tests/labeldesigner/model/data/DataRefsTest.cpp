/*
 * Checks the helpers for variable (V) and counter (C) definition lines: where the data and prompt
 * commas fall, how a field reference is resolved against the current definitions, how a line
 * yields its length, justification, prompt and fill, and how a sample value is padded for display.
 * Positions and lengths must fit in a byte, and larger ones throw RangeError instead of wrapping.
 */
#include "labeldesigner/model/data/DataRefs.h"

#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lc;

namespace {

DataDefinitions sampleDefs()
{
    DataDefinitions defs;
    defs.VariableDefs.Add("V01,5,R0,\"Price\",12");
    defs.VariableDefs.Add("V05,8,L,\"Name\",\"abc\"");
    defs.CounterDefs.Add("C01,6,R0,+1,\"Count\",000001");
    return defs;
}

} // namespace

TEST(DataRefs, CommaPositionsOfVariableAndCounterLines)
{
    struct Case {
        QByteArray line;
        int data;
        int prompt;
    };
    // Both positions count from 1: the data comma is the fourth comma of a V line (17 in the first
    // case) and the fifth of a C line, the prompt comma is the next one, and 0 means that comma is
    // absent.
    const std::vector<Case> cases = {
        {"V01,5,R0,\"Price\",12", 17, 0},
        {"V01,5,R0,\"Price\",12,XY", 17, 20},
        {"C01,6,R0,+1,\"Count\",000001,Z", 20, 27},
        {"V01,5,R0", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefDataPos(c.line), c.data) << c.line.constData();
        EXPECT_EQ(DefPromptPos(c.line), c.prompt) << c.line.constData();
    }
}

TEST(DataRefs, PositionsPastAByteAreRefusedNotWrapped)
{
    // The data comma of this line sits at character 300: a byte would make it 44.
    const QByteArray longPrompt = "V01,5,R0,\"" + QByteArray(288, 'p') + "\",12,XY";
    ASSERT_EQ(CommaPosition(longPrompt, 4), 300);
    EXPECT_THROW(DefDataPos(longPrompt), RangeError);
    EXPECT_THROW(DefPromptPos(longPrompt), RangeError);
    EXPECT_THROW(ParseDataDef(longPrompt), RangeError);
}

TEST(DataRefs, ResolveDataRefTable)
{
    const DataDefinitions defs = sampleDefs();
    struct Case {
        QByteArray reference;
        QByteArray resolved;
    };
    // Short numbers are padded to two digits (V5 becomes V05, T1 becomes T01); T references are
    // otherwise returned as written, and an unknown number, the letter D or a lowercase letter
    // resolves to empty.
    const std::vector<Case> cases = {
        {"", ""},
        // The held line, then the reference's own further text from its comma after the data.
        {"V01,3,N,\"Old\",9,XY", "V01,5,R0,\"Price\",12,XY"},
        {"V01,3,N,\"Old\",9", "V01,5,R0,\"Price\",12"},
        {"V5", "V05,8,L,\"Name\",\"abc\""},
        {"V05", "V05,8,L,\"Name\",\"abc\""},
        {"V07,3,N,\"Gone\",9,XY", ""},
        // A counter keeps only its current definition.
        {"C01,2,N,+5,\"Old\",1,XY", "C01,6,R0,+1,\"Count\",000001"},
        {"C1", "C01,6,R0,+1,\"Count\",000001"},
        {"C09", ""},
        {"T12", "T12"},
        {"T1", "T01"},
        {"D00,5,N,\"ZUK00\"", ""},
        {"v01", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveDataRef(c.reference, defs), c.resolved) << c.reference.constData();
    }
}

TEST(DataRefs, ResolveTakesTheLastLineOfAName)
{
    DataDefinitions defs;
    defs.VariableDefs.Add("V01,5,N,\"A\",1");
    defs.VariableDefs.Add("V01,7,N,\"B\",2");
    // Of the two lines held for V01, the later one is returned.
    EXPECT_EQ(ResolveDataRef("V01", defs), "V01,7,N,\"B\",2");
}

TEST(DataRefs, ParseDataDefTable)
{
    struct Case {
        QByteArray line;
        DataDef def;
    };
    // The third field's letter picks the justification (R right, L left, C centre, N none, any
    // other letter or none unknown), and the character after it picks the fill, a space by
    // default; the length defaults to 31.
    const std::vector<Case> cases = {
        {"V01,5,R0,\"Price\",12", {5, djRight, "", '0'}},
        {"V01,5,R0,\"Price\",12,XY", {5, djRight, "XY", '0'}},
        {"V01,3,N,\"Old\",9,XY", {3, djNone, "XY", ' '}},
        {"V02,10,C*,\"P\",1", {10, djCentre, "", '*'}},
        {"V02,10,L,\"P\",1", {10, djLeft, "", ' '}},
        {"V02,10,Q,\"P\",1", {10, djUnknown, "", ' '}},
        {"V02,10,,\"P\",1", {10, djUnknown, "", ' '}},
        {"C01,6,R0,+1,\"Count\",1,Z", {6, djRight, "Z", '0'}},
        // Too few fields keep the defaults of what is missing.
        {"V02,10,L", {10, djNone, "", ' '}},
        {"V02,10", {31, djNone, "", ' '}},
        {"V02", {31, djNone, "", ' '}},
        {"", {31, djNone, "", ' '}},
        {"V02,255,L,\"P\",1", {255, djLeft, "", ' '}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDataDef(c.line), c.def) << c.line.constData();
    }
}

TEST(DataRefs, ParseDataDefRefusesBadLengths)
{
    // A length that is not a number is a UserError; 256 and -1, just outside a byte, are
    // RangeErrors.
    EXPECT_THROW(ParseDataDef("V02,x5,L,\"P\",1"), UserError);
    EXPECT_THROW(ParseDataDef("V02,256,L,\"P\",1"), RangeError);
    EXPECT_THROW(ParseDataDef("V02,-1,L,\"P\",1"), RangeError);
}

TEST(DataRefs, PadTextTable)
{
    struct Case {
        PadMode mode;
        QByteArray text;
        std::uint8_t width;
        char fill;
        QByteArray padded;
    };
    // Fill both puts the odd extra fill after the text (AB in 5 gives one * before and two after);
    // text is trimmed of surrounding blanks before padding and cut to the width, keeping its
    // start.
    const std::vector<Case> cases = {
        {pmFillBoth, "AB", 5, '*', "*AB**"},
        {pmFillBefore, "12", 5, '0', "00012"},
        {pmFillAfter, "12", 5, '_', "12___"},
        {pmFillBefore, "  12 \t", 4, '0', "0012"},
        {pmFillAfter, "ABCDEFG", 3, '*', "ABC"},
        {pmFillBoth, "ABC", 3, '*', "ABC"},
        {pmFillBoth, "", 2, '-', "--"},
        {pmFillBefore, "AB", 0, '*', ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadText(c.mode, c.text, c.width, c.fill), c.padded) << c.text.constData();
    }
}

TEST(DataRefs, ZeroPadIntTable)
{
    EXPECT_EQ(ZeroPadInt(7, 3), "007");
    EXPECT_EQ(ZeroPadInt(550, 4), "0550");
    EXPECT_EQ(ZeroPadInt(12345, 4), "12345");
    EXPECT_EQ(ZeroPadInt(0, 0), "0");
    EXPECT_EQ(ZeroPadInt(1, 20), "00000000001") << "at most 10 zeros";
    // The zeros go before the minus sign, so -5 in 4 gives 00-5.
    EXPECT_EQ(ZeroPadInt(-5, 4), "00-5");
}

TEST(DataRefs, FieldShowsItsSampleAsTheDefinitionAsks)
{
    // R0 right-aligns with 0 fill, L* left-aligns with *, C centres with spaces, N leaves the text
    // as it is, and an empty definition returns the text unchanged.
    EXPECT_EQ(FieldDisplayValue("12", "V01,5,R0,\"Price\",12,XY"), "00012");
    EXPECT_EQ(FieldDisplayValue("12", "V01,5,L*,\"Price\",12"), "12***");
    EXPECT_EQ(FieldDisplayValue("12", "V01,5,C,\"Price\",12"), " 12  ");
    EXPECT_EQ(FieldDisplayValue(" 12 ", "V01,5,N,\"Price\",12"), " 12 ");
    EXPECT_EQ(FieldDisplayValue("12", ""), "12");
    EXPECT_THROW(FieldDisplayValue("12", "V01,,R,\"P\",1"), UserError) << "an empty length is not a number";
}
