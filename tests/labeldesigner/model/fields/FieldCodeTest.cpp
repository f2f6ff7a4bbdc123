/*
 * Checks what TPLAddText::MakeDataCode returns for a field: the scale code, plus the prefix and
 * suffix left to print around it. The helper packs a kind and a format into FieldIndex, and each
 * table gives the expected code for a kind and format, so SCOPED_TRACE names both when a row
 * fails. The tests run each listed kind in formats 0 and 10, the formats that change a code's
 * form, variable and counter data taken from DataRef, and the "##" split of a text into
 * weight-mode and count-mode parts.
 */
#include "labeldesigner/model/elements/TPLAddText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lc::FieldCodeParts;
using lc::TPLAddText;

namespace {

TPLAddText field(int kind, int format, QByteArray prefix = "L", QByteArray suffix = "S")
{
    TPLAddText f;
    // The kind goes in the high byte and the format in the low byte: kind 22 with format 12 gives
    // 22 * 256 + 12 = 5644, and a format of 256 or more would spill into the kind.
    f.FieldIndex = static_cast<std::uint16_t>(kind * 256 + format);
    f.Prefix = std::move(prefix);
    f.Suffix = std::move(suffix);
    return f;
}

struct CodeRow {
    int Kind;
    const char* Format0;  // the code with format 0
    const char* Format10; // the code with format 10 (hex A)
};

// Written from the table of field codes: every scale parameter, a set size of 3.
const std::vector<CodeRow> kCodes = {
    {0, "^p0", "^pA"},       {1, "^W0", "^WA"},       {2, "^D0", "^d5"},       {3, "^T0", "^TA"},
    {4, "^s0", "^sA"},       {5, "^D5", "^dA"},       {6, "^U0", "^U0"},       {7, "^U1", "^U1"},
    {8, "^U2", "^U2"},       {9, "^U3", "^U3"},       {10, "^U4", "^U4"},      {11, "^X1L^00", "^X1L^GA"},
    {12, "^A0", "^A0"},      {13, "^A1", "^A1"},      {14, "^A2", "^A2"},      {15, "^A3", "^A3"},
    {16, "^A4", "^A4"},      {17, "^A5", "^A5"},      {18, "^A6", "^A6"},      {19, "^A7", "^A7"},
    {20, "^U8", "^uB^U5"},   {21, "^U9", "^uB^U6"},   {22, "^UA", "^uB^U7"},   {23, "^w0", "^wA"},
    {24, "^t0", "^tA"},      {25, "^C0", "^C0"},      {26, "^C1", "^C1"},      {27, "^C2", "^C2"},
    {28, "^C3", "^C3"},      {29, "^C4", "^C4"},      {30, "^C5", "^C5"},      {31, "^C6", "^C6"},
    {32, "^C7", "^C7"},      {33, "^C8", "^C8"},      {34, "^C9", "^C9"},      {35, "^CA", "^CA"},
    {36, "^CB", "^CB"},      {37, "^CC", "^CC"},      {38, "^CD", "^CD"},      {39, "^CE", "^CE"},
    {40, "^CF", "^CF"},      {41, "^H0^I0", "^H0^I0"}, {42, "^H0^I1", "^H0^I1"}, {43, "^H0^I2", "^H0^I2"},
    {44, "^H0^I3", "^H0^I3"}, {45, "^H0^I4", "^H0^I4"}, {46, "^H0^I5", "^H0^I5"}, {47, "^H0^I6", "^H0^I6"},
    {48, "^H0^I7", "^H0^I7"}, {49, "^AA", "^AA"},      {50, "^AB", "^AB"},      {51, "^AC", "^AC"},
    {52, "^AE", "^AE"},      {53, "^AF", "^AF"},      {54, "^AG", "^AG"},      {55, "^AH", "^AH"},
    {56, "^AI", "^AI"},      {57, "^AJ", "^AJ"},      {58, "^AK", "^AK"},      {59, "^AL", "^AL"},
    {60, "^AM", "^AM"},      {61, "", ""},            {62, "", ""},            {63, "^", "^"},
    {65, "", ""},            {0xFF, "", ""},
};

} // namespace

TEST(FieldCode, EveryKindInTwoFormats)
{
    // Kinds 0 to 63 plus 65 and 0xFF make 66 rows, so a dropped or doubled row fails here before
    // the loop; kind 64 needs a DataRef and has its own test.
    ASSERT_EQ(kCodes.size(), 64u + 2u);
    for (const CodeRow& row : kCodes) {
        for (const int format : {0, 10}) {
            SCOPED_TRACE("kind " + std::to_string(row.Kind) + ", format " + std::to_string(format));
            const FieldCodeParts parts = field(row.Kind, format).MakeDataCode(3);
            EXPECT_EQ(parts.Code, QByteArray(format == 0 ? row.Format0 : row.Format10));
            // Kind 11, the packet number, carries its prefix inside the code (^X1L^00) and returns
            // both texts empty; every other kind hands L and S back untouched.
            const bool packet = row.Kind == 11;
            EXPECT_EQ(parts.Prefix, packet ? QByteArray() : QByteArray("L"));
            EXPECT_EQ(parts.Suffix, packet ? QByteArray() : QByteArray("S"));
        }
    }
}

TEST(FieldCode, FormatsThatChangeTheCode)
{
    // From format 5, kind 2 switches to ^d with the format less 5 (7 gives ^d2). Below format 5,
    // kind 5 adds 5 (2 gives ^D7), and from 5 on it keeps the format (^d5). Kinds 20 to 22 with a
    // format add ^u and the format plus one (3 gives ^u4, 12 gives ^uD), and 0xFF prints as two
    // hex digits.
    struct Row {
        int Kind;
        int Format;
        int SetElementCount;
        const char* Code;
    } rows[] = {
        // Dates: formats 5 and later are the "^d" forms.
        {2, 4, 0, "^D4"},
        {2, 5, 0, "^d0"},
        {2, 7, 0, "^d2"},
        {5, 2, 0, "^D7"},
        {5, 4, 0, "^D9"},
        {5, 5, 0, "^d5"},
        {11, 2, 0, "^X1L^G2"},
        {21, 3, 0, "^u4^U6"},
        {22, 12, 0, "^uD^U7"},
        {1, 8, 0, "^W8"},
        {0, 15, 0, "^pF"},
        {1, 0xFF, 0, "^WFF"},
        // Set elements write nothing on a label without sets.
        {41, 0, 0, ""},
        {48, 0, 0, ""},
        {44, 0, 6, "^H0^I3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.Kind) + ", format " + std::to_string(row.Format));
        EXPECT_EQ(field(row.Kind, row.Format).MakeDataCode(row.SetElementCount).Code, QByteArray(row.Code));
    }
}

TEST(FieldCode, VariablesAndCountersGiveTheirDataWithoutQuotes)
{
    struct Row {
        const char* DataRef;
        const char* Code;
    } rows[] = {
        {"V05,8,R0,\"Price\",\"12\",XY", "12"},
        {"V05,8,R0,\"Price\",1\"2", "12"},
        {"C01,6,R0,+1,\"Count\",000001", "000001"},
        {"C01,6,R0,+1,\"Count\",000001,more", "000001"},
        {"V05,8,R0,\"Price\",", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.DataRef);
        // Kind 64 takes its code from the data after the name in DataRef, dropping quotes and
        // anything from the next comma on. So both \"12\",XY and 1\"2 give 12, and an empty data
        // field gives an empty code.
        TPLAddText f = field(64, 0);
        f.DataRef = row.DataRef;
        const FieldCodeParts parts = f.MakeDataCode(0);
        EXPECT_EQ(parts.Code, QByteArray(row.Code));
        EXPECT_EQ(parts.Prefix, QByteArray("L"));
        EXPECT_EQ(parts.Suffix, QByteArray("S"));
    }
}

TEST(FieldCode, AlternativeTextsForWeightAndCountMode)
{
    // "кг##бр" and "kg##pcs": the weight-mode text before "##", the count-mode text after it.
    const QByteArray kgPcs = "\xEA\xE3##\xE1\xF0";
    struct Row {
        int Kind;
        int Format;
        QByteArray Prefix;
        QByteArray Suffix;
        // A text is split only at its first ##: the part before follows ^y1, the part after
        // follows ^z1. A split prefix goes ahead of the scale code, a split suffix goes after it
        // and is closed by ^OA, and the split text comes back empty. A text with no ## passes
        // through as it is.
        FieldCodeParts Expected;
    } rows[] = {
        {1, 8, kgPcs, " __", {"^y1\xEA\xE3^z1\xE1\xF0^W8", "", " __"}},
        {1, 8, "__ ", "kg##pcs", {"^W8^y1kg^z1pcs^OA", "__ ", ""}},
        {1, 8, "a##b", "c##d", {"^y1a^z1b^W8^y1c^z1d^OA", "", ""}},
        // Only the first "##" splits; an empty side stays empty.
        {0, 0, "##x##y", "##", {"^y1^z1x##y^p0^y1^z1^OA", "", ""}},
        {0, 0, "#", "# #", {"^p0", "#", "# #"}},
        // The packet number has taken its prefix already, so a "##" in it is printed as it is.
        {11, 2, "a##b", "c##d", {"^X1a##b^G2", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Prefix.toStdString() + " / " + row.Suffix.toStdString());
        const TPLAddText f = field(row.Kind, row.Format, row.Prefix, row.Suffix);
        EXPECT_EQ(f.MakeDataCode(0), row.Expected);
        EXPECT_EQ(f.Prefix, row.Prefix) << "the element keeps its own texts";
        EXPECT_EQ(f.Suffix, row.Suffix);
    }
}
