// Row keys: appending at the end, inserting and deleting rows, as the user reaches them with the keys.
#include "DataGridRig.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::DataGridRig;

namespace {

void fillRows(TDataGrid& grid)
{
    // Every cell, fixed ones included, gets "col/row" text, so a shifted or emptied row shows
    // where it came from.
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            grid.SetCells(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
        }
    }
}

TEST(DataGridRows, TabAndDownAtTheEnd)
{
    struct Case {
        const char* name;
        bool append;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // The rig has five rows, so row 4 is the last.
        int col; // where the key is pressed, on the last row
        int rowsAfter;
        int rowAfter;
    };
    const Case cases[] = {
        {"Tab in the last cell appends and moves into the new row", true, Qt::Key_Tab, Qt::NoModifier, 3, 6, 5},
        {"Tab without dgoAppendRow adds nothing", false, Qt::Key_Tab, Qt::NoModifier, 3, 5, 1},
        {"Shift+Tab adds nothing", true, Qt::Key_Tab, Qt::ShiftModifier, 3, 5, 4},
        {"Tab before the last column only moves", true, Qt::Key_Tab, Qt::NoModifier, 2, 5, 4},
        {"Down on the last row appends", true, Qt::Key_Down, Qt::NoModifier, 1, 6, 5},
        {"Down without dgoAppendRow stays", false, Qt::Key_Down, Qt::NoModifier, 1, 5, 4},
    };
    for (const Case& c : cases) {
        DataGridRig rig;
        if (c.append) {
            // dgoAppendRow turns on appending by Tab and Down.
            rig.grid.SetDataGridOptions(dgoAppendRow);
        }
        rig.goTo(c.col, 4);
        QTest::keyClick(&rig.grid, c.key, c.mods);
        EXPECT_EQ(rig.grid.RowCount(), c.rowsAfter) << c.name;
        EXPECT_EQ(rig.grid.Row(), c.rowAfter) << c.name;
        // Each appended row fires BeforeInsert once, so the count equals the rows added beyond
        // five.
        EXPECT_EQ(rig.beforeInserts, c.rowsAfter - 5) << c.name;
    }
}

TEST(DataGridRows, TabInTheLastCellWhileEditingAppendsToo)
{
    DataGridRig rig;
    rig.grid.SetDataGridOptions(dgoAppendRow);
    rig.grid.Columns()[3].SetFormat(TColumnFormat::cfNumber);
    // Tab from the editor first commits "2.50" as "2.5", then appends a row and moves to its first
    // data column.
    rig.type(3, 4, QStringLiteral("2.50"), Qt::Key_Tab);
    EXPECT_EQ(rig.grid.Cells(3, 4), QStringLiteral("2.5"));
    EXPECT_EQ(rig.grid.RowCount(), 6);
    EXPECT_EQ(rig.grid.Row(), 5);
    EXPECT_EQ(rig.grid.Col(), 1);
}

TEST(DataGridRows, SelectCellMayRefuseAMoveButNotAnAppend)
{
    DataGridRig rig;
    rig.grid.SetDataGridOptions(dgoAppendRow);
    QList<int> asked;
    // The handler refuses rows 3 and 5 and records every row it is asked about.
    rig.grid.OnSelectCell = [&](TDataGrid&, int, int row, bool& canSelect) {
        asked.append(row);
        canSelect = row != 3 && row != 5;
    };
    rig.goTo(1, 2);
    // Clearing drops the questions asked during goTo, so only those raised by the key are checked.
    asked.clear();
    QTest::keyClick(&rig.grid, Qt::Key_Down);
    // The refused move from row 2 to row 3 leaves the current row where it was.
    EXPECT_EQ(rig.grid.Row(), 2);
    rig.goTo(1, 4);
    asked.clear();
    QTest::keyClick(&rig.grid, Qt::Key_Down);
    EXPECT_EQ(rig.grid.RowCount(), 6) << "the row is appended whatever the handler says";
    // The new row 5 is appended even though the handler is asked about it and refuses it.
    EXPECT_EQ(asked.first(), 5);
}

TEST(DataGridRows, CtrlInsertOpensAnEmptyRow)
{
    DataGridRig rig;
    rig.grid.SetDataGridOptions(dgoInsertRow);
    fillRows(rig.grid);
    rig.goTo(2, 3);
    QTest::keyClick(&rig.grid, Qt::Key_Insert);
    EXPECT_EQ(rig.grid.RowCount(), 5) << "Insert without Ctrl is no row key";
    // Ctrl+Insert opens an empty row at the current row 3 and shifts the old rows 3 and 4 down
    // one.
    QTest::keyClick(&rig.grid, Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_EQ(rig.grid.RowCount(), 6);
    EXPECT_EQ(rig.beforeInserts, 1);
    // Column 0 is included: the inserted row is empty in the fixed column too.
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(rig.grid.Cells(c, 3).isEmpty());
        EXPECT_EQ(rig.grid.Cells(c, 2), QStringLiteral("%1/2").arg(c));
        EXPECT_EQ(rig.grid.Cells(c, 4), QStringLiteral("%1/3").arg(c));
        EXPECT_EQ(rig.grid.Cells(c, 5), QStringLiteral("%1/4").arg(c));
    }
}

TEST(DataGridRows, CtrlDeleteRemovesOrEmptiesAtTheMinimum)
{
    DataGridRig rig;
    rig.grid.SetDataGridOptions(dgoDeleteRow);
    fillRows(rig.grid);
    rig.goTo(1, 2);
    // Ctrl+Delete removes row 2, and the rows below it move up.
    QTest::keyClick(&rig.grid, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(rig.grid.RowCount(), 4);
    EXPECT_EQ(rig.grid.Cells(1, 2), QStringLiteral("1/3"));
    EXPECT_EQ(rig.grid.Cells(1, 3), QStringLiteral("1/4"));

    DataGridRig atMinimum;
    atMinimum.grid.SetDataGridOptions(dgoDeleteRow);
    // A minimum equal to the row count turns the delete into emptying the row's data cells.
    // BeforeDelete still fires.
    atMinimum.grid.SetRowCountMin(5);
    fillRows(atMinimum.grid);
    atMinimum.goTo(2, 3);
    QTest::keyClick(&atMinimum.grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(atMinimum.grid.RowCount(), 5);
    EXPECT_EQ(atMinimum.beforeDeletes, 1);
    EXPECT_EQ(atMinimum.grid.Cells(0, 3), QStringLiteral("0/3")) << "the fixed column keeps its text";
    for (int c = 1; c < 4; ++c) {
        EXPECT_TRUE(atMinimum.grid.Cells(c, 3).isEmpty());
        EXPECT_EQ(atMinimum.grid.Cells(c, 4), QStringLiteral("%1/4").arg(c));
    }

    // The last data row is never removed either.
    DataGridRig single(QLocale::c(), 3, 2);
    // Three columns and two rows leave a single data row, which Ctrl+Delete empties instead of
    // removing.
    single.grid.SetDataGridOptions(dgoDeleteRow);
    fillRows(single.grid);
    single.goTo(1, 1);
    QTest::keyClick(&single.grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(single.grid.RowCount(), 2);
    EXPECT_TRUE(single.grid.Cells(1, 1).isEmpty());
}

} // namespace
