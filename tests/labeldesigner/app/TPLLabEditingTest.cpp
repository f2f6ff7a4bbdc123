/*
 * Drives a shown TPLLab through synthetic mouse events sent straight to its viewport, checking
 * drawing, selecting, moving, right clicks, the text dialog hook, paste after loading an
 * old-format label and the ruler marker drag. EditedLab builds the control at 100 % with a 600 x
 * 400 viewport and counts the Modified and OnRightMouse signals, so each test can check how many
 * changes one gesture made. Pixel checks compare the grabbed viewport, which carries the selection
 * and ruler overlays, with the off-screen Image(), which does not.
 */
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/editing/ElementClipboard.h"
#include "labeldesigner/model/elements/ElementFactory.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// The main window's control at "100 %": a 56 x 25 mm label, 423 x 189 pixels from (48, 48).
struct EditedLab {
    // The control under test; the counters below are filled by signal connections made in the
    // constructor.
    TPLLab lab;
    // Number of Modified signals so far, so a test can tell an edit from a gesture that changes
    // nothing.
    int modified = 0;
    // The flag of each OnRightMouse signal, in order; the movement test reads it as whether the
    // click hit the selected element.
    QList<bool> rightClicks;

    EditedLab()
    {
        QObject::connect(&lab, &TPLLab::Modified, [this] { ++modified; });
        QObject::connect(&lab, &TPLLab::OnRightMouse, [this](bool select) { rightClicks << select; });
        // The clipboard is reached through a program-wide accessor, so it is emptied here to keep
        // a copy left by another test out of a later paste.
        ElementClipboard::Program().Clear();
        lab.LoadMainWindowDefaults();
        lab.SetZoom(zm100);
        lab.show();
        // Adds the frame and scroll-bar overhead to 600 x 400 so the viewport itself ends up 600 x
        // 400, large enough for the whole 423 x 189 label at (48, 48).
        lab.resize(QSize(600, 400) + (lab.size() - lab.viewport()->size()));
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // The local and global positions must agree, so the global one is mapped from the same
        // viewport point.
        QMouseEvent event(type, QPointF(at), QPointF(lab.viewport()->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(lab.viewport(), &event);
    }
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        // During the move no button changes but the button stays held, and after the release
        // nothing is held, as a real press, move and release would report.
        send(QEvent::MouseButtonPress, from, button, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { drag(at, at, button); }
    // A grab of the viewport includes the overlays painted on top of the label image.
    QImage shown() { return lab.viewport()->grab().toImage(); }
};

} // namespace

TEST(TPLLabEditing, DrawSelectAndMoveWithTheMouse)
{
    EditedLab e;
    // Later pixel positions assume 96 dpi, where the 56 mm label is 423 pixels wide; the test
    // stops here on any other setting.
    ASSERT_EQ(e.lab.logicalDpiX(), 96);
    ASSERT_EQ(e.lab.Geometry().LabelWidthPx(), 423);

    e.lab.SetDrawTool(dwRect);
    e.drag(QPoint(100, 80), QPoint(160, 120));
    ASSERT_EQ(e.lab.Elements().Count(), 1);
    EXPECT_EQ(e.lab.DrawTool(), dwRect);
    EXPECT_EQ(e.modified, 1);

    e.lab.SetDrawTool(dwSelection);
    e.click(QPoint(130, 100));
    const TPLElement& rect = e.lab.Elements().at(0);
    EXPECT_EQ(e.lab.Elements().Current(), &rect);
    EXPECT_EQ(e.modified, 1) << "a click selects; it changes nothing";
    // Bounds are in viewport pixels and equal the two drag corners, with the right and bottom edge
    // exclusive.
    EXPECT_EQ(rect.Bounds, (PixelRect{100, 80, 160, 120}));

    // The final handles in the selection colour, at their rectangles round the box.
    const QImage shown = e.shown();
    const QRgb sel = toQColor(e.lab.SelColor()).rgb();
    EXPECT_EQ(shown.pixel(100, 80), sel);
    // (159, 119) is the last pixel inside the 100..160 by 80..120 box.
    EXPECT_EQ(shown.pixel(159, 119), sel);
    EXPECT_EQ(shown.pixel(94, 97), sel) << "left handle (94, 97, 100, 104)";
    EXPECT_EQ(shown.pixel(99, 103), sel);
    EXPECT_EQ(shown.pixel(165, 103), sel) << "right handle (160, 97, 166, 104)";
    EXPECT_EQ(shown.pixel(127, 74), sel) << "top handle (127, 74, 134, 80)";
    EXPECT_EQ(shown.pixel(133, 125), sel) << "bottom handle (127, 120, 134, 126)";
    // Inside the box the overlay leaves the label image showing, so only the outline and handles
    // are painted.
    EXPECT_EQ(shown.pixel(130, 100), e.lab.Image().pixel(130, 100)) << "inside, the label shows";

    // Move it by its body.
    const float x1 = rect.X1;
    e.drag(QPoint(130, 100), QPoint(150, 100));
    // A 20-pixel drag at 423 pixels per 56 mm is 20 x 56 / 423, about 2.648 mm, added to X1.
    EXPECT_NEAR(rect.X1 - x1, 20 * 56.0 / 423, 1e-3);
    EXPECT_EQ(e.modified, 2);
    EXPECT_EQ(e.lab.Selection().Box, rect.Bounds);
    // After the move the left handle sits 20 pixels further right, so its old pixel shows the
    // plain label again.
    EXPECT_EQ(e.shown().pixel(94, 97), e.lab.Image().pixel(94, 97)) << "the old handles are gone";

    // Right click on it keeps it; elsewhere drops it and returns to the selection tool.
    e.click(QPoint(150, 100), Qt::RightButton);
    e.lab.SetDrawTool(dwText);
    // (400, 200) is inside the viewport but not on the moved rectangle, and the right click resets
    // the text tool to selection as well.
    e.click(QPoint(400, 200), Qt::RightButton);
    ASSERT_EQ(e.rightClicks.size(), 2);
    EXPECT_EQ(e.rightClicks, (QList<bool>{true, false}));
    EXPECT_EQ(e.lab.DrawTool(), dwSelection);
    EXPECT_EQ(e.lab.Elements().Current(), nullptr);
    EXPECT_EQ(e.lab.Selection().State, TPLSelectionState::None);
}

TEST(TPLLabEditing, TextToolOpensThePluggedDialog)
{
    EditedLab e;
    QList<TPLText*> opened;
    // The hook replaces the real dialog and receives a reference to the element just inserted.
    e.lab.Dialogs().Text = [&](TPLText& text) {
        opened << &text;
        text.Text = "ABC"; // the dialog edits the live element
    };
    e.lab.SetDrawTool(dwText);
    e.click(QPoint(120, 90));
    ASSERT_EQ(e.lab.Elements().Count(), 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), &e.lab.Elements().at(0));
    // The element's left edge is the clicked pixel converted back to millimetres.
    EXPECT_FLOAT_EQ(opened.front()->X1, e.lab.PixToMmX(120));
    EXPECT_EQ(e.lab.DrawTool(), dwText);
    EXPECT_EQ(e.modified, 1) << "one insert";

    e.lab.EditSelectedProps();
    EXPECT_EQ(opened.size(), 2);
    // The hook sets the text it already holds, so the control sees no change and sends no
    // Modified.
    EXPECT_EQ(e.modified, 1) << "the dialog changed nothing this time";
    e.lab.Dialogs().Text = [](TPLText& text) { text.Text = "DEF"; };
    e.lab.EditSelectedProps();
    EXPECT_EQ(e.modified, 2);
}

TEST(TPLLabEditing, PasteAfterOpeningAnOldFormatLabelReadsTheCopyRight)
{
    QTemporaryDir dir;
    EditedLab e;
    auto text = std::make_unique<TPLText>();
    text->X1 = 4;
    text->Y1 = 6;
    text->Text = "PRICE";
    text->HMul = 3;
    text->VMul = 2;
    // Multipliers of 3 and 2 are the fields the old file layout cannot hold.
    e.lab.AddElement(std::move(text));
    e.lab.SelectElement(0);
    e.lab.CopySelected();

    // Another label, in the old layout that has no multipliers.
    {
        TPLLab other;
        other.AddElement(CreateElement(ekLine));
        // The old-format file is written in a separate scope from a second control holding a
        // single line element.
        lc::testing::writeFileBytes(dir.filePath(QStringLiteral("old.eti")), WriteLabelFile(other.Document(), RecordFormat::Old));
    }
    e.lab.LoadFromFile(dir.filePath(QStringLiteral("old.eti")), RecordFormat::Old);
    ASSERT_EQ(e.lab.Elements().Count(), 1);
    // The clipboard kept its own copy, so the multipliers survive although the loaded label uses
    // the old layout.
    e.lab.PasteElement();
    ASSERT_EQ(e.lab.Elements().Count(), 2);
    const auto& pasted = static_cast<const TPLText&>(e.lab.Elements().at(1));
    EXPECT_EQ(pasted.Text, "PRICE");
    EXPECT_EQ(pasted.HMul, 3);
    EXPECT_EQ(pasted.VMul, 2);
    // The paste is offset by 2 mm on both axes: 4 becomes 6 and 6 becomes 8.
    EXPECT_FLOAT_EQ(pasted.X1, 6);
    EXPECT_FLOAT_EQ(pasted.Y1, 8);
    EXPECT_EQ(e.lab.Elements().Current(), &pasted);
}

TEST(TPLLabEditing, RulerMarksAndMarkerDragAreDrawnOverTheImage)
{
    EditedLab e;
    // A plain move with no button only updates the ruler marks at the pointer's x and y.
    e.send(QEvent::MouseMove, QPoint(200, 150), Qt::NoButton, Qt::NoButton);
    QImage shown = e.shown();
    const QRgb mark = toQColor(e.lab.Rulers().MarkColor()).rgb();
    // (200, 10) lies in the top ruler under the pointer's x, (10, 150) in the left ruler at its y.
    EXPECT_EQ(shown.pixel(200, 10), mark);
    EXPECT_EQ(shown.pixel(10, 150), mark);

    e.lab.BackSurf().SetAlignLeft(10);
    const int x = e.lab.MmToPixX(10);
    // The press lands on the horizontal alignment marker, at the pixel of the 10 mm line and
    // inside the marker's rows.
    e.send(QEvent::MouseButtonPress, QPoint(x, 14), Qt::LeftButton, Qt::LeftButton);
    e.send(QEvent::MouseMove, QPoint(300, 14), Qt::NoButton, Qt::LeftButton);
    shown = e.shown();
    const QRgb tick = toQColor(e.lab.Rulers().TickColor()).rgb();
    // Row 250 is below the label's last row at 48 + 189 = 237, so the guide is drawn across the
    // whole control, not just the label.
    EXPECT_EQ(shown.pixel(300, 250), tick) << "the guide line runs down the control";
    e.send(QEvent::MouseButtonRelease, QPoint(300, 14), Qt::LeftButton, Qt::NoButton);
    // Only the release stores the new position, in millimetres of the pixel where the drag ended.
    EXPECT_FLOAT_EQ(e.lab.BackSurf().AlignLeft(), e.lab.PixToMmX(300));
    EXPECT_EQ(e.lab.HorizontalMarkerRect().Left, e.lab.MmToPixX(e.lab.BackSurf().AlignLeft()) - 4);
    // The whole marker drag counts as a single change.
    EXPECT_EQ(e.modified, 1);
}
