#pragma once

#include "labeldesigner/model/elements/TPLDataText.h"

namespace lc {

// A line of text in one of the label printer's own fonts (Size is the font number 0..4, HMul and
// VMul its multipliers). X2 and Y2 follow the font preview each time the text is drawn.
class TPLText : public TPLDataText {
public:
    std::uint8_t Kind() const override { return ekText; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintText(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditTextProps(*this); }
    void WriteCommands(ElementCommandWriter& writer) override { writer.WriteText(*this); }
    bool DroppedOnSave() const override { return Text.isEmpty(); }

protected:
    bool RotationInRange(std::int32_t rotation) const override { return IsRightAngle(rotation); }
    bool SizeAccepted(float) const override { return true; }
};

} // namespace lc
