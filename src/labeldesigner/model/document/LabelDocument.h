#pragma once

#include "labeldesigner/model/data/DefinitionList.h"
#include "labeldesigner/model/document/TPLObject.h"
#include "labeldesigner/model/geometry/WinColor.h"
#include "labeldesigner/model/settings/LabelSettings.h"
#include "labeldesigner/model/settings/YesNoByte.h"

#include <QByteArray>

#include <set>

namespace lc {

class TPLSettingsOwner;

// The database table a data-bound label prints from, as the label file names it.
struct LabelTableSource {
    QByteArray DatabaseName;
    QByteArray TableName;
    QByteArray Filter;

    bool operator==(const LabelTableSource&) const = default;
};

// Everything a label file holds: the settings of the label control, the elements and the
// label's printer variables and counters. The label control owns one; opening a label builds a
// new one and replaces the old only when the file was read whole.
class LabelDocument {
public:
    // The owner is the label control the settings report their changes to.
    explicit LabelDocument(TPLSettingsOwner& owner) : Settings(owner) {}
    LabelDocument(const LabelDocument&) = delete;
    LabelDocument& operator=(const LabelDocument&) = delete;

    // Not examined; written back as read.
    QByteArray FileVersion = QByteArrayLiteral("1.2");
    LabelTableSource Table;
    // Properties of the label control that the label file stores.
    YesNoByte UseDatabase = false;
    YesNoByte ShowMargins = false;
    TColor SelColor = clRed;

    LabelSettings Settings;
    TPLObject Elements;
    DataDefinitions Defs;
    // The printer variable and counter numbers whose definitions a form read back from a printer
    // brought in. Saving for direct printing empties them; the command files keep their own
    // sets for each save.
    std::set<int> VariablesWritten;
    std::set<int> CountersWritten;
};

} // namespace lc
