/*
 * Tests VariableListEditor, which edits a DataDefinitions held by reference, one kind at a time.
 * Select picks a row in the current kind's list, and Delete, New and Edit act on that row or list,
 * writing straight into the definitions; SetKind switches between variables and counters and
 * clears the selection. The sample has a gap at variable 01 and three counters in a row, so the
 * free number and the row order are easy to check.
 */
#include "labeldesigner/model/data/VariableListEditor.h"

#include <gtest/gtest.h>

using lc::DataDefinitions;
using lc::DefinitionKind;
using lc::VariableListEditor;

namespace {

// Variables V00 and V03 leave 01 as the smallest free number. C01 has an R justification, a '0'
// fill and a step of 2, so every field of an edit can be checked.
DataDefinitions sample()
{
    DataDefinitions defs;
    defs.VariableDefs.Add("V00,5,N,\"a\",1");
    defs.VariableDefs.Add("V03,5,N,\"b\",1");
    defs.CounterDefs.Add("C00,5,N,+1,\"c\",1");
    defs.CounterDefs.Add("C01,5,R0,+2,\"Counter 0\",7");
    defs.CounterDefs.Add("C02,5,N,+1,\"d\",1");
    return defs;
}

} // namespace

TEST(VariableListEditor, DeleteTakesOnlyTheSelectedLine)
{
    DataDefinitions defs = sample();
    VariableListEditor editor(defs);
    // With no row selected, Delete must leave both lists equal to a fresh sample.
    editor.Delete();
    EXPECT_EQ(defs, sample()) << "nothing selected";

    // Row 1 of the variables is V03. After the delete the selection is empty, so a second Delete
    // removes nothing more.
    editor.Select(1);
    editor.Delete();
    EXPECT_EQ(defs.VariableDefs.Lines(), QList<QByteArray>{"V00,5,N,\"a\",1"});
    EXPECT_FALSE(editor.CurIndex());
    editor.Delete();
    EXPECT_EQ(defs.VariableDefs.Count(), 1) << "a delete selects nothing";

    editor.Select(0);
    // The editor starts on variables. Switching to counters drops the row-0 selection, so the
    // following Delete leaves every counter in place.
    editor.SetKind(DefinitionKind::Counter);
    editor.Delete();
    EXPECT_EQ(defs.CounterDefs, sample().CounterDefs) << "a change of kind selects nothing";
}

TEST(VariableListEditor, NewAddsTheFreeNumberInOrder)
{
    DataDefinitions defs = sample();
    VariableListEditor editor(defs);
    // The new V01 goes in by number order, between V00 and V03 at index 1, not at the end; Items
    // shows each number padded to two digits.
    ASSERT_TRUE(editor.New());
    EXPECT_EQ(editor.Items(), (QList<QByteArray>{"Variable 00", "Variable 01", "Variable 03"}));
    EXPECT_EQ(defs.VariableDefs.at(1), QByteArray("V01,1,N,\"Variable 1\", "));

    editor.SetKind(DefinitionKind::Counter);
    // Counters 00 to 02 already exist, so 97 more Calls to New fill numbers 03 to 99 and reach
    // kDefinitionNumbers lines.
    for (int n = 3; n < lc::kDefinitionNumbers; ++n) {
        ASSERT_TRUE(editor.New());
    }
    EXPECT_FALSE(editor.New()) << "all hundred in use";
    EXPECT_EQ(defs.CounterDefs.Count(), lc::kDefinitionNumbers);
    EXPECT_EQ(defs.CounterDefs.Lines().last(), QByteArray("C99,1,N,+1,\"COUNTER 99\", "));
}

TEST(VariableListEditor, AnEditRebuildsTheSelectedLineInItsPlace)
{
    DataDefinitions defs = sample();
    VariableListEditor editor(defs);
    // An edit with nothing selected returns false and changes nothing.
    EXPECT_FALSE(editor.Edit({})) << "nothing selected";
    EXPECT_EQ(defs, sample());

    editor.SetKind(DefinitionKind::Counter);
    editor.Select(1);
    lc::DefinitionFields fields = editor.SelectedFields();
    EXPECT_EQ(fields, (lc::DefinitionFields{"C01", 5, 3, '0', 2, "7"}));
    fields.Length = 6;
    // The edit replaces the selected line at its own index, keeps that row selected, and leaves
    // the other kind's list untouched.
    ASSERT_TRUE(editor.Edit(fields));
    EXPECT_EQ(defs.CounterDefs.Lines(), (QList<QByteArray>{"C00,5,N,+1,\"c\",1", "C01,6,R0,+2,\"Counter 0\",7",
                                                           "C02,5,N,+1,\"d\",1"}));
    EXPECT_EQ(editor.CurIndex(), 1);
    EXPECT_EQ(defs.VariableDefs, sample().VariableDefs);
}
