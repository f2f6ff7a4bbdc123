/*
 * Drives the editor with MouseDown, MouseMove and MouseUp on a FakeEditHost, grabbing the
 * selection box, side handles, line ends and alignment-line markers. It checks the resulting
 * millimetre coordinates with and without the 1 mm grid. The cases cover clamping to the label, a
 * minimum width, lines turned straight near the other end's column, clicks that change nothing,
 * and kinds that must move without changing size. Each completed drag is expected to report
 * exactly one change through host.modified, and expectCorners compares an element's four
 * millimetre coordinates.
 */
#include "EditHostFixture.h"

#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLSymbol.h"

using namespace lc;
using lc::testing::FakeEditHost;

namespace {

struct Corners {
    float x1, y1, x2, y2;
};

void expectCorners(const TPLElement& e, Corners c)
{
    EXPECT_FLOAT_EQ(e.X1, c.x1);
    EXPECT_FLOAT_EQ(e.Y1, c.y1);
    EXPECT_FLOAT_EQ(e.X2, c.x2);
    EXPECT_FLOAT_EQ(e.Y2, c.y2);
}

} // namespace

// A 10 x 7 mm rectangle at (10, 5): each handle is grabbed at its middle and dragged about 5 mm
// (76 pixels) or 2 mm (30 pixels). With the 1 mm grid the sides land on whole millimetres; without
// it they land on the pixel the mouse left them at.
TEST(EditDrag, EveryBoxHandleWithAndWithoutSnap)
{
    // The order matters: Handle() is compared with int(grab), so Box through Right must match
    // handle numbers 0 to 4.
    enum Grab { Box, Top, Left, Bottom, Right };
    // Snapped results for the rectangle (10, 5)-(20, 12): the box shifts 5 mm right and 2 mm down,
    // and each side handle moves only its own side. For example, Top dragged 30 pixels up takes Y1
    // from 5 to 3.
    const struct {
        Grab grab;
        QPoint by;
        Corners snapped;
    } cases[] = {
        {Box, QPoint(76, 30), {15, 7, 25, 14}},
        {Top, QPoint(0, -30), {10, 3, 20, 12}},
        {Left, QPoint(-30, 0), {8, 5, 20, 12}},
        {Bottom, QPoint(0, 30), {10, 5, 20, 14}},
        {Right, QPoint(30, 0), {10, 5, 22, 12}},
    };
    for (const bool snap : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "snap " << snap << " handle " << int(c.grab));
            FakeEditHost host;
            host.geometry.SetSnap(snap ? snGrid : snNone);
            TPLElement& rect = host.add(ekRect, 10, 5, 20, 12);
            host.edit.SelectElement(0);
            const TPLSelection s = host.edit.Selection();
            // Maps the Grab value to the side handle's index; Box uses the whole selection box.
            const PixelRect grabbed = c.grab == Box ? s.Box : s.SideHandles[std::size_t(c.grab == Top ? shTop : c.grab == Left ? shLeft : c.grab == Bottom ? shBottom : shRight)];
            const QPoint from((grabbed.Left + grabbed.Right) / 2, (grabbed.Top + grabbed.Bottom) / 2);
            host.edit.MouseDown(Qt::LeftButton, from);
            ASSERT_TRUE(host.edit.Dragging());
            EXPECT_EQ(host.edit.Handle(), int(c.grab));
            host.edit.MouseMove(from + c.by);
            // The overlay marks the selection as moving while the button is still down.
            EXPECT_TRUE(host.edit.Overlay().SelectionMoving);
            host.edit.MouseUp(Qt::LeftButton, from + c.by);

            if (snap) {
                expectCorners(rect, c.snapped);
            } else {
                // Unsnapped, the moved sides are the pixel the mouse put them at.
                PixelRect r = s.Box;
                // The expected rectangle starts from the selection box before the drag. A box drag
                // moves all four sides and a side drag only its own, and the result is then read
                // back through PixToMm without snapping.
                switch (c.grab) {
                case Box: MoveRectTo(r, r.Left + c.by.x(), r.Top + c.by.y()); break;
                case Top: r.Top += c.by.y(); break;
                case Left: r.Left += c.by.x(); break;
                case Bottom: r.Bottom += c.by.y(); break;
                case Right: r.Right += c.by.x(); break;
                }
                expectCorners(rect, {host.geometry.PixToMmX(r.Left), host.geometry.PixToMmY(r.Top),
                                     host.geometry.PixToMmX(r.Right), host.geometry.PixToMmY(r.Bottom)});
            }
            EXPECT_FALSE(host.edit.Dragging());
            EXPECT_EQ(host.edit.Selection().Box, rect.Bounds) << "the selection follows the element";
            EXPECT_EQ(host.modified, 1);
        }
    }
}

TEST(EditDrag, SidesDraggedOffTheLabelOrOntoEachOther)
{
    FakeEditHost host;
    host.geometry.SetSnap(snGrid);
    TPLElement& rect = host.add(ekRect, 10, 5, 20, 12);
    host.edit.SelectElement(0);
    const PixelRect left = host.edit.Selection().SideHandles[shLeft];
    const QPoint from(left.Left + 3, left.Top + 3);
    host.drag(from, QPoint(5000, from.y())); // far past the right side and the label's edge
    // The dragged left side passes the right side, so the old right edge 20 becomes X1 and the
    // dragged edge is clamped to 56.
    expectCorners(rect, {20, 5, 56, 12});

    host.geometry.SetSnap(snNone);
    host.edit.SelectElement(0);
    const PixelRect box = host.edit.Selection().Box;
    const PixelRect right = host.edit.Selection().SideHandles[shRight];
    const QPoint grab(right.Left + 3, right.Top + 3);
    host.drag(grab, grab - QPoint(int(box.Width()), 0)); // onto the left side
    EXPECT_FLOAT_EQ(rect.X1, host.geometry.PixToMmX(box.Left));
    EXPECT_FLOAT_EQ(rect.X2, host.geometry.PixToMmX(box.Left + 8)) << "at least 8 pixels wide";
    // Two drags, two reports.
    EXPECT_EQ(host.modified, 2);
}

TEST(EditDrag, LineEndsTurnVerticalOrHorizontalNearTheOtherEnd)
{
    // Each case drags the second end dx pixels right of the first end's column and dy pixels below
    // it. Up to 3 pixels off the column the line turns vertical; at 4 pixels it is kept horizontal
    // on the first end's row.
    const struct {
        const char* name;
        bool snap;
        int endDx; // pixels from the first end's column
        int endDy; // pixels below the first end
        bool vertical;
    } cases[] = {
        {"3 pixels off the column", false, 3, 80, true},
        {"4 pixels off the column", false, 4, 80, false},
        {"far right", false, 60, 2, false},
        {"snapped near the column", true, 3, 76, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEditHost host;
        host.geometry.SetSnap(c.snap ? snGrid : snNone);
        TPLElement& line = host.add(ekLine, 10, 5, 30, 5); // horizontal
        host.edit.SelectElement(0);
        const QPoint first = host.px(10, 5);
        const QPoint second = host.px(30, 5);
        const QPoint to = first + QPoint(c.endDx, c.endDy);
        // Pressing exactly on the second end's pixel grabs that end.
        host.edit.MouseDown(Qt::LeftButton, second);
        ASSERT_EQ(host.edit.Handle(), dhSecondEnd);
        host.edit.MouseMove(to);
        host.edit.MouseUp(Qt::LeftButton, to);

        EXPECT_FLOAT_EQ(line.X1, 10);
        EXPECT_FLOAT_EQ(line.Y1, 5);
        if (c.vertical) {
            EXPECT_FLOAT_EQ(line.X2, 10) << "exactly the first end's column";
            // Only the row of the drop point is kept, read through the geometry's snap helpers.
            EXPECT_FLOAT_EQ(line.Y2, host.geometry.PixToMmSnapY(host.geometry.SnapToGridPix(to).y()));
        } else {
            EXPECT_FLOAT_EQ(line.X2, host.geometry.PixToMmSnapX(to.x()));
            EXPECT_FLOAT_EQ(line.Y2, 5) << "exactly the first end's row";
        }
        EXPECT_EQ(host.edit.LineVertical(), c.vertical);
        EXPECT_EQ(host.modified, 1);
    }

    // The first end, too.
    FakeEditHost host;
    TPLElement& line = host.add(ekLine, 10, 5, 10, 20); // vertical
    host.edit.SelectElement(0);
    // The first end is dragged 2 pixels sideways and 20 up, within the 3-pixel reach of the
    // column, so only its row changes.
    host.drag(host.px(10, 5), host.px(10, 5) + QPoint(2, -20));
    EXPECT_FLOAT_EQ(line.X1, 10);
    EXPECT_FLOAT_EQ(line.Y1, host.geometry.PixToMmY(host.px(10, 5).y() - 20));
    // The second end stays at (10, 20), so the line is still vertical.
    expectCorners(line, {10, line.Y1, 10, 20});
}

TEST(EditDrag, ClickOnTheSelectionChangesNothing)
{
    FakeEditHost host;
    // Off-grid coordinates would change under any pixel or grid round trip, so keeping them
    // exactly shows that a click writes nothing back.
    TPLElement& rect = host.add(ekRect, 10.03f, 5.07f, 20.01f, 12.09f);
    host.click(host.px(15, 8));
    EXPECT_EQ(host.current(), &rect);
    expectCorners(rect, {10.03f, 5.07f, 20.01f, 12.09f});
    EXPECT_EQ(host.modified, 0);
}

TEST(EditDrag, MarkersSetTheAlignmentLinesClampedToTheLabel)
{
    FakeEditHost host;
    host.geometry.SetSnap(snGrid);
    TPLBackSurf& back = host.document.Settings.BackSurf;
    back.SetAlignLeft(10);
    back.SetAlignTop(5);
    // Each marker is pressed on its alignment line's pixel position, 14 pixels in from the label's
    // top or left.
    const QPoint onVerticalLineMarker(host.geometry.MmToPixX(10), 14);
    const QPoint onHorizontalLineMarker(14, host.geometry.MmToPixY(5));

    host.edit.MouseDown(Qt::LeftButton, onVerticalLineMarker);
    EXPECT_EQ(host.edit.Handle(), dhVerticalLineMarker);
    EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::AlignmentDrag);
    host.edit.MouseMove(QPoint(201, 30));
    EXPECT_EQ(host.edit.Overlay().MarkerHandle, 8);
    EXPECT_EQ(host.edit.Overlay().MarkerPoint, QPoint(201, 30));
    host.edit.MouseUp(Qt::LeftButton, QPoint(201, 30));
    EXPECT_FLOAT_EQ(back.AlignLeft(), host.geometry.PixToMmX(201)) << "not snapped";
    EXPECT_EQ(host.edit.Overlay().MarkerHandle, 0);

    // Drags past the label's bottom and left edges clamp the lines to 25 and 0.
    host.drag(onHorizontalLineMarker, QPoint(14, 2000));
    EXPECT_FLOAT_EQ(back.AlignTop(), 25) << "clamped to the label's height";
    // The vertical marker is pressed again where its line now is, after the first drag moved it.
    host.drag(QPoint(host.geometry.MmToPixX(back.AlignLeft()), 14), QPoint(-300, 14));
    EXPECT_FLOAT_EQ(back.AlignLeft(), 0);
    EXPECT_EQ(host.modified, 3);
}

// Each kind lands where it was grabbed, at its size: a turned symbol does not creep by its height,
// a turned rectangle does not collapse, a barcode keeps the corner it turns about and a sloped
// line moves both ends.
TEST(EditDrag, MovedElementsKeepTheirSizeAndOffset)
{
    const struct {
        const char* name;
        std::uint8_t kind;
        std::int32_t rotation;
    } cases[] = {
        {"rectangle turned 90", ekRect, 90},
        {"symbol turned 90", ekSymbol, 90},
        {"symbol turned 30", ekSymbol, 30},
        {"barcode turned 90", ekBarCode, 90},
        {"barcode turned 180", ekBarCode, 180},
        {"barcode turned 270", ekBarCode, 270},
        {"sloped line", ekLine, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEditHost host;
        // Every case starts from (20, 10)-(30, 17) with the given rotation. The barcode gets data
        // and the symbol a size before Redraw computes the Bounds checked below.
        TPLElement& element = host.add(c.kind, 20, 10, 30, 17, c.rotation);
        if (c.kind == ekBarCode) {
            static_cast<TPLBarCode&>(element).DataCode = "12345";
        } else if (c.kind == ekSymbol) {
            static_cast<TPLSymbol&>(element).Size = 6;
        }
        // Redraw fills in Bounds, from which the grab point and the size checks are taken.
        host.Redraw(false);
        const PixelRect before = element.Bounds;
        const Corners was{element.X1, element.Y1, element.X2, element.Y2};
        // Wider than 8 pixels, so the minimum width seen in the side drag cannot hide a collapse.
        ASSERT_GT(before.Width(), 8);
        const QPoint from((before.Left + before.Right) / 2, (before.Top + before.Bottom) / 2);
        host.edit.MouseDown(Qt::LeftButton, from);
        ASSERT_EQ(host.current(), &element);
        // Grabbing the centre must pick the element and its whole box, not a handle.
        ASSERT_EQ(host.edit.Handle(), dhBox);
        // Move by the pixels of 3 mm and 2 mm; without the grid the element lands within a pixel.
        const QPoint to = from + QPoint(host.geometry.MmToPixX(23) - host.geometry.MmToPixX(20),
                                        host.geometry.MmToPixY(12) - host.geometry.MmToPixY(10));
        host.edit.MouseMove(to);
        host.edit.MouseUp(Qt::LeftButton, to);

        const float pixel = 0.1f; // under two pixels, in mm
        // Bounds may differ by one pixel in width and height. The corners must each move 3 mm and
        // 2 mm, so a turned element neither creeps nor shrinks.
        EXPECT_NEAR(element.Bounds.Width(), before.Width(), 1);
        EXPECT_NEAR(element.Bounds.Height(), before.Height(), 1);
        EXPECT_NEAR(element.X1 - was.x1, 3, pixel);
        EXPECT_NEAR(element.Y1 - was.y1, 2, pixel);
        EXPECT_NEAR(element.X2 - was.x2, 3, pixel) << "the far corner moves as far";
        EXPECT_NEAR(element.Y2 - was.y2, 2, pixel);
        EXPECT_EQ(host.modified, 1);
    }
}
