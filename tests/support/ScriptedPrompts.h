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
    // The answers to the next Yes/No/All questions; once they run out, No.
    QList<Choice> choices;
    // The texts typed into the next input boxes; nothing is a cancel, and so is running out.
    QList<std::optional<QString>> inputs;
    // The answers to the next Yes/No/Cancel questions; once they run out, every answer is
    // `fallbackAnswer`.
    QList<Answer> asked;
    Answer fallbackAnswer = Answer::Cancel;
    // The chosen files of the next file dialogs; an empty string is a cancel.
    QStringList files;
    // The colours chosen in the next colour dialogs; nothing is a cancel, and so is running out.
    QList<std::optional<QColor>> colors;

    // Every prompt as "confirm: text" (also for Yes/No/All), "ask: text", "input: prompt",
    // "error: text", "warning: text", "information: text", "open: caption", "save: caption" or "color".
    QStringList log;
    // The folder each file dialog started in.
    QStringList folders;

    bool confirm(const QString& text) override
    {
        log.append(QStringLiteral("confirm: ") + text);
        return answers.isEmpty() ? fallback : answers.takeFirst();
    }
    Choice confirmYesNoAll(const QString& text) override
    {
        log.append(QStringLiteral("confirm: ") + text);
        return choices.isEmpty() ? Choice::No : choices.takeFirst();
    }
    std::optional<QString> inputBox(const QString&, const QString& prompt, const QString&) override
    {
        log.append(QStringLiteral("input: ") + prompt);
        return inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
    }
    Answer ask(const QString& text) override
    {
        log.append(QStringLiteral("ask: ") + text);
        return asked.isEmpty() ? fallbackAnswer : asked.takeFirst();
    }
    void error(const QString& text) override { log.append(QStringLiteral("error: ") + text); }
    void warning(const QString& text) override { log.append(QStringLiteral("warning: ") + text); }
    void information(const QString& text) override { log.append(QStringLiteral("information: ") + text); }
    QString openFileName(const QString& caption, const QString& directory, const QString&) override
    {
        log.append(QStringLiteral("open: ") + caption);
        folders.append(directory);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString saveFileName(const QString& caption, const QString& directory, const QString&) override
    {
        log.append(QStringLiteral("save: ") + caption);
        folders.append(directory);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    std::optional<QColor> chooseColor(const QColor&) override
    {
        log.append(QStringLiteral("color"));
        return colors.isEmpty() ? std::nullopt : colors.takeFirst();
    }
};

} // namespace lc::testing
