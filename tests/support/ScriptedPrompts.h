#pragma once

// Answers a window's questions in place of the user and keeps what it was told.

#include "shared/widgets/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lc::testing {

class ScriptedPrompts : public Prompts {
public:
    // The answers to the next confirmations, in order; once they run out, every answer is `fallback`.
    QList<bool> answers;
    bool fallback = true;
    // The chosen files of the next file dialogs; an empty string is a cancel.
    QStringList files;

    // Every prompt as "confirm: text", "error: text", "warning: text", "information: text",
    // "open: caption" or "save: caption".
    QStringList log;

    bool confirm(const QString& text) override
    {
        log.append(QStringLiteral("confirm: ") + text);
        return answers.isEmpty() ? fallback : answers.takeFirst();
    }
    void error(const QString& text) override { log.append(QStringLiteral("error: ") + text); }
    void warning(const QString& text) override { log.append(QStringLiteral("warning: ") + text); }
    void information(const QString& text) override { log.append(QStringLiteral("information: ") + text); }
    QString openFileName(const QString& caption, const QString&, const QString&) override
    {
        log.append(QStringLiteral("open: ") + caption);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString saveFileName(const QString& caption, const QString&, const QString&) override
    {
        log.append(QStringLiteral("save: ") + caption);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
};

} // namespace lc::testing
