/*
 * Writes an upload's files and then drives the send dialog through FormSendControls. Controls are
 * locked or hidden for the call and given back once Execute returns.
 */
#include "shared/forms/FormUploadSend.h"

#include "shared/globals/ProgramGlobals.h"

namespace lc {

void SendFormUpload(const FormUpload& upload, FormSendControls& dialog)
{
    // Runs first: when writing throws, BaseName and the dialog stay untouched.
    WriteFilesAtomically(upload.Files);
    BaseName = upload.BaseName;

    dialog.SetNumber(0);
    dialog.SetChoice(0);
    if (upload.LockNumberAndChoice) {
        dialog.SetNumberEnabled(false);
        dialog.SetChoiceEnabled(false);
    }
    if (upload.HideEditButton) {
        dialog.SetEditButtonVisible(false);
    }
    if (upload.ShowLabelControls) {
        PrinterType = upload.Kind;
        // The dialog gets the label kind here, so the real kind travels in PrinterType, which is
        // set just above.
        dialog.Execute(ptDatecsLP50M, upload.CodeTable, true);
    } else {
        dialog.Execute(upload.Kind, upload.CodeTable, false);
    }
    dialog.SetChoiceEnabled(true);
    if (upload.LockNumberAndChoice) {
        dialog.SetNumberEnabled(true);
    }
    if (upload.HideEditButton) {
        dialog.SetEditButtonVisible(true);
    }
}

} // namespace lc
