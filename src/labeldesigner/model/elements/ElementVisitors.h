#pragma once

namespace lc {

class TPLLine;
class TPLText;
class TPLBarCode;
class TPLRect;
class TPLSymbol;
class TPLAddText;
class TPLImage;
class TPLParagraph;

// Opens the property dialog of an element. The label control implements it: each call creates the
// dialog for the element's class, shows it modally on that element and frees it.
class ElementEditor {
public:
    virtual ~ElementEditor() = default;

    virtual void EditLineProps(TPLLine& element) = 0;
    virtual void EditTextProps(TPLText& element) = 0;
    virtual void EditBarCodeProps(TPLBarCode& element) = 0;
    virtual void EditRectProps(TPLRect& element) = 0;
    virtual void EditSymbolProps(TPLSymbol& element) = 0;
    virtual void EditAddTextProps(TPLAddText& element) = 0;
    // justDrawn is true for an image the user has just drawn: the dialog then asks for its picture.
    virtual void EditImageProps(TPLImage& element, bool justDrawn) = 0;
    virtual void EditParagraphProps(TPLParagraph& element) = 0;
};

// Writes an element's printer commands for the printer model chosen at save time into the form and
// execute files. The command file generator implements it; symbols and paragraphs write nothing,
// so they have no entry here.
class ElementCommandWriter {
public:
    virtual ~ElementCommandWriter() = default;

    virtual void WriteLine(TPLLine& element) = 0;
    virtual void WriteText(TPLText& element) = 0;
    virtual void WriteBarCode(TPLBarCode& element) = 0;
    virtual void WriteRect(TPLRect& element) = 0;
    virtual void WriteAddText(TPLAddText& element) = 0;
    virtual void WriteImage(TPLImage& element) = 0;
};

} // namespace lc
