#pragma once

#include <QString>

class QAction;
class QWidget;

namespace lc {

// Adds a menu item, as the menu tables give it, to a menu or the menu bar under its objectName.
// The caption "-" makes a separator line: it carries no text, since a separator with text is
// drawn as a titled section.
QAction* AddMenuItem(QWidget* menu, const char* name, const QString& caption);

} // namespace lc
