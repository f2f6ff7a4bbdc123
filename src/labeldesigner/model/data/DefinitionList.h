#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace lc {

// A sorted list of printer variable or counter definition lines. Lines are ordered without regard
// to case (cp1251 letters included), and a line equal to one already held, case aside, is not
// added again: the order is what the command files and the variables window show.
class DefinitionList {
public:
    // True when the line was added, false when an equal line is already held.
    bool Add(QByteArrayView line);
    bool Remove(QByteArrayView line);
    // Position of the line equal to this one, case aside; -1 when none is held.
    qsizetype IndexOfEqual(QByteArrayView line) const;
    void Clear() { m_lines.clear(); }

    qsizetype Count() const { return m_lines.size(); }
    bool IsEmpty() const { return m_lines.isEmpty(); }
    const QByteArray& at(qsizetype index) const { return m_lines.at(index); }
    const QList<QByteArray>& Lines() const { return m_lines; }

    bool operator==(const DefinitionList&) const = default;

private:
    qsizetype insertPosition(QByteArrayView line) const;

    QList<QByteArray> m_lines;
};

// The label's two definition lists. They belong to one label document, so two open labels (or a
// test and the program) never see each other's variables.
struct DataDefinitions {
    DefinitionList VariableDefs;
    DefinitionList CounterDefs;

    bool operator==(const DataDefinitions&) const = default;
};

} // namespace lc
