#pragma once

#include "labeldesigner/model/elements/TPLData.h"

namespace lc {

// Adds the text and its Windows-font style, shared by printer-font texts, scale parameter fields
// and paragraphs (which are siblings: none of them is a kind of another).
class TPLDataText : public TPLData {
public:
    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;

    QByteArray Text;
    // Reference point of Windows-font drawing, 0..8: baseline, bottom or top, each left, centre or
    // right.
    std::uint8_t Align = 6;
    std::uint8_t Bold = 0;
    std::uint8_t Italic = 0;
    std::uint8_t Underline = 0;

protected:
    TPLDataText() = default;
};

} // namespace lc
