/*
 * Records a label's drawing as a list of painter steps, built once in the constructor and replayed
 * by draw. The constructor fixes the pixel transform, the label's origin and rectangle, then walks
 * the elements twice and has add turn each one into a lambda holding its box, colours and, for
 * barcodes, its laid-out bars. Printer-font texts and fields go through addPrinterText, which
 * either keeps their placed strokes or lays them out again at each draw. draw paints the gray
 * background, the white label and then every step in order, so the order of m_steps is the
 * stacking order.
 */
#include "labelcontrol/BareLabel.h"

#include "support/HersheyStrokes.h"
#include "labeldesigner/model/drawing/BarCodeLayout.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/drawing/TextFontSetup.h"
#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/elements/ElementKind.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/fonts/FontSubstitution.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "shared/text/Cp1251.h"

#include <QFontMetricsF>
#include <QPainter>

namespace lc::bench {

namespace {

// The printed bytes' strokes in the upright picture turned as the element is and laid into its
// screen rectangle.
std::vector<QLineF> placedStrokes(const TPLDataText& text, const QByteArray& codeTable, std::uint8_t normalPrint)
{
    // Plain texts print their own bytes; added texts print what ShownText gives.
    const QByteArray printed = text.Kind() == ekText ? text.Text : static_cast<const TPLAddText&>(text).ShownText();
    const HersheyCell cell = PrinterFontCell(text, normalPrint);
    const QRect target = text.Bounds.toQRect();
    const double w = double(printed.size()) * cell.Width;
    const double h = cell.Height;
    QTransform turn;
    // The turn maps the upright w x h picture back onto the origin: at 90 a point (x, y) goes to
    // (y, w - x), so the picture becomes h wide and w tall.
    switch (cell.Angle) {
    case 90: turn = QTransform(0, -1, 1, 0, 0, w); break;
    case 180: turn = QTransform(-1, 0, 0, -1, w, h); break;
    case 270: turn = QTransform(0, 1, -1, 0, h, 0); break;
    default: break;
    }
    const bool sideways = cell.Angle == 90 || cell.Angle == 270;
    // Qt applies the left factor first: turn, then scale the turned picture to the target, then
    // move it to the target's corner. Example: 3 bytes in an 8 x 16 cell at 90 give w = 24 and h =
    // 16, so x is scaled by the target's width over 16 and y by its height over 24.
    const QTransform place = turn * QTransform::fromScale(target.width() / (sideways ? h : w), target.height() / (sideways ? w : h)) *
                             QTransform::fromTranslate(target.left(), target.top());
    const std::vector<QLine> strokes = HersheyStrokes(printed, HersheyTableFor(codeTable), cell);
    std::vector<QLineF> lines;
    lines.reserve(strokes.size());
    for (const QLine& line : strokes) {
        lines.push_back(place.map(QLineF(line)));
    }
    return lines;
}

void drawStrokes(QPainter& painter, const std::vector<QLineF>& lines)
{
    painter.save();
    // The strokes are already in pixels, so the label transform is dropped; save and restore give
    // it back to the steps that follow.
    painter.resetTransform();
    // A pen of width 0 draws one-pixel lines whatever the transform.
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLines(lines.data(), int(lines.size()));
    painter.restore();
}

} // namespace

BareLabel::BareLabel(TPLLab& lab, BareStrokes strokes)
    : m_strokes(strokes)
    , m_clip(QPoint(48, 48), QPoint(lab.Image().width() - 1, lab.Image().height() - 1))
{
    const double unitsToPixels = double(lab.Geometry().LabelWidthPx()) / MmTo100(lab.Measure().Width());
    m_transform = QTransform::fromScale(unitsToPixels, unitsToPixels);
    // Adding this offset in at() maps the millimetre position of pixel 0 to 0 units, as the
    // control places it.
    m_origin = TPLPoint{-lab.PixToMmX(0), -lab.PixToMmY(0)};
    m_label = QRectF(QPointF(MmTo100(m_origin.X), MmTo100(m_origin.Y)),
                     QPointF(MmTo100(m_origin.X + lab.Measure().Width()), MmTo100(m_origin.Y + lab.Measure().Height())));
    const QByteArray codeTable = lab.DerivedPrintVariables().CodeTableText;
    const std::uint8_t normalPrint = lab.DerivedPrintVariables().NormalPrint;
    // Printer-font texts and fields go on top, as the control draws them.
    for (int pass = 0; pass < 2; ++pass) {
        // Walking from the end adds the last element first, so earlier elements are drawn over
        // later ones; pass 0 takes every other kind and pass 1 the printer-font ones, which
        // therefore land on top.
        for (auto it = lab.Elements().end(); it != lab.Elements().begin();) {
            TPLElement& element = **--it;
            const bool printerFont = element.Kind() == ekText || element.Kind() == ekAddText;
            if (printerFont == (pass == 1)) {
                add(element, codeTable, normalPrint);
            }
        }
    }
}

void BareLabel::draw(QImage& image) const
{
    // Everything outside the label stays gray, and the clip keeps all drawing out of the first 48
    // pixel rows and columns.
    image.fill(Qt::gray);
    QPainter painter(&image);
    painter.setClipRect(m_clip);
    painter.setTransform(m_transform);
    painter.fillRect(m_label, Qt::white);
    for (const auto& step : m_steps) {
        step(painter);
    }
}

QPointF BareLabel::at(float x, float y) const
{
    return QPointF(MmTo100(double(m_origin.X) + x), MmTo100(double(m_origin.Y) + y));
}

void BareLabel::add(TPLElement& element, const QByteArray& codeTable, std::uint8_t normalPrint)
{
    // normalized gives a positive box also when the second corner lies above or left of the first.
    const QRectF box = QRectF(at(element.X1, element.Y1), at(element.X2, element.Y2)).normalized();
    const QColor ink = toQColor(element.Color);
    const double pen = MmTo100(element.PenWidth);
    switch (element.Kind()) {
    case ekLine:
        m_steps.push_back([=](QPainter& p) {
            p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(box.topLeft(), box.bottomRight());
        });
        break;
    case ekRect: {
        // Any Transparent other than 1 fills the box; the border is inset by half the pen so its
        // stroke stays inside the box.
        const bool filled = element.Transparent != 1;
        const QColor back = toQColor(element.BackColor);
        m_steps.push_back([=](QPainter& p) {
            if (filled) {
                p.fillRect(box, back);
            }
            p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
        });
        break;
    }
    case ekImage: {
        // QImage copies share their pixels, so each step holds the picture without duplicating it.
        const QImage picture = static_cast<const TPLImage&>(element).Picture;
        m_steps.push_back([=](QPainter& p) { p.drawImage(box, picture); });
        break;
    }
    case ekBarCode: {
        const auto& barcode = static_cast<const TPLBarCode&>(element);
        // Bars and texts are laid out once from the sample; the step only moves them to the
        // element's first corner and turns them by the negated rotation.
        const BarCodeLayout layout = LayOutBarCode(barcode, barcode.Sample);
        const QPointF corner = at(barcode.X1, barcode.Y1);
        const int turn = barcode.Rotation;
        const QFont font = WindowsFont(barcode.FontName, MmTo100(barcode.TextHeight));
        m_steps.push_back([=](QPainter& p) {
            p.save();
            p.translate(corner);
            p.rotate(-turn);
            for (const QRect& bar : layout.Bars) {
                p.fillRect(bar, ink);
            }
            p.setFont(font);
            p.setPen(ink);
            for (const BarCodeText& text : layout.Texts) {
                // drawText takes a baseline, so each text is moved one text height down from its
                // layout point.
                p.drawText(text.At + QPoint(0, MmTo100(barcode.TextHeight)), QString::fromLatin1(text.Text));
            }
            p.restore();
        });
        break;
    }
    case ekSymbol: {
        const auto& symbol = static_cast<const TPLSymbol&>(element);
        const WindowsTextSetup setup = SetupElementFont(symbol);
        const QString character(cp1251::decodeByte(symbol.SymbolChar));
        const double ascent = QFontMetricsF(setup.Font).ascent();
        m_steps.push_back([=](QPainter& p) {
            p.setFont(setup.Font);
            p.setPen(setup.Color);
            // Moving down by the font's ascent puts the top of the glyph at the top of the box,
            // since drawText takes a baseline.
            p.drawText(box.topLeft() + QPointF(0, ascent), character);
        });
        break;
    }
    case ekParagraph: {
        const WindowsTextSetup setup = SetupFont(static_cast<const TPLDataText&>(element));
        const QString text = cp1251::decode(static_cast<const TPLDataText&>(element).Text);
        // The text keeps 50 units plus the pen width clear of each side of the box.
        const double inset = pen + 50;
        const QColor frame = toQColor(element.FrameColor);
        m_steps.push_back([=](QPainter& p) {
            p.setPen(QPen(frame, pen));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
            p.setFont(setup.Font);
            p.setPen(setup.Color);
            p.drawText(box.adjusted(inset, inset, -inset, -inset), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        });
        break;
    }
    case ekText:
    case ekAddText:
        addPrinterText(static_cast<const TPLDataText&>(element), codeTable, normalPrint);
        break;
    // Other kinds add no step.
    default:
        break;
    }
}

void BareLabel::addPrinterText(const TPLDataText& text, const QByteArray& codeTable, std::uint8_t normalPrint)
{
    // Rebuilt holds the element by reference and lays out its strokes at every draw, so the
    // element must outlive this object and changed bytes show; Kept places them once here and
    // keeps only the lines.
    if (m_strokes == BareStrokes::Rebuilt) {
        m_steps.push_back([&text, codeTable, normalPrint](QPainter& p) {
            drawStrokes(p, placedStrokes(text, codeTable, normalPrint));
        });
    } else {
        m_steps.push_back([lines = placedStrokes(text, codeTable, normalPrint)](QPainter& p) { drawStrokes(p, lines); });
    }
}

} // namespace lc::bench
