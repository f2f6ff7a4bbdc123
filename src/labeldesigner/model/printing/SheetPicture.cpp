/*
 * Maps a sheet layout given in millimetres onto a small picture and maps clicks back.
 * SheetPictureSize chooses the picture's pixel size from the paper's proportions. SheetMapX and
 * SheetMapY scale millimetres along the across and down axes, which swap in landscape.
 * SheetLabelRect and PickSheetLabel use them to draw a label and to turn a click into a 1-based
 * cell. Every pixel value passes through one rounding step that turns non-finite values into 0 and
 * bounds the rest.
 */
#include "labeldesigner/model/printing/SheetPicture.h"

#include "shared/core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace lc {

namespace {

constexpr int kPictureWidth = 192;
constexpr int kPictureHeight = 276;
// Far beyond any picture, still well inside 32 bits: values read from odd files stay countable.
constexpr double kPixelLimit = 1.0e7;

std::int32_t roundPixels(double value)
{
    // NaN and infinities from odd sizes become 0 instead of reaching the rounding.
    if (!std::isfinite(value)) {
        return 0;
    }
    // Values are clamped to plus or minus 1e7 before rounding, so the 32-bit result cannot
    // overflow.
    return roundHalfEven(std::clamp(value, -kPixelLimit, kPixelLimit));
}

// In landscape the paper lies turned, so the picture's across axis is the paper's height.
double acrossPaper(const SheetPicture& layout) { return layout.Landscape ? layout.PaperHeight : layout.PaperWidth; }
double downPaper(const SheetPicture& layout) { return layout.Landscape ? layout.PaperWidth : layout.PaperHeight; }

std::int32_t mapAlong(int pictureExtent, double mm, double paperExtent)
{
    // !(paperExtent > 0) also catches NaN, so a paper of no size maps every length to 0 instead of
    // dividing by it.
    if (pictureExtent <= 0 || !(paperExtent > 0)) {
        return 0;
    }
    // A 192-pixel picture across A4's 210 mm maps 105 mm to 192 x 105 / 210 = 96.
    return roundPixels(pictureExtent * mm / paperExtent);
}

} // namespace

QSize SheetPictureSize(const SheetPicture& layout)
{
    const double across = acrossPaper(layout);
    const double down = downPaper(layout);
    if (!(across > 0) || !(down > 0) || !std::isfinite(across) || !std::isfinite(down)) {
        return {};
    }
    const double ratio = across / down;
    // Papers at least 0.7 as wide as they are high fill the 192-pixel width; narrower ones fill
    // the 276-pixel height. A4 portrait: 210 / 297 = 0.707, so the height is 192 / 0.707 = 271.5,
    // which rounds to 272.
    const QSize size = ratio >= 0.7 ? QSize(kPictureWidth, roundPixels(kPictureWidth / ratio))
                                    : QSize(roundPixels(kPictureHeight * ratio), kPictureHeight);
    // For extreme shapes rounding can leave a side at 0; such a picture is reported as empty.
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

std::int32_t SheetMapX(const SheetPicture& layout, QSize picture, double mm)
{
    return mapAlong(picture.width(), mm, acrossPaper(layout));
}

std::int32_t SheetMapY(const SheetPicture& layout, QSize picture, double mm)
{
    return mapAlong(picture.height(), mm, downPaper(layout));
}

QRect SheetLabelRect(const SheetPicture& layout, QSize picture, std::int32_t row, std::int32_t column)
{
    // The step between labels is the label's size plus the gap; row and column count from 0 here.
    const double left = double(layout.Labels.MarLeft) + column * (double(layout.Labels.Width) + layout.Labels.DiHor);
    const double top = double(layout.Labels.MarTop) + row * (double(layout.Labels.Height) + layout.Labels.DiVer);
    const QPoint topLeft(SheetMapX(layout, picture, left), SheetMapY(layout, picture, top));
    const QPoint bottomRight(SheetMapX(layout, picture, left + layout.Labels.Width),
                             SheetMapY(layout, picture, top + layout.Labels.Height));
    // Both corners are mapped and the size is their difference, so with no gap the next label's
    // left edge is this one's right edge, pixel for pixel.
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

bool SheetLabelsShown(const SheetPicture& layout, QSize picture)
{
    // Both steps must map to at least one pixel, because PickSheetLabel divides by them.
    return !picture.isEmpty() && SheetMapX(layout, picture, double(layout.Labels.Width) + layout.Labels.DiHor) > 0 &&
           SheetMapY(layout, picture, double(layout.Labels.Height) + layout.Labels.DiVer) > 0;
}

std::optional<SheetCell> PickSheetLabel(const SheetPicture& layout, QSize picture, QPoint click)
{
    if (!SheetLabelsShown(layout, picture)) {
        return std::nullopt;
    }
    const std::int32_t x = click.x() - SheetMapX(layout, picture, layout.Labels.MarLeft);
    const std::int32_t y = click.y() - SheetMapY(layout, picture, layout.Labels.MarTop);
    // Integer division by the step in pixels gives a 0-based index, and +1 makes it 1-based: a
    // step of 48 and x = 100 give 100 / 48 + 1 = 3. A negative x truncates towards 0, and the
    // clamp below handles the rest.
    const std::int32_t column = x / SheetMapX(layout, picture, double(layout.Labels.Width) + layout.Labels.DiHor) + 1;
    const std::int32_t row = y / SheetMapY(layout, picture, double(layout.Labels.Height) + layout.Labels.DiVer) + 1;
    // A click left of or above the first label counts as the first: a 0 would print off the sheet.
    return SheetCell{std::clamp(column, 1, std::max(1, layout.Labels.Columns)), std::clamp(row, 1, std::max(1, layout.Labels.Rows))};
}

} // namespace lc
