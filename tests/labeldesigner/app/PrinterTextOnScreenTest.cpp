// What a user reads of a printer-font text on the label control: every stroke the printer prints
// shows at every zoom, in the text's printed size and place.
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/hershey/HersheyPrint.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lc;

namespace {

// "Сирене 123": the one-dot bars of е and the foot of 1 are what a careless stretch drops first.
const QByteArray kCheese = "\xD1\xE8\xF0\xE5\xED\xE5 123";

const TPLZoom kZooms[] = {zm50, zm75, zm100, zm125, zm150, zm175, zm200, zm300, zm400};

struct DotRun {
    int From;   // first dot along the run
    int To;     // last dot along the run
    int Across; // the row of a horizontal run, the column of a vertical one
    bool Horizontal;
};

bool dotAt(const QImage& dots, int x, int y)
{
    return dots.pixelIndex(x, y) == 1;
}

// Every maximal run of dots in a row and in a column of the printer's picture.
std::vector<DotRun> dotRuns(const QImage& dots)
{
    std::vector<DotRun> runs;
    for (int y = 0; y < dots.height(); ++y) {
        for (int x = 0; x < dots.width(); ++x) {
            if (dotAt(dots, x, y) && (x == 0 || !dotAt(dots, x - 1, y))) {
                int end = x;
                while (end + 1 < dots.width() && dotAt(dots, end + 1, y)) {
                    ++end;
                }
                runs.push_back(DotRun{x, end, y, true});
            }
        }
    }
    for (int x = 0; x < dots.width(); ++x) {
        for (int y = 0; y < dots.height(); ++y) {
            if (dotAt(dots, x, y) && (y == 0 || !dotAt(dots, x, y - 1))) {
                int end = y;
                while (end + 1 < dots.height() && dotAt(dots, x, end + 1)) {
                    ++end;
                }
                runs.push_back(DotRun{y, end, x, false});
            }
        }
    }
    return runs;
}

// The screen pixels that dots [from, to] of `dots` touch when they are laid over `pixels` pixels
// starting at `start`.
struct PixelRange {
    int First;
    int Last;
};
PixelRange pixelsOf(int from, int to, int dots, int start, int pixels)
{
    const double scale = double(pixels) / dots;
    return PixelRange{start + int(std::floor(from * scale)), start + int(std::ceil((to + 1) * scale)) - 1};
}

bool darkIn(const QImage& screen, PixelRange xs, PixelRange ys)
{
    for (int y = ys.First; y <= ys.Last; ++y) {
        for (int x = xs.First; x <= xs.Last; ++x) {
            if (screen.rect().contains(x, y) && qGray(screen.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

// The dot runs of the printer's picture of the text that have no dark pixel of the screen in
// their span, as "row 3, dots 5..9" lines; empty when every stroke shows.
std::vector<std::string> lostStrokes(const QImage& screen, const QRect& bounds, const QImage& dots)
{
    std::vector<std::string> lost;
    for (const DotRun& run : dotRuns(dots)) {
        const PixelRange along = run.Horizontal ? pixelsOf(run.From, run.To, dots.width(), bounds.left(), bounds.width())
                                                : pixelsOf(run.From, run.To, dots.height(), bounds.top(), bounds.height());
        const PixelRange across = run.Horizontal
                                      ? pixelsOf(run.Across, run.Across, dots.height(), bounds.top(), bounds.height())
                                      : pixelsOf(run.Across, run.Across, dots.width(), bounds.left(), bounds.width());
        const bool shown = run.Horizontal ? darkIn(screen, along, across) : darkIn(screen, across, along);
        if (!shown) {
            lost.push_back((run.Horizontal ? "row " : "column ") + std::to_string(run.Across) + ", dots " +
                           std::to_string(run.From) + ".." + std::to_string(run.To));
        }
    }
    return lost;
}

// A label control of the main window's defaults, large enough to show the texts whole at "400 %".
struct LabelOnScreen {
    LabelOnScreen()
    {
        lab.SetErrorReporter([](const UserError& e) { ADD_FAILURE() << e.text().toStdString(); });
        lab.LoadMainWindowDefaults();
        lab.Grid().SetShow(false);
        lab.show();
        lab.resize(1600, 1200);
    }

    TPLLab lab;
};

// A field of font 1 at (2, 3) mm showing "Цена 12.50 лв".
std::unique_ptr<TPLAddText> priceField()
{
    auto field = std::make_unique<TPLAddText>();
    field->FieldIndex = 0;
    field->Prefix = "\xD6\xE5\xED\xE0 ";
    field->Text = "12.50";
    field->Suffix = " \xEB\xE2";
    field->Size = 1;
    field->X1 = 2;
    field->Y1 = 3;
    return field;
}

} // namespace

TEST(PrinterTextOnScreen, EveryStrokeOfThePrinterPictureShowsAtEveryZoom)
{
    LabelOnScreen screen;
    const struct {
        float font;
        std::uint8_t hMul;
        std::int32_t rotation;
    } texts[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 90}, {3, 1, 180}, {4, 1, 270}, {1, 2, 0}};
    for (const auto& t : texts) {
        auto text = std::make_unique<TPLText>();
        text->Text = kCheese;
        text->Size = t.font;
        text->HMul = t.hMul;
        text->Rotation = t.rotation;
        text->X1 = 1.125f;
        text->Y1 = 1.375f;
        TPLText* shown = text.get();
        screen.lab.NewLabel();
        screen.lab.Elements().Add(std::move(text));
        const PrintVariables print = screen.lab.DerivedPrintVariables();
        const QImage dots = MyPrint(HersheyGlyphs::Shared(), kCheese, print.CodeTableText, PrinterFontCell(*shown, print.NormalPrint));
        ASSERT_FALSE(dots.isNull());
        for (const TPLZoom zoom : kZooms) {
            screen.lab.SetZoom(zoom);
            const QRect bounds = shown->Bounds.toQRect();
            // The printed size and place: the corners of the printed picture at 8 dots a mm.
            EXPECT_FLOAT_EQ(shown->X2, shown->X1 + dots.width() / 8.0f);
            EXPECT_FLOAT_EQ(shown->Y2, shown->Y1 + dots.height() / 8.0f);
            EXPECT_EQ(shown->Bounds, (PixelRect{screen.lab.MmToPixX(shown->X1), screen.lab.MmToPixY(shown->Y1),
                                                screen.lab.MmToPixX(shown->X2), screen.lab.MmToPixY(shown->Y2)}));
            const std::vector<std::string> lost = lostStrokes(screen.lab.Image(), bounds, dots);
            EXPECT_TRUE(lost.empty()) << "font " << t.font << " x" << int(t.hMul) << " turned " << t.rotation << " at zoom "
                                      << int(zoom) << ": " << lost.size() << " strokes lost, the first "
                                      << (lost.empty() ? std::string() : lost.front());
        }
    }
}

TEST(PrinterTextOnScreen, AFieldShowsEveryStrokeOfItsPrintedText)
{
    LabelOnScreen screen;
    auto field = priceField();
    TPLAddText* shown = field.get();
    screen.lab.Elements().Add(std::move(field));
    const PrintVariables print = screen.lab.DerivedPrintVariables();
    const QImage dots =
        MyPrint(HersheyGlyphs::Shared(), shown->ShownText(), print.CodeTableText, PrinterFontCell(*shown, print.NormalPrint));
    for (const TPLZoom zoom : {zm50, zm100, zm400}) {
        screen.lab.SetZoom(zoom);
        EXPECT_TRUE(lostStrokes(screen.lab.Image(), shown->Bounds.toQRect(), dots).empty()) << "zoom " << int(zoom);
    }
}

TEST(PrinterTextOnScreen, NothingIsDrawnOutsideTheTextsPrintedRectangle)
{
    LabelOnScreen screen;
    auto text = std::make_unique<TPLText>();
    text->Text = kCheese;
    text->Size = 2;
    text->X1 = 3;
    text->Y1 = 4;
    TPLText* shown = text.get();
    screen.lab.Elements().Add(std::move(text));
    for (const TPLZoom zoom : {zm50, zm100, zm400}) {
        screen.lab.SetZoom(zoom);
        const QRect bounds = shown->Bounds.toQRect();
        const QImage& image = screen.lab.Image();
        int outside = 0;
        int inside = 0;
        for (int y = 48; y < image.height(); ++y) {
            for (int x = 48; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                    (bounds.contains(x, y) ? inside : outside)++;
                }
            }
        }
        EXPECT_EQ(outside, 0) << "zoom " << int(zoom);
        EXPECT_GT(inside, 0) << "zoom " << int(zoom);
    }
}

// The screen keeps the pictures of texts and fields between repaints; whatever changes what the
// printer prints shows at the next repaint, exactly as a label drawn afresh shows it.
TEST(PrinterTextOnScreen, EveryChangeToATextOrFieldShowsAtTheNextRepaint)
{
    const struct {
        const char* what;
        std::function<void(TPLAddText&)> change;
    } changes[] = {
        {"sample value", [](TPLAddText& f) { f.Text = "99.99"; }},
        {"prefix", [](TPLAddText& f) { f.Prefix = "\xCE\xEB "; }},
        {"suffix", [](TPLAddText& f) { f.Suffix = " kg"; }},
        {"field length", [](TPLAddText& f) { f.DataRef = "D00,8,R,\"ZUK00\""; }},
        {"font", [](TPLAddText& f) { f.Size = 3; }},
        {"rotation", [](TPLAddText& f) { f.Rotation = 90; }},
        {"horizontal multiplier", [](TPLAddText& f) { f.HMul = 2; }},
        {"vertical multiplier", [](TPLAddText& f) { f.VMul = 3; }},
        {"place", [](TPLAddText& f) { f.MoveBy(1.5f, 0.25f); }},
    };
    for (const auto& c : changes) {
        LabelOnScreen edited;
        auto field = priceField();
        TPLAddText* shown = field.get();
        edited.lab.Elements().Add(std::move(field));
        edited.lab.Redraw(false);
        const QImage before = edited.lab.Image().copy();
        c.change(*shown);
        edited.lab.Redraw(false);

        LabelOnScreen fresh;
        auto drawnOnce = priceField();
        c.change(*drawnOnce);
        fresh.lab.Elements().Add(std::move(drawnOnce));
        fresh.lab.Redraw(false);
        EXPECT_NE(edited.lab.Image(), before) << c.what;
        EXPECT_EQ(edited.lab.Image(), fresh.lab.Image()) << c.what;
    }

    // The label's own settings that the preview follows: condensed print and the code table.
    const struct {
        const char* what;
        std::function<void(PackedPrintSettings&)> change;
    } settings[] = {
        {"condensed print", [](PackedPrintSettings& s) { s.CondensedPrint = !s.CondensedPrint; }},
        {"code table", [](PackedPrintSettings& s) { s.CodeTable = 7; }}, // no glyphs: blank cells
    };
    for (const auto& c : settings) {
        LabelOnScreen edited;
        edited.lab.Elements().Add(priceField());
        edited.lab.Redraw(false);
        const QImage before = edited.lab.Image().copy();
        PackedPrintSettings print = edited.lab.Measure().PrintSettings();
        c.change(print);
        edited.lab.Measure().SetPrintSettings(print);
        edited.lab.Redraw(false);

        LabelOnScreen fresh;
        fresh.lab.Measure().SetPrintSettings(print);
        fresh.lab.Elements().Add(priceField());
        fresh.lab.Redraw(false);
        EXPECT_NE(edited.lab.Image(), before) << c.what;
        EXPECT_EQ(edited.lab.Image(), fresh.lab.Image()) << c.what;
    }
}
