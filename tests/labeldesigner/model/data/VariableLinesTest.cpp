/*
 * Tests the functions behind the variable and counter lists: finding the smallest free number,
 * making a new line, naming a list item, reading a line into DefinitionFields, and rebuilding a
 * line after its fields are edited. The tests are table-driven, and each case carries a label that
 * is printed when it fails. The rebuild test first checks that unedited fields reproduce the
 * original line, so every field read is also proven to be written back.
 */
#include "labeldesigner/model/data/VariableLines.h"

#include <gtest/gtest.h>

using lc::DefinitionFields;
using lc::DefinitionKind;
using lc::DefinitionList;

namespace {

// Adds the lines in the order given, so a test can build lists with gaps or lines that cannot be
// read.
DefinitionList listOf(const QList<QByteArray>& lines)
{
    DefinitionList list;
    for (const QByteArray& line : lines) {
        list.Add(line);
    }
    return list;
}

// Makes count lines numbered from 0 with at least two digits: numbered('V', 3) gives V00, V01 and
// V02. With count 100, every number from 00 to 99 is in use.
DefinitionList numbered(char kind, int count)
{
    DefinitionList list;
    for (int n = 0; n < count; ++n) {
        list.Add(kind + QByteArray::number(n).rightJustified(2, '0') + ",5,N,\"p\",1");
    }
    return list;
}

} // namespace

TEST(VariableLines, NewTakesTheSmallestFreeNumber)
{
    struct Case {
        const char* what;
        DefinitionList list;
        std::optional<int> number;
    };
    // The result is the lowest unused number from 0 to 99, or nullopt when all hundred are taken.
    // A line whose number text cannot be read ("Vxx") occupies no number.
    const Case cases[] = {
        {"a gap", listOf({"V00,5,N,\"a\",1", "V01,5,N,\"b\",1", "V03,5,N,\"c\",1"}), 2},
        {"eight in use", numbered('V', 8), 8},
        {"nine in use", numbered('V', 9), 9},
        {"counters with a gap", listOf({"C01,5,N,+1,\"a\",1"}), 0},
        {"a number text that is no number is not a number in use", listOf({"Vxx,5,N,\"a\",1"}), 0},
        {"all hundred in use", numbered('C', 100), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lc::FreeDefinitionNumber(c.list), c.number) << c.what;
    }
    // A new line pads its number to two digits (9 becomes 09, while 42 stays 42), names its prompt
    // "Variable n" or "COUNTER n" with no padding, and holds a single space as its value.
    EXPECT_EQ(lc::NewDefinitionLine(DefinitionKind::Variable, 2), QByteArray("V02,1,N,\"Variable 2\", "));
    EXPECT_EQ(lc::NewDefinitionLine(DefinitionKind::Counter, 9), QByteArray("C09,1,N,+1,\"COUNTER 9\", "));
    EXPECT_EQ(lc::NewDefinitionLine(DefinitionKind::Counter, 42), QByteArray("C42,1,N,+1,\"COUNTER 42\", "));
    // The list label follows the number text as written in the line: "V02" gives "Variable 02",
    // and "C7" gives "Counter 7".
    EXPECT_EQ(lc::DefinitionListItem("V02,1,N,\"Variable 2\", ", DefinitionKind::Variable), QByteArray("Variable 02"));
    EXPECT_EQ(lc::DefinitionListItem("C7,1,N,+1,\"x\",1", DefinitionKind::Counter), QByteArray("Counter 7"));
}

TEST(VariableLines, FieldsAreReadFromALine)
{
    struct Case {
        const char* line;
        DefinitionKind kind;
        DefinitionFields fields;
    };
    // The fields, in order, are name, length, justification, fill, step and value. N, L, C and R
    // read as 0, 1, 2 and 3, while X reads as kNoJustification. The fill is the character after
    // the letter, or a space when there is none. Variables have no step. The value loses its
    // quotes and stops at the next comma ("more" is dropped). A length or step that is not a
    // number reads as nullopt.
    const Case cases[] = {
        {"C01,5,R0,+2,\"Counter 0\",7", DefinitionKind::Counter, {"C01", 5, 3, '0', 2, "7"}},
        {"C02,1,N,+1,\"COUNTER 2\", ", DefinitionKind::Counter, {"C02", 1, 0, ' ', 1, " "}},
        {"V05,8,L*,\"Price\",\"12.50\",more", DefinitionKind::Variable, {"V05", 8, 1, '*', std::nullopt, "12.50"}},
        {"V06,8,X", DefinitionKind::Variable, {"V06", 8, lc::kNoJustification, ' ', std::nullopt, ""}},
        {"V07,8,C", DefinitionKind::Variable, {"V07", 8, 2, ' ', std::nullopt, ""}},
        {"V08,x5,N,\"p\",1", DefinitionKind::Variable, {"V08", std::nullopt, 0, ' ', std::nullopt, "1"}},
        {"C03,5,N,up,\"p\",1", DefinitionKind::Counter, {"C03", 5, 0, ' ', std::nullopt, "1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lc::ReadDefinitionFields(c.line, c.kind), c.fields) << c.line;
    }
    // Indexes 0, 5 and 6 refer to the cases above: a complete counter, a variable whose length is
    // unreadable, and a counter whose step is unreadable.
    EXPECT_TRUE(lc::FieldsAreComplete(cases[0].fields, DefinitionKind::Counter));
    EXPECT_FALSE(lc::FieldsAreComplete(cases[5].fields, DefinitionKind::Variable)) << "length no number";
    EXPECT_FALSE(lc::FieldsAreComplete(cases[6].fields, DefinitionKind::Counter)) << "step no number";
}

TEST(VariableLines, RebuildChangesOnlyTheEditedFields)
{
    struct Case {
        const char* what;
        QByteArray line;
        DefinitionKind kind;
        void (*edit)(DefinitionFields&);
        int position;
        QByteArray rebuilt;
    };
    // Each case names the field it edits. The position number enters a line only when the line has
    // no prompt ("Variable 3", "Counter 1"). A step is always written with its sign, quotes are
    // removed from a new value, an unset justification becomes N once the fill changes, and an
    // unreadable length text such as "x5" is kept as it stands while another field changes.
    const Case cases[] = {
        {"length", "C01,5,R0,+2,\"Counter 0\",7", DefinitionKind::Counter, [](DefinitionFields& f) { f.Length = 6; },
         0, "C01,6,R0,+2,\"Counter 0\",7"},
        {"a printer's prompt and further text stay", "V05,8,L*,\"Price\",12.50,more", DefinitionKind::Variable,
         [](DefinitionFields& f) { f.Value = "13.00"; }, 4, "V05,8,L*,\"Price\",13.00,more"},
        {"a new line", "V02,1,N,\"Variable 2\", ", DefinitionKind::Variable, [](DefinitionFields& f) { f.Length = 3; },
         2, "V02,3,N,\"Variable 2\", "},
        {"justification and fill", "V00,5,N,\"p\",x", DefinitionKind::Variable,
         [](DefinitionFields& f) {
             f.Justification = 2;
             f.Fill = '_';
         },
         0, "V00,5,C_,\"p\",x"},
        {"an unset justification is none", "V00,5,X,\"p\",x", DefinitionKind::Variable,
         [](DefinitionFields& f) { f.Fill = '0'; }, 0, "V00,5,N0,\"p\",x"},
        {"a negative step", "C00,5,N,+1,\"c\",1", DefinitionKind::Counter, [](DefinitionFields& f) { f.Step = -3; }, 0,
         "C00,5,N,-3,\"c\",1"},
        {"a positive step", "C00,5,N,-1,\"c\",1", DefinitionKind::Counter, [](DefinitionFields& f) { f.Step = 4; }, 0,
         "C00,5,N,+4,\"c\",1"},
        {"quotes leave the value", "V00,5,N,\"p\",1", DefinitionKind::Variable,
         [](DefinitionFields& f) { f.Value = "a\"b\""; }, 0, "V00,5,N,\"p\",ab"},
        {"a line without prompt gets one", "V00,5,N", DefinitionKind::Variable,
         [](DefinitionFields& f) { f.Length = 6; }, 3, "V00,6,N,\"Variable 3\","},
        {"a counter without prompt", "C04,5,N,+1", DefinitionKind::Counter, [](DefinitionFields& f) { f.Value = "9"; },
         1, "C04,5,N,+1,\"Counter 1\",9"},
        {"an unreadable length stays while another field changes", "V08,x5,N,\"p\",1", DefinitionKind::Variable,
         [](DefinitionFields& f) { f.Value = "2"; }, 0, "V08,x5,N,\"p\",2"},
    };
    for (const Case& c : cases) {
        DefinitionFields fields = lc::ReadDefinitionFields(c.line, c.kind);
        // Rebuilding before any edit must return the input unchanged; this catches a reader and a
        // writer that disagree about any field.
        EXPECT_EQ(lc::RebuildDefinitionLine(c.line, c.kind, fields, c.position), c.line)
            << c.what << ": unedited fields rebuild the same line";
        c.edit(fields);
        EXPECT_EQ(lc::RebuildDefinitionLine(c.line, c.kind, fields, c.position), c.rebuilt) << c.what;
    }
}
