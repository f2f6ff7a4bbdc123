/*
 * Translates the texts of windows from a language file. ApplyLanguage sets each form's title, then
 * collects the form's named descendants and passes each one to a Translator bound to the section
 * named after the form. The translator builds the key prefix "Section.Name." for the component and
 * applies Caption and Hint through SetStrPropIfExists. It then replaces memo lines and list items,
 * but only ones the component already has. Every value is cp1251 bytes, decoded just before it is
 * set. An empty or missing value leaves the built-in text in place, except for memo lines.
 */
#include "shared/lang/ApplyLanguage.h"

#include "shared/text/Cp1251.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <optional>

namespace lc {

namespace {

// A memo line whose key holds this keeps its built-in text.
constexpr char kKeepLine[] = "fsdef";

// Wraps the C string in a view so that it can be compared through sameIniName with the name the
// caller passed.
bool sameName(QByteArrayView a, const char* b)
{
    return sameIniName(a, QByteArrayView(b));
}

// The tab widget whose page this widget is, or null.
QTabWidget* tabWidgetOfPage(QWidget* widget)
{
    // Qt keeps a tab page inside the tab widget's internal QStackedWidget, so the page's
    // grandparent is the QTabWidget. Both casts must succeed, so a page of a stand-alone stacked
    // widget is not treated as a tab.
    auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    return stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// Tries the classes in this order and gives the text to the first one that matches. For example, a
// QRadioButton takes it as a QAbstractButton. Returns false when nothing matches, such as a plain
// widget that is not a tab page; SetStrPropIfExists ignores that result.
bool setCaption(QObject* component, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(component)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(component)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(component)) {
        group->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(component)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(component)) {
        // A separator line stays a line, whatever caption the file gives it ("-" included).
        if (!action->isSeparator()) {
            action->setText(text);
        }
    } else if (auto* widget = qobject_cast<QWidget*>(component); widget != nullptr && tabWidgetOfPage(widget) != nullptr) {
        QTabWidget* tabs = tabWidgetOfPage(widget);
        // The page's own index in its tab widget selects which tab's text changes.
        tabs->setTabText(tabs->indexOf(widget), text);
    } else {
        return false;
    }
    return true;
}

// Any QWidget, and any QAction, takes the hint as its tooltip. Other objects return false.
bool setHint(QObject* component, const QString& text)
{
    if (auto* widget = qobject_cast<QWidget*>(component)) {
        widget->setToolTip(text);
    } else if (auto* action = qobject_cast<QAction*>(component)) {
        action->setToolTip(text);
    } else {
        return false;
    }
    return true;
}

// Lines as a memo counts them: an empty memo has none, and a final line break starts no line.
QStringList memoLines(const QString& text)
{
    // An empty memo yields no lines, so translateMemo reads no lines[i] key for it.
    if (text.isEmpty()) {
        return {};
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    // For example, "a\nb\n" splits into ["a","b",""] and becomes two lines. A lone "\n" becomes
    // one empty line. The size check keeps a single line that is empty.
    if (lines.size() > 1 && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// Holds a reference to the IniFile, so it must not outlive the file it was given.
class Translator {
public:
    Translator(const IniFile& ini, const QByteArray& section) : m_ini(ini), m_section(section) {}

    void translate(QObject* component)
    {
        // For section "MainForm" and component "OkBtn" this gives "MainForm.OkBtn.". The keys read
        // are then, for example, "MainForm.OkBtn.Caption" inside the section "MainForm".
        const QByteArray prefix = m_section + '.' + component->objectName().toUtf8() + '.';
        // A missing key becomes an empty array, which SetStrPropIfExists ignores, so the built-in
        // caption stays.
        SetStrPropIfExists(component, "Caption", value(prefix + "Caption").value_or(QByteArray()));
        SetStrPropIfExists(component, "Hint", value(prefix + "Hint").value_or(QByteArray()));
        translateMemo(component, prefix);
        translateItems(component, prefix);
    }

    // Looks up a full key, prefix included, in this form's section only.
    std::optional<QByteArray> value(const QByteArray& key) const { return m_ini.value(m_section, key); }

private:
    void translateMemo(QObject* component, const QByteArray& prefix)
    {
        // A getter and setter pair lets both editor classes share one loop over the lines.
        std::function<QString()> get;
        std::function<void(const QString&)> set;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(component)) {
            get = [plain] { return plain->toPlainText(); };
            set = [plain](const QString& t) { plain->setPlainText(t); };
        } else if (auto* rich = qobject_cast<QTextEdit*>(component)) {
            get = [rich] { return rich->toPlainText(); };
            set = [rich](const QString& t) { rich->setPlainText(t); };
        } else {
            return;
        }
        // The original text is kept so that a final line break can be restored after the lines are
        // joined.
        const QString before = get();
        QStringList lines = memoLines(before);
        bool changed = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A missing key defaults to kKeepLine, so both a missing key and "fsdef" keep the
            // line. An empty value differs from kKeepLine and so empties the line. For example,
            // "a\nb" with lines[1]="x" becomes "a\nx".
            const QByteArray text = value(prefix + "lines[" + QByteArray::number(i) + ']').value_or(kKeepLine);
            if (text != kKeepLine) {
                lines[i] = cp1251::decode(text);
                changed = true;
            }
        }
        // The text is set only when some line changed. setPlainText on a QTextEdit drops rich
        // formatting, so an untranslated memo keeps its own.
        if (changed) {
            set(lines.join(QLatin1Char('\n')) + (before.endsWith(QLatin1Char('\n')) ? QStringLiteral("\n") : QString()));
        }
    }

    void translateItems(QObject* component, const QByteArray& prefix)
    {
        // Reads items[0] up to items[count-1]. Because count comes from the component, no item is
        // added. An empty or missing value leaves that item's text unchanged.
        const auto each = [&](qsizetype count, const std::function<void(qsizetype, const QString&)>& set) {
            for (qsizetype i = 0; i < count; ++i) {
                const QByteArray text = value(prefix + "items[" + QByteArray::number(i) + ']').value_or(QByteArray());
                if (!text.isEmpty()) {
                    set(i, cp1251::decode(text));
                }
            }
        };
        if (auto* group = qobject_cast<QGroupBox*>(component)) {
            // Only radio buttons held directly by the group count, and index i maps to the i-th
            // one in the list findChildren returns.
            const QList<QRadioButton*> radios = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            each(radios.size(), [&](qsizetype i, const QString& t) { radios[i]->setText(t); });
        }
        if (auto* combo = qobject_cast<QComboBox*>(component)) {
            // The cast is needed because Qt's item APIs take int indexes.
            each(combo->count(), [&](qsizetype i, const QString& t) { combo->setItemText(int(i), t); });
        }
        if (auto* list = qobject_cast<QListWidget*>(component)) {
            each(list->count(), [&](qsizetype i, const QString& t) { list->item(int(i))->setText(t); });
        }
    }

    const IniFile& m_ini;
    QByteArray m_section;
};

} // namespace

// A null component or an empty value does nothing. Any propName other than Caption or Hint, as
// compared by sameIniName, is ignored. Whether the component accepted the text is not reported.
void SetStrPropIfExists(QObject* component, QByteArrayView propName, const QByteArray& value)
{
    if (component == nullptr || value.isEmpty()) {
        return;
    }
    const QString text = cp1251::decode(value);
    if (sameName(propName, "Caption")) {
        setCaption(component, text);
    } else if (sameName(propName, "Hint")) {
        setHint(component, text);
    }
}

void ApplyLanguage(const QList<QWidget*>& forms, const IniFile& ini)
{
    for (QWidget* form : forms) {
        if (form == nullptr) {
            continue;
        }
        // Names are ASCII identifiers, so their bytes are the same in any encoding.
        Translator translator(ini, form->objectName().toUtf8());
        // The title is read under the key "Form.Caption" inside the section "Form"; an empty or
        // missing value keeps the built-in title.
        const QByteArray caption = translator.value(form->objectName().toUtf8() + ".Caption").value_or(QByteArray());
        if (!caption.isEmpty()) {
            form->setWindowTitle(cp1251::decode(caption));
        }
        // Translating a widget may replace its internal children, so the named components are
        // taken first and each is checked to be still alive.
        QList<QPointer<QObject>> components;
        // findChildren searches recursively, so nested components and the menus and actions owned
        // by the form are included. Unnamed objects are skipped.
        for (QObject* component : form->findChildren<QObject*>()) {
            if (!component->objectName().isEmpty()) {
                components.append(component);
            }
        }
        for (const QPointer<QObject>& component : components) {
            // The QPointer has become null if translating an earlier component destroyed this one.
            if (component != nullptr) {
                translator.translate(component);
            }
        }
    }
}

} // namespace lc
