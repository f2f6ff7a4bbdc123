/*
 * Exercises the variables and counters window directly on the fixture's definition lists.
 * Selecting a line fills the edit fields without writing, and each edit rebuilds just that line.
 * Unreadable or out-of-range lengths and steps are reported and kept until the user enters a
 * value, and New and Delete manage the numbered lines. Each test fills `defs` before opening, or
 * calls UpdateDisplay after changing it, then checks both the list texts and the raw lines.
 */
#include "labeldesigner/app/variables/VariablesWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace lc {
namespace {

using VariablesWindow = lc::testing::VariablesWindowFixture;

TEST_F(VariablesWindow, SelectingALineFillsTheFieldsWithoutWritingAndAnEditRebuildsItInPlace)
{
    defs.CounterDefs.Add("C00,1,N,+1,\"COUNTER 0\", ");
    defs.CounterDefs.Add("C01,5,R0,+2,\"Counter 0\",7");
    defs.CounterDefs.Add("C02,2,N,-3,\"Back\",9");
    const DataDefinitions before = defs;
    open(1);
    // List texts come from each line's number, not its quoted name: "Back" is shown as Counter 02.
    EXPECT_EQ(items(), (QStringList{u"Counter 00"_s, u"Counter 01"_s, u"Counter 02"_s}));
    EXPECT_TRUE(window.Panel1->isHidden());
    EXPECT_FALSE(window.SpinEdit2->isHidden()) << "the step is shown for counters";

    select(1);
    EXPECT_FALSE(window.Panel1->isHidden());
    EXPECT_EQ(window.VarNameText->text(), u"C01"_s);
    EXPECT_EQ(window.SpinEdit1->value(), 5);
    // R0 splits into the right-alignment entry of the combo and the fill character 0 shown in
    // Edit1.
    EXPECT_EQ(window.ComboBox1->currentText(), u"Дясно"_s);
    EXPECT_EQ(window.Edit1->text(), u"0"_s);
    EXPECT_EQ(window.SpinEdit2->value(), 2);
    EXPECT_EQ(window.EditSt_t->text(), u"7"_s);
    select(2);
    EXPECT_EQ(window.SpinEdit2->value(), -3);
    EXPECT_EQ(defs, before) << "filling the fields wrote a line back";
    EXPECT_TRUE(prompts.log.isEmpty()) << prompts.log.join(u'\n').toStdString();

    select(1);
    window.SpinEdit1->setValue(6);
    // Only the edited line is rebuilt; the first line keeps its trailing-space value byte for
    // byte.
    EXPECT_EQ(defs.CounterDefs.Lines(),
              (QList<QByteArray>{"C00,1,N,+1,\"COUNTER 0\", ", "C01,6,R0,+2,\"Counter 0\",7", "C02,2,N,-3,\"Back\",9"}));
    window.ComboBox1->setCurrentIndex(1);
    window.SpinEdit2->setValue(-1);
    window.EditSt_t->setText(u"\"8\""_s);
    // Index 1 of the combo gives L, and the quotes typed round the value are dropped when the line
    // is rebuilt.
    EXPECT_EQ(defs.CounterDefs.at(1), "C01,6,L0,-1,\"Counter 0\",8");

    // Switching to variables empties the list, since defs holds no variable lines, and hides the
    // edit panel.
    window.RadioGroup1->SetItemIndex(0);
    EXPECT_TRUE(window.SpinEdit2->isHidden()) << "variables have no step";
    EXPECT_TRUE(window.Panel1->isHidden());
    EXPECT_TRUE(items().isEmpty());
}

TEST_F(VariablesWindow, ALengthThatIsNoNumberIsShownEmptyAndKeptUntilSet)
{
    defs.VariableDefs.Add("V04,x1,N,\"Weight\",3,XY");
    defs.VariableDefs.Add("V05,80,L*,\"Wide\",1");
    open(0);
    select(0);
    EXPECT_TRUE(window.SpinEdit1->text().trimmed().isEmpty());
    EXPECT_EQ(prompts.log, QStringList{u"error: V04: the length is not a number; it is kept until you set one"_s});
    window.EditSt_t->setText(u"4"_s);
    // Editing the value rewrites just that field; the unreadable length x1 and the trailing XY are
    // carried over.
    EXPECT_EQ(defs.VariableDefs.at(0), "V04,x1,N,\"Weight\",4,XY");

    prompts.log.clear();
    select(1);
    EXPECT_EQ(prompts.log, QStringList{u"error: V05: the length 80 is outside 1..63; it is kept until you set another"_s});
    // Changing the fill character alone keeps the out-of-range 80; only setting the length
    // replaces it.
    window.Edit1->setText(u"0"_s);
    EXPECT_EQ(defs.VariableDefs.at(1), "V05,80,L0,\"Wide\",1");
    window.SpinEdit1->setValue(12);
    EXPECT_EQ(defs.VariableDefs.at(1), "V05,12,L0,\"Wide\",1");
}

TEST_F(VariablesWindow, AnyNumberTypedIntoAnEmptiedBoxRebuildsTheLine)
{
    // The first line leaves its number in the box; the second one's cannot be shown, so the box is
    // emptied. Typing that same number must still count as the user's entry.
    struct Case {
        const char* field;
        QByteArray shown;
        QByteArray unreadable;
        // A pointer to member, so each case picks which spin box of the window it types into.
        QSpinBox* TFormVarables::* box;
        const char* typed;
        QByteArray rebuilt;
    };
    const Case cases[] = {
        {"length", "C00,5,N,+2,\"A\",1", "C01,x5,N,+2,\"B\",1", &TFormVarables::SpinEdit1, "5", "C01,5,N,+2,\"B\",1"},
        {"length out of range", "C00,12,N,+2,\"A\",1", "C01,80,N,+2,\"B\",1", &TFormVarables::SpinEdit1, "12",
         "C01,12,N,+2,\"B\",1"},
        {"step", "C00,5,N,-3,\"A\",1", "C01,5,N,z,\"B\",1", &TFormVarables::SpinEdit2, "-3", "C01,5,N,-3,\"B\",1"},
    };
    open(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        defs.CounterDefs.Clear();
        defs.CounterDefs.Add(c.shown);
        defs.CounterDefs.Add(c.unreadable);
        // The list is rebuilt from the replaced lines; selecting row 0 first leaves its readable
        // number in the box before row 1 empties it.
        window.UpdateDisplay();
        select(0);
        select(1);
        QSpinBox* box = window.*c.box;
        EXPECT_TRUE(box->text().trimmed().isEmpty()) << box->text().toStdString();
        EXPECT_EQ(defs.CounterDefs.at(1), c.unreadable) << "filling the fields wrote the line back";

        // Selecting all first makes the typed keys replace the box's text.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(defs.CounterDefs.at(1), c.rebuilt);
        box->stepBy(-20);
        EXPECT_FALSE(box->text().trimmed().isEmpty()) << "the box went blank again after an entry";
    }
}

TEST_F(VariablesWindow, NewTakesTheSmallestFreeNumberAndDeleteNeedsASelection)
{
    for (const char* line : {"V00,1,N,\"A\",1", "V01,1,N,\"B\",1", "V03,1,N,\"D\",1"}) {
        defs.VariableDefs.Add(line);
    }
    open(0);
    const DataDefinitions before = defs;
    // BitBtn2 deletes; with no row selected it must leave the lines unchanged.
    window.BitBtn2->click();
    EXPECT_EQ(defs, before) << "Delete with nothing selected removed a line";

    // BitBtn1 adds a line at the smallest unused number, here 02 between V01 and V03, with a
    // generated name and a blank value.
    window.BitBtn1->click();
    EXPECT_EQ(items(), (QStringList{u"Variable 00"_s, u"Variable 01"_s, u"Variable 02"_s, u"Variable 03"_s}));
    EXPECT_EQ(defs.VariableDefs.at(2), "V02,1,N,\"Variable 2\", ");

    select(1);
    window.BitBtn2->click();
    EXPECT_EQ(items(), (QStringList{u"Variable 00"_s, u"Variable 02"_s, u"Variable 03"_s}));
    EXPECT_TRUE(window.Panel1->isHidden());
    EXPECT_TRUE(window.VarNameText->text().isEmpty());
    window.BitBtn2->click();
    EXPECT_EQ(defs.VariableDefs.Count(), 3) << "nothing is selected after a delete";
    EXPECT_TRUE(prompts.log.isEmpty());

    defs.VariableDefs.Clear();
    for (int number = 0; number < 100; ++number) {
        defs.VariableDefs.Add(QByteArrayLiteral("V") + QByteArray::number(number).rightJustified(2, '0') + ",1,N,\"P\",1");
    }
    // With V00 to V99 all taken, New adds nothing and reports the error instead.
    window.BitBtn1->click();
    EXPECT_EQ(defs.VariableDefs.Count(), 100);
    EXPECT_EQ(prompts.log, QStringList{u"error: All hundred variables, V00 to V99, are in use"_s});
}

} // namespace
} // namespace lc
