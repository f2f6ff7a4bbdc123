/*
 * Adds the font name, database field, size, database flag and printer multipliers after the common
 * element part. The read order mirrors the write order, and Size is checked against the class's
 * SizeAccepted while it is read.
 */
#include "labeldesigner/model/elements/TPLData.h"

namespace lc {

void TPLData::SaveToStream(RecordWriter& out) const
{
    TPLElement::SaveToStream(out);
    out.countedString(FontName);
    out.countedString(DataField);
    out.f32(Size);
    out.u8(FromDatabase);
    if (!out.isOld()) {
        out.u8(HMul);
        out.u8(VMul);
    }
}

void TPLData::LoadFromStream(RecordReader& in)
{
    TPLElement::LoadFromStream(in);
    FontName = in.countedString("FontName");
    DataField = in.countedString("DataField");
    // The offset is kept so that a refused Size is reported at its own first byte. f32 has already
    // refused NaN and infinity, so only finite values reach SizeAccepted.
    const qsizetype sizeAt = in.pos();
    Size = in.f32("Size");
    if (!SizeAccepted(Size)) {
        in.fail("Size", sizeAt, QStringLiteral("%1 is outside 0..%2").arg(Size).arg(kMaxElementSize));
    }
    FromDatabase = in.u8("FromDatabase");
    // The old format has no multipliers, so they are set to 1 rather than kept from an earlier
    // load.
    if (in.isOld()) {
        HMul = 1;
        VMul = 1;
    } else {
        // Every byte is kept: the import stores the multipliers of printer text as they stand.
        HMul = in.u8("HMul");
        VMul = in.u8("VMul");
    }
}

bool TPLData::SizeAccepted(float size) const
{
    return size >= 0 && size <= kMaxElementSize;
}

} // namespace lc
