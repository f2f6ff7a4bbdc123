/*
 * Keeps definition lines sorted by a case-insensitive comparison of their cp1251-decoded text,
 * using binary search. insertPosition gives the lower bound, IndexOfEqual checks the line found
 * there, and Add inserts only where no equal line is held.
 */
#include "labeldesigner/model/data/DefinitionList.h"

#include "shared/text/Cp1251.h"

#include <QString>

#include <algorithm>

namespace lc {

namespace {

int compareCaseless(QByteArrayView a, QByteArrayView b)
{
    return QString::compare(cp1251::decode(a), cp1251::decode(b), Qt::CaseInsensitive);
}

} // namespace

qsizetype DefinitionList::insertPosition(QByteArrayView line) const
{
    const auto pos = std::lower_bound(m_lines.begin(), m_lines.end(), line,
                                      [](const QByteArray& held, QByteArrayView l) { return compareCaseless(held, l) < 0; });
    return pos - m_lines.begin();
}

qsizetype DefinitionList::IndexOfEqual(QByteArrayView line) const
{
    const qsizetype pos = insertPosition(line);
    return pos < m_lines.size() && compareCaseless(m_lines.at(pos), line) == 0 ? pos : -1;
}

bool DefinitionList::Add(QByteArrayView line)
{
    if (IndexOfEqual(line) >= 0) {
        return false;
    }
    m_lines.insert(insertPosition(line), line.toByteArray());
    return true;
}

bool DefinitionList::Remove(QByteArrayView line)
{
    // Removal matches bytes exactly, so a line that differs only in case from a held one is not
    // removed.
    const qsizetype index = m_lines.indexOf(line);
    if (index < 0) {
        return false;
    }
    m_lines.removeAt(index);
    return true;
}

} // namespace lc
