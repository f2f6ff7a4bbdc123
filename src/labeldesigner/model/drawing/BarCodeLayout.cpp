/*
 * Turns a barcode element and its data into a layout in hundredths of a millimetre: the box, the
 * bar rectangles and the pieces of human-readable text. LayOutBarCode picks the EAN/UPC, Code 128
 * or Code 39 routine by type. Each routine turns a pattern from BarCodePatterns into bars using
 * the element's module width and margins, sets the box, and adds text only when ShowText is 1.
 * Every millimetre value goes through MmTo100 before it is stored.
 */
#include "labeldesigner/model/drawing/BarCodeLayout.h"

#include "labeldesigner/model/barcode/BarCodePatterns.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/geometry/MmUnits.h"

namespace lc {

namespace {

// A rectangle between two corners given in millimetres from the origin.
QRect mmRect(double left, double top, double right, double bottom)
{
    const std::int32_t l = MmTo100(left);
    const std::int32_t t = MmTo100(top);
    // One unit is taken off the right and bottom because a QRect built from two points includes
    // both of them. A bar from 0 to 1 mm covers 0..99, which is 100 units wide.
    return QRect(QPoint(l, t), QPoint(MmTo100(right) - 1, MmTo100(bottom) - 1));
}

QPoint mmPoint(double x, double y)
{
    return QPoint(MmTo100(x), MmTo100(y));
}

void layOutEan(const TPLBarCode& e, QByteArrayView digits, BarCodeLayout& layout)
{
    const double m = e.ModuleWidth;
    const double bx = e.MarginX;
    const double by = e.MarginY;
    // '3' and '4' are markers, not modules: each closes any open run and turns the guard height on
    // ('3') or off ('4') without using up a module position.
    const QByteArray modules = EanModules(e.BarType, digits);
    // Runs of bar modules of one height become one bar.
    bool guard = false;
    // Modules are counted from 1, so runStart 0 means that no run is open.
    int k = 1;
    int runStart = 0;
    bool runGuard = false;
    // A run spans runStart up to `end`, exclusive. With m = 0.33 and bx = 2, a run of modules 1..3
    // that closes at k = 4 spans 2.33 to 3.32 mm. Its height is Size, plus the guard extension
    // when the run started inside a guard.
    const auto endRun = [&](int end) {
        if (runStart > 0) {
            const double height = e.Size + (runGuard ? kGuardExtensionMm : 0.0);
            layout.Bars.push_back(mmRect(bx + runStart * m, by, bx + end * m, by + height));
            runStart = 0;
        }
    };
    for (const char c : modules) {
        if (c == '3' || c == '4') {
            endRun(k);
            guard = c == '3';
            continue;
        }
        if (c == '1' && runStart == 0) {
            runStart = k;
            runGuard = guard;
        } else if (c == '0') {
            endRun(k);
        }
        ++k;
    }
    // Closes a run that reaches the last module.
    endRun(k);

    // The box width in modules is 68 for EAN-8 and 96 for the other types, with a margin on each
    // side.
    const int boxModules = e.BarType == btEan8 ? 68 : 96;
    // Without text, the box still leaves room under Size for the guard bars that reach below it.
    const double below = e.ShowText == 1 ? double(e.TextHeight) : kGuardExtensionMm;
    layout.Box = QSize(MmTo100(2 * double(e.MarginX) + boxModules * m), MmTo100(e.Size + 2 * double(e.MarginY) + below));
    if (e.ShowText != 1) {
        return;
    }
    const double textTop = by + e.Size;
    // The sample is taken as valid, so it holds at least 8 digits (EAN-8), 12 (UPC-A) or 13 (the
    // other types), which these slices need. Each x is the left edge of a piece, and its top is
    // the foot of the normal bars.
    const auto text = [&](qsizetype from, qsizetype count, double x) {
        layout.Texts.push_back({digits.sliced(from, count).toByteArray(), mmPoint(x, textTop), false});
    };
    if (e.BarType == btEan8) {
        text(0, 4, bx + 5 * m);
        text(4, 4, bx + 38 * m);
    } else if (e.BarType == btUpcA) {
        // The first and last digits of UPC-A, and the first digit of the other types, sit outside
        // the bars: 2 or 2.5 mm left of the margin.
        text(0, 1, bx - 2.0);
        text(1, 5, bx + 11 * m);
        text(6, 5, bx + 51 * m);
        text(11, 1, bx + 98 * m);
    } else {
        text(0, 1, bx - 2.5);
        text(1, 6, bx + 5 * m);
        text(7, 6, bx + 52 * m);
    }
}

// The text under Code 128 and Code 39 bars, centred on the box.
void centredText(const TPLBarCode& e, QByteArray text, BarCodeLayout& layout)
{
    if (e.ShowText == 1) {
        // The centre x is half the box width, rounded half up. The text top is at the foot of the
        // bars, Size plus MarginY.
        const std::int32_t centre = RoundHalfUp(layout.Box.width() / 2.0);
        layout.Texts.push_back({std::move(text), QPoint(centre, MmTo100(double(e.Size) + e.MarginY)), true});
    }
}

double textBelow(const TPLBarCode& e)
{
    return e.ShowText == 1 ? double(e.TextHeight) : 0.0;
}

void layOutCode128(const TPLBarCode& e, QByteArrayView sample, BarCodeLayout& layout)
{
    const double m = e.Code128Module;
    // Each character of the result is the width of one element in modules; even indexes are bars
    // and odd ones spaces.
    const QByteArray widths = Code128Widths(sample);
    int position = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        // Example: widths "2122" give a bar over modules 0..2, a space over 2..3, a bar over 3..5
        // and a space over 5..7.
        const int width = widths[i] - '0';
        if (i % 2 == 0) {
            layout.Bars.push_back(mmRect(e.MarginX + position * m, e.MarginY, e.MarginX + (position + width) * m,
                                         double(e.MarginY) + e.Size));
        }
        position += width;
    }
    // The width is 11 modules per sample character plus 46. For example, 4 characters with m =
    // 0.25 give 90 modules, 22.5 mm, plus both margins.
    layout.Box = QSize(MmTo100(2 * double(e.MarginX) + m * (11.0 * double(sample.size()) + 46)),
                       MmTo100(e.Size + 2 * double(e.MarginY) + textBelow(e)));
    centredText(e, sample.toByteArray(), layout);
}

void layOutCode39(const TPLBarCode& e, QByteArrayView sample, BarCodeLayout& layout)
{
    const double n = e.ModuleWidth;
    // Nine elements per character, bar first; 'W' is three narrow widths wide, anything else one.
    const QByteArray elements = Code39Elements(sample);
    double x = e.MarginX;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const double width = elements[i] == 'W' ? 3 * n : n;
        // Each character starts with a bar.
        if (i % 9 % 2 == 0) {
            layout.Bars.push_back(mmRect(x, e.MarginY, x + width, double(e.MarginY) + e.Size));
        }
        x += width;
        if (i % 9 == 8) {
            x += n; // the gap between characters
        }
    }
    // The two extra characters make room for the start and stop characters, at 16 narrow widths
    // each. A 3-character sample gives 80 narrow widths.
    const double characters = double(sample.size()) + 2;
    layout.Box = QSize(MmTo100(2 * double(e.MarginX) + 16 * n * characters), MmTo100(e.Size + double(e.MarginY) + textBelow(e)));
    // The readable text shows the asterisks around the data.
    centredText(e, '*' + sample.toByteArray() + '*', layout);
}

} // namespace

BarCodeLayout LayOutBarCode(const TPLBarCode& element, QByteArrayView sample)
{
    BarCodeLayout layout;
    // Any type that is neither EAN/UPC nor Code 128 is laid out as Code 39.
    if (IsEanFamily(element.BarType)) {
        layOutEan(element, sample, layout);
    } else if (IsCode128Family(element.BarType)) {
        layOutCode128(element, sample, layout);
    } else {
        layOutCode39(element, sample, layout);
    }
    return layout;
}

} // namespace lc
