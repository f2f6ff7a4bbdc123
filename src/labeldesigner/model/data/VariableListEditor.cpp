/*
 * Holds the selection index into the definition list of the current kind. Every change goes
 * through DefinitionsOfKind, so the list that list() reads is the one that is changed. New, Delete
 * and SetKind clear the selection instead of guessing where lines moved. Edit alone reselects, by
 * looking the rebuilt line up again.
 */
#include "labeldesigner/model/data/VariableListEditor.h"

namespace lc {

const DefinitionList& VariableListEditor::list() const
{
    return m_kind == DefinitionKind::Variable ? m_defs.VariableDefs : m_defs.CounterDefs;
}

void VariableListEditor::SetKind(DefinitionKind kind)
{
    m_kind = kind;
    m_curIndex.reset();
}

QList<QByteArray> VariableListEditor::Items() const
{
    QList<QByteArray> items;
    for (const QByteArray& line : list().Lines()) {
        items.append(DefinitionListItem(line, m_kind));
    }
    return items;
}

bool VariableListEditor::New()
{
    const std::optional<int> number = FreeDefinitionNumber(list());
    if (!number) {
        return false;
    }
    DefinitionsOfKind(m_defs, m_kind).Add(NewDefinitionLine(m_kind, *number));
    m_curIndex.reset();
    return true;
}

void VariableListEditor::Delete()
{
    // An index at or past the end does nothing, just as no selection does.
    if (!m_curIndex || *m_curIndex >= list().Count()) {
        return;
    }
    const QByteArray line = list().at(*m_curIndex);
    // Removal goes by the line's text, not by its index.
    DefinitionsOfKind(m_defs, m_kind).Remove(line);
    m_curIndex.reset();
}

void VariableListEditor::Select(qsizetype index)
{
    if (index >= 0 && index < list().Count()) {
        m_curIndex = index;
    } else {
        m_curIndex.reset();
    }
}

DefinitionFields VariableListEditor::SelectedFields() const
{
    return m_curIndex ? ReadDefinitionFields(list().at(*m_curIndex), m_kind) : DefinitionFields{};
}

bool VariableListEditor::Edit(const DefinitionFields& fields)
{
    if (!m_curIndex) {
        return false;
    }
    DefinitionList& lines = DefinitionsOfKind(m_defs, m_kind);
    const QByteArray oldLine = lines.at(*m_curIndex);
    // The selection index doubles as the list position that a generated prompt shows.
    const QByteArray newLine = RebuildDefinitionLine(oldLine, m_kind, fields, static_cast<int>(*m_curIndex));
    // An edit that changes no text leaves the list and the selection as they are, yet still
    // reports success.
    if (newLine == oldLine) {
        return true;
    }
    // The rebuilt line is added rather than put in place, so it may land at another index; the
    // selection is therefore looked up afresh.
    lines.Remove(oldLine);
    lines.Add(newLine);
    // An edit that makes the line equal to another (case aside) leaves that one, and selects it.
    const qsizetype held = lines.IndexOfEqual(newLine);
    m_curIndex = held < 0 ? std::nullopt : std::optional<qsizetype>(held);
    return true;
}

} // namespace lc
