/*
 * Maps the kind byte read from a label file or the clipboard to a new element of the matching
 * class with its defaults. The clipboard's Paste then has that element load its own record.
 */
#include "labeldesigner/model/elements/ElementFactory.h"

#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"

namespace lc {

std::unique_ptr<TPLElement> CreateElement(std::uint8_t kind)
{
    // Each ElementKind value from 1 to 8 has its own class. The derived unique_ptr converts to the
    // base pointer that is returned.
    switch (kind) {
    case ekLine:
        return std::make_unique<TPLLine>();
    case ekText:
        return std::make_unique<TPLText>();
    case ekBarCode:
        return std::make_unique<TPLBarCode>();
    case ekRect:
        return std::make_unique<TPLRect>();
    case ekSymbol:
        return std::make_unique<TPLSymbol>();
    case ekAddText:
        return std::make_unique<TPLAddText>();
    case ekImage:
        return std::make_unique<TPLImage>();
    case ekParagraph:
        return std::make_unique<TPLParagraph>();
    default:
        // Kind 0, which is the empty clipboard's kind, and any byte above 8 give no element.
        return nullptr;
    }
}

} // namespace lc
