/*
 * Adapts the send dialog to FormSendControls, so that SendFormUpload can drive it without knowing
 * its widgets.
 */
#pragma once

#include "shared/forms/FormUploadSend.h"

namespace lc {

class TSendZUKForm;

// The converters' way into the send dialog.
class SendZukFormControls : public FormSendControls {
public:
    explicit SendZukFormControls(TSendZUKForm& dialog) : m_dialog(dialog) {}

    void SetNumber(int value) override;
    void SetNumberEnabled(bool enabled) override;
    void SetChoice(int item) override;
    void SetChoiceEnabled(bool enabled) override;
    void SetEditButtonVisible(bool visible) override;
    void Execute(TPrinterType kind, char codeTable, bool showLabelControls) override;

private:
    // Held by reference, so the dialog must outlive this object.
    TSendZUKForm& m_dialog;
};

} // namespace lc
