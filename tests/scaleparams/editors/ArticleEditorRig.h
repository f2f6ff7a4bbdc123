#pragma once

#include "scaleparams/editors/TEdForm.h"
#include "scaleparams/editors/TEdFormQAX.h"
#include "support/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lc::testing {

// An article editor offscreen, with its prompts answered by the test and Label.INI in a folder
// of its own.
template <typename Form>
struct EditorRig {
    explicit EditorRig(LinkPolicy policy)
    {
        qputenv("LABELCRAFT_CONFIG_DIR", dir.path().toLocal8Bit());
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
