/*
 * Holds a list's tab stops and reports each change through a callback. It also converts the stops
 * to the dialog units a list takes, and finds the line that matches typed text.
 */
#include "scaleparams/widgets/EditListTabs.h"

namespace lc {

void TTabPositionCollection::Add(int position, TTabType type)
{
    m_items.append({position, type});
    // The callback runs after every single change, even a Clear of an already empty collection.
    m_applied();
}

void TTabPositionCollection::SetTabPosition(int index, int position)
{
    m_items[index].TabPosition = position;
    m_applied();
}

void TTabPositionCollection::SetTabType(int index, TTabType type)
{
    m_items[index].TabType = type;
    m_applied();
}

void TTabPositionCollection::Delete(int index)
{
    m_items.removeAt(index);
    m_applied();
}

void TTabPositionCollection::Clear()
{
    m_items.clear();
    m_applied();
}

QList<int> TabStopDialogUnits(const QList<TTabPositionItem>& items, int xWidth)
{
    QList<int> stops;
    if (items.isEmpty() || items.size() > kMaxTabStops || xWidth <= 0) {
        return stops;
    }
    for (const TTabPositionItem& item : items) {
        // Integer division truncates: 60 pixels with an "x" 6 pixels wide gives 40 units, or -40
        // for a right stop.
        const int units = item.TabPosition * 4 / xWidth;
        stops.append(item.TabType == TTabType::tabright ? -units : units);
    }
    return stops;
}

int LookupLine(const QStringList& lines, const QString& typedUpper, bool full)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].toUpper().startsWith(typedUpper)) {
            return i;
        }
    }
    // Every line is tried for a prefix match before any is tried for a substring match, so a later
    // line that starts with the text wins over an earlier one that only contains it.
    if (full) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].toUpper().contains(typedUpper)) {
                return i;
            }
        }
    }
    return -1;
}

} // namespace lc
