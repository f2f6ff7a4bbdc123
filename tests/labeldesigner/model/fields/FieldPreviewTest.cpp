#include "labeldesigner/model/document/LabelDataRefs.h"
#include "labeldesigner/model/document/TPLObject.h"
#include "labeldesigner/model/drawing/PageElementPainter.h"
#include "labeldesigner/model/drawing/ScreenElementPainter.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/elements/TenPixelsPerMm.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using lc::TPLAddText;

TEST(FieldPreview, ShowsTheSampleJustifiedBetweenPrefixAndSuffix)
{
    // The variables list holds V01 (length 5, right-justified with 0); the field's own copy of the
    // definition is older (length 3, no justification) and has the further text XY.
    lc::DataDefinitions defs;
    defs.VariableDefs.Add("V01,5,R0,\"Price\",12");
    lc::TPLAddText field;
    field.FieldIndex = 64 * 256;
    field.DataRef = "V01,3,N,\"Old\",9,XY";
    field.Prefix = "<";
    field.Suffix = ">";
    lc::TPLObject elements;
    elements.Add(std::make_unique<TPLAddText>(field));
    lc::RefreshDataRefs(elements, defs);
    EXPECT_EQ(static_cast<const TPLAddText&>(elements.at(0)).ShownText(), "<00012>");

    struct Row {
        const char* DataRef;
        const char* Shown;
    } rows[] = {
        {"", "__  12 __"},
        {"V01,5,N,\"Price\",12", "__  12 __"},
        {"D00,6,N,\"ZUK00\"", "__  12 __"},
        {"D00,6,L,\"ZUK00\"", "__ 12     __"},
        {"D00,6,C*,\"ZUK00\"", "__ **12** __"},
        {"D00mod,6,R,\"ZUK00\"", "__     12 __"},
        {"D00,,R,\"ZUK00\"", "__  12 __"},     // a length that is no number shows the sample
        {"V01,5,X,\"Price\",12", "__  12 __"}, // an unknown letter leaves it too
        {"D00,R", "__  12 __"},                // no justification field: nothing to pad
    };
    for (const Row& row : rows) {
        TPLAddText f;
        f.Text = " 12";
        f.DataRef = row.DataRef;
        EXPECT_EQ(f.ShownText(), QByteArray(row.Shown)) << row.DataRef;
    }
}

namespace {

// The element drawn on a white screen of 10 pixels per millimetre.
QImage screenOf(lc::TPLElement& element)
{
    QImage screen(300, 300, QImage::Format_ARGB32);
    screen.fill(Qt::white);
    lc::testing::TenPixelsPerMm pixels;
    QPainter painter(&screen);
    painter.scale(0.1, 0.1);
    lc::ScreenElementPainter elements(painter, pixels, lc::PrintVariables{1, "0"});
    element.Draw(elements, lc::DrawRequest{});
    return screen;
}

// The element on a printed page of 0.01 mm units, at 1 pixel per 0.1 mm.
QImage pageOf(lc::TPLElement& element)
{
    QImage page(300, 300, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(0.1, 0.1);
    lc::PageElementPainter elements(painter, lc::PrintVariables{1, "0"});
    element.Draw(elements, lc::DrawRequest{{}, lc::dtPrinter, false});
    return page;
}

} // namespace

TEST(FieldPreview, DrawsLikeAPrinterFontTextOfItsShownText)
{
    for (const std::int32_t rotation : {0, 90}) {
        TPLAddText field;
        field.FieldIndex = 0;
        field.Prefix = "<";
        field.Suffix = ">";
        field.Text = "12";
        field.DataRef = "D00,5,R0,\"ZUK00\"";
        field.Size = 1;
        field.HMul = 2;
        field.X1 = 2;
        field.Y1 = 3;
        field.Rotation = rotation;
        lc::TPLText text;
        static_cast<lc::TPLDataText&>(text) = field;
        text.Text = "<00012>";

        const QImage fieldScreen = screenOf(field);
        EXPECT_EQ(fieldScreen, screenOf(text)) << "rotation " << rotation;
        QImage blank(fieldScreen.size(), fieldScreen.format());
        blank.fill(Qt::white);
        EXPECT_NE(fieldScreen, blank) << "strokes drawn";
        // Font 1 widened by NormalPrint and twice as wide: 24 x 18 dots a cell, 7 cells.
        const float along = 7 * 24 / 8.0f;
        const float across = 18 / 8.0f;
        EXPECT_FLOAT_EQ(field.X2, 2 + (rotation == 0 ? along : across)) << "rotation " << rotation;
        EXPECT_FLOAT_EQ(field.Y2, 3 + (rotation == 0 ? across : along)) << "rotation " << rotation;
        EXPECT_EQ(field.Bounds, text.Bounds);

        const QImage fieldPage = pageOf(field);
        EXPECT_EQ(fieldPage, pageOf(text)) << "rotation " << rotation;
        EXPECT_NE(fieldPage, blank) << "strokes printed";
    }
}
