#pragma once

#include "labeldesigner/model/elements/ElementVisitors.h"
#include "labeldesigner/model/generator/CommandSink.h"

namespace lc {

class PictureLoader;

// The generator's side of an element's WriteCommands: gives the element its running number for
// this save and writes its commands into the sink. Texts, fields and barcodes share one number
// (a field or barcode that prints through a printer variable names it "V" + that number); lines
// and rectangles count on another; an image keeps the logo number of its dialog.
class ElementCommandGenerator : public ElementCommandWriter {
public:
    // Image files named by the label are looked for through `pictures`; without one, as the
    // names stand (relative to the working directory).
    explicit ElementCommandGenerator(CommandSink& sink, const PictureLoader* pictures = nullptr);

    void WriteText(TPLText& element) override;
    void WriteAddText(TPLAddText& element) override;
    void WriteBarCode(TPLBarCode& element) override;
    void WriteLine(TPLLine& element) override;
    void WriteRect(TPLRect& element) override;
    void WriteImage(TPLImage& element) override;

private:
    CommandSink& m_sink;
    const PictureLoader& m_pictures;
};

} // namespace lc
