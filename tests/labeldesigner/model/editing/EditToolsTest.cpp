/*
 * Drives the edit controller through FakeEditHost: a test picks a draw tool, sends presses, moves
 * and releases in control pixels, then checks the document's elements, the selection, the overlay,
 * the cursor and the host's counters. Every test, and every case of a table, builds its own host,
 * so the element list, the modified count and the recorded dialogs start empty. Expected
 * millimetres come from the host geometry's own pixel conversions, so they follow the zoom rather
 * than fixed numbers.
 */
#include "EditHostFixture.h"

#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLText.h"

using namespace lc;
using lc::testing::FakeEditHost;

// With the rectangle tool, a press and release at one point still makes a rectangle, reaching 8
// pixels right of and below the point, and counts as one modification.
TEST(EditTools, RectangleClickWithoutDragIsEightPixelsSquare)
{
    FakeEditHost host;
    host.edit.SetDrawTool(dwRect);
    host.click(QPoint(100, 90));

    ASSERT_EQ(host.document.Elements.Count(), 1);
    const TPLElement& rect = host.at(0);
    EXPECT_EQ(rect.Kind(), ekRect);
    EXPECT_FLOAT_EQ(rect.X1, host.geometry.PixToMmX(100));
    EXPECT_FLOAT_EQ(rect.Y1, host.geometry.PixToMmY(90));
    EXPECT_FLOAT_EQ(rect.X2, host.geometry.PixToMmX(108));
    EXPECT_FLOAT_EQ(rect.Y2, host.geometry.PixToMmY(98));
    // At zm300 one millimetre is 4 * 96 / 25.4 = 15.12 pixels, so the 8 pixels come to about 0.529
    // mm.
    EXPECT_NEAR(rect.X2 - rect.X1, 8 / (4 * 96 / 25.4), 0.01) << "8 pixels at zm300 on 96 dpi";
    EXPECT_EQ(host.edit.DrawTool(), dwRect) << "the tool stays chosen";
    EXPECT_EQ(host.modified, 1);
}

// The text, barcode, symbol and field tools place on a click, not a drag; grid snap is turned on
// to show that the press point is taken as it is.
TEST(EditTools, ClickToolsPlaceTheElementUnsnappedAndOpenItsDialog)
{
    const struct {
        TPLDrawTool tool;
        std::uint8_t kind;
        const char* dialog;
    } cases[] = {
        {dwText, ekText, "Text"},
        {dwBarCode, ekBarCode, "BarCode"},
        {dwSymbol, ekSymbol, "Symbol"},
        {dwAddText, ekAddText, "AddText"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        FakeEditHost host;
        host.edit.SetDrawTool(c.tool);
        host.geometry.SetSnap(snGrid);
        // Pixel 101 is 53 pixels past the label's left edge at 48, not a multiple of the 15-pixel
        // grid step, so the snapped and unsnapped values differ.
        host.click(QPoint(101, 77));

        ASSERT_EQ(host.document.Elements.Count(), 1);
        TPLElement& created = host.at(0);
        EXPECT_EQ(created.Kind(), c.kind);
        EXPECT_FLOAT_EQ(created.X1, host.geometry.PixToMmX(101));
        EXPECT_FLOAT_EQ(created.Y1, host.geometry.PixToMmY(77));
        EXPECT_NE(created.X1, host.geometry.PixToMmSnapX(101)) << "not snapped";
        // The new element becomes current and exactly one dialog, the one for its kind, is opened.
        EXPECT_EQ(host.current(), &created);
        EXPECT_EQ(host.dialogs.opened, QStringList{QString::fromLatin1(c.dialog)});
        EXPECT_EQ(host.edit.DrawTool(), c.tool);
        EXPECT_EQ(host.modified, 1);
    }
}

// Cases drag both up and to the right and down and to the left; the chosen orientation keeps one
// coordinate of the end equal to the start's whichever way the mouse goes.
TEST(EditTools, LinesFollowTheOrientationWhicheverWayTheyAreDragged)
{
    const struct {
        bool vertical;
        QPoint to;
    } cases[] = {
        {true, QPoint(160, 60)}, {true, QPoint(40, 150)}, {false, QPoint(160, 60)}, {false, QPoint(40, 150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.vertical << " to " << c.to.x() << "," << c.to.y());
        FakeEditHost host;
        host.edit.SetDrawTool(dwLine);
        host.edit.SetLineVertical(c.vertical);
        const QPoint from(100, 100);
        host.edit.MouseDown(Qt::LeftButton, from);
        host.edit.MouseMove(c.to);
        // While the button is held the overlay shows a band of the line's orientation, ending at
        // the mouse.
        EXPECT_EQ(host.edit.Overlay().Band, c.vertical ? BandShape::VerticalLine : BandShape::HorizontalLine);
        EXPECT_EQ(host.edit.Overlay().BandEnd, c.to);
        host.edit.MouseUp(Qt::LeftButton, c.to);

        ASSERT_EQ(host.document.Elements.Count(), 1);
        const TPLElement& line = host.at(0);
        EXPECT_EQ(line.Kind(), ekLine);
        EXPECT_FLOAT_EQ(line.X1, host.geometry.PixToMmX(from.x()));
        EXPECT_FLOAT_EQ(line.Y1, host.geometry.PixToMmY(from.y()));
        EXPECT_FLOAT_EQ(line.X2, c.vertical ? line.X1 : host.geometry.PixToMmX(c.to.x()));
        EXPECT_FLOAT_EQ(line.Y2, c.vertical ? host.geometry.PixToMmY(c.to.y()) : line.Y1);
        // Releasing the button takes the band off the overlay.
        EXPECT_EQ(host.edit.Overlay().Band, BandShape::None);
    }
}

// The dialog opens with justDrawn set and writes the case's file name; the fake host's LoadPicture
// succeeds only for "logo.bmp", so a missing or empty name leaves the label empty, unmodified and
// with nothing selected.
TEST(EditTools, DrawnImageJoinsTheLabelOnlyWhenItsPictureLoads)
{
    for (const QByteArray& picture : {QByteArray("logo.bmp"), QByteArray("missing.bmp"), QByteArray()}) {
        SCOPED_TRACE(picture.constData());
        FakeEditHost host;
        host.edit.SetDrawTool(dwImage);
        host.dialogs.imageDialog = [&](TPLImage& image) { image.FileName = picture; };
        host.drag(QPoint(100, 100), QPoint(150, 130));

        EXPECT_EQ(host.dialogs.imageJustDrawn, std::vector<bool>{true});
        const bool loads = picture == "logo.bmp";
        ASSERT_EQ(host.document.Elements.Count(), loads ? 1 : 0);
        EXPECT_EQ(host.modified, loads ? 1 : 0);
        if (loads) {
            EXPECT_EQ(host.current(), &host.at(0));
            EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::BoxWithHandles);
            EXPECT_FLOAT_EQ(host.at(0).X2, host.geometry.PixToMmX(150));
        } else {
            EXPECT_EQ(host.current(), nullptr);
            EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::None);
        }
    }
}

// The drag runs from the lower right to the upper left, so X1 coming out at pixel 100 shows the
// corners are put in order.
TEST(EditTools, ParagraphIsDrawnSelectedWithItsDialog)
{
    FakeEditHost host;
    host.edit.SetDrawTool(dwParagraph);
    host.drag(QPoint(150, 130), QPoint(100, 100));
    ASSERT_EQ(host.document.Elements.Count(), 1);
    EXPECT_EQ(host.at(0).Kind(), ekParagraph);
    EXPECT_FLOAT_EQ(host.at(0).X1, host.geometry.PixToMmX(100)) << "corners put in order";
    EXPECT_EQ(host.dialogs.opened, QStringList{QStringLiteral("Paragraph")});
    EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::BoxWithHandles);
    EXPECT_EQ(host.modified, 1);
}

// A left click on an element selects it with handles around the screen bounds stored when the
// fixture drew it.
TEST(EditSelection, ClicksAndRightClicks)
{
    FakeEditHost host;
    TPLElement& rect = host.add(ekRect, 10, 5, 20, 12);
    const QPoint inside = host.px(15, 8);
    host.click(inside);
    ASSERT_EQ(host.current(), &rect);
    EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::BoxWithHandles);
    EXPECT_EQ(host.edit.Selection().Box, rect.Bounds);

    // The point 40, 20 mm lies on the 56 x 25 mm label but outside the rectangle.
    host.click(host.px(40, 20));
    EXPECT_EQ(host.current(), &rect) << "a click outside every element keeps the selection";
    EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::BoxWithHandles);

    // Picking another tool and returning to selection leaves the element current for the right
    // click that follows.
    host.edit.SetDrawTool(dwRect);
    host.edit.SetDrawTool(dwSelection);
    host.click(inside, Qt::RightButton);
    EXPECT_EQ(host.rightClicks, std::vector<bool>{true});
    EXPECT_EQ(host.current(), &rect);

    // A right click on empty label with a drawing tool reports false, clears the current element
    // and the selection, and puts the selection tool back.
    host.edit.SetDrawTool(dwText);
    host.click(host.px(40, 20), Qt::RightButton);
    EXPECT_EQ(host.rightClicks, (std::vector<bool>{true, false}));
    EXPECT_EQ(host.current(), nullptr);
    EXPECT_EQ(host.edit.DrawTool(), dwSelection);
    EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::None);
    EXPECT_EQ(host.document.Elements.Count(), 1) << "a right click creates nothing";
    EXPECT_EQ(host.modified, 0);
}

// Side handles are 6 pixels deep, just outside the box, and 7 pixels across from 3 before the
// centre to 4 past it; line handles are 7 x 7 around each end.
TEST(EditSelection, HandlesStandWhereTheyAreGrabbed)
{
    FakeEditHost host;
    TPLElement& rect = host.add(ekRect, 10, 5, 20, 12);
    host.edit.SelectElement(0);
    const PixelRect& b = rect.Bounds;
    const TPLSelection& s = host.edit.Selection();
    const int cx = b.Left + (b.Right - b.Left) / 2;
    const int cy = b.Top + (b.Bottom - b.Top) / 2;
    EXPECT_EQ(s.SideHandles[shLeft], (PixelRect{b.Left - 6, cy - 3, b.Left, cy + 4}));
    EXPECT_EQ(s.SideHandles[shRight], (PixelRect{b.Right, cy - 3, b.Right + 6, cy + 4}));
    EXPECT_EQ(s.SideHandles[shTop], (PixelRect{cx - 3, b.Top - 6, cx + 4, b.Top}));
    EXPECT_EQ(s.SideHandles[shBottom], (PixelRect{cx - 3, b.Bottom, cx + 4, b.Bottom + 6}));

    TPLElement& line = host.add(ekLine, 30, 5, 30, 20);
    host.edit.SelectElement(1);
    EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::Line);
    const QPoint end = host.px(30, 20);
    EXPECT_EQ(host.edit.Selection().LineHandles[1], (PixelRect{end.x() - 3, end.y() - 3, end.x() + 4, end.y() + 4}));
    EXPECT_EQ(host.current(), &line);

    // Only elements 0 and 1 exist, so index 2 leaves the line current.
    host.edit.SelectElement(2);
    EXPECT_EQ(host.current(), &line) << "an index outside the list selects nothing";

    // The cursor tells what a press would do.
    host.edit.SelectElement(0);
    // The probes fall on the middle of the box, 3 pixels left of its left edge inside the left
    // handle, 2 pixels below the bottom inside the bottom handle, and 30 pixels clear of the right
    // edge.
    const std::pair<QPoint, EditCursor> probes[] = {
        {QPoint(cx, cy), EditCursor::Hand},
        {QPoint(b.Left - 3, cy), EditCursor::SizeWE},
        {QPoint(cx, b.Bottom + 2), EditCursor::SizeNS},
        {QPoint(b.Right + 30, cy), EditCursor::Arrow},
    };
    for (const auto& [point, cursor] : probes) {
        host.edit.MouseMove(point);
        EXPECT_EQ(host.cursor, cursor) << point.x() << "," << point.y();
        // Every move also puts the ruler mark at the mouse point.
        EXPECT_EQ(host.edit.Overlay().RulerMark, point);
    }
}

// With editing off, a left click, a right click and a drag with the rectangle tool all leave no
// selection, no right-click report, no new element and no modification.
TEST(EditSelection, NothingHappensWhileEditingIsNotAllowed)
{
    FakeEditHost host;
    host.add(ekRect, 10, 5, 20, 12);
    host.edit.SetAllowEdit(false);
    host.click(host.px(15, 8));
    host.click(host.px(15, 8), Qt::RightButton);
    host.edit.SetDrawTool(dwRect);
    host.drag(QPoint(100, 100), QPoint(150, 150));
    EXPECT_EQ(host.current(), nullptr);
    EXPECT_TRUE(host.rightClicks.empty());
    EXPECT_EQ(host.document.Elements.Count(), 1);
    EXPECT_EQ(host.modified, 0);
}
