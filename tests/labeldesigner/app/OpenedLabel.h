#pragma once

// The main window as a user starts it with a label named on the command line.

#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/TPLLab.h"
#include "shared/core/UserError.h"

#include <QCoreApplication>
#include <QStringList>

namespace lc::testing {

// Opens the label in the shown window, 1000 x 800 pixels, and collects what the label control
// tells the user in `reported`.
inline TPLLab& openFromCommandLine(TForma1& window, const QString& path, QStringList& reported)
{
    window.PLLab1->SetErrorReporter([&reported](const UserError& error) { reported << error.text(); });
    window.SetStartupFile(path);
    window.resize(1000, 800);
    window.show();
    QCoreApplication::processEvents(); // lays out the central widget
    return *window.PLLab1;
}

} // namespace lc::testing
