// Columns of the grid: defaults that follow the grid, Assign, ColCount, and the grid's own values.
#include "DataGridRig.h"

#include "shared/core/UserError.h"

#include <QMenu>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::DataGridRig;

namespace {

TEST(DataGridColumns, ChangingTheFormatClearsTheDisplayMask)
{
    DataGridRig rig;
    TColumn& column = rig.grid.Columns()[1];
    column.SetFormat(TColumnFormat::cfNumber);
    column.SetDisplayMask(QStringLiteral("0.00"));
    // Setting the same format again keeps the mask; only a different format clears it.
    column.SetFormat(TColumnFormat::cfNumber);
    EXPECT_EQ(column.DisplayMask(), QStringLiteral("0.00"));
    column.SetFormat(TColumnFormat::cfDate);
    EXPECT_TRUE(column.DisplayMask().isEmpty());
}

TEST(DataGridColumns, UnsetValuesFollowTheGrid)
{
    DataGridRig rig;
    TColumn& plain = rig.grid.Columns()[1];
    TColumn& coloured = rig.grid.Columns()[2];
    // Only the column with a colour of its own keeps it. The other follows the grid's colour and
    // records no cvColor value.
    coloured.SetColor(Qt::yellow);
    rig.grid.SetColor(Qt::cyan);
    EXPECT_EQ(plain.Color(), QColor(Qt::cyan));
    EXPECT_EQ(coloured.Color(), QColor(Qt::yellow));
    EXPECT_FALSE(plain.AssignedValues().has(ColumnValue::cvColor));

    // Fonts follow the grid in the same way, for the column and for its title.
    QFont big = rig.grid.font();
    big.setPointSize(big.pointSize() + 7);
    rig.grid.setFont(big);
    EXPECT_EQ(plain.Font(), big);
    EXPECT_EQ(plain.Title().Font(), big);

    EXPECT_FALSE(plain.ReadOnly());
    // With goEditing off, a column that has no read-only value of its own is read-only. Setting it
    // to false by hand overrides the grid.
    rig.grid.SetOptions(rig.grid.Options() & ~TGridOptions(goEditing));
    EXPECT_TRUE(plain.ReadOnly());
    plain.SetReadOnly(false);
    EXPECT_FALSE(plain.ReadOnly());
    EXPECT_EQ(plain.Alignment(), taLeftJustify);
    EXPECT_TRUE(plain.Title().Caption().isEmpty());
}

TEST(DataGridColumns, AssignCopiesLookAndListsButNotTheChecks)
{
    DataGridRig rig;
    QMenu menu;
    TColumn& source = rig.grid.Columns()[1];
    source.SetColor(Qt::red);
    source.SetAlignment(taRightJustify);
    source.SetReadOnly(true);
    source.Title().SetCaption(QStringLiteral("Tare"));
    source.SetDropDownRows(3);
    source.SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
    source.SetPickList({QStringLiteral("PLU"), QStringLiteral("ART")});
    source.SetPopupMenu(&menu);
    source.SetEditMask(QStringLiteral("000"));
    source.SetMaxLength(6);
    source.SetLimitToList(true);
    source.SetFormat(TColumnFormat::cfNumber);
    source.SetDisplayMask(QStringLiteral("0.000"));

    TColumn& target = rig.grid.Columns()[2];
    // The target's own font and MaxLength are set first, to show which of them Assign keeps.
    target.SetFont(QFont(QStringLiteral("Serif"), 30));
    target.SetMaxLength(2);
    target.Assign(source);

    EXPECT_EQ(target.Color(), QColor(Qt::red));
    EXPECT_EQ(target.Alignment(), taRightJustify);
    EXPECT_TRUE(target.ReadOnly());
    EXPECT_EQ(target.Title().Caption(), QStringLiteral("Tare"));
    EXPECT_EQ(target.DropDownRows(), 3U);
    EXPECT_EQ(target.ButtonStyle(), TColumnButtonStyle::cbsEllipsis);
    EXPECT_EQ(target.PickList(), source.PickList());
    EXPECT_EQ(target.PopupMenu(), &menu);
    // Its own font was restored to the default, since the source has none of its own.
    EXPECT_FALSE(target.AssignedValues().has(ColumnValue::cvFont));
    EXPECT_EQ(target.Font(), rig.grid.font());
    // What checks typed text stays the target's.
    EXPECT_TRUE(target.EditMask().isEmpty());
    EXPECT_EQ(target.MaxLength(), 2);
    EXPECT_FALSE(target.LimitToList());
    EXPECT_EQ(target.Format(), TColumnFormat::cfString);
    EXPECT_TRUE(target.DisplayMask().isEmpty());
}

TEST(DataGridColumns, ColumnsFollowColCountAndTheOtherWayRound)
{
    DataGridRig rig(QLocale::c(), 4, 5);
    EXPECT_EQ(rig.grid.Columns().Count(), 4);
    rig.grid.Columns()[3].Title().SetCaption(QStringLiteral("kept"));
    // Growing ColCount adds columns at the end and keeps the existing ones. The new last column's
    // InternalCol is its own index.
    rig.grid.SetColCount(6);
    EXPECT_EQ(rig.grid.Columns().Count(), 6);
    EXPECT_EQ(rig.grid.Columns()[3].Title().Caption(), QStringLiteral("kept"));
    EXPECT_EQ(rig.grid.Columns()[5].InternalCol(), 5);
    rig.grid.SetColCount(3);
    EXPECT_EQ(rig.grid.Columns().Count(), 3);

    // The link runs both ways, so adding or deleting through Columns changes ColCount.
    rig.grid.Columns().Add();
    EXPECT_EQ(rig.grid.ColCount(), 4);
    rig.grid.Columns().Delete(1);
    EXPECT_EQ(rig.grid.ColCount(), 3);
    EXPECT_EQ(rig.grid.Columns().Count(), 3);
    // Indexes run from 0 to Count-1, so 3 is past the end after the delete and throws RangeError.
    EXPECT_THROW(rig.grid.Columns()[3], RangeError);
}

TEST(DataGridColumns, MovingAColumnTakesItsCellsAndDescription)
{
    DataGridRig rig(QLocale::c(), 4, 3);
    // goColMoving lets the header sections be dragged.
    rig.grid.SetOptions(rig.grid.Options() | goColMoving);
    for (int c = 1; c < 4; ++c) {
        rig.grid.SetCells(c, 1, QString::number(c));
        rig.grid.Columns()[c].Title().SetCaption(QStringLiteral("c%1").arg(c));
    }
    // Drag the first scrolling column to the end.
    rig.grid.horizontalHeader()->moveSection(0, 2);
    // The grid moves the cells and column descriptions itself and then restores the header's
    // visual order, so visual and logical indexes agree again.
    EXPECT_EQ(rig.grid.Cells(1, 1), QStringLiteral("2"));
    EXPECT_EQ(rig.grid.Cells(3, 1), QStringLiteral("1"));
    EXPECT_EQ(rig.grid.Columns()[3].Title().Caption(), QStringLiteral("c1"));
    EXPECT_EQ(rig.grid.Columns()[1].Title().Caption(), QStringLiteral("c2"));
    EXPECT_EQ(rig.grid.horizontalHeader()->visualIndex(0), 0);
}

TEST(DataGridColumns, GridValues)
{
    DataGridRig rig;
    // The version setter leaves the value at "2.0".
    rig.grid.SetVersion(QStringLiteral("3.1"));
    EXPECT_EQ(rig.grid.Version(), QStringLiteral("2.0"));
    EXPECT_EQ(rig.grid.DefaultRowHeight(), 20);
    EXPECT_EQ(rig.grid.RowHeights(2), 20);
    EXPECT_EQ(rig.grid.rowHeight(0), 21); // the cell and its grid line

    // A negative minimum is clamped to 0. Raising it grows RowCount to 9, and lowering it to 3
    // does not shrink the rows.
    rig.grid.SetRowCountMin(-1);
    EXPECT_EQ(rig.grid.RowCountMin(), 0);
    rig.grid.SetRowCountMin(9);
    EXPECT_EQ(rig.grid.RowCount(), 9);
    rig.grid.SetRowCountMin(3);
    EXPECT_EQ(rig.grid.RowCount(), 9);

    // Selecting index 3 moves the current column to 3.
    rig.grid.SetSelectedIndex(3);
    EXPECT_EQ(rig.grid.Col(), 3);
    EXPECT_EQ(rig.grid.SelectedIndex(), 3);
}

TEST(DataGridColumns, IntAndFloatCells)
{
    // Bulgarian writes 1.5 as "1,5", so a point is not a valid decimal separator in this grid.
    DataGridRig rig(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    TDataGrid& grid = rig.grid;
    grid.SetIntCells(1, 1, -42);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("-42"));
    EXPECT_EQ(grid.IntCells(1, 1), -42);
    EXPECT_EQ(grid.IntCells(1, 2), 0); // empty

    grid.SetFloatCells(2, 1, 1.5);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("1,5"));
    EXPECT_EQ(grid.FloatCells(2, 1), 1.5);
    EXPECT_EQ(grid.FloatCells(2, 2), 0.0);

    // "1,5" is not an integer, and the error names the column and row.
    grid.SetCells(1, 3, QStringLiteral("1,5"));
    try {
        (void)grid.IntCells(1, 3);
        ADD_FAILURE() << "a key number of 1,5 was read";
    } catch (const RangeError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Column 1, row 3"))) << e.text().toStdString();
    }
    // 4294967296 does not fit and throws as well.
    grid.SetCells(1, 3, QStringLiteral("4294967296"));
    EXPECT_THROW((void)grid.IntCells(1, 3), RangeError);
    grid.SetCells(2, 3, QStringLiteral("1.5"));
    EXPECT_THROW((void)grid.FloatCells(2, 3), RangeError);
}

TEST(DataGridColumns, RightClickShowsTheColumnsMenu)
{
    DataGridRig rig;
    QMenu menu;
    menu.addAction(QStringLiteral("Clear"));
    rig.grid.Columns()[2].SetPopupMenu(&menu);
    // Grid column and row numbers are one past the model's indexes, so column 2, row 2 is model
    // cell (1, 1).
    const auto cellCentre = [&](int col, int row) {
        return rig.grid.visualRect(rig.grid.model()->index(row - 1, col - 1)).center();
    };
    // Column 1 has no menu of its own, so right-clicking it shows none.
    QTest::mouseClick(rig.grid.viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(1, 2));
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseClick(rig.grid.viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(2, 2));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    {
        // This menu is destroyed at the end of the block, while column 3 still points at it.
        QMenu gone;
        rig.grid.Columns()[3].SetPopupMenu(&gone);
    }
    EXPECT_EQ(rig.grid.Columns()[3].PopupMenu(), nullptr) << "a destroyed menu leaves its column";
}

} // namespace
