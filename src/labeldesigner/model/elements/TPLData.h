#pragma once

#include "labeldesigner/model/elements/TPLElement.h"

#include <QByteArray>

namespace lc {

// Adds the font, the database binding and the printer-font multipliers shared by texts, fields,
// barcodes, symbols and paragraphs.
class TPLData : public TPLElement {
public:
    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;

    // By class: the printer font number (texts, fields), the font height in mm (symbols,
    // paragraphs) or the bar height in mm (barcodes).
    float Size = 1.0f;
    QByteArray FontName = QByteArrayLiteral("CourierCyr");
    QByteArray DataField;
    std::uint8_t FromDatabase = 0;
    std::uint8_t HMul = 1;
    std::uint8_t VMul = 1;

protected:
    TPLData() = default;

    // Largest Size the element can be drawn with.
    virtual float MaxSize() const { return 1000.0f; }
};

// Printer fonts are numbered 0..4; a few more are kept for labels made from printer text, as long
// as the font digit of a command stays one character.
inline constexpr float kMaxPrinterFont = 8.0f;
// The dialogs offer multipliers 1..8; labels made from printer text may carry up to 25, the most
// that keeps a character cell within 255 dots.
inline constexpr std::uint8_t kMaxFontMultiplier = 25;

} // namespace lc
