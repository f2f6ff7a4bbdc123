/*
 * Appends the text and its four Windows-font style bytes after the TPLData part. The load reads
 * them back in the order the save writes them, as raw bytes without range checks.
 */
#include "labeldesigner/model/elements/TPLDataText.h"

namespace lc {

void TPLDataText::SaveToStream(RecordWriter& out) const
{
    TPLData::SaveToStream(out);
    out.countedString(Text);
    out.u8(Align);
    out.u8(Bold);
    out.u8(Italic);
    out.u8(Underline);
}

void TPLDataText::LoadFromStream(RecordReader& in)
{
    TPLData::LoadFromStream(in);
    Text = in.countedString("Text");
    Align = in.u8("Align");
    Bold = in.u8("Bold");
    Italic = in.u8("Italic");
    Underline = in.u8("Underline");
}

} // namespace lc
