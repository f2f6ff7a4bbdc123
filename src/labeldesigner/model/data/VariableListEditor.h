#pragma once

#include "labeldesigner/model/data/VariableLines.h"

#include <QList>

#include <optional>

namespace lc {

// What the variables and counters window does to a label's definitions, without the window: the
// kind being edited, the selected line (CurIndex), new, delete and the rebuild after an edit. The
// lists stay sorted, so the selection follows its line.
class VariableListEditor {
public:
    explicit VariableListEditor(DataDefinitions& defs) : m_defs(defs) {}

    // A change of kind, and every refresh, selects nothing.
    void SetKind(DefinitionKind kind);
    DefinitionKind Kind() const { return m_kind; }
    void Refresh() { m_curIndex.reset(); }

    // One item per line: "Variable 05", "Counter 01", ...
    QList<QByteArray> Items() const;

    // Adds the line with the smallest free number; false, adding nothing, when all are in use.
    bool New();
    // Removes the selected line; nothing when none is selected.
    void Delete();

    void Select(qsizetype index);
    std::optional<qsizetype> CurIndex() const { return m_curIndex; }
    // The selected line's fields; empty fields when none is selected.
    DefinitionFields SelectedFields() const;
    // Rebuilds the selected line from the fields; false when none is selected.
    bool Edit(const DefinitionFields& fields);

private:
    const DefinitionList& list() const;

    DataDefinitions& m_defs;
    DefinitionKind m_kind = DefinitionKind::Variable;
    std::optional<qsizetype> m_curIndex;
};

} // namespace lc
