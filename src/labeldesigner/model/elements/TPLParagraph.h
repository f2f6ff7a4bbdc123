#pragma once

#include "labeldesigner/model/elements/TPLDataText.h"

namespace lc {

// A block of text in a Windows font, word-wrapped inside (X1, Y1)..(X2, Y2), optionally filled and
// framed; its text may come from a database field.
class TPLParagraph : public TPLDataText {
public:
    std::uint8_t Kind() const override { return ekParagraph; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintParagraph(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditParagraphProps(*this); }

    // The record ends with X2 and Y2 once more; the reader keeps the second copy.
    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;
};

} // namespace lc
