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

    // Whether a label file's Size is kept (finite values only reach here).
    virtual bool SizeAccepted(float size) const;
};

// Heights in mm of fonts and bars that a label file may hold.
inline constexpr float kMaxElementSize = 1000.0f;
// Printer fonts are numbered 0..4. A label made from printer text holds the command's font less
// one, whatever the command said (-1 for font 0, 9 for font 10), and its multipliers as bytes
// (0..255); the file keeps them, and drawing and the printer commands bound them where used.

} // namespace lc
