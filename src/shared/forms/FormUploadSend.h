#pragma once

#include "shared/forms/FormConverters.h"

namespace lc {

// The parts of the send dialog that the converters set before and after they call it: its
// number (`NumEdit`), its label/image choice (`E_RG`), its form-file editor button (`EditBitBtn`)
// and `Execute`. The send dialog's adapter and the tests' recording stand-in implement it.
class FormSendControls {
public:
    virtual ~FormSendControls() = default;
    virtual void SetNumber(int value) = 0;
    virtual void SetNumberEnabled(bool enabled) = 0;
    virtual void SetChoice(int item) = 0;
    virtual void SetChoiceEnabled(bool enabled) = 0;
    virtual void SetEditButtonVisible(bool visible) = 0;
    virtual void Execute(TPrinterType kind, char codeTable, bool showLabelControls) = 0;
};

// Writes the upload's files together (the "File error: " lc::UserError when they cannot be, with
// every old file kept and nothing sent), sets BaseName, and hands them to the send dialog: number 0
// and the label choice, locked for the fixed slots, and the controls given back afterwards.
void SendFormUpload(const FormUpload& upload, FormSendControls& dialog);

} // namespace lc
