#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace lc {

// A titled box of radio buttons with one item index, as the windows' radio groups are used: the
// items are the box's direct radio buttons in order (which is how the language files translate
// them), and -1 means none is chosen.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const;
    // An index outside the items chooses none.
    void SetItemIndex(int index);
    int ItemCount() const;

signals:
    void ItemIndexChanged(int index);

private:
    QButtonGroup* m_buttons;
};

} // namespace lc
