/*
 * Appends X2 and Y2 a second time after the text part. On load, these second copies overwrite the
 * corner read in the common part.
 */
#include "labeldesigner/model/elements/TPLParagraph.h"

namespace lc {

void TPLParagraph::SaveToStream(RecordWriter& out) const
{
    TPLDataText::SaveToStream(out);
    out.f32(X2);
    out.f32(Y2);
}

void TPLParagraph::LoadFromStream(RecordReader& in)
{
    TPLDataText::LoadFromStream(in);
    X2 = in.f32("X2 (repeated)");
    Y2 = in.f32("Y2 (repeated)");
}

} // namespace lc
