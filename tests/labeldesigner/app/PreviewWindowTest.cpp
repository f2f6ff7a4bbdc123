// The print preview window, offscreen: page buttons, the page indicator and the zoom steps.
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/app/TPlPrw.h"
#include "shared/core/UserError.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Sets up one label per page (one across, one down) on 210 x 297 mm paper, so the label count is
// the page count. Any user error the control reports fails the test. The ASSERT returns only from
// this helper, not from the calling test.
void sheetOfPages(TPLLab& lab, int labels)
{
    lab.SetErrorReporter([](const UserError& e) { ADD_FAILURE() << e.text().toStdString(); });
    lab.Measure().SetNuHor(1);
    lab.Measure().SetNuVer(1);
    lab.Measure().SetPaperWidth(210);
    lab.Measure().SetPaperHeight(297);
    lab.PrintInfo().SetLabelCount(labels);
    ASSERT_TRUE(lab.BuildPreviewPages());
}

// Looks a tool button up by its object name. A missing name is recorded as a failure against that
// name, and nullptr is returned.
QToolButton* button(TPlPrw& window, const char* name)
{
    auto* found = window.findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

TEST(PreviewWindow, ShowsThePagesWithTheirButtons)
{
    TPLLab lab;
    sheetOfPages(lab, 1);
    TPlPrw window(lab);
    window.Ini();
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print Preview"));
    // A one-page preview opens on page 1, so none of the four navigation buttons can move.
    EXPECT_EQ(window.Page(), 1);
    for (const char* name : {"PageFirst", "PageAnt", "PageNext", "PageLast"}) {
        EXPECT_FALSE(button(window, name)->isEnabled()) << name;
    }
    // The page indicator shows the current page and the page count, separated by two spaces.
    EXPECT_EQ(button(window, "PageNo")->text(), QStringLiteral("1  1"));
    // Twenty is the lowest zoom, the bound that the zoom test steps against.
    EXPECT_GE(window.Zoom(), 20);

    TPLLab three;
    sheetOfPages(three, 3);
    TPlPrw pages(three);
    pages.Ini();
    pages.show();
    // From page 1 of 3, Last lands on page 3. Next then has nowhere to go, and First is enabled.
    button(pages, "PageLast")->click();
    EXPECT_EQ(button(pages, "PageNo")->text(), QStringLiteral("3  3"));
    EXPECT_FALSE(button(pages, "PageNext")->isEnabled());
    EXPECT_TRUE(button(pages, "PageFirst")->isEnabled());
    // PageAnt steps back one page, 3 to 2. On a middle page both directions are enabled.
    button(pages, "PageAnt")->click();
    EXPECT_EQ(button(pages, "PageNo")->text(), QStringLiteral("2  3"));
    EXPECT_TRUE(button(pages, "PageNext")->isEnabled());
    EXPECT_TRUE(button(pages, "PageAnt")->isEnabled());
}

TEST(PreviewWindow, ZoomsWithinItsBoundsAndToThePageWidth)
{
    TPLLab lab;
    sheetOfPages(lab, 1);
    TPlPrw window(lab);
    window.Ini();
    window.show();

    // A step down from 25 stops at the lower bound of 20, and a step up from 395 stops at the
    // upper bound of 400, instead of passing either bound.
    window.SetZoom(25);
    button(window, "ZoomMinus")->click();
    EXPECT_EQ(window.Zoom(), 20);
    window.SetZoom(395);
    button(window, "ZoomPlus")->click();
    EXPECT_EQ(window.Zoom(), 400);

    // A portrait A4 page is 794 pixels wide; in a 600-pixel box it takes 73 %.
    button(window, "ShowAll")->click();
    // The window's outer size and its client area differ by the frame and toolbars, so the window
    // is resized by the shortfall. Events are processed so the layout settles, with up to three
    // tries.
    for (int tries = 0; tries < 3 && window.ClientSize().width() != 600; ++tries) {
        window.resize(window.size() + QSize(600 - window.ClientSize().width(), 0));
        QApplication::processEvents();
    }
    ASSERT_EQ(window.ClientSize().width(), 600);
    button(window, "ShowWidth")->click();
    EXPECT_EQ(window.Zoom(), 73);
    button(window, "ShowAll")->click();
    // ShowAll fits the whole page. A portrait page is limited by its height, so the zoom comes out
    // smaller than the page-width fit.
    EXPECT_LT(window.Zoom(), 73);
}

TEST(PreviewWindow, TheControlsPreviewShowsTheWindowModally)
{
    TPLLab lab;
    sheetOfPages(lab, 2);
    bool seen = false;
    // A zero-delay timer first runs inside the modal loop that Preview starts. Finding the active
    // modal widget proves the window was shown modally. Closing it lets Preview return, so `seen`
    // can be checked.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<TPlPrw*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = true;
        EXPECT_EQ(window->Page(), 1);
        window->close();
    });
    lab.Preview();
    EXPECT_TRUE(seen);
}
