#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace lc {

// The questions, messages and file dialogs a window puts to the user. Windows and the logic behind
// them ask through this interface, so tests answer in place of the user; MessageBoxPrompts is the
// real one.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A confirmation with Yes and No; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // A confirmation with Yes, No and All (the article editor's report-mode question).
    enum class Choice { Yes, No, All };
    virtual Choice confirmYesNoAll(const QString& text) = 0;
    // An input box offering a text: the text typed, or nothing when the box was cancelled.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& offered) = 0;
    // A question with Yes, No and Cancel.
    enum class Answer { Yes, No, Cancel };
    virtual Answer ask(const QString& text) { return confirm(text) ? Answer::Yes : Answer::No; }
    virtual void error(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    // The chosen file, or an empty string when the user cancels.
    virtual QString openFileName(const QString& caption, const QString& directory, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& directory, const QString& filter) = 0;
    // The colour dialog preset to a colour: the chosen colour, or nothing when the user cancels.
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
};

} // namespace lc
