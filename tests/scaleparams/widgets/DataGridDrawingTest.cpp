// What the grid shows, probed pixel by pixel in an offscreen rendering.
#include "DataGridRig.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::DataGridRig;

namespace {

// A point well inside a cell, away from its text (which starts at the top left).
QPoint probeIn(TDataGrid& grid, int col, int row)
{
    // Grid coordinates count the fixed rows and columns but model indexes do not, so both are
    // subtracted: with one fixed row and column, grid cell (2, 2) is model index (1, 1).
    const QRect cell = grid.visualRect(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
    // The bottom right corner less three pixels keeps the probe off the grid lines and clear of
    // the text. mapTo turns viewport coordinates into the grid widget's coordinates, which are the
    // ones grab() renders.
    return grid.viewport()->mapTo(&grid, cell.bottomRight() - QPoint(3, 3));
}

QImage rendered(TDataGrid& grid)
{
    // grab() paints the whole widget, headers and frame included. In RGB32 every pixel is opaque,
    // so QColor(pixel) compares equal to the opaque colours the tests expect.
    return grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(DataGridDrawing, BackgroundPictureInvertedInSelectedCells)
{
    DataGridRig rig;
    TDataGrid& grid = rig.grid;
    // The fixed colour differs from the picture, so a fixed cell painted with the picture would
    // fail the checks below.
    grid.SetFixedColor(QColor(0x20, 0x40, 0x60));
    // A picture of one colour makes the result the same wherever the tiling starts.
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 60));
    grid.SetBGImage(picture);
    rig.goTo(2, 2);
    const QImage image = rendered(grid);

    EXPECT_EQ(QColor(image.pixel(probeIn(grid, 1, 1))), QColor(200, 30, 60)) << "a data cell shows the picture";
    // Each channel inverts as 255 minus its value: 200, 30 and 60 become 55, 225 and 195.
    EXPECT_EQ(QColor(image.pixel(probeIn(grid, 2, 2))), QColor(55, 225, 195)) << "the selected cell inverts it";
    // Fixed cells: the title row, the fixed column and their corner.
    const QPoint titleCell = grid.horizontalHeader()->mapTo(&grid, QPoint(grid.horizontalHeader()->sectionViewportPosition(1) + 40, 15));
    // x = 50 lies inside the vertical header. The y offset of 15 lands inside row 2's section.
    const QPoint fixedCell = grid.verticalHeader()->mapTo(&grid, QPoint(50, grid.verticalHeader()->sectionViewportPosition(2) + 15));
    EXPECT_EQ(QColor(image.pixel(titleCell)), QColor(0x20, 0x40, 0x60));
    EXPECT_EQ(QColor(image.pixel(fixedCell)), QColor(0x20, 0x40, 0x60));
    // The corner cell sits at the top left of the contents rect, above the vertical header and
    // left of the title row.
    EXPECT_EQ(QColor(image.pixel(QPoint(40, 15) + grid.contentsRect().topLeft())), QColor(0x20, 0x40, 0x60));
    // Beyond the last column and the last row the picture fills the window.
    const QPoint pastCells = grid.viewport()->mapTo(&grid, QPoint(grid.viewport()->width() - 3, grid.viewport()->height() - 3));
    EXPECT_EQ(QColor(image.pixel(pastCells)), QColor(200, 30, 60));
}

TEST(DataGridDrawing, TilesStayFixedToTheWindow)
{
    // Forty rows give the vertical scroll bar room to move by one row.
    DataGridRig rig(QLocale::c(), 4, 40);
    TDataGrid& grid = rig.grid;
    // Stripes one pixel high: a tile that moved with the cells would show another colour.
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Row 0 of the picture stays black and row 1 turns white, so vertically neighbouring pixels
    // always differ in colour.
    for (int x = 0; x < 4; ++x) {
        picture.setPixel(x, 1, qRgb(255, 255, 255));
    }
    grid.SetBGImage(picture);
    // The probe is a fixed widget point. After scrolling it lies over a different row of cells.
    const QPoint at = probeIn(grid, 1, 3);
    const QRgb before = rendered(grid).pixel(at);
    // Scrolling by one row moves the cells by a row height. A tile fixed to the window stays where
    // it was.
    grid.verticalScrollBar()->setValue(1);
    const QImage after = rendered(grid);
    const QPoint origin = grid.contentsRect().topLeft();
    EXPECT_EQ(after.pixel(at), before);
    // The tile is anchored at the contents rect's top left, so an even vertical offset from there
    // hits the black stripe and an odd one the white stripe. For example, an offset of 40 is
    // black.
    EXPECT_EQ(QColor(after.pixel(at)), (at.y() - origin.y()) % 2 == 0 ? QColor(Qt::black) : QColor(Qt::white));
}

TEST(DataGridDrawing, ColumnColourAndAlignment)
{
    DataGridRig rig;
    TDataGrid& grid = rig.grid;
    // The colour is checked at (1, 3). The current cell is (3, 1), so the probed cell is not
    // painted as selected.
    grid.Columns()[1].SetColor(QColor(10, 200, 10));
    grid.Columns()[2].SetAlignment(taRightJustify);
    // "WWW" gives wide, dark glyphs, so ink is easy to find at either edge of the cell.
    grid.SetCells(2, 3, QStringLiteral("WWW"));
    grid.SetCells(3, 3, QStringLiteral("WWW"));
    // Moving to row 1 keeps the selection off row 3, whose ink is scanned below.
    rig.goTo(3, 1);
    const QImage image = rendered(grid);
    EXPECT_EQ(QColor(image.pixel(probeIn(grid, 1, 3))), QColor(10, 200, 10));

    // Ink of the right-aligned text ends three pixels before the cell's right edge; left-aligned
    // text starts two pixels in.
    auto inkColumns = [&](int col, int row) {
        // Here the fixed row and column are subtracted as a hard-coded one each, and the rect is
        // shifted from viewport to widget coordinates to match the grabbed image.
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1))
                               .translated(grid.viewport()->mapTo(&grid, QPoint(0, 0)));
        int first = -1;
        int last = -1;
        // Pixel columns are scanned left to right. The first column with any dark pixel sets
        // first, and every later dark column moves last on. The inner break stops the scan of a
        // column at its first dark pixel.
        for (int x = cell.left(); x <= cell.right(); ++x) {
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    first = first < 0 ? x - cell.left() : first;
                    last = x - cell.left();
                    break;
                }
            }
        }
        // The second value counts the ink-free columns at the right. For example, in a cell 80
        // wide whose last ink is at 74, the gap is 80 - 1 - 74 = 5.
        return std::pair{first, cell.width() - 1 - last};
    };
    const auto [rightFirst, rightGap] = inkColumns(2, 3);
    const auto [leftFirst, leftGap] = inkColumns(3, 3);
    // The ranges allow for the glyphs' side bearings around the two- and three-pixel paddings.
    EXPECT_GE(rightGap, 3);
    EXPECT_LE(rightGap, 6);
    EXPECT_GE(leftFirst, 2);
    EXPECT_LE(leftFirst, 4);
    EXPECT_GT(rightFirst, leftFirst);
}

TEST(DataGridDrawing, VerticalAndHorizontalLinesEachFollowTheirOption)
{
    DataGridRig rig;
    TDataGrid& grid = rig.grid;
    grid.SetColor(QColor(250, 250, 240));
    // This turns horizontal lines on and vertical lines off in one options write.
    grid.SetOptions((grid.Options() | goHorzLine) & ~TGridOptions(goVertLine));
    // The current cell (3, 4) is kept away from the probed section, so selection colours do not
    // disturb it.
    rig.goTo(3, 4);
    const QRect section = grid.visualRect(grid.model()->index(1, 1)).translated(grid.viewport()->mapTo(&grid, QPoint(0, 0)));
    const QImage image = rendered(grid);
    // The section's last pixel column is where a vertical line would be drawn. Its last pixel row
    // is where the horizontal line goes.
    const QPoint onRightLine(section.right(), section.center().y());
    const QPoint onBottomLine(section.center().x(), section.bottom());
    EXPECT_EQ(QColor(image.pixel(onRightLine)), QColor(250, 250, 240));
    EXPECT_NE(QColor(image.pixel(onBottomLine)), QColor(250, 250, 240));
    // A point just below the centre shows the plain background, which the right-edge probe must
    // match.
    EXPECT_EQ(QColor(image.pixel(section.center() + QPoint(0, 4))), QColor(250, 250, 240));
}

} // namespace
