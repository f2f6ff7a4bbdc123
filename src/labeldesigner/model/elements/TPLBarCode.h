#pragma once

#include "labeldesigner/model/elements/TPLData.h"

namespace lc {

// A barcode: Sample is what the designer and Windows printing draw, DataCode what the printer or
// scale fills in and prints. Size is the bar height in mm.
class TPLBarCode : public TPLData {
public:
    TPLBarCode() { Size = 10.0f; }

    std::uint8_t Kind() const override { return ekBarCode; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintBarCode(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditBarCodeProps(*this); }
    void WriteCommands(ElementCommandWriter& writer) override { writer.WriteBarCode(*this); }
    bool DroppedOnSave() const override { return DataCode.isEmpty(); }

    // True when Sample can be drawn as BarType; otherwise the designer shows a placeholder.
    bool IsValidData() const;

    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;

    QByteArray Sample = QByteArrayLiteral("8410894000109");
    QByteArray DataCode;
    // 0 EAN-13, 1 EAN-13 internal, 2 EAN-8, 3 CODE 39, 4 UPC-A, 5 EAN128, 6 CODE128 UCC,
    // 7 CODE128 ABC, 8 CODE93, 9 CODE39-CKS.
    std::uint8_t BarType = 0;
    float ModuleWidth = 0.375f;
    // Stored and read back; nothing else uses it.
    float ModuleWidth2 = 0.375f;
    float TextHeight = 4.0f;
    std::uint8_t ShowText = 1;
    float MarginX = 3.0f;
    float MarginY = 0.0f;
    // Copies of the variable or counter definitions that DataCode refers to.
    QByteArray DataRef1;
    QByteArray DataRef2;
    // Module width of Code 128 drawing; not stored, derived from ModuleWidth when read.
    float Code128Module = 0.3f;

protected:
    bool RotationInRange(std::int32_t rotation) const override { return IsRightAngle(rotation); }
};

} // namespace lc
