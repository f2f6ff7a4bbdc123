/*
 * Builds and draws the preview of a printer-font text or field. PreviewPrinterText derives the dot
 * cell from the font number, the condensed-print flag and the multipliers (PrinterFontCell). It
 * resizes the element to the picture at 8 dots per millimetre (PlacePrinterText), then renders the
 * bytes with the shared Hershey glyphs unless the picture would be too large, in which case a
 * placeholder is kept instead. DrawTextPreview stretches that picture through the painter's
 * transform for printing. DrawScreenDots, ShowsOnScreen and DrawScreenPlaceholder reset the
 * transform, work in device pixels and restore the painter afterwards.
 */
#include "labeldesigner/model/drawing/TextPreview.h"

#include "labeldesigner/model/drawing/ScreenStrokes.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLDataText.h"
#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "shared/core/Rounding.h"

#include <QPainter>

#include <algorithm>

namespace lc {

namespace {

// A printer font's character cell in dots, width then height.
struct FontCell {
    std::uint16_t Width;
    std::uint16_t Height;
};
// Indexed by font number 0..4.
constexpr FontCell kFontCells[] = {{8, 12}, {10, 16}, {12, 20}, {14, 24}, {32, 48}};
// Turns dot counts into millimetres: 96 dots are 12 mm.
constexpr int kDotsPerMm = 8;

} // namespace

HersheyCell PrinterFontCell(const TPLDataText& element, std::uint8_t normalPrint)
{
    // Fonts outside 0..4 (a label made from printer text keeps any) take the nearest cell, and a
    // multiplier of 0 counts as 1, so that every text shows and can be picked.
    const int font = roundHalfEven(std::clamp(element.Size, 0.0f, 4.0f));
    FontCell cell = kFontCells[font];
    if (normalPrint == 1) {
        cell.Width += 2;
        cell.Height += 2;
    }
    const int hMul = std::max<int>(element.HMul, 1);
    const int vMul = std::max<int>(element.VMul, 1);
    // A cell of {14, 22} with HMul 3 and VMul 0 gives {42, 22}; the rotation is carried as the
    // cell's angle.
    return HersheyCell{static_cast<std::uint16_t>(cell.Width * hMul), static_cast<std::uint16_t>(cell.Height * vMul),
                       static_cast<std::int16_t>(element.Rotation)};
}

QByteArray ShownPrinterText(const TPLDataText& element)
{
    // A field (ekAddText) shows its composed text; every other text shows Text as stored.
    return element.Kind() == ekAddText ? static_cast<const TPLAddText&>(element).ShownText() : element.Text;
}

HersheyDots PlacePrinterText(TPLDataText& element, qsizetype length, HersheyCell cell)
{
    const HersheyDots dots = HersheyImageSize(length, cell);
    // The sum is made in double and narrowed to float only once.
    element.X2 = static_cast<float>(element.X1 + static_cast<double>(dots.Width) / kDotsPerMm);
    element.Y2 = static_cast<float>(element.Y1 + static_cast<double>(dots.Height) / kDotsPerMm);
    return dots;
}

TextPreview PreviewPrinterText(TPLDataText& element, QByteArrayView printed, const PrintVariables& print)
{
    const HersheyCell cell = PrinterFontCell(element, print.NormalPrint);
    TextPreview preview;
    // The element is resized even when only a placeholder shows, so its box and selection match
    // the text's true size.
    preview.Dots = PlacePrinterText(element, printed.size(), cell);
    preview.Placeholder = !HersheyImageFits(printed.size(), cell);
    if (!preview.Placeholder) {
        // For a placeholder the image stays null.
        preview.Image = MyPrint(HersheyGlyphs::Shared(), printed, print.CodeTableText, cell);
    }
    return preview;
}

namespace {

void drawPlaceholder(QPainter& painter, const QRect& target)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // A zero-width pen is one device pixel wide. Shrinking the box by one pixel on the right and
    // bottom keeps the outline inside the target.
    painter.drawRect(target.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The part of the target that the painter can change, in the target's own pixels.
QRect visiblePart(const QPainter& painter, const QRect& target)
{
    // Both bounds are in device pixels because the callers reset the transform first. The result
    // is relative to the target: a target at (100, 50) that is fully visible gives a rectangle at
    // (0, 0) of the target's size.
    QRect visible = target;
    if (const QPaintDevice* device = painter.device()) {
        visible &= QRect(0, 0, device->width(), device->height());
    }
    if (painter.hasClipping()) {
        visible &= painter.clipBoundingRect().toAlignedRect();
    }
    return visible.translated(-target.topLeft());
}

// The painter's image when black pixels can be set in it directly with the same result as drawing
// them: 32-bit pixels, plain drawing over, fully opaque, clipped to a rectangle at the most.
QImage* directTarget(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() < 1.0) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return nullptr;
    }
    // A clip made of several rectangles cannot be expressed by the single visible rectangle that
    // the direct writing uses.
    if (painter.hasClipping() && painter.clipRegion().rectCount() > 1) {
        return nullptr;
    }
    return image;
}

} // namespace

void DrawTextPreview(QPainter& painter, const QRect& target, const TextPreview& preview)
{
    if (target.isEmpty()) {
        return;
    }
    if (preview.Placeholder) {
        drawPlaceholder(painter, target);
        return;
    }
    if (preview.Image.isNull()) {
        return;
    }
    QImage strokes = preview.Image;
    // Index 0 becomes transparent and index 1 black. The table is set on the local copy, so the
    // preview keeps its own table.
    strokes.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0)});
    // Drawn through the painter's current transform, which stretches the dots over the target.
    painter.drawImage(target, strokes);
}

bool ShowsOnScreen(QPainter& painter, const QRect& target)
{
    if (target.isEmpty()) {
        return false;
    }
    painter.save();
    // The target is already in device pixels, so the caller's transform must not apply to it; save
    // and restore hand the transform back afterwards.
    painter.resetTransform();
    const bool shows = !visiblePart(painter, target).isEmpty();
    painter.restore();
    return shows;
}

void DrawScreenDots(QPainter& painter, const QRect& target, const QImage& dots)
{
    if (target.isEmpty() || dots.isNull()) {
        return;
    }
    painter.save();
    painter.resetTransform();
    const QRect visible = visiblePart(painter, target);
    if (!visible.isEmpty()) {
        if (QImage* image = directTarget(painter)) {
            // Writes the black dots straight into the device image, only inside the visible part.
            InkScreenStrokes(*image, target.topLeft(), dots, target.size(), visible);
        } else {
            // Only the visible part is made. Its offset is relative to the target, so it is placed
            // at the target's corner plus that offset.
            painter.drawImage(target.topLeft() + visible.topLeft(), ScreenInk(dots, target.size(), visible));
        }
    }
    painter.restore();
}

void DrawScreenPlaceholder(QPainter& painter, const QRect& target)
{
    if (target.isEmpty()) {
        return;
    }
    painter.save();
    painter.resetTransform();
    drawPlaceholder(painter, target);
    painter.restore();
}

QRect PrinterTextRect100(const TPLDataText& element, TPLPoint origin)
{
    const std::int32_t left = MmTo100(static_cast<double>(origin.X) + element.X1);
    const std::int32_t top = MmTo100(static_cast<double>(origin.Y) + element.Y1);
    const std::int32_t right = MmTo100(static_cast<double>(origin.X) + element.X2);
    const std::int32_t bottom = MmTo100(static_cast<double>(origin.Y) + element.Y2);
    // QRect's two-point form includes both corners, so 1 is taken off: left 1000 and right 2200
    // give a width of 1200.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace lc
