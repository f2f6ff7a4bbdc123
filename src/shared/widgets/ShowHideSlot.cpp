/*
 * Places one child in a layout slot: the slot copies the child's size hints and policy, and on
 * each resize stretches the child over its whole rectangle.
 */
#include "shared/widgets/ShowHideSlot.h"

#include <QResizeEvent>

namespace lc {

ShowHideSlot::ShowHideSlot(QWidget* child, QWidget* parent) : QWidget(parent), m_child(child)
{
    m_child->setParent(this);
    setSizePolicy(m_child->sizePolicy());
}

QSize ShowHideSlot::sizeHint() const
{
    return m_child->sizeHint();
}

QSize ShowHideSlot::minimumSizeHint() const
{
    return m_child->minimumSizeHint();
}

void ShowHideSlot::resizeEvent(QResizeEvent* event)
{
    m_child->setGeometry(QRect(QPoint(0, 0), event->size()));
}

} // namespace lc
