#pragma once

#include "shared/app/WindowSet.h"

#include <memory>

namespace lc {

class FormSendControls;
class TEdAggform;
class TEdKZForm;
class TEdMonthform;
class TFormQAXActivate;
class TFormAbout;
class TFormComport;
class TFormDirectEdit;
class TFormJVRazpr;
class TFormLabelEditor;
class TSendZUKForm;
class TFormTotals;
class TFormTotalsJV;
class TEdForm;
class TEdCountersForm;
class TEdFormQAX;

// Scalecraft's windows: one of each, created at start-up in this order, the main window first,
// reused for every command and freed in the reverse order when the program ends. A window that is
// still to be built has its place marked; the main window's menu item for it stays disabled.
class ScalecraftWindows {
public:
    ScalecraftWindows();
    ~ScalecraftWindows();
    ScalecraftWindows(const ScalecraftWindows&) = delete;
    ScalecraftWindows& operator=(const ScalecraftWindows&) = delete;

    TFormLabelEditor* FormLabelEditor = nullptr;
    TFormTotals* FormTotals = nullptr;
    TFormAbout* FormAbout = nullptr;
    TFormComport* FormComport = nullptr;
    TEdAggform* EdAggform = nullptr; // the common parameters, departments and groups
    TFormJVRazpr* FormJVRazpr = nullptr;
    TSendZUKForm* SendZUKForm = nullptr;
    TEdMonthform* EdMonthform = nullptr;
    TEdCountersForm* EdCountersForm = nullptr;
    TFormQAXActivate* FormQAXActivate = nullptr; // the QAX service settings
    TEdForm* EdForm = nullptr; // the ZUK/JOV articles
    TEdFormQAX* EdFormQAX = nullptr; // the QAX articles
    TFormTotalsJV* FormTotalsJV = nullptr;
    TFormDirectEdit* FormDirectEdit = nullptr;
    TEdKZForm* EdKZForm = nullptr;

    // What the form converters hand their files to: the send dialog. Tests put a recording
    // stand-in here.
    FormSendControls* FormSend = nullptr;

private:
    WindowSet m_windows;
    std::unique_ptr<FormSendControls> m_sendControls;
};

} // namespace lc
