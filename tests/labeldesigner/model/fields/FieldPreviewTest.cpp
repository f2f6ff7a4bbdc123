#include "labeldesigner/model/data/LabelDataRefs.h"
#include "labeldesigner/model/document/TPLObject.h"
#include "labeldesigner/model/elements/TPLAddText.h"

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
