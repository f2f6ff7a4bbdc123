/*
 * Works out the preview window's pixel geometry from a page size, a zoom percentage and a client
 * area. PlacePaper and both zoom helpers add or remove the same kPaperBorder, and WholePageZoom
 * turns the result of FitRectIntoBox into a zoom.
 */
#include "labeldesigner/model/printing/PreviewGeometry.h"

#include "labeldesigner/model/geometry/MmUnits.h"

#include <algorithm>
#include <cstdlib>

namespace lc {

int ClampPreviewZoom(int percent)
{
    return std::clamp(percent, kPreviewMinZoom, kPreviewMaxZoom);
}

QRect PlacePaper(QSize page, int zoom, QSize client)
{
    // Integer arithmetic truncates. A page 794 wide at zoom 150 gives 794 x 150 / 100 = 1191, plus
    // 16 = 1207.
    const int width = page.width() * zoom / 100 + kPaperBorder;
    const int height = page.height() * zoom / 100 + kPaperBorder;
    // The panel is centred only when it is smaller than the client; otherwise it sits at 0 and the
    // scroll box scrolls.
    const int left = width < client.width() ? (client.width() - width) / 2 : 0;
    const int top = height < client.height() ? (client.height() - height) / 2 : 0;
    return QRect(left, top, width, height);
}

int WidthZoom(int clientWidth, int pageWidth)
{
    // A page of no width gives the minimum zoom instead of a division by zero. For a client 1000
    // wide and a page 794 wide: 984 x 100 / 794 = 123.
    return pageWidth > 0 ? (clientWidth - kPaperBorder) * 100 / pageWidth : kPreviewMinZoom;
}

std::optional<QRect> FitRectIntoBox(const QRect& source, const QRect& box)
{
    // abs lets a source whose corners are given swapped still count its size.
    const int sourceWidth = std::abs(source.right() - source.left() + 1);
    const int sourceHeight = std::abs(source.bottom() - source.top() + 1);
    const int boxWidth = box.right() - box.left() + 1;
    const int boxHeight = box.bottom() - box.top() + 1;
    if (boxWidth <= 0 || boxHeight <= 0 || sourceWidth == 0 || sourceHeight == 0) {
        return std::nullopt;
    }
    const double a = double(sourceWidth) / sourceHeight;
    const double b = double(boxWidth) / boxHeight;
    QRect fitted;
    // When b >= a the box is the relatively wider one, so the fit takes the box's full height. A
    // 4:3 source in a 200 x 100 box has a = 1.33 < b = 2, giving a fit 100 high and about 133
    // wide, centred across.
    if (b >= a) {
        const int width = RoundUp(boxHeight * a);
        fitted = QRect((boxWidth - width) / 2, 0, width, boxHeight);
    } else {
        const int height = RoundUp(boxWidth / a);
        fitted = QRect(0, (boxHeight - height) / 2, boxWidth, height);
    }
    return fitted.translated(box.left(), box.top());
}

std::optional<int> WholePageZoom(QSize page, QSize client)
{
    if (page.width() <= 0) {
        return std::nullopt;
    }
    // Corners as the window system gives them: the client rectangle's right and bottom are its
    // width and height.
    const QRect source(QPoint(0, 0), QPoint(page.width() + kPaperBorder, page.height() + kPaperBorder));
    const QRect box(QPoint(0, 0), QPoint(client.width() - 10, client.height() - 20));
    const std::optional<QRect> fitted = FitRectIntoBox(source, box);
    if (!fitted) {
        return std::nullopt;
    }
    // The border comes off the fitted width before it becomes a percentage of the page width; the
    // zoom is not clamped here.
    return (fitted->width() - kPaperBorder) * 100 / page.width();
}

} // namespace lc
