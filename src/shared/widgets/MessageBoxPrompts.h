/*
 * Declares the Prompts implementation that shows real dialogs. It keeps the window to centre them
 * over, and every method opens a modal Qt dialog and waits for the user. A null window is allowed,
 * and the dialogs are then top-level.
 */
#pragma once

#include "shared/widgets/Prompts.h"

#include <QPointer>
#include <QWidget>

namespace lc {

// Prompts through QMessageBox and QFileDialog, over the given window.
class MessageBoxPrompts : public Prompts {
public:
    explicit MessageBoxPrompts(QWidget* parent = nullptr) : m_parent(parent) {}

    bool confirm(const QString& text) override;
    Choice confirmYesNoAll(const QString& text) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& offered) override;
    Answer ask(const QString& text) override;
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    QString openFileName(const QString& caption, const QString& directory, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& directory, const QString& filter) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;

private:
    // A QPointer turns null if the window is destroyed, so later prompts appear without a parent
    // instead of over a deleted widget.
    QPointer<QWidget> m_parent;
};

} // namespace lc
