#pragma once

#include "labeldesigner/model/printing/SheetPlacement.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

namespace lc {

// The small picture of a printing sheet in the label property dialog: the paper scaled into at
// most 192 x 276 pixels, the labels as rectangles, and the first label to print picked by a click.
// Lengths are millimetres; the picture's axes are the paper as it lies (landscape turns it).
struct SheetPicture {
    float PaperWidth = 210;
    float PaperHeight = 297;
    bool Landscape = false;
    SheetLayout Labels; // the printer's offsets play no part here
};

// The size of the picture; empty when the paper is so small or so odd in shape that one side
// would come out as no pixel at all.
QSize SheetPictureSize(const SheetPicture& layout);

// Millimetres along the picture's width (height) as pixels; 0 for an empty picture.
std::int32_t SheetMapX(const SheetPicture& layout, QSize picture, double mm);
std::int32_t SheetMapY(const SheetPicture& layout, QSize picture, double mm);

// The pixels of the label in the given row and column (both from 0), right and bottom exclusive.
QRect SheetLabelRect(const SheetPicture& layout, QSize picture, std::int32_t row, std::int32_t column);

// Whether the labels can be shown and picked: a label step that maps to no pixel cannot.
bool SheetLabelsShown(const SheetPicture& layout, QSize picture);

struct SheetCell {
    std::int32_t Column = 1; // from 1
    std::int32_t Row = 1;

    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// The label under a click, kept on the sheet: at least the first row and column, at most the
// sheet's last. Nothing when the labels cannot be shown.
std::optional<SheetCell> PickSheetLabel(const SheetPicture& layout, QSize picture, QPoint click);

} // namespace lc
