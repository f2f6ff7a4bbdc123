/*
 * Reads and writes a symbol record as the data element's fields, then SymbolChar and SymbolBold as
 * one byte each, in the same order both ways.
 */
#include "labeldesigner/model/elements/TPLSymbol.h"

namespace lc {

void TPLSymbol::SaveToStream(RecordWriter& out) const
{
    TPLData::SaveToStream(out);
    out.u8(SymbolChar);
    out.u8(SymbolBold);
}

void TPLSymbol::LoadFromStream(RecordReader& in)
{
    TPLData::LoadFromStream(in);
    SymbolChar = in.u8("SymbolChar");
    SymbolBold = in.u8("SymbolBold");
}

} // namespace lc
