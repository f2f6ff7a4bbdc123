/*
 * Checks how ScrollAxis turns each scroll request, with a thumb value, into the position it asks
 * for, clamped into the axis range, and how SetRange and SetPosition keep Position inside that
 * range. The constructor's last argument is the page step: the two axes differ only there, and
 * only the page cases tell them apart.
 */
#include "labeldesigner/model/control/ScrollAxis.h"

#include "shared/core/UserError.h"

#include <gtest/gtest.h>

using namespace lc;

TEST(ScrollAxis, EveryRequest)
{
    const ScrollAxis horizontal{50, 0, 200, 1, 10};
    const ScrollAxis vertical{50, 0, 200, 1, 1};
    const struct {
        ScrollRequest request;
        std::int32_t thumb;
        std::int32_t horizontal;
        std::int32_t vertical;
    } cases[] = {
        {ScrollRequest::LineBack, 0, 49, 49},
        {ScrollRequest::LineForward, 0, 51, 51},
        {ScrollRequest::PageBack, 0, 40, 49},
        {ScrollRequest::PageForward, 0, 60, 51},
        {ScrollRequest::ThumbPosition, 120, 120, 120},
        {ScrollRequest::ThumbTrack, 7, 7, 7},
        {ScrollRequest::ThumbTrack, 40000, 200, 200}, // past the range: clamped, not wrapped
        {ScrollRequest::ThumbPosition, -5, 0, 0},
        {ScrollRequest::ToStart, 99, 0, 0},
        {ScrollRequest::ToEnd, 99, 200, 200},
        {ScrollRequest::EndScroll, 99, 50, 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(horizontal.Requested(c.request, c.thumb), c.horizontal) << int(c.request);
        EXPECT_EQ(vertical.Requested(c.request, c.thumb), c.vertical) << int(c.request);
    }
}

TEST(ScrollAxis, StepsStopAtTheEnds)
{
    // 195 plus a page of 10 would be 205, so the request stops at Max 200; with Min equal to Max
    // every request gives 0.
    const ScrollAxis atStart{0, 0, 200, 1, 10};
    EXPECT_EQ(atStart.Requested(ScrollRequest::LineBack, 0), 0);
    EXPECT_EQ(atStart.Requested(ScrollRequest::PageBack, 0), 0);
    const ScrollAxis nearEnd{195, 0, 200, 1, 10};
    EXPECT_EQ(nearEnd.Requested(ScrollRequest::PageForward, 0), 200);
    const ScrollAxis fixed{0, 0, 0, 1, 10};
    EXPECT_EQ(fixed.Requested(ScrollRequest::PageForward, 0), 0);
    EXPECT_EQ(fixed.Requested(ScrollRequest::ThumbTrack, 30), 0);
}

TEST(ScrollAxis, RangeAndPosition)
{
    ScrollAxis axis{80, 0, 100, 1, 10};
    axis.SetRange(0, 50);
    EXPECT_EQ(axis.Position, 50); // clamped into the new range
    // SetPosition reports whether Position changed: 50 is already held, while -4 is clamped to 0,
    // which is a change.
    EXPECT_FALSE(axis.SetPosition(50));
    EXPECT_TRUE(axis.SetPosition(-4));
    EXPECT_EQ(axis.Position, 0);

    // A refused range throws and keeps the old Max of 50.
    try {
        axis.SetRange(5, 4);
        FAIL() << "an inverted range was accepted";
    } catch (const lc::UserError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Scrollbar property out of range"));
    }
    EXPECT_EQ(axis.Max, 50);
}
