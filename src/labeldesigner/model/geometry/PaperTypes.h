#pragma once

#include "labeldesigner/model/geometry/PLStrings.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace lc {

// One paper of the sheet-paper table.
struct TPaperType {
    float Width;  // mm
    float Height; // mm
    // Fixed English name; unused where Caption is set.
    const char* FixedName;
    // The translatable caption that names the paper, when it has one.
    std::optional<PLString> Caption;
    // Windows paper code, written into the printer's page set-up and into TPLPrintInfo.PaperSize.
    std::int32_t PaperSize;

    QString Name() const;
};

inline constexpr int kPaperTypeCount = 19;

// The papers in the order of the label property dialog's paper list (the index is the list
// position). Envelope B6 is stored wider than high, and B4 appears twice (354 mm, code 12, and
// 353 mm, code 42): labels and dialogs refer to these rows as they are.
extern const std::array<TPaperType, kPaperTypeCount> PaperTypes;

} // namespace lc
