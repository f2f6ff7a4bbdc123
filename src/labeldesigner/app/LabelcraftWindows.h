#pragma once

#include "shared/app/WindowSet.h"

#include <memory>

namespace lc {

class FormSendControls;
class TFormAbout;
class TFormComport;
class TFormDIRPrint;
class TFormDirectEdit;
class TFormHershey;
class TFormObjList;
class TFormVarables;
class TForma1;
class TSelPrnForm;
class TSendZUKForm;

// Labelcraft's windows: one of each, created at start-up in this order, the main window first,
// and freed in the reverse order when the program ends. A window still to be built has its place
// marked; the main window's menu item for it stays disabled until it is here.
class LabelcraftWindows {
public:
    LabelcraftWindows();
    ~LabelcraftWindows();
    LabelcraftWindows(const LabelcraftWindows&) = delete;
    LabelcraftWindows& operator=(const LabelcraftWindows&) = delete;

    TForma1* Forma1 = nullptr;
    TSendZUKForm* SendZUKForm = nullptr;
    TSelPrnForm* SelPrnForm = nullptr;
    TFormComport* FormComport = nullptr;
    TFormAbout* FormAbout = nullptr;
    TFormObjList* FormObjList = nullptr;
    TFormVarables* FormVarables = nullptr;
    TFormDIRPrint* FormDIRPrint = nullptr;
    TFormDirectEdit* FormDirectEdit = nullptr;
    TFormHershey* FormHershey = nullptr;

    // What the send commands hand the label's files to: the send dialog. Tests put a recording
    // stand-in here.
    FormSendControls* FormSend = nullptr;

private:
    WindowSet m_windows;
    std::unique_ptr<FormSendControls> m_sendControls;
};

} // namespace lc
