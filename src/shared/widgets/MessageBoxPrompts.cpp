/*
 * Puts each Prompts question to the user through a standard Qt dialog, titled with the
 * application's title and placed over the window held by the instance. Each method maps the
 * dialog's result onto the interface's own answer; a cancelled or closed dialog maps to No,
 * Cancel, nothing or an empty string as each method declares.
 */
#include "shared/widgets/MessageBoxPrompts.h"

#include "shared/app/ApplicationSetup.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace lc {

namespace {

QString title()
{
    return ApplicationTitle();
}

} // namespace

bool MessageBoxPrompts::confirm(const QString& text)
{
    // Any result other than Yes, including a box closed with Escape, counts as false.
    return QMessageBox::question(m_parent, title(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Prompts::Choice MessageBoxPrompts::confirmYesNoAll(const QString& text)
{
    // Escape or the close box ends up in default and reads as No.
    switch (QMessageBox::question(m_parent, title(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll)) {
    case QMessageBox::Yes:
        return Choice::Yes;
    case QMessageBox::YesToAll:
        return Choice::All;
    default:
        return Choice::No;
    }
}

std::optional<QString> MessageBoxPrompts::inputBox(const QString& caption, const QString& prompt, const QString& offered)
{
    bool ok = false;
    // ok is false only when the dialog was cancelled. An accepted empty text comes back as an
    // empty string, not as nothing.
    const QString text = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, offered, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

Prompts::Answer MessageBoxPrompts::ask(const QString& text)
{
    // Only this box offers Cancel. It replaces the interface's default ask, which has no Cancel at
    // all.
    switch (QMessageBox::question(m_parent, title(), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void MessageBoxPrompts::error(const QString& text)
{
    QMessageBox::critical(m_parent, title(), text);
}

void MessageBoxPrompts::warning(const QString& text)
{
    QMessageBox::warning(m_parent, title(), text);
}

void MessageBoxPrompts::information(const QString& text)
{
    QMessageBox::information(m_parent, title(), text);
}

QString MessageBoxPrompts::openFileName(const QString& caption, const QString& directory, const QString& filter)
{
    // QFileDialog returns an empty string when the user cancels, which the interface passes on
    // unchanged.
    return QFileDialog::getOpenFileName(m_parent, caption, directory, filter);
}

QString MessageBoxPrompts::saveFileName(const QString& caption, const QString& directory, const QString& filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, directory, filter);
}

std::optional<QColor> MessageBoxPrompts::chooseColor(const QColor& initial)
{
    // The colour dialog returns an invalid colour when cancelled, which becomes nothing here.
    const QColor chosen = QColorDialog::getColor(initial, m_parent);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace lc
