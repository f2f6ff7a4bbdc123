#pragma once

#include "labeldesigner/model/elements/TPLElement.h"

namespace lc {

// A straight line from (X1, Y1) to (X2, Y2) in Color, PenWidth wide. Its record is the common part
// alone.
class TPLLine : public TPLElement {
public:
    std::uint8_t Kind() const override { return ekLine; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintLine(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditLineProps(*this); }
    void WriteCommands(ElementCommandWriter& writer) override { writer.WriteLine(*this); }
    bool DroppedOnSave() const override;

    // True when the point lies within 2 pixels of the line and between its ends.
    bool HitTest(QPoint point, const LabelPixelMap& lab) const override;
};

// Lines and rectangles shorter than 1 mm both across and down are what a stray click leaves.
bool IsBelowOneMillimetre(const TPLElement& element);

} // namespace lc
