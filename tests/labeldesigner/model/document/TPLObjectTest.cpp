#include "labeldesigner/model/document/TPLObject.h"

#include "labeldesigner/model/elements/SampleElements.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::sampleElement;

namespace {

TPLElement* add(TPLObject& list, std::unique_ptr<TPLElement> element)
{
    TPLElement* raw = element.get();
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
    barcode->Y1 = 0.375f;
    add(list, std::move(barcode));
    add(list, CreateElement(ekRect));
    add(list, CreateElement(ekParagraph));
    auto field = CreateElement(ekAddText);
    static_cast<TPLAddText&>(*field).Text = "1.23";
    add(list, std::move(field));
    add(list, CreateElement(ekImage));

    QList<QByteArray> lines{"kept"};
    list.ListElements(lines);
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
