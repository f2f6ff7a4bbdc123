#pragma once

// How the window checks name a widget and its text in the lines they report.

#include <QString>

class QWidget;

namespace lc::testing {

// A widget as a reader of the failure finds it: the window's objectName, then the widget's, else
// its kind inside the nearest named parent.
QString Where(const QWidget& window, const QWidget& widget);

// The text as drawn: a mnemonic's "&" is not shown, "&&" shows one "&", and blanks at the end
// show nothing.
QString Shown(const QString& text);

} // namespace lc::testing
