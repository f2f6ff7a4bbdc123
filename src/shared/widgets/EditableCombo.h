#pragma once

class QComboBox;
class QWidget;

namespace lc {

// A combo box that takes typed text, editable from its making: its line edit then follows it in
// the window's tab order. Made editable later, the line edit would join the tab order after every
// widget made before then, so that Shift+Tab from the widget before the combo box came back to the
// combo box, and Tab from the window's last widget skipped to it.
QComboBox* NewEditableCombo(QWidget* parent);

} // namespace lc
