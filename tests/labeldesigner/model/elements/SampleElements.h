#pragma once

// Elements whose every field differs from its default, for round trips and benchmarks.

#include "labeldesigner/model/elements/ElementFactory.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"

#include <memory>

namespace lc::testing {

inline void fillCommon(TPLElement& e, int seed)
{
    e.Color = 0x00102030u + seed;
    e.BackColor = 0x00405060u + seed;
    e.FrameColor = 0x00708090u + seed;
    e.Reserved = 0xA5;
    e.ShowFrame = 1;
    e.Transparent = 0;
    e.PenWidth = 0.25f;
    e.X1 = 1.5f + seed;
    e.Y1 = 2.25f + seed;
    e.X2 = 30.75f + seed;
    e.Y2 = 12.5f + seed;
    e.Rotation = 90;
    e.Spacing = -25;
    e.ObjectNo = static_cast<std::uint8_t>(7 + seed);
}

inline void fillData(TPLData& e, int seed)
{
    fillCommon(e, seed);
    e.Size = 3.0f;
    e.FontName = "Arial";
    e.DataField = "PRICE";
    e.FromDatabase = 1;
    e.HMul = 2;
    e.VMul = 3;
}

inline void fillDataText(TPLDataText& e, int seed)
{
    fillData(e, seed);
    e.Text = "\xD6\xE5\xED\xE0 \"1\"";
    e.Align = 2;
    e.Bold = 1;
    e.Italic = 1;
    e.Underline = 1;
}

// An element of the kind with every field set away from its default. Fields that a reader of the
// old format cannot see are left at their defaults when `oldFormat` is set, so that the element
// survives a round trip in that format.
inline std::unique_ptr<TPLElement> sampleElement(std::uint8_t kind, int seed = 0, bool oldFormat = false)
{
    auto element = CreateElement(kind);
    switch (kind) {
    case ekLine:
    case ekImage:
        fillCommon(*element, seed);
        if (kind == ekImage) {
            static_cast<TPLImage&>(*element).FileName = "logo1.bmp";
        }
        break;
    case ekRect:
        fillCommon(*element, seed);
        static_cast<lc::TPLRect&>(*element).Unused = 0xDEADBEEF;
        break;
    case ekText:
    case ekParagraph:
        fillDataText(static_cast<TPLDataText&>(*element), seed);
        break;
    case ekSymbol: {
        auto& symbol = static_cast<TPLSymbol&>(*element);
        fillData(symbol, seed);
        symbol.Rotation = 45;
        symbol.SymbolChar = 0xB0;
        symbol.SymbolBold = 1;
        break;
    }
    case ekAddText: {
        auto& field = static_cast<TPLAddText&>(*element);
        fillDataText(field, seed);
        field.Prefix = "Price: ";
        field.Suffix = " lv";
        field.DataRef = oldFormat ? QByteArray() : QByteArray("D00,6,R,\"ZUK00\"");
        field.FieldIndex = 0x0003;
        break;
    }
    case ekBarCode: {
        auto& barcode = static_cast<TPLBarCode&>(*element);
        fillData(barcode, seed);
        barcode.Size = 12.5f;
        barcode.Sample = "123456789012";
        barcode.DataCode = "^A3^p0";
        barcode.BarType = 4;
        barcode.ModuleWidth = 0.25f;
        barcode.ModuleWidth2 = 0.5f;
        barcode.TextHeight = 3.0f;
        barcode.ShowText = 0;
        barcode.MarginX = 1.0f;
        barcode.MarginY = 0.5f;
        if (!oldFormat) {
            barcode.DataRef1 = "V01,5,R0,\"Price\",12";
            barcode.DataRef2 = "C01,6,R0,+1,\"Count\",1";
        }
        break;
    }
    default:
        break;
    }
    if (oldFormat) {
        if (auto* data = dynamic_cast<TPLData*>(element.get())) {
            data->HMul = 1;
            data->VMul = 1;
        }
    }
    return element;
}

// A new element of the class with its corners (or a line's ends) set and every other field at its
// default.
template <typename Element>
Element elementAt(float x1, float y1, float x2, float y2)
{
    Element element;
    element.X1 = x1;
    element.Y1 = y1;
    element.X2 = x2;
    element.Y2 = y2;
    return element;
}

} // namespace lc::testing
