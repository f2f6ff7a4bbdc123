/*
 * Builds a group box of radio buttons whose button ids are their item indexes. One exclusive
 * QButtonGroup tracks which button is checked, and it reports -1 when none is.
 */
#include "shared/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lc {

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        // The id is the button's position in items, so checkedId is the item index.
        m_buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    // idToggled fires for the button being unchecked as well as for the one being checked. Only
    // the checked one is passed on, so a change emits one signal.
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            emit ItemIndexChanged(id);
        }
    });
}

int TRadioGroup::ItemIndex() const
{
    return m_buttons->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    // button() returns null for an id no button has, which covers -1 and any index past the end.
    if (QAbstractButton* radio = m_buttons->button(index)) {
        radio->setChecked(true);
        return;
    }
    // Exclusive groups refuse to uncheck their last button.
    m_buttons->setExclusive(false);
    for (QAbstractButton* button : m_buttons->buttons()) {
        // Unchecking emits idToggled with false only, so choosing none emits no ItemIndexChanged.
        button->setChecked(false);
    }
    m_buttons->setExclusive(true);
}

int TRadioGroup::ItemCount() const
{
    return int(m_buttons->buttons().size());
}

} // namespace lc
