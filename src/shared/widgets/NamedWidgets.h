#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace lc {

// A window's button or label under the objectName the language files know it by.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& caption);
QSpinBox* NamedSpin(QWidget* parent, const char* name, int low, int high, int value);

} // namespace lc
