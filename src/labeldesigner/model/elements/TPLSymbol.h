#pragma once

#include "labeldesigner/model/elements/TPLData.h"

namespace lc {

// One character of a Windows font (a pictogram, say) at (X1, Y1), Size mm high. Bound to a Boolean
// database field, it is printed only for the records where the field is true.
class TPLSymbol : public TPLData {
public:
    std::uint8_t Kind() const override { return ekSymbol; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintSymbol(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditSymbolProps(*this); }

    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;

    std::uint8_t SymbolChar = 0x80;
    std::uint8_t SymbolBold = 0;

protected:
    // The symbol dialog stores any whole number typed into its angle list.
    bool RotationInRange(std::int32_t) const override { return true; }
};

} // namespace lc
