#include "shared/widgets/ActivatedDialog.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace lc {

void ActivatedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        m_active = true;
        FormActivate();
        // The control that had the focus when the window last closed may be hidden now (on a panel
        // of another command, or hidden by the opening): the window's first control takes the focus
        // instead, as on the first opening, so that keys never go to a control out of sight.
        if (QWidget* focus = focusWidget(); focus != nullptr && !focus->isVisibleTo(this)) {
            focus->clearFocus();
            focusNextPrevChild(true);
        }
    }
}

void ActivatedDialog::closeEvent(QCloseEvent* event)
{
    closeOnce();
    QDialog::closeEvent(event);
}

void ActivatedDialog::done(int result)
{
    closeOnce();
    QDialog::done(result);
}

void ActivatedDialog::closeOnce()
{
    if (m_active) {
        beforeFormClose();
        m_active = false;
        FormClose();
    }
}

} // namespace lc
