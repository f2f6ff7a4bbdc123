#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"

#include <cstdint>

namespace lc {

class TPLLine;
class TPLText;
class TPLBarCode;
class TPLRect;
class TPLSymbol;
class TPLAddText;
class TPLImage;
class TPLParagraph;
class DataRecord;

// Where a label is drawn.
enum DrawTarget : std::uint8_t { dtScreen = 0, dtPrinter = 1, dtPreview = 2 };

struct DrawRequest {
    // The label's top-left corner, in millimetres of the drawing coordinates.
    TPLPoint Offset;
    DrawTarget Target = dtScreen;
    // True while the label is drawn from a database record: bound elements show the record's value.
    bool DataMode = false;
    // The record drawn in data mode; none while no table is open.
    const DataRecord* Record = nullptr;
};

// Paints elements on one target (the control's off-screen bitmap, the printer, a preview page).
// Painting an element may change it: the screen target stores its Bounds, and printer-font texts
// take their X2, Y2 from the preview.
class ElementPainter {
public:
    virtual ~ElementPainter() = default;

    virtual void PaintLine(TPLLine& element, const DrawRequest& request) = 0;
    virtual void PaintText(TPLText& element, const DrawRequest& request) = 0;
    virtual void PaintBarCode(TPLBarCode& element, const DrawRequest& request) = 0;
    virtual void PaintRect(TPLRect& element, const DrawRequest& request) = 0;
    virtual void PaintSymbol(TPLSymbol& element, const DrawRequest& request) = 0;
    virtual void PaintAddText(TPLAddText& element, const DrawRequest& request) = 0;
    virtual void PaintImage(TPLImage& element, const DrawRequest& request) = 0;
    virtual void PaintParagraph(TPLParagraph& element, const DrawRequest& request) = 0;
};

} // namespace lc
