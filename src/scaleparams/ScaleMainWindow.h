#pragma once

#include <QMainWindow>

namespace lc {

// Scalecraft's main window: a menu of the scale tables' editors over a panel naming the scale.
class TFormLabelEditor : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormLabelEditor(QWidget* parent = nullptr);
};

} // namespace lc
