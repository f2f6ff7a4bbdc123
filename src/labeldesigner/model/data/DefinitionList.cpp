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

bool DefinitionList::Add(QByteArrayView line)
{
    const auto pos = std::lower_bound(m_lines.begin(), m_lines.end(), line,
                                      [](const QByteArray& held, QByteArrayView l) { return compareCaseless(held, l) < 0; });
    if (pos != m_lines.end() && compareCaseless(*pos, line) == 0) {
        return false;
    }
    m_lines.insert(pos, line.toByteArray());
    return true;
}

bool DefinitionList::Remove(QByteArrayView line)
{
    const qsizetype index = m_lines.indexOf(line);
    if (index < 0) {
        return false;
    }
    m_lines.removeAt(index);
    return true;
}

} // namespace lc
