/*
 * Builds each window of the program at start-up and links them. The main window is created first
 * and then given as the parent of every other window, all made through the window set. The send
 * controls wrap the send dialog and are owned here, while FormSend only points at them. The main
 * window is handed this set last.
 */
#include "labeldesigner/app/LabelcraftWindows.h"

#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/TFormDIRPrint.h"
#include "labeldesigner/app/TFormHershey.h"
#include "labeldesigner/app/TFormObjList.h"
#include "labeldesigner/app/TFormVarables.h"
#include "labeldesigner/app/TSelPrnForm.h"
#include "shared/forms/SendZukFormControls.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/TFormAbout.h"
#include "shared/widgets/TFormDirectEdit.h"
#include "shared/widgets/TSendZUKForm.h"

namespace lc {

LabelcraftWindows::LabelcraftWindows()
{
    Forma1 = m_windows.Create<TForma1>();

    SendZUKForm = m_windows.Create<TSendZUKForm>(Forma1);
    // The send controls take the send dialog by reference, so the dialog must exist first;
    // FormSend is a separate plain pointer, so another FormSendControls can be put in its place
    // without touching the owned one.
    m_sendControls = std::make_unique<SendZukFormControls>(*SendZUKForm);
    FormSend = m_sendControls.get();
    SelPrnForm = m_windows.Create<TSelPrnForm>(Forma1);
    FormComport = m_windows.Create<TFormComport>(Forma1);
    FormAbout = m_windows.Create<TFormAbout>(Forma1);
    FormObjList = m_windows.Create<TFormObjList>(Forma1);
    FormVarables = m_windows.Create<TFormVarables>(Forma1);
    FormDIRPrint = m_windows.Create<TFormDIRPrint>(Forma1);
    FormDirectEdit = m_windows.Create<TFormDirectEdit>(Forma1);
    FormHershey = m_windows.Create<TFormHershey>(Forma1);
    // Never shown: it only holds the glyph list. As a window of its own it stays out of the main
    // window's area.
    FormHershey->setWindowFlag(Qt::Window);
    FormHershey->hide();

    // Called only after every pointer above has been set, so the main window never reaches a
    // window that is still null through this set.
    Forma1->SetWindows(this);
}

LabelcraftWindows::~LabelcraftWindows() = default;

} // namespace lc
