#pragma once

#include "labeldesigner/model/elements/FieldCode.h"
#include "labeldesigner/model/elements/TPLDataText.h"

namespace lc {

// A field of the label filled in when it is printed: a scale parameter (price, weight, dates,
// names...) or a printer variable or counter. Shown as Prefix, the sample value Text and Suffix in a
// printer font.
class TPLAddText : public TPLDataText {
public:
    std::uint8_t Kind() const override { return ekAddText; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintAddText(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditAddTextProps(*this); }
    void WriteCommands(ElementCommandWriter& writer) override { writer.WriteAddText(*this); }
    bool DroppedOnSave() const override { return FieldIndex == kNoField; }

    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;

    static constexpr std::uint16_t kNoField = 0xFFFF;
    // Field kind 64: a printer variable or counter (0..63 are the scale parameters).
    static constexpr std::uint8_t kVariableField = 64;

    std::uint8_t FieldKind() const { return static_cast<std::uint8_t>(FieldIndex >> 8); }
    std::uint8_t FieldFormat() const { return static_cast<std::uint8_t>(FieldIndex & 0xFF); }

    // The placeholder code the field writes for its value, and the fixed texts still printed
    // around it (see FieldCode). The element's own Prefix and Suffix are never changed.
    FieldCodeParts MakeDataCode(int setElementCount) const;

    // What the preview shows: Prefix, the sample value justified and filled as the definition in
    // DataRef asks, and Suffix. A definition that cannot be read shows the sample as it is.
    QByteArray ShownText() const;

    QByteArray Prefix = QByteArrayLiteral("__ ");
    QByteArray Suffix = QByteArrayLiteral(" __");
    // Empty, a scale parameter reference ("D00..."), or a variable or counter definition line
    // followed by the field's own further text.
    QByteArray DataRef;
    // High byte the field kind, low byte its format; kNoField when nothing is chosen.
    std::uint16_t FieldIndex = kNoField;

protected:
    bool RotationInRange(std::int32_t rotation) const override { return IsRightAngle(rotation); }
    bool SizeAccepted(float) const override { return true; }
};

} // namespace lc
