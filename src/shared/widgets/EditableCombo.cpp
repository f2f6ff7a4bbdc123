/*
 * Builds a combo box that is editable from the moment it is made.
 */
#include "shared/widgets/EditableCombo.h"

#include <QComboBox>

namespace lc {

QComboBox* NewEditableCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    return combo;
}

} // namespace lc
