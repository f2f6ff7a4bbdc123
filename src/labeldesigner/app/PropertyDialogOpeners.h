#pragma once

#include <functional>

namespace lc {

class TPLLine;
class TPLText;
class TPLBarCode;
class TPLRect;
class TPLSymbol;
class TPLAddText;
class TPLImage;
class TPLParagraph;

// The property dialogs the label control opens. Each window plugs its own opener in when the
// program starts (TPLLab::Dialogs()); an opener creates its dialog, hands it the element (and the
// control, which it captures), translates it when a language file is loaded, calls its Ini, shows
// it modally and frees it. The dialog edits the live element and redraws the label itself; the
// control notices a changed record and marks the label modified. An opener left empty opens nothing.
struct PropertyDialogOpeners {
    std::function<void(TPLLine&)> Line;
    std::function<void(TPLText&)> Text;
    std::function<void(TPLBarCode&)> BarCode;
    std::function<void(TPLRect&)> Rect;
    std::function<void(TPLSymbol&)> Symbol;
    std::function<void(TPLAddText&)> AddText;
    // justDrawn: the user has just drawn the image, so the dialog asks for its picture (Ini's 1).
    std::function<void(TPLImage&, bool justDrawn)> Image;
    std::function<void(TPLParagraph&)> Paragraph;
    // The label's own dialog at a page: 0 sizes, 1 printing, 2 background, 3 data. It changes
    // the control's settings objects and calls TPLLab::MarkModified when it changed anything.
    std::function<void(int page)> Label;
};

} // namespace lc
