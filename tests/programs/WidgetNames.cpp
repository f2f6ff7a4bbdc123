/*
 * Builds the names and texts that the window checks report: Where gives the window's objectName,
 * then the widget's own, or else its class name prefixed by the nearest named ancestor; Shown
 * turns a caption into what is drawn.
 */
#include "programs/WidgetNames.h"

#include <QWidget>

namespace lc::testing {

QString Where(const QWidget& window, const QWidget& widget)
{
    QString name = widget.objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(widget.metaObject()->className());
        for (const QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
            if (!parent->objectName().isEmpty()) {
                name = parent->objectName() + QStringLiteral(" > ") + name;
                break;
            }
        }
    }
    return window.objectName() + QStringLiteral(": ") + name;
}

QString Shown(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An ampersand with a character after it is dropped and that character kept, so "&&Save"
        // gives "&Save" and "&Open" gives "Open"; a lone "&" at the very end stays.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    while (!shown.isEmpty() && shown.back().isSpace()) {
        shown.chop(1);
    }
    return shown;
}

} // namespace lc::testing
