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
