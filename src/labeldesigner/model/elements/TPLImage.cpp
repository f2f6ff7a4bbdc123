#include "labeldesigner/model/elements/TPLImage.h"

namespace lc {

void TPLImage::SaveToStream(RecordWriter& out) const
{
    TPLElement::SaveToStream(out);
    out.countedString(FileName);
}

void TPLImage::LoadFromStream(RecordReader& in)
{
    TPLElement::LoadFromStream(in);
    FileName = in.countedString("FileName");
}

} // namespace lc
