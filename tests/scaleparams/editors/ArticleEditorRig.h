#pragma once

#include "scaleparams/editors/TEdForm.h"
#include "support/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lc::testing {

// The article editor offscreen, with its prompts answered by the test and Label.INI in a folder
// of its own.
struct ArticleEditorRig {
    explicit ArticleEditorRig(LinkPolicy policy = linkPolicy(LinkWindow::ArticlesZukJov))
    {
        qputenv("LABELCRAFT_CONFIG_DIR", dir.path().toLocal8Bit());
        form = std::make_unique<TEdForm>(nullptr, std::move(policy), &prompts);
    }
    ~ArticleEditorRig()
    {
        form.reset();
        qunsetenv("LABELCRAFT_CONFIG_DIR");
    }

    TEdForm& editor() { return *form; }
    PluTable& table() { return form->Model().Table(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<TEdForm> form;
};

} // namespace lc::testing
