/*
 * Checks the Hershey glyph form and the label control's use of printer sizes. The form starts
 * hidden, and its list holds 239 glyph entries, numbered 2199 first and 4509 last. Its MyPrint
 * renders a string through the glyph model. A text placed on the label control takes its printed
 * size in millimetres at 8 dots per mm. Black pixels must show inside its screen box.
 */
#include "labeldesigner/app/TFormHershey.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/TPLText.h"

#include <QListWidget>

#include <gtest/gtest.h>

using namespace lc;

TEST(TFormHershey, HoldsOneGlyphRecordPerItemAndRendersThroughTheModel)
{
    TFormHershey form;
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(form.findChild<QListWidget*>(QStringLiteral("ListBoxHershey")), form.ListBoxHershey);
    ASSERT_EQ(form.ListBoxHershey->count(), 239);
    EXPECT_TRUE(form.ListBoxHershey->item(0)->text().startsWith(QStringLiteral(" 2199 ")));
    EXPECT_TRUE(form.ListBoxHershey->item(238)->text().startsWith(QStringLiteral(" 4509 ")));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Hershey's Repertory of Occidental Type Fonts and Graphic Symbols"));
    // The picture's width is the character count times the cell width: 2 × 10 = 20 dots, with the
    // cell's 16-dot height.
    EXPECT_EQ(form.MyPrint("AB", "0", HersheyCell{10, 16, 0}).size(), QSize(20, 16));
}

TEST(TFormHershey, TheLabelControlShowsTextsInTheirPrinterSize)
{
    TPLLab lab;
    lab.LoadMainWindowDefaults();
    auto text = std::make_unique<TPLText>();
    text->Text = "Price";
    text->Size = 3; // 14 x 24 dots, 16 x 26 with NormalPrint
    text->X1 = 5;
    text->Y1 = 5;
    TPLText* shown = text.get();
    lab.Elements().Add(std::move(text));
    lab.show();
    lab.resize(800, 600);
    lab.RenderAll(0);

    const std::uint8_t normalPrint = lab.DerivedPrintVariables().NormalPrint;
    // Five characters of "Price", each 14 dots wide plus 2 × NormalPrint, at 8 dots per mm. With
    // NormalPrint 1: 5 + 5 × 16 / 8 = 15 mm.
    EXPECT_FLOAT_EQ(shown->X2, 5 + 5 * (14 + 2 * normalPrint) / 8.0f);
    EXPECT_FLOAT_EQ(shown->Y2, 5 + (24 + 2 * normalPrint) / 8.0f);
    const QRect bounds = shown->Bounds.toQRect();
    ASSERT_FALSE(bounds.isEmpty());
    int black = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            black += lab.Image().pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    // More than 50 pure black pixels means the glyph strokes themselves were drawn, not just a
    // stray mark.
    EXPECT_GT(black, 50);
}
