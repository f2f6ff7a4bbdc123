/*
 * Reads and writes a rectangle record as the common element fields, then the four Unused bytes.
 * Rectangles that IsBelowOneMillimetre accepts are dropped on save.
 */
#include "labeldesigner/model/elements/TPLRect.h"

#include "labeldesigner/model/elements/TPLLine.h"

namespace lc {

bool TPLRect::DroppedOnSave() const
{
    return IsBelowOneMillimetre(*this);
}

void TPLRect::SaveToStream(RecordWriter& out) const
{
    TPLElement::SaveToStream(out);
    out.u32(Unused);
}

void TPLRect::LoadFromStream(RecordReader& in)
{
    TPLElement::LoadFromStream(in);
    Unused = in.u32("Unused");
}

} // namespace lc
