#pragma once

// How the keyboard walks a window: Tab and Shift+Tab from control to control.

#include <QStringList>

class QWidget;

namespace lc::testing {

// The window's tab chain as a user walks it with the keyboard, from the widget that has the focus:
// Tab after Tab until the focus comes back to it, then Shift+Tab after Shift+Tab until it comes back
// again, each key pressed on the widget with the focus. One line for each fault: no focus, or the
// focus on a widget out of sight; a walk that falls into a loop without its start, leaves the window
// or stays on one widget; a backward walk that is not the forward one reversed; a widget that could
// take the focus and that Tab never reaches. A widget that moves on within itself (a date from day
// to month) counts once.
QStringList TabChainFaults(QWidget& window);

} // namespace lc::testing
