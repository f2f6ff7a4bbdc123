#pragma once

#include "scaleparams/editors/TEdForm.h"
#include "scaleparams/editors/TEdFormQAX.h"
#include "support/ScriptedPrompts.h"
#include "support/SerialPortsIni.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lc::testing {

// An article editor offscreen, with its prompts answered by the test and Label.INI in a folder
// of its own, where the serial port that the editor opens on start names no device.
template <typename Form>
struct EditorRig {
    explicit EditorRig(LinkPolicy policy)
    {
        qputenv("LABELCRAFT_CONFIG_DIR", dir.path().toLocal8Bit());
        writeFileBytes(dir.filePath(QStringLiteral("Label.INI")), everyComPortOn(dir.filePath(QStringLiteral("no-port"))));
        form = std::make_unique<Form>(nullptr, std::move(policy), &prompts);
    }
    ~EditorRig()
    {
        form.reset();
        qunsetenv("LABELCRAFT_CONFIG_DIR");
    }

    Form& editor() { return *form; }
    auto& table() { return form->Model().Table(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<Form> form;
};

struct ArticleEditorRig : EditorRig<TEdForm> {
    explicit ArticleEditorRig(LinkPolicy policy = linkPolicy(LinkWindow::ArticlesZukJov)) : EditorRig(std::move(policy)) {}
};

} // namespace lc::testing
