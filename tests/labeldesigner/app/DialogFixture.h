#pragma once

// A label control with the element dialogs plugged in, answered by scripted prompts.

#include "labeldesigner/app/ElementDialogOpeners.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/editing/ElementClipboard.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace lc::testing {

struct DialogLab {
    TPLLab lab;
    ScriptedPrompts prompts;
    int modified = 0;

    DialogLab()
    {
        QObject::connect(&lab, &TPLLab::Modified, [this] { ++modified; });
        lab.LoadMainWindowDefaults();
        lab.show();
        InstallElementDialogs(lab, prompts);
    }

    template <typename Element>
    Element& add(std::unique_ptr<Element> element)
    {
        Element& added = *element;
        lab.AddElement(std::move(element));
        lab.SelectElement(0);
        modified = 0;
        return added;
    }

    // Opens the current element's dialog as the pop-up menu does; `whileOpen` runs in the shown
    // dialog, which is then closed with its close box.
    void editSelected(const std::function<void(QWidget&)>& whileOpen = {})
    {
        QTimer::singleShot(0, [whileOpen] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            if (whileOpen) {
                whileOpen(*dialog);
            }
            dialog->close();
        });
        lab.EditSelectedProps();
    }
};

} // namespace lc::testing
