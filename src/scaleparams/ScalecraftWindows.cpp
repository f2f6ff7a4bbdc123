#include "scaleparams/ScalecraftWindows.h"

#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/editors/TFormTotals.h"
#include "scaleparams/editors/TFormTotalsJV.h"
#include "scaleparams/editors/MemoryLayoutDialog.h"
#include "scaleparams/editors/TEdCountersForm.h"
#include "scaleparams/forms/SendZukFormControls.h"
#include "scaleparams/editors/TEdForm.h"
#include "scaleparams/editors/TEdMonthform.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/TFormAbout.h"
#include "shared/widgets/TFormDirectEdit.h"
#include "shared/widgets/TSendZUKForm.h"

namespace lc {

template <typename Window>
Window* ScalecraftWindows::Create()
{
    // The dialogs belong to the main window, so that they open over it.
    auto window = std::make_unique<Window>(FormLabelEditor);
    Window* created = window.get();
    m_windows.push_back(std::move(window));
    return created;
}

ScalecraftWindows::ScalecraftWindows()
{
    auto main = std::make_unique<TFormLabelEditor>(*this);
    FormLabelEditor = main.get();
    m_windows.push_back(std::move(main));

    FormTotals = Create<TFormTotals>();
    FormAbout = Create<TFormAbout>();
    FormComport = Create<TFormComport>();
    FormJVRazpr = Create<TFormJVRazpr>();
    SendZUKForm = Create<TSendZUKForm>();
    m_sendControls = std::make_unique<SendZukFormControls>(*SendZUKForm);
    FormSend = m_sendControls.get();
    EdMonthform = Create<TEdMonthform>();
    EdCountersForm = Create<TEdCountersForm>();
    EdForm = Create<TEdForm>();
    EdForm->ChooseMemoryLayout = [razpr = FormJVRazpr](int article, int label) {
        return razpr->Execute(article, label, true);
    };
    FormTotalsJV = Create<TFormTotalsJV>();
    FormDirectEdit = Create<TFormDirectEdit>();
}

ScalecraftWindows::~ScalecraftWindows()
{
    // The dialogs go before the main window that they belong to.
    while (!m_windows.empty()) {
        m_windows.pop_back();
    }
}

} // namespace lc
