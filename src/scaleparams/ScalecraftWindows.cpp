/*
 * Builds the program's one set of windows through the WindowSet, the main window first so that
 * every later window gets it as parent. The main window is handed the set itself and reaches the
 * editors through its pointers, which are filled in one by one as the lines below run. EdAggform
 * and EdForm share one memory-distribution hook bound to FormJVRazpr. FormSend is a non-owning
 * view of the send controls that m_sendControls owns and that are built over SendZUKForm.
 */
#include "scaleparams/ScalecraftWindows.h"

#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/editors/TFormTotals.h"
#include "scaleparams/editors/TFormTotalsJV.h"
#include "scaleparams/editors/MemoryLayoutDialog.h"
#include "scaleparams/editors/TEdCountersForm.h"
#include "shared/forms/SendZukFormControls.h"
#include "scaleparams/editors/TEdAggform.h"
#include "scaleparams/editors/TEdForm.h"
#include "scaleparams/editors/TEdKZForm.h"
#include "scaleparams/editors/TEdMonthform.h"
#include "scaleparams/editors/TEdFormQAX.h"
#include "scaleparams/editors/TFormQAXActivate.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/TFormAbout.h"
#include "shared/widgets/TFormDirectEdit.h"
#include "shared/widgets/TSendZUKForm.h"

namespace lc {

ScalecraftWindows::ScalecraftWindows()
{
    // The main window gets *this while every pointer after FormLabelEditor is still null.
    FormLabelEditor = m_windows.Create<TFormLabelEditor>(*this);

    FormTotals = m_windows.Create<TFormTotals>(FormLabelEditor);
    FormAbout = m_windows.Create<TFormAbout>(FormLabelEditor);
    FormComport = m_windows.Create<TFormComport>(FormLabelEditor);
    EdAggform = m_windows.Create<TEdAggform>(FormLabelEditor);
    FormJVRazpr = m_windows.Create<TFormJVRazpr>(FormLabelEditor);
    // Both editors' RazprBtn open the one memory-distribution dialog.
    const auto chooseMemoryLayout = [razpr = FormJVRazpr](int article, int label) {
        // The lambda captures the FormJVRazpr pointer by value, so it must be made after
        // FormJVRazpr is created; made earlier, both editors would hold a null pointer.
        return razpr->Execute(article, label, true);
    };
    EdAggform->ChooseMemoryLayout = chooseMemoryLayout;
    SendZUKForm = m_windows.Create<TSendZUKForm>(FormLabelEditor);
    // Made after SendZUKForm exists, since it is built from that dialog.
    m_sendControls = std::make_unique<SendZukFormControls>(*SendZUKForm);
    FormSend = m_sendControls.get();
    EdMonthform = m_windows.Create<TEdMonthform>(FormLabelEditor);
    EdCountersForm = m_windows.Create<TEdCountersForm>(FormLabelEditor);
    FormQAXActivate = m_windows.Create<TFormQAXActivate>(FormLabelEditor);
    EdForm = m_windows.Create<TEdForm>(FormLabelEditor);
    EdForm->ChooseMemoryLayout = chooseMemoryLayout;
    EdFormQAX = m_windows.Create<TEdFormQAX>(FormLabelEditor);
    FormTotalsJV = m_windows.Create<TFormTotalsJV>(FormLabelEditor);
    FormDirectEdit = m_windows.Create<TFormDirectEdit>(FormLabelEditor);
    EdKZForm = m_windows.Create<TEdKZForm>(FormLabelEditor);
}

// Defined here rather than in the header so that the unique_ptr is destroyed where the
// send-controls type is complete; the header only forward-declares it.
ScalecraftWindows::~ScalecraftWindows() = default;

} // namespace lc
