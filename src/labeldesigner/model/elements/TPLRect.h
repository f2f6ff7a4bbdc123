#pragma once

#include "labeldesigner/model/elements/TPLElement.h"

namespace lc {

// A box from (X1, Y1) to (X2, Y2): outline in Color, PenWidth wide, filled with BackColor unless
// Transparent.
class TPLRect : public TPLElement {
public:
    std::uint8_t Kind() const override { return ekRect; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintRect(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditRectProps(*this); }
    void WriteCommands(ElementCommandWriter& writer) override { writer.WriteRect(*this); }
    bool DroppedOnSave() const override;

    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;

    // Four bytes at the end of the record that nothing uses; kept so a label saves back as read.
    std::uint32_t Unused = 0;
};

} // namespace lc
