#pragma once

#include "labeldesigner/model/elements/ElementKind.h"
#include "labeldesigner/model/elements/ElementPainter.h"
#include "labeldesigner/model/elements/ElementVisitors.h"
#include "labeldesigner/model/elements/LabelPixelMap.h"
#include "labeldesigner/model/elements/RecordStream.h"
#include "labeldesigner/model/geometry/PLRect.h"
#include "labeldesigner/model/geometry/WinColor.h"

#include <QPoint>

#include <cstdint>

namespace lc {

class TPLBackSurf;

// What every element of a label shares: colours, frame, transparency, pen, rotation, spacing and
// its corners in millimetres from the label's top-left corner.
//
// The record of an element in a label file is its kind byte followed by what SaveToStream writes:
// the 44-byte common part below, then each derived class's own fields. The kind byte belongs to the
// element list, which needs it to create the element before the record can be read.
class TPLElement {
public:
    virtual ~TPLElement() = default;

    virtual std::uint8_t Kind() const = 0;

    // Paints the element through the painter of the target; the screen target sets Bounds.
    virtual void Draw(ElementPainter& painter, const DrawRequest& request) = 0;

    // Opens the element's property dialog through the label control.
    virtual void EditProps(ElementEditor& editor) = 0;

    // Writes the element's printer commands during a save. Elements that only draw with Windows
    // fonts (symbols, paragraphs) write none.
    virtual void WriteCommands(ElementCommandWriter& writer);

    // The record without its kind byte, in the writer's format.
    virtual void SaveToStream(RecordWriter& out) const;
    // Reads what SaveToStream writes; every value is checked before it is kept.
    virtual void LoadFromStream(RecordReader& in);

    // True when the element is too empty to keep: a save removes it from the label.
    virtual bool DroppedOnSave() const { return false; }

    // True when the point (control pixels) lies in Bounds: left and top edges inside, right and
    // bottom edges outside. Before the element was first drawn on the screen nothing hits it.
    virtual bool HitTest(QPoint point, const LabelPixelMap& lab) const;

    void MoveBy(float dx, float dy);

    // Mode 0 moves the element sideways so that X1 lies on the background's vertical align line,
    // mode 1 down or up so that Y1 lies on the horizontal one; any other mode leaves it.
    void AlignTo(const TPLBackSurf& backSurf, int mode);

    TColor Color = clBlack;
    TColor BackColor = clWhite;
    TColor FrameColor = clRed;
    std::uint8_t Reserved = 0;
    std::uint8_t ShowFrame = 0;
    std::uint8_t Transparent = 1;
    float PenWidth = 0.1f;
    // Where the last drawing on the screen put the element, in control pixels; not stored.
    PixelRect Bounds;
    std::int32_t Rotation = 0;
    std::int32_t Spacing = 0;
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    std::uint8_t ObjectNo = 0;

protected:
    TPLElement() = default;
    TPLElement(const TPLElement&) = default;
    TPLElement& operator=(const TPLElement&) = default;

    // The rotations the element can be drawn and printed with. Printer-font texts, fields and
    // barcodes know only the four right angles; the others take any angle of one turn.
    virtual bool RotationInRange(std::int32_t rotation) const;
};

bool IsRightAngle(std::int32_t rotation);

} // namespace lc
