/*
 * Tests how definition lines are written out on save. SplitDefinitionLine cuts a line into the
 * definition sent to the form file, the number, and the value sent to the execute file.
 * WriteDefinitionLines passes each list through a CommandFiles and records every number it writes
 * in DefinitionsWritten. MarkDefinitionWritten sets a number's bit and reports whether it was new,
 * so later writers can tell which definitions have already gone out.
 */
#include "labeldesigner/model/generator/DefinitionLines.h"

#include "shared/core/UserError.h"

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Collects each line in call order instead of writing a file, so a test can compare both outputs
// with plain lists.
class RecordingFiles : public CommandFiles {
public:
    void FormLine(QByteArrayView line) override { form.append(line.toByteArray()); }
    void ExecuteLine(QByteArrayView line) override { execute.append(line.toByteArray()); }

    QList<QByteArray> form;
    QList<QByteArray> execute;
};

} // namespace

TEST(DefinitionLines, FormGetsTheDefinitionAndExecuteTheDataVariablesFirst)
{
    DataDefinitions defs;
    defs.CounterDefs.Add("C01,6,R0,+1,\"Count\",000001");
    defs.VariableDefs.Add("V12,5,R0,\"Price\",12,more");
    defs.VariableDefs.Add("V03,8,L,\"Name\",\"abc\"");
    // Two lines of one variable both go out; its number is marked once.
    defs.VariableDefs.Add("V03,9,L,\"Other\",x");

    RecordingFiles files;
    DefinitionsWritten written;
    WriteDefinitionLines(defs, files, written);

    // Variables come before counters and are sorted by number: V12 was added first but goes out
    // after both V03 lines, which keep the order they were added in. The execute part is the
    // line's text after the prompt exactly as it stands, so the quotes around "abc" and the
    // ",more" tail remain.
    EXPECT_EQ(files.form, (QList<QByteArray>{"V03,8,L,\"Name\"", "V03,9,L,\"Other\"", "V12,5,R0,\"Price\"",
                                              "C01,6,R0,+1,\"Count\""}));
    EXPECT_EQ(files.execute, (QList<QByteArray>{"\"abc\"", "x", "12,more", "000001"}));
    EXPECT_EQ(written.VariablesWritten.count(), 2u);
    EXPECT_TRUE(written.VariablesWritten.test(3));
    EXPECT_TRUE(written.VariablesWritten.test(12));
    EXPECT_EQ(written.CountersWritten.count(), 1u);
    EXPECT_TRUE(written.CountersWritten.test(1));
}

TEST(DefinitionLines, SplitTable)
{
    struct Case {
        QByteArray line;
        QByteArray form;
        int number;
        QByteArray execute;
    };
    // The form part ends at the prompt: four fields for a variable and five for a counter, whose
    // step comes before the prompt. Everything after the next comma is the execute part, even when
    // it holds further commas.
    const std::vector<Case> cases = {
        {"V05,5,N,\"P\",7", "V05,5,N,\"P\"", 5, "7"},
        {"V99,5,N,\"P\",", "V99,5,N,\"P\"", 99, ""},
        {"C00,1,N,+1,\"P\",0,x,y", "C00,1,N,+1,\"P\"", 0, "0,x,y"},
        // No data: the whole line is the definition, and its value line is empty.
        {"V07,5,N", "V07,5,N", 7, ""},
        {"V90,5,N,\"Name\"", "V90,5,N,\"Name\"", 90, ""},
    };
    for (const Case& c : cases) {
        const DefinitionLineParts parts = SplitDefinitionLine(c.line);
        EXPECT_EQ(parts.FormPart, c.form) << c.line.constData();
        EXPECT_EQ(parts.Number, c.number) << c.line.constData();
        EXPECT_EQ(parts.ExecutePart, c.execute) << c.line.constData();
    }
    // The number must be two digits after the letter; "V5" and a bare "V" are refused with a
    // UserError.
    EXPECT_THROW(SplitDefinitionLine("V5,5,N,\"P\",7"), UserError);
    EXPECT_THROW(SplitDefinitionLine("V"), UserError);
}

TEST(DefinitionLines, EachVariableAndCounterIsMarkedOncePerSave)
{
    DefinitionsWritten written;
    written.VariablesWritten.set(3); // the list wrote V03 before the elements
    // Returns true only the first time a number of a given kind is marked. A second V05 line is
    // refused even though it has other fields.
    EXPECT_FALSE(MarkDefinitionWritten(SplitDefinitionLine("V03,5,N,\"P\",7"), written));
    EXPECT_TRUE(MarkDefinitionWritten(SplitDefinitionLine("V05,5,N,\"P\",7"), written));
    EXPECT_FALSE(MarkDefinitionWritten(SplitDefinitionLine("V05,9,L,\"Q\",8"), written));
    // Counters are numbered apart from variables.
    EXPECT_TRUE(MarkDefinitionWritten(SplitDefinitionLine("C05,6,R0,+1,\"C\",1"), written));
    EXPECT_FALSE(MarkDefinitionWritten(SplitDefinitionLine("C05,6,R0,+1,\"C\",1"), written));
    EXPECT_EQ(written.VariablesWritten.count(), 2u);
    EXPECT_EQ(written.CountersWritten.count(), 1u);
}
