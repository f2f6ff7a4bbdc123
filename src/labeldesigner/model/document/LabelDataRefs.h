#pragma once

#include "labeldesigner/model/data/DefinitionList.h"

namespace lc {

class TPLElement;
class TPLObject;

// Re-resolves the references of every scale parameter field and barcode after the variables and
// counters were edited. A field whose variable or counter is gone shows "празен" and stays a
// variable field. Scale parameter references ("D00...") are not definitions and are kept as they
// are.
void RefreshDataRefs(TPLObject& elements, const DataDefinitions& defs);

// A field or barcode read from a label file brings along the definition of the variable or counter
// it refers to, when the label's lists do not hold one of that name yet.
void AdoptDefinitions(const TPLElement& element, DataDefinitions& defs);

} // namespace lc
