#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace lc {

enum class TTabType { tableft, tabright };

struct TTabPositionItem {
    int TabPosition = 0; // pixels
    TTabType TabType = TTabType::tableft;
};

// The list's tab stops. Every change of a position or a type applies the stops to the list at once,
// as the list's owner sets them one by one.
class TTabPositionCollection {
public:
    explicit TTabPositionCollection(std::function<void()> applied) : m_applied(std::move(applied)) {}

    int Count() const { return static_cast<int>(m_items.size()); }
    const TTabPositionItem& Item(int index) const { return m_items.at(index); }
    const QList<TTabPositionItem>& Items() const { return m_items; }

    void Add(int position, TTabType type = TTabType::tableft);
    void SetTabPosition(int index, int position);
    void SetTabType(int index, TTabType type);
    void Delete(int index);
    void Clear();

private:
    QList<TTabPositionItem> m_items;
    std::function<void()> m_applied;
};

// A list takes at most this many stops; a collection that holds more sets none.
inline constexpr int kMaxTabStops = 19;

// The stops in dialog units, four to the width of "x" in the list's font, a right-aligned stop
// negated. Empty when the collection is empty or too large, which leaves the list's stops as
// they were.
QList<int> TabStopDialogUnits(const QList<TTabPositionItem>& items, int xWidth);

// The first line whose upper-cased text begins with the typed text, or with `full` contains it;
// -1 when none does.
int LookupLine(const QStringList& lines, const QString& typedUpper, bool full);

enum class TELStorage { stInifile, stRegistry };

// Where a list could keep its lines. The list holds these settings and does nothing else with them.
struct TELPersist {
    bool Enable = false;
    TELStorage Storage = TELStorage::stInifile;
    QString Key;
    QString Section;
    int Count = 0;
    bool MaxCount = false;
};

} // namespace lc
