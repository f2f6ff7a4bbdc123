#pragma once

#include "shared/settings/IniFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class QObject;
class QWidget;

namespace lc {

// Translates windows from a language file. Each window reads the section named after its
// objectName; the keys are built from the window's and the components' objectNames:
//   Form.Caption                the window title, when the value is not empty
//   Form.Comp.Caption           the component's caption (SetStrPropIfExists)
//   Form.Comp.Hint              the component's tooltip (SetStrPropIfExists)
//   Form.Comp.lines[i]          line i of a memo; the value "fsdef" (or no key) keeps the line,
//                               an empty value empties it
//   Form.Comp.items[i]          item i of a radio group, combo box or (check) list box, when the
//                               value is not empty
// Only lines and items the component already has are translated; none are added. Any other key
// is ignored. Null windows are skipped. Values are cp1251 bytes.
//
// Which widgets carry what:
//   caption  buttons, check boxes, radio buttons, labels (text); group boxes, menus (title);
//            actions (text); a page of a tab widget (its tab's text)
//   hint     every widget and action (toolTip)
//   memo     QPlainTextEdit, QTextEdit (as plain text)
//   items    QComboBox; QListWidget (a check list box is one with checkable items); a radio group
//            is a QGroupBox whose items are the radio buttons it directly holds, in creation order
void ApplyLanguage(const QList<QWidget*>& forms, const IniFile& ini);

// Sets the component's "Caption" or "Hint" (named as in the language file, without regard to
// case) when the value is not empty and the component has such a text; otherwise does nothing.
void SetStrPropIfExists(QObject* component, QByteArrayView propName, const QByteArray& value);

} // namespace lc
