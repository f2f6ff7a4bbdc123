/*
 * Implements FormSendControls by appending one line of text to calls for each call. A test can
 * then compare the exact order in which the send step set values, switched or hid controls and
 * opened the dialog.
 */
#pragma once

#include "shared/forms/FormUploadSend.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace lc::test {

// Stands in for the send dialog: records what the converters set and call, in order.
class FormSendRecorder : public FormSendControls {
public:
    void SetNumber(int value) override { calls << QStringLiteral("NumEdit=%1").arg(value); }
    void SetNumberEnabled(bool enabled) override { calls << (enabled ? u"NumEdit on"_s : u"NumEdit off"_s); }
    void SetChoice(int item) override { calls << QStringLiteral("E_RG=%1").arg(item); }
    void SetChoiceEnabled(bool enabled) override { calls << (enabled ? u"E_RG on"_s : u"E_RG off"_s); }
    void SetEditButtonVisible(bool visible) override { calls << (visible ? u"EditBitBtn shown"_s : u"EditBitBtn hidden"_s); }
    // The kind is written as its number and the code table as one character, giving lines such as
    // Execute(0,'1',False).
    void Execute(TPrinterType kind, char codeTable, bool showLabelControls) override
    {
        calls << QStringLiteral("Execute(%1,'%2',%3)")
                     .arg(kind)
                     .arg(QLatin1Char(codeTable))
                     .arg(showLabelControls ? u"True"_s : u"False"_s);
    }

    QStringList calls;
};

} // namespace lc::test
