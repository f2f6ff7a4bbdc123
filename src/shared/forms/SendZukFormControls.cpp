/*
 * Forwards each FormSendControls call to one widget or method of the held TSendZUKForm. It keeps
 * no state of its own.
 */
#include "shared/forms/SendZukFormControls.h"

#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/TSendZUKForm.h"

#include <QPushButton>
#include <QSpinBox>

namespace lc {

void SendZukFormControls::SetNumber(int value)
{
    m_dialog.NumEdit->setValue(value);
}

void SendZukFormControls::SetNumberEnabled(bool enabled)
{
    m_dialog.NumEdit->setEnabled(enabled);
}

void SendZukFormControls::SetChoice(int item)
{
    // Item 0 is the label choice that SendFormUpload selects before every send.
    m_dialog.E_RG->SetItemIndex(item);
}

void SendZukFormControls::SetChoiceEnabled(bool enabled)
{
    m_dialog.E_RG->setEnabled(enabled);
}

void SendZukFormControls::SetEditButtonVisible(bool visible)
{
    m_dialog.EditBitBtn->setVisible(visible);
}

void SendZukFormControls::Execute(TPrinterType kind, char codeTable, bool showLabelControls)
{
    m_dialog.Execute(kind, codeTable, showLabelControls);
}

} // namespace lc
