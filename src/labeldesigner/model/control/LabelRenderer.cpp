/*
 * Paints the label control's off-screen picture: the background, a horizontal and a vertical
 * ruler, the corner where they meet, and the label with its background, alignment lines, frame,
 * elements and grid. Resize allocates the four images for the control's size and must come first.
 * RenderAll redraws only the rulers it is asked for, each into its own image, then copies both
 * rulers and the corner into the main image and paints the label over the rest. A ruler not asked
 * for is copied as it was last drawn.
 */
#include "labeldesigner/model/control/LabelRenderer.h"

#include "labeldesigner/model/control/LabelGeometry.h"
#include "labeldesigner/model/control/RulerLayout.h"
#include "labeldesigner/model/drawing/DrawFrame.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "labeldesigner/model/imaging/PictureAllocation.h"
#include "labeldesigner/model/settings/LabelSettings.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace lc {

namespace {

// RGB32 has no alpha: every pixel is opaque, and DrawGrid writes whole QRgb values into its scan
// lines.
constexpr QImage::Format kFormat = QImage::Format_RGB32;

QImage blankImage(int width, int height)
{
    // Clamped to one pixel, so a zero or negative control size still gives an image; the message
    // carries the size asked for.
    return NeedPicture(QSize(std::max(width, 1), std::max(height, 1)), kFormat,
                       QStringLiteral("no memory for the label's picture of %1 x %2 pixels").arg(width).arg(height));
}

// The look shared by both rulers; `along` is the length of the ruler in pixels.
void drawRulerBase(QPainter& painter, const TPLRulers& rulers, int along, bool horizontal)
{
    // The ruler's band runs its full length and kRulerBandPx across; the optional border adds a
    // gray and a black one-pixel line along it.
    painter.fillRect(horizontal ? QRect(0, 0, along, kRulerBandPx) : QRect(0, 0, kRulerBandPx, along),
                     toQColor(rulers.Color()));
    if (rulers.Border()) {
        // A one-pixel line along the ruler at a given row of the horizontal ruler or column of the
        // vertical one.
        const auto line = [&](int across, TColor color) {
            painter.fillRect(horizontal ? QRect(0, across, along, 1) : QRect(across, 0, 1, along), toQColor(color));
        };
        line(kRulerBorderGrayRow, clGray);
        line(kRulerBorderBlackRow, clBlack);
    }
}

void drawTicks(QPainter& painter, const TPLRulers& rulers, const std::vector<RulerTick>& ticks, bool horizontal)
{
    const QColor tickColor = toQColor(rulers.TickColor());
    for (const RulerTick& tick : ticks) {
        const int from = tick.End + 1; // the tick runs up to, not onto, its end row
        // A tick covers End+1 to Start: Start 23 and End 17 give six pixels, 18 to 23.
        const int length = tick.Start - tick.End;
        painter.fillRect(horizontal ? QRect(tick.Position, from, 1, length) : QRect(from, tick.Position, length, 1),
                         tickColor);
    }
    painter.setFont(rulers.Font());
    painter.setPen(tickColor); // the ticks' colour is the numbers' too
    const QFontMetrics metrics(rulers.Font());
    for (const RulerTick& tick : ticks) {
        if (tick.Number.isEmpty()) {
            continue;
        }
        // Half the text's width, so the number is centred on its tick: a 14-pixel "12" at position
        // 100 starts at x 93.
        const int half = metrics.horizontalAdvance(tick.Number) / 2;
        if (horizontal) {
            // The baseline lies ascent below kRulerNumberRow, so the glyph tops sit on that row.
            painter.drawText(QPoint(tick.Position - half, kRulerNumberRow + metrics.ascent()), tick.Number);
        } else {
            // Turned a quarter left: read from bottom to top, glyph tops toward the ruler's edge.
            painter.save();
            // Moving to Position + half before turning puts the text's start half its width below
            // the tick, so the upward-running number is centred on it.
            painter.translate(kRulerNumberRow, tick.Position + half);
            painter.rotate(-90);
            painter.drawText(QPoint(0, metrics.ascent()), tick.Number);
            painter.restore();
        }
    }
}

// The alignment line's marker: a small triangle pointing at the label, filled in the mark colour.
void drawMarker(QPainter& painter, QPoint at, TColor color, bool pointsDown)
{
    // The triangle fits the kMarkerSize square: pointing down, its top edge spans the square and
    // the apex is at (last/2, last); otherwise the left edge spans it and the apex is at (last,
    // last/2). Size 9 gives last 8 and apex (4,8).
    const int last = kMarkerSize - 1;
    QPolygon triangle;
    if (pointsDown) {
        triangle << QPoint(0, 0) << QPoint(last, 0) << QPoint(last / 2, last);
    } else {
        triangle << QPoint(0, 0) << QPoint(0, last) << QPoint(last, last / 2);
    }
    triangle.translate(at);
    painter.setPen(toQColor(color));
    painter.setBrush(toQColor(color));
    painter.drawPolygon(triangle);
}

} // namespace

// All four pictures are made before any member is replaced, so the members change together, only
// once every picture exists.
void LabelRenderer::Resize(QSize control)
{
    QImage image = blankImage(control.width(), control.height());
    QImage horizontalRuler = blankImage(control.width(), kRulerBandPx);
    QImage verticalRuler = blankImage(kRulerBandPx, control.height());
    QImage corner = blankImage(kRulerBandPx, kRulerBandPx);
    m_image = std::move(image);
    m_horizontalRuler = std::move(horizontalRuler);
    m_verticalRuler = std::move(verticalRuler);
    m_corner = std::move(corner);
}

void LabelRenderer::RenderAll(RulerRedraw which, const LabelGeometry& geometry, const LabelSettings& settings,
                              TColor controlColor, const ElementsPass& elements)
{
    // The whole image is cleared, which also wipes the label area before RenderLabel repaints it.
    m_image.fill(toQColor(controlColor));
    if (which == RulerRedraw::Both || which == RulerRedraw::Horizontal) {
        DrawHorizontalRuler(geometry, settings);
    }
    if (which == RulerRedraw::Both || which == RulerRedraw::Vertical) {
        DrawVerticalRuler(geometry, settings);
    }
    // The corner is redrawn on every render, whichever rulers are asked for.
    DrawCorner(settings);
    // Rulers are copied before the label is drawn; the label's clip rectangle keeps it off them.
    CopyRulers();
    RenderLabel(geometry, settings, elements);
}

void LabelRenderer::CopyRulers()
{
    QPainter painter(&m_image);
    painter.drawImage(QPoint(0, kRulerBandPx), m_verticalRuler);
    painter.drawImage(QPoint(kRulerBandPx, 0), m_horizontalRuler);
    painter.drawImage(QPoint(0, 0), m_corner);
}

void LabelRenderer::DrawHorizontalRuler(const LabelGeometry& geometry, const LabelSettings& settings)
{
    QPainter painter(&m_horizontalRuler);
    // The ticks run along the main image's width; after Resize it equals the ruler's, both being
    // the control's width.
    const int length = m_image.width();
    drawRulerBase(painter, settings.Rulers, m_horizontalRuler.width(), true);
    drawTicks(painter, settings.Rulers, RulerTicks(settings.Rulers.OriginX(), settings.Rulers.ScaleX(), length), true);
    // The marker stands at the alignment position currently shown, pointing down at the label.
    drawMarker(painter, HorizontalMarkerPos(geometry, settings.BackSurf.ShownAlignLeft()), settings.Rulers.MarkColor(),
               true);
}

void LabelRenderer::DrawVerticalRuler(const LabelGeometry& geometry, const LabelSettings& settings)
{
    QPainter painter(&m_verticalRuler);
    const int length = m_image.height();
    drawRulerBase(painter, settings.Rulers, m_verticalRuler.height(), false);
    drawTicks(painter, settings.Rulers, RulerTicks(settings.Rulers.OriginY(), settings.Rulers.ScaleY(), length),
              false);
    drawMarker(painter, VerticalMarkerPos(geometry, settings.BackSurf.ShownAlignTop()), settings.Rulers.MarkColor(), false);
}

void LabelRenderer::DrawCorner(const LabelSettings& settings)
{
    m_corner.fill(toQColor(settings.Rulers.Color()));
    if (settings.Rulers.Border()) {
        const QRgb gray = toQColor(clGray).rgb();
        // Only the pixels where the border rows cross are set: gray where either row is the gray
        // one, black only where both black rows meet.
        m_corner.setPixel(kRulerBorderGrayRow, kRulerBorderGrayRow, gray);
        m_corner.setPixel(kRulerBorderBlackRow, kRulerBorderGrayRow, gray);
        m_corner.setPixel(kRulerBorderGrayRow, kRulerBorderBlackRow, gray);
        m_corner.setPixel(kRulerBorderBlackRow, kRulerBorderBlackRow, toQColor(clBlack).rgb());
    }
}

void LabelRenderer::RenderLabel(const LabelGeometry& geometry, const LabelSettings& settings,
                                const ElementsPass& elements)
{
    const TPLMeasure& measure = settings.Measure;
    // The label's size in MmTo100 units, the units the painter's transform and the label rectangle
    // are expressed in.
    const std::int32_t widthUnits = MmTo100(measure.Width());
    const std::int32_t heightUnits = MmTo100(measure.Height());
    // Any size of zero skips the label entirely, yet the grid is still drawn below.
    if (widthUnits > 0 && heightUnits > 0 && geometry.LabelWidthPx() > 0 && geometry.LabelHeightPx() > 0) {
        QPainter painter(&m_image);
        // Nothing of the label may cover the rulers.
        painter.setClipRect(QRect(QPoint(kLabelOffsetPx, kLabelOffsetPx), QPoint(m_image.width() - 1, m_image.height() - 1)));
        // Scales so that widthUnits span exactly LabelWidthPx pixels, and heightUnits
        // LabelHeightPx.
        painter.setTransform(QTransform::fromScale(double(geometry.LabelWidthPx()) / widthUnits,
                                                   double(geometry.LabelHeightPx()) / heightUnits));

        // PixToMm(0) is the millimetre at control pixel 0; negated, it is where the label's corner
        // lies. Unscrolled, pixel 0 is 48 pixels before the label, so origin is positive and puts
        // the label's edge 48 pixels in.
        const TPLPoint origin{-geometry.PixToMmX(0), -geometry.PixToMmY(0)};
        const QRectF label(QPointF(MmTo100(origin.X), MmTo100(origin.Y)),
                           QPointF(MmTo100(measure.Width() + origin.X), MmTo100(measure.Height() + origin.Y)));

        const TPLBackSurf& back = settings.BackSurf;
        // Kind 0 fills the background colour; any other kind stretches the picture over the label,
        // and a null picture leaves it unpainted.
        if (back.Kind() == 0) {
            painter.fillRect(label, toQColor(back.Color()));
        } else if (!back.Picture().isNull()) {
            painter.drawImage(label, back.Picture());
        }
        if (back.ShowAlign()) {
            painter.setPen(QPen(toQColor(back.AlignColor()), 0));
            const double x = MmTo100(origin.X + back.ShownAlignLeft());
            const double y = MmTo100(origin.Y + back.ShownAlignTop());
            // The alignment lines span the label only, not the whole control.
            painter.drawLine(QLineF(x, label.top(), x, label.bottom()));
            painter.drawLine(QLineF(label.left(), y, label.right(), y));
        }
        DrawFrame(painter, origin, settings.Frame, measure);
        // An empty callback draws no elements; a set one receives the scaled, clipped painter and
        // the label's origin.
        if (elements) {
            elements(painter, origin);
        }
    }
    // The grid is written straight into the pixels, outside the painter's clip, so it lands on top
    // of everything drawn above.
    DrawGrid(geometry, settings);
}

void LabelRenderer::DrawGrid(const LabelGeometry& geometry, const LabelSettings& settings)
{
    if (!settings.Grid.Show()) {
        return;
    }
    const QRgb color = toQColor(settings.Grid.Color()).rgb();
    // Adds to a grid offset to give its control pixel: the label offset less the scroll position.
    const std::int64_t dx = kLabelOffsetPx - geometry.Horizontal().Position;
    const std::int64_t dy = kLabelOffsetPx - geometry.Vertical().Position;
    // Only the points inside the label's area of the control: scrolled-away points would land on
    // the rulers, and a long label has far more points than the window shows.
    const auto visible = [](const GridEdge& edge, std::int64_t shift, int end) {
        std::vector<int> pixels;
        // Starts at the first point not left of the label area: scrolled by 100 pixels, shift is
        // -52 and the first point taken has offset 100 or more.
        for (std::size_t i = edge.lowerBound(kLabelOffsetPx - shift); i < edge.size(); ++i) {
            const std::int64_t pixel = edge[i] + shift;
            // Offsets grow with the index, so once a point reaches the image's edge every later
            // one does too.
            if (pixel >= end) {
                break;
            }
            pixels.push_back(static_cast<int>(pixel));
        }
        return pixels;
    };
    const std::vector<int> columns = visible(geometry.GridColumnsPx(), dx, m_image.width());
    for (const int y : visible(geometry.GridRowsPx(), dy, m_image.height())) {
        // The loops keep each y and x at least kLabelOffsetPx and below the image's size, so the
        // scan-line writes stay inside the image.
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (const int x : columns) {
            line[x] = color;
        }
    }
}

} // namespace lc
