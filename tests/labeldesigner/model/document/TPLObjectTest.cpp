/*
 * Exercises TPLObject as an owning, ordered list of label elements with one optional current
 * element: adding, removing, dropping degenerate elements, listing them as text, painting and
 * hit-testing. Index 0 acts as the top of the stack, so paint order and hit order both run against
 * insertion order. OrderPainter records paint calls, and OnePixelPerMm makes pixel and millimetre
 * values the same numbers.
 */
#include "labeldesigner/model/document/TPLObject.h"

#include "labeldesigner/model/elements/SampleElements.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::sampleElement;

namespace {

TPLElement* add(TPLObject& list, std::unique_ptr<TPLElement> element)
{
    // Taken before the move, since the unique_ptr is empty afterwards.
    TPLElement* raw = element.get();
    // EXPECT, not ASSERT, because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(list.Add(std::move(element)));
    return raw;
}

} // namespace

TEST(TPLObject, AddAppendsAndRemoveFreesTheFirstOccurrence)
{
    TPLObject list;
    TPLElement* line = add(list, sampleElement(ekLine));
    TPLElement* text = add(list, sampleElement(ekText));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(&list.at(0), line);
    EXPECT_EQ(&list.at(1), text) << "new elements go to the bottom";

    ASSERT_TRUE(list.SetCurrent(text));
    EXPECT_TRUE(list.Remove(text));
    EXPECT_EQ(list.Current(), nullptr) << "a removed element is no longer current";
    // Already removed, so a second Remove reports false and Count stays at 1.
    EXPECT_FALSE(list.Remove(text));
    TPLText stranger;
    EXPECT_FALSE(list.Remove(&stranger));
    EXPECT_FALSE(list.SetCurrent(&stranger));
    EXPECT_EQ(list.Count(), 1);

    list.SetCurrent(line);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Current(), nullptr);
}

TEST(TPLObject, SaveDropsDegenerateElementsAndForgetsADroppedCurrentOne)
{
    TPLObject list;
    // Of the eight elements added, only this sample text, the symbol and the paragraph survive.
    // The empty text, the empty field, the short line and the default image and barcode are the
    // five dropped.
    add(list, sampleElement(ekText));
    TPLElement* emptyText = add(list, CreateElement(ekText));
    add(list, CreateElement(ekAddText));
    TPLElement* shortLine = add(list, CreateElement(ekLine));
    shortLine->X2 = 0.5f;
    shortLine->Y2 = 0.3f;
    TPLElement* symbol = add(list, CreateElement(ekSymbol));
    add(list, CreateElement(ekImage));
    add(list, CreateElement(ekBarCode));
    TPLElement* paragraph = add(list, CreateElement(ekParagraph));

    // Current is set to an element that gets dropped, so DropDegenerate must reset it.
    list.SetCurrent(emptyText);
    EXPECT_EQ(list.DropDegenerate(), 5);
    EXPECT_EQ(list.Current(), nullptr);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.at(0).Kind(), ekText);
    EXPECT_EQ(&list.at(1), symbol);
    EXPECT_EQ(&list.at(2), paragraph);

    list.SetCurrent(symbol);
    EXPECT_EQ(list.DropDegenerate(), 0);
    EXPECT_EQ(list.Current(), symbol) << "a kept current element stays current";

    TPLObject empty;
    EXPECT_EQ(empty.DropDegenerate(), 0);
}

TEST(TPLObject, ListElementsDescribesAllButSymbolsAndParagraphs)
{
    TPLObject list;
    auto text = CreateElement(ekText);
    // Coordinates print in hundredths of a millimetre, with at least four digits. So 5.5 gives
    // 0550, and 123.456 gives 12345.6, which rounds to 12346 in five digits.
    text->X1 = 5.5f;
    text->Y1 = 12;
    static_cast<TPLText&>(*text).Text = "Hello";
    add(list, std::move(text));
    add(list, CreateElement(ekSymbol));
    auto line = CreateElement(ekLine);
    line->X1 = 0.125f; // 12.5 hundredths: halves go to even
    line->Y1 = 123.456f;
    add(list, std::move(line));
    auto barcode = sampleElement(ekBarCode);
    barcode->X1 = 0;
    // 0.375 is 37.5 hundredths; rounding half to even gives 0038.
    barcode->Y1 = 0.375f;
    add(list, std::move(barcode));
    add(list, CreateElement(ekRect));
    add(list, CreateElement(ekParagraph));
    auto field = CreateElement(ekAddText);
    static_cast<TPLAddText&>(*field).Text = "1.23";
    add(list, std::move(field));
    add(list, CreateElement(ekImage));

    // A line already present shows that ListElements appends rather than replaces.
    QList<QByteArray> lines{"kept"};
    list.ListElements(lines);
    // Names are padded to eleven characters. Texts, barcodes and fields add their quoted content,
    // and the symbol and paragraph give no line.
    EXPECT_EQ(lines, (QList<QByteArray>{
                         "kept",
                         "Text       (X:0550,Y:1200) \"Hello\"",
                         "Line       (X:0012,Y:12346)",
                         "Barcode    (X:0000,Y:0038) \"^A3^p0\"",
                         "Rectangle  (X:0000,Y:0000)",
                         "Parameter  (X:0000,Y:0000) \"1.23\"",
                         "Logo       (X:0000,Y:0000)",
                     }));
}

namespace {

// Sends every kind to note, so order lists the elements in the sequence DrawAll painted them and
// last keeps the final request.
class OrderPainter : public ElementPainter {
public:
    void PaintLine(TPLLine& e, const DrawRequest& r) override { note(e, r); }
    void PaintText(TPLText& e, const DrawRequest& r) override { note(e, r); }
    void PaintBarCode(TPLBarCode& e, const DrawRequest& r) override { note(e, r); }
    void PaintRect(lc::TPLRect& e, const DrawRequest& r) override { note(e, r); }
    void PaintSymbol(TPLSymbol& e, const DrawRequest& r) override { note(e, r); }
    void PaintAddText(TPLAddText& e, const DrawRequest& r) override { note(e, r); }
    void PaintImage(TPLImage& e, const DrawRequest& r) override { note(e, r); }
    void PaintParagraph(TPLParagraph& e, const DrawRequest& r) override { note(e, r); }

    std::vector<const TPLElement*> order;
    DrawRequest last;

private:
    void note(const TPLElement& e, const DrawRequest& r)
    {
        order.push_back(&e);
        last = r;
    }
};

// Truncates millimetres to pixels one for one, so Bounds given in pixels compare directly with
// millimetre points.
class OnePixelPerMm : public LabelPixelMap {
public:
    std::int32_t MmToPixX(double mm) const override { return static_cast<std::int32_t>(mm); }
    std::int32_t MmToPixY(double mm) const override { return static_cast<std::int32_t>(mm); }
};

} // namespace

TEST(TPLObject, DrawAllPaintsTextsAndFieldsLastAndTheTopOfEachPassLast)
{
    TPLObject list;
    TPLElement* text = add(list, CreateElement(ekText));
    TPLElement* line = add(list, CreateElement(ekLine));
    TPLElement* field = add(list, CreateElement(ekAddText));
    TPLElement* paragraph = add(list, CreateElement(ekParagraph));
    TPLElement* barcode = add(list, CreateElement(ekBarCode));
    TPLElement* image = add(list, CreateElement(ekImage));
    TPLElement* rect = add(list, CreateElement(ekRect));
    TPLElement* symbol = add(list, CreateElement(ekSymbol));

    OrderPainter painter;
    // Elements are inserted as text, line, field, paragraph, barcode, image, rect, symbol. The
    // non-text pass paints from the bottom (symbol) up to line, then the text pass paints field
    // before text.
    list.DrawAll(painter, DrawRequest{PLPoint(1.5f, 2.5f), dtPreview, true});
    EXPECT_EQ(painter.order,
              (std::vector<const TPLElement*>{symbol, rect, image, barcode, paragraph, line, field, text}));
    EXPECT_EQ(painter.last.Offset, PLPoint(1.5f, 2.5f));
    EXPECT_EQ(painter.last.Target, dtPreview);
    EXPECT_TRUE(painter.last.DataMode);
}

TEST(TPLObject, ElementAtMakesTheTopmostHitElementCurrent)
{
    TPLObject list;
    TPLElement* top = add(list, CreateElement(ekRect));
    TPLElement* below = add(list, CreateElement(ekText));
    TPLElement* line = add(list, CreateElement(ekLine));
    top->Bounds = MakeRect(10, 10, 20, 20);
    below->Bounds = MakeRect(0, 0, 30, 30);
    line->X1 = 50;
    line->Y1 = 5;
    line->X2 = 90;
    line->Y2 = 5;
    const OnePixelPerMm lab;

    // (15, 15) lies in both rect and text; the rect, at index 0, wins.
    EXPECT_TRUE(list.ElementAt(QPoint(15, 15), lab));
    EXPECT_EQ(list.Current(), top);
    EXPECT_TRUE(list.ElementAt(QPoint(20, 10), lab)) << "the right edge is outside the top element";
    EXPECT_EQ(list.Current(), below);
    // A point one pixel below the line's row, between its ends at x 50 and 90, still hits it.
    EXPECT_TRUE(list.ElementAt(QPoint(70, 6), lab));
    EXPECT_EQ(list.Current(), line);
    // (30, 30) is the text's far corner, outside like the rect's right edge, and far from the
    // line.
    EXPECT_FALSE(list.ElementAt(QPoint(30, 30), lab));
    EXPECT_EQ(list.Current(), line) << "a miss leaves the current element";
}
