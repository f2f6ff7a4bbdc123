/*
 * Writes and reads a barcode's own fields after the TPLData part, and on load derives the Code 128
 * module width, which is not stored. Records in the old format end before the two references.
 */
#include "labeldesigner/model/elements/TPLBarCode.h"

#include "labeldesigner/model/barcode/BarCodePatterns.h"

namespace lc {

bool TPLBarCode::IsValidData() const
{
    return lc::IsValidData(BarType, Sample);
}

void TPLBarCode::SaveToStream(RecordWriter& out) const
{
    TPLData::SaveToStream(out);
    out.countedString(Sample);
    out.countedString(DataCode);
    out.u8(BarType);
    out.f32(ModuleWidth);
    out.f32(ModuleWidth2);
    out.f32(TextHeight);
    out.u8(ShowText);
    out.f32(MarginX);
    out.f32(MarginY);
    if (!out.isOld()) {
        out.countedString(DataRef1);
        out.countedString(DataRef2);
    }
}

void TPLBarCode::LoadFromStream(RecordReader& in)
{
    TPLData::LoadFromStream(in);
    Sample = in.countedString("Sample");
    DataCode = in.countedString("DataCode");
    BarType = in.u8("BarType");
    ModuleWidth = in.f32("ModuleWidth");
    ModuleWidth2 = in.f32("ModuleWidth2");
    TextHeight = in.f32("TextHeight");
    ShowText = in.u8("ShowText");
    MarginX = in.f32("MarginX");
    MarginY = in.f32("MarginY");
    // Old records carry no references, so both are cleared and no values from an earlier load
    // survive.
    if (in.isOld()) {
        DataRef1.clear();
        DataRef2.clear();
    } else {
        DataRef1 = in.countedString("DataRef1");
        DataRef2 = in.countedString("DataRef2");
    }
    // This is recomputed on every load: for example, a ModuleWidth of 0.375 gives 0.3, which
    // matches the default.
    Code128Module = static_cast<float>(double(ModuleWidth) / 1.25);
}

} // namespace lc
