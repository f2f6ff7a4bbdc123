#include "labeldesigner/model/elements/TPLData.h"

namespace lc {

namespace {

std::uint8_t readMultiplier(RecordReader& in, const char* field)
{
    const qsizetype at = in.pos();
    const std::uint8_t v = in.u8(field);
    if (v < 1 || v > kMaxFontMultiplier) {
        in.fail(field, at, QStringLiteral("multiplier %1 is outside 1..%2").arg(v).arg(kMaxFontMultiplier));
    }
    return v;
}

} // namespace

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
    const qsizetype sizeAt = in.pos();
    Size = in.f32("Size");
    if (Size < 0 || Size > MaxSize()) {
        in.fail("Size", sizeAt, QStringLiteral("%1 is outside 0..%2").arg(Size).arg(MaxSize()));
    }
    FromDatabase = in.u8("FromDatabase");
    if (in.isOld()) {
        HMul = 1;
        VMul = 1;
    } else {
        HMul = readMultiplier(in, "HMul");
        VMul = readMultiplier(in, "VMul");
    }
}

} // namespace lc
