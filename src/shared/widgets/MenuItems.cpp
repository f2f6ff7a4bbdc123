/*
 * Creates a named action, or a separator for the caption "-", and appends it to the given widget.
 */
#include "shared/widgets/MenuItems.h"

#include <QAction>
#include <QWidget>

namespace lc {

QAction* AddMenuItem(QWidget* menu, const char* name, const QString& caption)
{
    auto* item = new QAction(menu);
    item->setObjectName(QString::fromLatin1(name));
    // The separator gets the object name but no text.
    if (caption == u"-") {
        item->setSeparator(true);
    } else {
        item->setText(caption);
    }
    menu->addAction(item);
    return item;
}

} // namespace lc
