#pragma once

#include <QString>

#include <cstdint>

namespace lc {

// The built-in English captions of the symbol, paragraph, line and label property dialogs, of the
// preview window and of the translatable paper names, in their historical order. They are
// translated in the context "PLStrings".
enum class PLString : std::uint8_t {
    Color,
    Angle,
    Font,
    Name,
    Dimensions,
    Style,
    Italic,
    Bold,
    Underline,
    Height,
    Width,
    Separation,
    Horizontal,
    Vertical,
    LabelType,
    Print,
    Back,
    Grid,
    Rows,
    Columns,
    Paper,
    PaperPosition,
    Portrait,
    Landscape,
    VerticalDistance,
    HorizontalDistance,
    Frame,
    Frame1Distance,
    Frame2Distance,
    SnapToGrid,
    ShowGrid,
    ShowMargins,
    Repetitions,
    PenWidth,
    Image,
    ShowImage,
    OpenImage,
    AlignObjects,
    User,
    Left,
    Top,
    Kind,
    DataBase,
    NumberOfLabels,
    FirstColumn,
    FirstRow,
    PrintFrom,
    To,
    Margins,
    Distribution,
    ShowLines,
    LeftColon,
    TopColon,
    Field,
    SelectionColor,
    BackColor,
    CaracterDistance,
    FieldPosition,
    Extract,
    LineProperties,
    SymbolProperties,
    ParagraphProperties,
    LabelProperties,
    PrintPreview,
    Text,
    Border,
    Show,
    FirstPoint,
    SecondPoint,
    EnvelopeDL,
    EnvelopeC5,
    EnvelopeC4,
    EnvelopeC6,
    EnvelopeC65,
    EnvelopeB4,
    EnvelopeB5,
    EnvelopeB6,
    EnvelopeInvite,
};

inline constexpr int kPLStringCount = 78;

// The English source text, as lupdate sees it.
const char* PLStrSource(PLString id);

// The caption in the installed translation, or the English text.
QString PLStr(PLString id);

} // namespace lc
