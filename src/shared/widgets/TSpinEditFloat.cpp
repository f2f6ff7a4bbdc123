/*
 * A single-line edit for decimal numbers whose value is always parsed from its text, with a
 * two-arrow button widget laid over its right edge. Typed keys go through typedChar into KeyPress,
 * which refuses, rewrites the selection or caret, or leaves the key to QLineEdit. SetValue clamps
 * and formats the text and records the locale it was written in, so a later locale change can read
 * the text back correctly. When the user may not edit, the text-changing shortcuts, context menu
 * actions and middle-click paste are refused, while the arrows still step the value unless the
 * edit is read-only.
 */
#include "shared/widgets/TSpinEditFloat.h"

#include "shared/text/DecimalText.h"
#include "shared/widgets/Beep.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace lc {

namespace {

constexpr char16_t kEnter = u'\r';
constexpr char16_t kBackspace = u'\b';

// Only C0 controls count; DEL (0x7F) is treated as printable.
bool isControl(QChar key)
{
    return key.unicode() < 0x20;
}

// The character that a key types, as the edit's character steps see it: none for keys that only
// move or edit (arrows, Delete, Home, ...), a control character for Enter, Backspace, Escape and
// Ctrl combinations.
QChar typedChar(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(kEnter);
    case Qt::Key_Backspace:
        return QChar(kBackspace);
    case Qt::Key_Escape:
        return QChar(0x1B);
    default:
        break;
    }
    // Ctrl+Alt is how some keyboards type a character (AltGr); Ctrl alone is a shortcut.
    if ((event.modifiers() & Qt::ControlModifier) && !(event.modifiers() & Qt::AltModifier)) {
        // Ctrl+letter yields a control character, which reaches KeyPress; other Ctrl combinations
        // report nothing and fall through to QLineEdit.
        return event.text().size() == 1 && isControl(event.text().at(0)) ? event.text().at(0) : QChar();
    }
    return event.text().size() == 1 ? event.text().at(0) : QChar();
}

// Standard shortcuts that change the text without typing a character, so typedChar never shows
// them to KeyPress.
bool changesText(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Delete, QKeySequence::DeleteEndOfWord,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
          QKeySequence::Undo, QKeySequence::Redo}) {
        if (event.matches(key)) {
            return true;
        }
    }
    return false;
}

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // NoFocus keeps the keyboard focus in the edit; the Ignored size policy lets the vertical
    // layout split the button's height evenly between the two arrows.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

} // namespace

TSpinEditFloat::TSpinEditFloat(QWidget* parent) : QLineEdit(parent), m_button(new QWidget(this)), m_textLocale(locale())
{
    m_button->setObjectName(QStringLiteral("Button"));
    m_button->resize(kButtonWidth, kButtonHeight);
    auto* up = arrowButton(m_button, Qt::UpArrow);
    auto* down = arrowButton(m_button, Qt::DownArrow);
    auto* layout = new QVBoxLayout(m_button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    for (QToolButton* button : {up, down}) {
        // The arrows take no focus, so pressing one must focus the edit itself.
        connect(button, &QToolButton::pressed, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    connect(up, &QToolButton::clicked, this, [this] { UpClick(); });
    connect(down, &QToolButton::clicked, this, [this] { DownClick(); });

    // A dropped text would skip every check of the typed keys.
    setAcceptDrops(false);
    setText(QStringLiteral("0") + DecimalSeparator() + QStringLiteral("00"));
    LayOut();
}

QChar TSpinEditFloat::DecimalSeparator() const
{
    const QString point = locale().decimalPoint();
    // Only the first character of the locale's decimal point is used; an empty one falls back to
    // '.'.
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

double TSpinEditFloat::Value() const
{
    return ParseDecimalText(text(), locale()).value_or(m_minValue);
}

void TSpinEditFloat::SetValue(double value)
{
    m_textLocale = locale();
    // Recording the locale here lets changeEvent parse this exact text again after a locale
    // switch.
    setText(FormatDecimalText(CheckValue(value), m_precision, m_digits, m_textLocale));
}

double TSpinEditFloat::CheckValue(double value) const
{
    // With bounds 0 and 10, 12 becomes 10 and -1 becomes 0; equal bounds, including the default 0
    // and 0, leave any value unchanged.
    if (m_minValue != m_maxValue) {
        if (value < m_minValue) {
            return m_minValue;
        }
        if (value > m_maxValue) {
            return m_maxValue;
        }
    }
    return value;
}

void TSpinEditFloat::SetDigits(int value)
{
    m_digits = value;
    // The text is read back with the old format and rewritten with the new one.
    SetValue(Value());
}

void TSpinEditFloat::SetPrecision(int value)
{
    m_precision = value;
    SetValue(Value());
}

QWidget* TSpinEditFloat::Button() const
{
    return m_button;
}

bool TSpinEditFloat::IsValidChar(QChar key) const
{
    if (!m_editorEnabled) {
        // With typing off, only Enter, Escape and Ctrl characters pass; Backspace is refused as
        // well.
        return isControl(key) && key != kBackspace;
    }
    if (isControl(key)) {
        return key != kEnter;
    }
    return key == u'+' || key == u'-' || (key >= u'0' && key <= u'9') || key == DecimalSeparator();
}

void TSpinEditFloat::UpClick()
{
    StepBy(m_increment);
}

void TSpinEditFloat::DownClick()
{
    StepBy(-m_increment);
}

void TSpinEditFloat::StepBy(double delta)
{
    if (isReadOnly()) {
        Beep();
    } else {
        // Clamped in SetValue: 9.8 plus an increment of 0.5 with MaxValue 10 shows 10.
        SetValue(Value() + delta);
    }
}

void TSpinEditFloat::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->key() == Qt::Key_Up ? UpClick() : DownClick();
        event->accept();
        return;
    }
    if (!UserMayEdit() && changesText(*event)) {
        event->accept();
        return;
    }
    const QChar key = typedChar(*event);
    if (!key.isNull() && KeyPress(key)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TSpinEditFloat::KeyPress(QChar key)
{
    if (key == kEnter) {
        if (!ClickDefaultButtons()) {
            Beep();
        }
        return true;
    }
    // A minus sign, like any key on a read-only edit, goes straight to QLineEdit without the
    // checks below.
    if (isReadOnly() || key == u'-') {
        return false;
    }
    if (!IsValidChar(key)) {
        Beep();
        return true;
    }
    // Backspace, Escape and the Ctrl keys keep their usual meaning; the rest is about typing.
    if (isControl(key)) {
        return false;
    }

    const QChar separator = DecimalSeparator();
    const bool isSeparator = key == separator;
    if (hasSelectedText()) {
        if (isSeparator) {
            setCursorPosition(selectionStart());
        } else if (selectedText().size() == text().size()) {
            setText(QStringLiteral("0") + separator + QStringLiteral("00"));
            setCursorPosition(0);
        } else {
            // A partial selection is dropped and the character goes in at its end instead of
            // replacing it.
            setCursorPosition(selectionEnd());
        }
    }
    const QString current = text();
    const int caret = cursorPosition();
    // Counted from 1 like the caret's positions after a character; 0: no separator.
    const int p = int(current.indexOf(separator)) + 1;

    if (isSeparator) {
        if (p > 0) {
            setCursorPosition(p);
            return true;
        }
        // Without a separator and with negative Digits, the separator is typed at the end of the
        // text.
        if (m_digits < 0) {
            setCursorPosition(int(current.size()));
        }
        return false;
    }
    // The typed character replaces a leading 0 instead of going in front of it: "0.00" with the
    // caret at 1, then 5, gives "5.00".
    if (caret <= 1 && current.startsWith(u'0')) {
        setSelection(0, 1);
        return false;
    }
    if (m_digits > 0 && p > 0) {
        // With Digits 2 and p 3, a caret at 5 or later would type a third decimal, so it is
        // refused; at 3 or 4 the next decimal is selected and overwritten.
        if (caret >= p + m_digits) {
            Beep();
            return true;
        }
        if (caret >= p && caret < current.size()) {
            setSelection(caret, 1);
        }
    }
    return false;
}

bool TSpinEditFloat::ClickDefaultButtons()
{
    QWidget* form = window();
    const bool hadSelection = hasSelectedText();
    const int start = hadSelection ? selectionStart() : cursorPosition();
    const int length = hadSelection ? int(selectedText().size()) : 0;

    const QPointer<TSpinEditFloat> self(this);
    bool clicked = false;
    // Only direct children of the window are searched. QPointer lets the loop notice when a click
    // deletes a button or this edit, for example by closing the dialog.
    for (const QPointer<QPushButton> button : form->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button == nullptr || !button->isDefault() || !button->isEnabled() || !button->isVisibleTo(form)) {
            continue;
        }
        // The edit loses focus and the button gains it before the click, as when the button is
        // clicked with the mouse.
        clearFocus();
        button->setFocus(Qt::OtherFocusReason);
        button->click();
        clicked = true;
        if (self == nullptr) {
            return true;
        }
    }
    if (clicked) {
        // The focus and the selection saved before the clicks are given back to the edit.
        setFocus(Qt::OtherFocusReason);
        if (m_autoSelect) {
            selectAll();
        } else {
            setSelection(start, length);
        }
    }
    return clicked;
}

void TSpinEditFloat::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click places the caret where the user clicked; coming back to the window or from a menu
    // keeps what was selected.
    const Qt::FocusReason reason = event->reason();
    if (m_autoSelect && reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        selectAll();
    }
}

void TSpinEditFloat::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    LayOut();
}

void TSpinEditFloat::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The minimum height follows the font's height.
        LayOut();
    } else if (event->type() == QEvent::LocaleChange && locale() != m_textLocale) {
        // The text is parsed in the locale it was written in, then written again in the new one:
        // "1,50" written with a comma separator reads 1.5 and then shows as "1.50" under a point
        // locale.
        SetValue(ParseDecimalText(text(), m_textLocale).value_or(m_minValue));
    }
}

void TSpinEditFloat::LayOut()
{
    setMinimumHeight(fontMetrics().height() + 7);
    // The button sits 5 pixels in from the right edge and 3 pixels in from the top and bottom.
    const int buttonLeft = width() - kButtonWidth - 5;
    m_button->setGeometry(buttonLeft, 3, kButtonWidth, std::max(0, height() - 6));

    // The text ends 3 pixels left of the button, whatever frame the style draws.
    setTextMargins(0, 0, 0, 0);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // Width 100 puts the button at 80; a contents right edge of 96 then gives a right margin of 97
    // − 77 = 20.
    setTextMargins(0, 0, std::max(0, contents.right() + 1 - (buttonLeft - 3)), 0);
}

void TSpinEditFloat::contextMenuEvent(QContextMenuEvent* event)
{
    // Qt names its standard menu actions, and that is how the ones that change text are found
    // below; the menu is deleted once exec returns.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (!UserMayEdit()) {
        for (QAction* action : menu->actions()) {
            const QString name = action->objectName();
            if (name == u"edit-paste" || name == u"edit-cut" || name == u"edit-delete" || name == u"edit-undo" ||
                name == u"edit-redo") {
                action->setEnabled(false);
            }
        }
    }
    menu->exec(event->globalPos());
}

void TSpinEditFloat::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection of another program.
    if (event->button() == Qt::MiddleButton && !UserMayEdit()) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace lc
