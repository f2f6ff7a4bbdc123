#pragma once

#include <QIcon>

namespace lc {

enum class ToolBarIcon {
    New,
    Open,
    Settings,
    Save,
    Send,
    Exit,
    Selection,
    Delete,
    Text,
    Parameter,
    VerticalLine,
    HorizontalLine,
    Rect,
    BarCode,
    Logo,
};

// The tool bar's pictures, drawn by the program so that it needs no image files.
QIcon MakeToolBarIcon(ToolBarIcon icon);

} // namespace lc
