// The cell editor: commits by format, the pick list, the ellipsis button, masks and limits.
#include "DataGridRig.h"

#include "scaleparams/widgets/TPopupListbox.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::DataGridRig;

namespace {

// QString::fromUtf8 turns the UTF-8 literals in the table, such as the Bulgarian date suffix, into
// QString text.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(DataGridEditing, CommitByFormatInputAndLocale)
{
    // Each case gives the text typed, the cell text expected after leaving, and how many beeps and
    // OnUserChanged calls that produces.
    struct Case {
        QLocale::Language language;
        TColumnFormat format;
        const char* typed;
        const char* cell;
        int beeps;
        int userChanges;
    };
    // A refused entry beeps, leaves "old" in the cell and reports no change. In the Bulgarian
    // locale, "1.50" is refused because the locale's decimal separator is a comma. Accepted
    // numbers lose trailing zeros. The date shortcuts resolve to the rig's fixed day, 14 December
    // 2026. An empty entry is accepted.
    const Case cases[] = {
        {QLocale::English, TColumnFormat::cfNumber, "1.50", "1.5", 0, 1},
        {QLocale::Bulgarian, TColumnFormat::cfNumber, "1,50", "1,5", 0, 1},
        {QLocale::Bulgarian, TColumnFormat::cfNumber, "1.50", "old", 1, 0},
        {QLocale::English, TColumnFormat::cfNumber, "abc", "old", 1, 0},
        {QLocale::English, TColumnFormat::cfNumber, "", "", 0, 1},
        {QLocale::English, TColumnFormat::cfDate, "t", "12/14/2026", 0, 1},
        {QLocale::English, TColumnFormat::cfDate, "Today", "12/14/2026", 0, 1},
        {QLocale::Bulgarian, TColumnFormat::cfDate, "d", "14.12.2026 г.", 0, 1},
        {QLocale::Bulgarian, TColumnFormat::cfDate, "H", "14.12.2026 г.", 0, 1},
        {QLocale::Bulgarian, TColumnFormat::cfDate, "5.3.24", "5.03.2024 г.", 0, 1},
        {QLocale::English, TColumnFormat::cfDate, "13/13/2024", "old", 1, 0},
        {QLocale::English, TColumnFormat::cfString, "1.50x", "1.50x", 0, 1},
    };
    for (const Case& c : cases) {
        // The rig pins Today to one date, so the expected date texts stay the same on any day.
        DataGridRig rig(c.language == QLocale::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                       : QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
        rig.grid.Columns()[2].SetFormat(c.format);
        // Preloading "old" shows what a refused entry leaves behind.
        rig.grid.SetCells(2, 1, QStringLiteral("old"));
        // Unless told otherwise, type() leaves the editor with Right, and that leaving is what
        // commits the text.
        rig.type(2, 1, s(c.typed));
        EXPECT_EQ(rig.grid.Cells(2, 1), s(c.cell)) << c.typed;
        EXPECT_EQ(rig.beeps, c.beeps) << c.typed;
        EXPECT_EQ(rig.userChanges, c.userChanges) << c.typed;
        if (c.userChanges > 0) {
            EXPECT_EQ(rig.lastSender, rig.grid.InplaceEditor()) << "the sender is the editor";
        }
        // The editor shows what the cell holds and counts as unmodified.
        ASSERT_NE(rig.grid.InplaceEditor(), nullptr);
        // The editor is reloaded from the cell whether the entry was taken or refused, so its text
        // and modified flag match the cell again.
        EXPECT_EQ(rig.grid.InplaceEditor()->text(), s(c.cell));
        EXPECT_FALSE(rig.grid.InplaceEditor()->isModified());
    }
}

TEST(DataGridEditing, LeavingByEnterOrAnotherCellCommitsToo)
{
    DataGridRig rig;
    rig.grid.Columns()[1].SetFormat(TColumnFormat::cfNumber);
    // Enter commits through the number format, which drops the leading and trailing zeros:
    // "007.50" is stored as "7.5".
    rig.type(1, 1, QStringLiteral("007.50"), Qt::Key_Return);
    EXPECT_EQ(rig.grid.Cells(1, 1), QStringLiteral("7.5"));
    // The refused "x" beeps and leaves the cell empty, but Down still moves to row 3.
    rig.type(1, 2, QStringLiteral("x"), Qt::Key_Down);
    EXPECT_TRUE(rig.grid.Cells(1, 2).isEmpty());
    EXPECT_EQ(rig.beeps, 1);
    EXPECT_EQ(rig.grid.Row(), 3);
    // Unmodified, nothing is checked or reported.
    rig.grid.SetCells(1, 4, QStringLiteral("not a number"));
    // Opening the editor without typing leaves it unmodified.
    TDataGridInplaceEdit* editor = rig.edit(1, 4);
    ASSERT_NE(editor, nullptr);
    // Leaving unmodified text skips the format check: no beep, and userChanges stays at the one
    // from the first commit.
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(rig.grid.Cells(1, 4), QStringLiteral("not a number"));
    EXPECT_EQ(rig.beeps, 1);
    EXPECT_EQ(rig.userChanges, 1);
}

TEST(DataGridEditing, EnterOpensTheEditorAndMaskedKeysBeep)
{
    DataGridRig rig;
    rig.grid.Columns()[1].SetEditMask(QStringLiteral("999;1;_"));
    rig.goTo(1, 2);
    // Enter on the grid itself opens the editor on the current cell.
    QTest::keyClick(&rig.grid, Qt::Key_Return);
    TDataGridInplaceEdit* editor = rig.grid.InplaceEditor();
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(0);
    // A letter where the mask wants a digit is refused with a beep.
    QTest::keyClick(editor, Qt::Key_A);
    EXPECT_EQ(rig.beeps, 1);
    QTest::keyClicks(editor, QStringLiteral("12"));
    EXPECT_EQ(rig.beeps, 1);
    QTest::keyClick(editor, Qt::Key_Return);
    // The item view closes the editor on Enter only when events are processed.
    QApplication::processEvents();
    // The cell gets "12" without the mask's blank character.
    EXPECT_EQ(rig.grid.Cells(1, 2), QStringLiteral("12"));
    EXPECT_EQ(rig.grid.InplaceEditor(), nullptr);
}

TEST(DataGridEditing, AnEditorAlwaysShownFollowsTheCurrentCell)
{
    DataGridRig rig;
    rig.grid.SetOptions(rig.grid.Options() | goAlwaysShowEditor);
    rig.grid.Columns()[1].SetFormat(TColumnFormat::cfNumber);
    rig.goTo(1, 1);
    // Taking the focus away and giving it back lets the grid show its editor on its own, with no
    // F2.
    rig.grid.clearFocus();
    rig.grid.setFocus();
    TDataGridInplaceEdit* editor = rig.grid.InplaceEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("2.0"));
    // With the editor always shown, Enter only selects the editor's text. The commit happens on
    // Down.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("2.0")) << "Enter selects all and keeps the editor";
    QTest::keyClick(editor, Qt::Key_Down);
    QApplication::processEvents();
    // "2.0" is committed as "2" when Down leaves the cell, and the editor then reappears on row 2.
    EXPECT_EQ(rig.grid.Cells(1, 1), QStringLiteral("2"));
    ASSERT_NE(rig.grid.InplaceEditor(), nullptr);
    EXPECT_EQ(rig.grid.InplaceEditor()->row(), 2);
}

TEST(DataGridEditing, LimitToListPicksByFirstLetter)
{
    DataGridRig rig;
    TColumn& type = rig.grid.Columns()[3];
    type.SetPickList({QStringLiteral("PLU"), QStringLiteral("ART")});
    // With LimitToList the editor becomes read-only. A letter then picks the first list item
    // starting with it and writes that item straight into the cell.
    type.SetLimitToList(true);
    rig.grid.SetCells(3, 1, QStringLiteral("PLU"));
    TDataGridInplaceEdit* editor = rig.edit(3, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditStyle(), TEditStyle::esPickList);
    EXPECT_TRUE(editor->isReadOnly());
    QTest::keyClick(editor, Qt::Key_A);
    EXPECT_EQ(rig.grid.Cells(3, 1), QStringLiteral("ART"));
    EXPECT_EQ(editor->text(), QStringLiteral("ART"));
    EXPECT_TRUE(editor->isModified());
    // No item starts with X, so nothing changes.
    QTest::keyClick(editor, Qt::Key_X);
    EXPECT_EQ(rig.grid.Cells(3, 1), QStringLiteral("ART"));
    QTest::keyClick(editor, Qt::Key_P);
    EXPECT_EQ(rig.grid.Cells(3, 1), QStringLiteral("PLU"));
}

TEST(DataGridEditing, DropDownSearchesWithTheInjectedClock)
{
    DataGridRig rig;
    TColumn& column = rig.grid.Columns()[2];
    column.SetPickList({QStringLiteral("Apple"), QStringLiteral("Apricot"), QStringLiteral("Banana"),
                        QStringLiteral("Cherry")});
    // The list's height is two rows, each at least 11 pixels high, plus 4 pixels. A row hint of 16
    // gives 2 * 16 + 4 = 36.
    column.SetDropDownRows(2);
    rig.grid.SetCells(2, 1, QStringLiteral("Banana"));
    TDataGridInplaceEdit* editor = rig.edit(2, 1);
    ASSERT_NE(editor, nullptr);
    // Alt+Down opens the drop-down list with the cell's value selected.
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->ListVisible());
    TPopupListbox* list = editor->PickList();
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Banana"));
    EXPECT_EQ(list->height(), 2 * std::max(11, list->sizeHintForRow(0)) + 4);
    EXPECT_GE(list->width(), editor->width());

    // The keys build one search text, matched without regard to case, so "apr" reaches Apricot.
    QTest::keyClicks(editor, QStringLiteral("apr"));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Apricot"));
    // Advancing the injected clock by 2001 ms ends the search, so C starts a new one instead of
    // extending "aprc".
    rig.nowMs += 2001;
    QTest::keyClick(editor, Qt::Key_C);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Cherry"));
    EXPECT_EQ(rig.grid.Cells(2, 1), QStringLiteral("Banana")) << "nothing is taken before the list closes";

    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(rig.grid.Cells(2, 1), QStringLiteral("Cherry"));
    EXPECT_TRUE(editor->isModified());

    // Reopening and typing A moves within the list. Escape then drops that pick.
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(editor, Qt::Key_A);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(rig.grid.Cells(2, 1), QStringLiteral("Cherry")) << "Escape closes without taking";
}

// Destroys the grid with a modified editor holding an invalid number and an open drop-down. The
// test only requires that destruction and the events processed afterwards complete.
TEST(DataGridEditing, AGridClosesWithItsEditorAndListOpen)
{
    auto rig = std::make_unique<DataGridRig>();
    rig->grid.Columns()[2].SetPickList({QStringLiteral("PLU"), QStringLiteral("ART")});
    rig->grid.Columns()[2].SetFormat(TColumnFormat::cfNumber);
    TDataGridInplaceEdit* editor = rig->edit(2, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->ListVisible());
    rig.reset();
    QApplication::processEvents();
}

TEST(DataGridEditing, EllipsisButtonAndCtrlEnter)
{
    DataGridRig rig;
    rig.grid.Columns()[1].SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
    TDataGridInplaceEdit* editor = rig.edit(1, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditStyle(), TEditStyle::esEllipsis);
    // Ctrl+Enter acts like pressing the ellipsis button and fires OnEditButtonClick.
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(rig.editButtonClicks, 1);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, editor->ButtonRect().center());
    EXPECT_EQ(rig.editButtonClicks, 2);
    // A click in the text area, away from the button rect, fires nothing.
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(rig.editButtonClicks, 2);
}

TEST(DataGridEditing, LoadingACell)
{
    DataGridRig rig;
    TColumn& column = rig.grid.Columns()[1];
    column.SetMaxLength(3);
    column.SetReadOnly(true);
    column.SetPickList({QStringLiteral("one")}); // a read-only column gets no drop-down
    TDataGridInplaceEdit* editor = rig.edit(1, 1);
    ASSERT_NE(editor, nullptr);
    // The editor takes the column's length limit and read-only flag.
    EXPECT_EQ(editor->maxLength(), 3);
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->EditStyle(), TEditStyle::esSimple);

    rig.grid.Columns()[2].SetEditMask(QStringLiteral("99/99;0;_"));
    int maskAsks = 0;
    // The hook runs each time an editor loads a cell and may replace the column's mask. Here it
    // does so only for cell (2, 2).
    rig.grid.OnGetEditMask = [&](TDataGrid&, int col, int row, QString& mask) {
        ++maskAsks;
        if (col == 2 && row == 2) {
            mask = QStringLiteral("000;1;_");
        }
    };
    rig.grid.SetCells(2, 1, QStringLiteral("1234"));
    editor = rig.edit(2, 1);
    ASSERT_NE(editor, nullptr);
    // The column mask in Qt form, with its blank character kept.
    EXPECT_EQ(editor->inputMask(), QStringLiteral("00/00;_"));
    // OldText is captured after the mask is applied to "1234", so an untouched editor compares
    // equal to it.
    EXPECT_EQ(editor->OldText(), editor->text());
    editor = rig.edit(2, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->inputMask(), QStringLiteral("999;_"));
    // The edit at (1, 1) came before the hook was set, so only the two loads in column 2 ask it.
    EXPECT_EQ(maskAsks, 2);
}

} // namespace
