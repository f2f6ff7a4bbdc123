#include "labeldesigner/model/document/LabelDataRefs.h"

#include "labeldesigner/model/data/DataRefs.h"
#include "labeldesigner/model/document/TPLObject.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"

namespace lc {

namespace {

// "празен" (empty) in cp1251.
const QByteArray kEmptyFieldText = QByteArrayLiteral("\xEF\xF0\xE0\xE7\xE5\xED");

QByteArray refreshed(const QByteArray& reference, const DataDefinitions& defs)
{
    return IsResolvableRef(reference) ? ResolveDataRef(reference, defs) : reference;
}

void refreshField(TPLAddText& field, const DataDefinitions& defs)
{
    if (field.DataRef.isEmpty() || !IsResolvableRef(field.DataRef)) {
        return;
    }
    field.DataRef = ResolveDataRef(field.DataRef, defs);
    // The field keeps its kind when its variable is gone: turning it into a price field would
    // print a price where the user placed a variable.
    field.Text = field.DataRef.isEmpty() ? kEmptyFieldText : DefinitionSample(field.DataRef);
}

void refreshBarCode(TPLBarCode& barcode, const DataDefinitions& defs)
{
    barcode.DataRef1 = refreshed(barcode.DataRef1, defs);
    barcode.DataRef2 = refreshed(barcode.DataRef2, defs);
}

// Adds the definition a reference brings along (a field's without its further text) when no line of
// that name is held yet.
void adopt(const QByteArray& reference, DataDefinitions& defs, bool cutFurtherText)
{
    const bool variable = reference.startsWith('V');
    if ((!variable && !reference.startsWith('C')) || FindDefinition(reference, defs) != nullptr) {
        return;
    }
    QByteArray line = reference;
    if (cutFurtherText) {
        // Cut without the byte limit of DefPromptPos: reading a label must not fail over a long
        // prompt, and a wrapped position would cut in the wrong place.
        const qsizetype furtherAt = DefinitionCommaPosition(line, DefinitionComma::Prompt);
        if (furtherAt > 0) {
            line.truncate(furtherAt - 1);
        }
    }
    (variable ? defs.VariableDefs : defs.CounterDefs).Add(line);
}

} // namespace

void RefreshDataRefs(TPLObject& elements, const DataDefinitions& defs)
{
    for (const auto& element : elements) {
        if (element->Kind() == ekAddText) {
            refreshField(static_cast<TPLAddText&>(*element), defs);
        } else if (element->Kind() == ekBarCode) {
            refreshBarCode(static_cast<TPLBarCode&>(*element), defs);
        }
    }
}

void AdoptDefinitions(const TPLElement& element, DataDefinitions& defs)
{
    if (element.Kind() == ekAddText) {
        adopt(static_cast<const TPLAddText&>(element).DataRef, defs, true);
    } else if (element.Kind() == ekBarCode) {
        const auto& barcode = static_cast<const TPLBarCode&>(element);
        adopt(barcode.DataRef1, defs, false);
        adopt(barcode.DataRef2, defs, false);
    }
}

} // namespace lc
