// The printer commands of lines and rectangles, one row per example of their command tables.
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/LineCommands.h"
#include "labeldesigner/model/generator/RectCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

// Line or box corners in millimetres.
struct Corners {
    float x1, y1, x2, y2;
};

// What the element writes into a sink of a fresh save: the form file, then "|", then the execute file.
template <typename Element>
std::string commandsOf(lc::TPrinterType printer, Corners c, float pen, lc::TColor color = lc::clBlack)
{
    // The element is built fresh for each call, so the sink sees a first save with nothing written
    // before.
    Element element;
    element.X1 = c.x1;
    element.Y1 = c.y1;
    element.X2 = c.x2;
    element.Y2 = c.y2;
    element.PenWidth = pen;
    element.Color = color;
    lc::CommandSink sink(lc::CommandFrameFor(lc::TPLMeasure::Fields{}, printer));
    // Chooses the writer at compile time; this template is only used with TPLLine and TPLRect.
    if constexpr (std::is_same_v<Element, lc::TPLLine>) {
        lc::WriteLineCommands(sink, element);
    } else {
        lc::WriteRectCommands(sink, element);
    }
    // Lines and rectangles never add to the logo list.
    EXPECT_TRUE(sink.LogoList().isEmpty());
    // The text before "|" is the form file and the text after it is the execute file, so a TSPL
    // bar appears after "|" and ESC/POS gives a lone "|".
    return (sink.Form() + "|" + sink.Execute()).toStdString();
}

// At 8 dots per mm these give x 80, y 160 and a length of 240 dots.
constexpr Corners kHorizontal{10, 20, 40, 20};
constexpr Corners kVertical{10, 20, 10, 50};

} // namespace

TEST(LineCommands, EveryLanguageAndDirection)
{
    struct Case {
        const char* what;
        lc::TPrinterType printer;
        Corners line;
        float pen;
        lc::TColor color;
        const char* expected;
    };
    // Worked example: a 0.1 mm pen is 0.8 dots and is written as 1. Samsung's BD takes the far
    // corner instead of a length, so the horizontal line ends at 80 + 240 = 320 and 160 + 1 = 161.
    // Blue (0xFF0000) gives EPL's LE, white gives LW, and red on the QAX printer is written as LO,
    // like black.
    const Case cases[] = {
        {"horizontal, EPL", lc::ptKW, kHorizontal, 0.1f, lc::clBlack, "LO80,160,240,1\r\n|"},
        {"horizontal, Samsung", lc::ptSamsungSRP770, kHorizontal, 0.1f, lc::clBlack, "BD80,160,320,161\r\n|"},
        {"inverse colour", lc::ptDatecsLP50M, kHorizontal, 0.1f, 0xFF0000, "LE80,160,240,1\r\n|"},
        {"white", lc::ptZebraLP2824, kHorizontal, 0.1f, lc::clWhite, "LW80,160,240,1\r\n|"},
        {"red", lc::ptQAX, kHorizontal, 0.1f, lc::clRed, "LO80,160,240,1\r\n|"},
        {"vertical, EPL", lc::ptKW, kVertical, 0.1f, lc::clBlack, "LO80,160,1,240\r\n|"},
        {"vertical, Samsung", lc::ptSamsungSRP770, kVertical, 0.1f, lc::clBlack, "BD80,160,81,400\r\n|"},
        {"thick vertical, EPL", lc::ptDaisy, kVertical, 0.5f, lc::clBlack, "LO80,160,5,240\r\n|"},
        {"sloped, Samsung", lc::ptSamsungSRP770, {10, 20, 40, 30}, 0.1f, lc::clBlack, "BD80,160,240,80\r\n|"},
        // TSPL: the bar's height is the length plus the pen, its width the pen for a vertical line,
        // and both at least one dot.
        {"horizontal, TSPL, 0.1 mm pen", lc::ptLpq58Tspl, kHorizontal, 0.1f, lc::clBlack, "|BAR 80,160,240,1\r\n"},
        {"horizontal, TSPL, 0.5 mm pen", lc::ptLpq58Tspl, kHorizontal, 0.5f, lc::clBlack, "|BAR 80,160,240,4\r\n"},
        {"vertical, TSPL, 0.1 mm pen", lc::ptLpq58Tspl, kVertical, 0.1f, lc::clBlack, "|BAR 80,160,1,240\r\n"},
        {"vertical, TSPL, 0.5 mm pen", lc::ptLpq58Tspl, kVertical, 0.5f, lc::clBlack, "|BAR 80,160,4,244\r\n"},
        // Drawn from right to left or bottom to top: the same line, never a negative length.
        {"reversed horizontal, EPL", lc::ptKW, {40, 20, 10, 20}, 0.1f, lc::clBlack, "LO80,160,240,1\r\n|"},
        {"reversed vertical, EPL", lc::ptKW, {10, 50, 10, 20}, 0.1f, lc::clBlack, "LO80,160,1,240\r\n|"},
        {"reversed horizontal, Samsung", lc::ptSamsungSRP770, {40, 20, 10, 20}, 0.1f, lc::clBlack,
         "BD80,160,320,161\r\n|"},
        {"reversed vertical, TSPL", lc::ptLpq58Tspl, {10, 50, 10, 20}, 0.1f, lc::clBlack, "|BAR 80,160,1,240\r\n"},
        {"ESC/POS", lc::ptLpq58EscPos, kHorizontal, 0.1f, lc::clBlack, "|"},
        {"ESC/POS, Epson", lc::ptEpsonTML90, kVertical, 0.1f, lc::clBlack, "|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandsOf<lc::TPLLine>(c.printer, c.line, c.pen, c.color), c.expected) << c.what;
    }
}

TEST(RectCommands, EveryLanguage)
{
    struct Case {
        const char* what;
        lc::TPrinterType printer;
        Corners box;
        float pen;
        const char* expected;
    };
    // The box converts to 40, 40 and 200, 120 dots. For EPL's X the 0.2 mm pen, 1.6 dots, appears
    // as 2, and the 30.5 mm right edge in the TSPL case gives 244.
    const Corners box{5, 5, 25, 15};
    const Case cases[] = {
        {"EPL", lc::ptKW, box, 0.2f, "X40,40,2,200,120\r\n|"},
        {"Samsung", lc::ptSamsungSRP770, box, 0.2f, "BD40,40,200,120,B,2\r\n|"},
        {"TSPL", lc::ptLpq58Tspl, box, 0.2f, "|BOX 40,40,200,120,1\r\n"},
        {"TSPL right edge 30.5 mm", lc::ptLpq58Tspl, {5, 5, 30.5f, 15}, 0.5f, "|BOX 40,40,244,120,4\r\n"},
        {"TSPL default pen", lc::ptLpq58Tspl, box, 0.1f, "|BOX 40,40,200,120,1\r\n"},
        {"corners given the other way", lc::ptKW, {25, 15, 5, 5}, 0.2f, "X40,40,2,200,120\r\n|"},
        {"ESC/POS", lc::ptLpq58EscPos, box, 0.2f, "|"},
    };
    // Corners given in either order yield the same command, and ESC/POS writes nothing for a
    // rectangle.
    for (const Case& c : cases) {
        EXPECT_EQ(commandsOf<lc::TPLRect>(c.printer, c.box, c.pen), c.expected) << c.what;
    }
}
