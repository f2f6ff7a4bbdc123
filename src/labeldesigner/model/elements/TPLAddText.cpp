#include "labeldesigner/model/elements/TPLAddText.h"

#include "labeldesigner/model/data/DataRefs.h"
#include "shared/core/UserError.h"

namespace lc {

void TPLAddText::SaveToStream(RecordWriter& out) const
{
    TPLDataText::SaveToStream(out);
    out.countedString(Prefix);
    out.countedString(Suffix);
    if (!out.isOld()) {
        out.countedString(DataRef);
    }
    out.u16(FieldIndex);
}

void TPLAddText::LoadFromStream(RecordReader& in)
{
    TPLDataText::LoadFromStream(in);
    Prefix = in.countedString("Prefix");
    Suffix = in.countedString("Suffix");
    DataRef = in.isOld() ? QByteArray() : in.countedString("DataRef");
    FieldIndex = in.u16("FieldIndex");
}

FieldCodeParts TPLAddText::MakeDataCode(int setElementCount) const
{
    return WithAlternativeTexts(FieldCode(FieldKind(), FieldFormat(), Prefix, Suffix, DataRef, setElementCount));
}

QByteArray TPLAddText::ShownText() const
{
    QByteArray value;
    try {
        value = FieldDisplayValue(Text, DataRef);
    } catch (const UserError&) {
        // A damaged length in the definition must not stop the label from being drawn; the save
        // names the field when it matters.
        value = Text;
    }
    return Prefix + value + Suffix;
}

} // namespace lc
