#pragma once

#include "labeldesigner/model/elements/ElementVisitors.h"
#include "labeldesigner/model/generator/CommandSink.h"

namespace lc {

// The generator's side of an element's WriteCommands: gives the element its running number for
// this save and writes its commands into the sink. Texts, fields and barcodes share one number
// (a field or barcode names its printer variable "V" + that number); lines and rectangles count
// on another; an image keeps the logo number of its dialog.
class ElementCommandGenerator : public ElementCommandWriter {
public:
    explicit ElementCommandGenerator(CommandSink& sink) : m_sink(sink) {}

    void WriteText(TPLText& element) override;
    void WriteAddText(TPLAddText& element) override;
    void WriteBarCode(TPLBarCode& element) override;
    void WriteLine(TPLLine& element) override;
    void WriteRect(TPLRect& element) override;
    void WriteImage(TPLImage& element) override;

private:
    CommandSink& m_sink;
};

} // namespace lc
