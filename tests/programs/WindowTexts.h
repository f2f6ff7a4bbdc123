#pragma once

// What a user sees of a window's texts and whether each one is shown whole, whether the window fits
// the screen with its buttons in reach, and the modal windows a command opens.

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace lc::testing {

// Every text of the shown window that its widget cuts short, one line each naming the window,
// the widget and the pixels needed against the pixels there: labels, buttons, check boxes, radio
// buttons, group titles, tabs, column titles and list items, measured with the widget's font
// against the rectangle its style draws the text in. A grid with a fixed row must give every
// column a title and show every column without scrolling sideways. Each page of a tab widget is
// looked at in turn.
QStringList CutTexts(QWidget& window);

// The least size of the shown window and the size it opened at, in the screen's pixels, against the
// room that the screen leaves beside a title bar and a panel: one line for each that does not fit.
QStringList OversizedWindow(const QWidget& window, const QSize& room);

// Every button of the shown window that a user cannot bring whole into sight, one line each: a
// button outside a scroll area must lie whole within the window as it opened, one inside a scroll
// area whole within its view once scrolled to, as a user scrolls.
QStringList UnreachableButtons(QWidget& window);

// Runs `open`, which shows modal windows (the program's own way, through a menu command or a
// dialog's exec); every modal window that comes up is handed to `look` and then closed, so that
// `open` returns. Gives the objectNames of the windows seen, in order.
QStringList WhileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& look);

} // namespace lc::testing
