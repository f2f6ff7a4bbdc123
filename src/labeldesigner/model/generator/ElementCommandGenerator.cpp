/*
 * Numbers each element for the current save and hands it to the command writer of its kind, all
 * writing into the one shared sink. Texts, fields and barcodes draw from the sink's text counter;
 * lines and rectangles draw from its graphic counter; images are not renumbered.
 */
#include "labeldesigner/model/generator/ElementCommandGenerator.h"

#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/BarCodeCommands.h"
#include "labeldesigner/model/generator/FieldCommands.h"
#include "labeldesigner/model/generator/ImageCommands.h"
#include "labeldesigner/model/generator/LineCommands.h"
#include "labeldesigner/model/generator/RectCommands.h"
#include "labeldesigner/model/generator/TextCommands.h"
#include "labeldesigner/model/settings/PictureLoader.h"

namespace lc {

// Without a loader the default one is bound, so m_pictures is always a valid reference.
ElementCommandGenerator::ElementCommandGenerator(CommandSink& sink, const PictureLoader* pictures)
    : m_sink(sink), m_pictures(pictures != nullptr ? *pictures : defaultPictureLoader())
{
}

// Each element's own printer commands follow its number here, one printer language at a time.

void ElementCommandGenerator::WriteText(TPLText& element)
{
    // The number must be taken before the commands are written: the writers read element.ObjectNo,
    // and the sink's variable digits come from the number taken last.
    element.ObjectNo = m_sink.TakeTextObjectNo();
    WriteTextCommands(m_sink, element);
}

void ElementCommandGenerator::WriteAddText(TPLAddText& element)
{
    element.ObjectNo = m_sink.TakeTextObjectNo();
    WriteFieldCommands(m_sink, element);
}

void ElementCommandGenerator::WriteBarCode(TPLBarCode& element)
{
    element.ObjectNo = m_sink.TakeTextObjectNo();
    WriteBarCodeCommands(m_sink, element);
}

void ElementCommandGenerator::WriteLine(TPLLine& element)
{
    // A line advances the graphic counter by 1; a rectangle below advances it by 4, so with a line
    // then a rectangle they get 0 and 1, and the next element gets 5.
    element.ObjectNo = m_sink.TakeGraphicObjectNo(1);
    WriteLineCommands(m_sink, element);
}

void ElementCommandGenerator::WriteRect(TPLRect& element)
{
    element.ObjectNo = m_sink.TakeGraphicObjectNo(4);
    WriteRectCommands(m_sink, element);
}

void ElementCommandGenerator::WriteImage(TPLImage& element)
{
    // The image's ObjectNo is used as it stands, as the number of its logo and file names.
    WriteImageCommands(m_sink, element, m_pictures);
}

} // namespace lc
