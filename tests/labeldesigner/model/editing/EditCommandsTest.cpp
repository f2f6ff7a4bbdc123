/*
 * Drives the editor's commands through a FakeEditHost: copy and paste through the program
 * clipboard, image paste, restacking, alignment, delete, cut and the properties dialog.
 * host.modified counts reported changes, and most checks rest on that count. Commands that alter
 * nothing must not report, and each real change must report exactly once.
 */
#include "EditHostFixture.h"

#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLText.h"

using namespace lc;
using lc::testing::FakeEditHost;

TEST(EditCommands, CopyThenPasteTwiceGivesTwoCopiesTwoMillimetresOff)
{
    FakeEditHost host;
    auto& text = host.add<TPLText>(ekText, 10, 5, 20, 8);
    // Non-ASCII bytes, checked below to come back unchanged through the clipboard record.
    text.Text = "\xD6\xE5\xED\xE0";
    text.HMul = 3;
    text.VMul = 2;
    host.edit.SelectElement(0);
    host.edit.CopySelected();
    EXPECT_EQ(ElementClipboard::Program().Kind(), ekText);
    EXPECT_EQ(ElementClipboard::Program().Bytes().back(), '\0') << "the record ends in a zero byte";
    // The record starts with the element's kind byte.
    EXPECT_EQ(ElementClipboard::Program().Bytes().front(), char(ekText));

    // Both pastes land at (12, 7), 2 mm from the original's (10, 5), so pasting again does not
    // shift any further.
    host.edit.PasteElement();
    host.edit.PasteElement();
    ASSERT_EQ(host.document.Elements.Count(), 3);
    for (int i : {1, 2}) {
        const auto& copy = static_cast<const TPLText&>(host.at(i));
        EXPECT_FLOAT_EQ(copy.X1, 12);
        EXPECT_FLOAT_EQ(copy.Y1, 7);
        EXPECT_EQ(copy.Text, text.Text);
        EXPECT_EQ(copy.HMul, 3);
        EXPECT_EQ(copy.VMul, 2);
    }
    // The last paste becomes current with a box selection. Copying reports no change, so two
    // pastes give two reports.
    EXPECT_EQ(host.current(), &host.at(2));
    EXPECT_EQ(host.edit.Selection().State, TPLSelectionState::Box);
    EXPECT_EQ(host.modified, 2);
}

TEST(EditCommands, AnImageIsPastedOnlyWhenItsPictureLoads)
{
    // Only logo.bmp is expected to load. For the other name the paste adds nothing, keeps the
    // original current and reports no change.
    for (const QByteArray& name : {QByteArray("logo.bmp"), QByteArray("missing.bmp")}) {
        FakeEditHost host;
        host.add<TPLImage>(ekImage, 10, 5, 20, 8).FileName = name;
        host.edit.SelectElement(0);
        host.edit.CopySelected();
        host.edit.PasteElement();
        const bool loads = name == "logo.bmp";
        EXPECT_EQ(host.document.Elements.Count(), loads ? 2 : 1) << name.constData();
        EXPECT_EQ(host.current(), &host.at(loads ? 1 : 0));
        EXPECT_EQ(host.modified, loads ? 1 : 0);
    }
}

TEST(EditCommands, PasteWithAnEmptyClipboardDoesNothing)
{
    FakeEditHost host;
    host.edit.PasteElement();
    EXPECT_TRUE(host.document.Elements.IsEmpty());
    EXPECT_EQ(host.modified, 0);
}

TEST(EditCommands, RestackSwapsWithTheEndsOnly)
{
    FakeEditHost host;
    TPLElement& a = host.add(ekRect, 1, 1, 5, 5);
    TPLElement& b = host.add(ekRect, 6, 1, 9, 5);
    TPLElement& c = host.add(ekRect, 11, 1, 15, 5);
    const auto order = [&] {
        std::vector<const TPLElement*> seen;
        for (const auto& e : host.document.Elements) {
            seen.push_back(e.get());
        }
        return seen;
    };

    host.edit.BringToFront();
    host.edit.SendToBack();
    EXPECT_EQ(order(), (std::vector<const TPLElement*>{&a, &b, &c})) << "nothing selected: nothing moves";
    EXPECT_EQ(host.modified, 0);

    // Bringing c (index 2) to front swaps it with a at index 0. b stays in the middle, so this is
    // a swap, not a rotation.
    host.edit.SelectElement(2);
    host.edit.BringToFront();
    EXPECT_EQ(order(), (std::vector<const TPLElement*>{&c, &b, &a}));
    EXPECT_EQ(host.current(), &c);
    host.edit.BringToFront();
    EXPECT_EQ(host.modified, 1) << "already in front";
    // Sending c back swaps it with the last element, a, restoring a, b, c.
    host.edit.SendToBack();
    EXPECT_EQ(order(), (std::vector<const TPLElement*>{&a, &b, &c}));
    EXPECT_EQ(host.modified, 2);
}

TEST(EditCommands, EveryChangeIsReportedOnce)
{
    FakeEditHost host;
    host.add(ekRect, 10, 5, 20, 12);
    TPLBackSurf& back = host.document.Settings.BackSurf;
    back.SetAlignLeft(3);
    back.SetAlignTop(4);
    host.edit.SelectElement(0);

    // The steps run in order on one host. The rect at (10, 5) moves to the left line at 3, then to
    // the top line at 4. A copy is pasted and then deleted, element 0 is cut and a line is added,
    // each step giving exactly one more report.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"align left", [&] { host.edit.AlignSelectedLeft(); }},
        {"align top", [&] { host.edit.AlignSelectedTop(); }},
        {"copy and paste", [&] {
             host.edit.CopySelected();
             host.edit.PasteElement();
         }},
        {"delete", [&] { host.edit.DeleteSelected(); }},
        {"cut", [&] {
             host.edit.SelectElement(0);
             host.edit.CutSelected();
         }},
        {"add", [&] { host.edit.AddElement(CreateElement(ekLine)); }},
    };
    int expected = 0;
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(host.modified, ++expected) << name;
    }
}

TEST(EditCommands, AlignmentOfAnAlignedElementAndUnchangedDialogsAreNoChange)
{
    FakeEditHost host;
    TPLElement& rect = host.add(ekRect, 10, 5, 20, 12);
    host.document.Settings.BackSurf.SetAlignLeft(10);
    host.edit.SelectElement(0);
    // The rect's X1 already equals the alignment line at 10, so aligning does nothing. The dialog
    // opens for the rect but, left unchanged, reports nothing.
    host.edit.AlignSelectedLeft();
    host.edit.EditSelectedProps();
    EXPECT_EQ(host.dialogs.opened, QStringList{QStringLiteral("Rect")});
    EXPECT_EQ(host.modified, 0);

    EXPECT_FLOAT_EQ(rect.X1, 10);
    // The first delete removes the only element; the second delete, the cut and the properties
    // command then find nothing selected.
    host.edit.DeleteSelected();
    host.edit.DeleteSelected();
    host.edit.CutSelected();
    host.edit.EditSelectedProps();
    EXPECT_EQ(host.modified, 1) << "only the first delete had something to delete";
}
