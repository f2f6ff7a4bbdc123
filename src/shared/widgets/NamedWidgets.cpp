/*
 * Creates standard widgets under Latin-1 object names.
 */
#include "shared/widgets/NamedWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace lc {

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QSpinBox* NamedSpin(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // The range is set before the value, so the value is clamped to the given bounds. With low 1,
    // high 255 and value 200, 200 is kept; the other order would clamp it to the spin box's
    // default maximum of 99 first.
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

} // namespace lc
