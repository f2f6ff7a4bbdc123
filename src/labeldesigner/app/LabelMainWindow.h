#pragma once

#include <QMainWindow>

// Labelcraft's main window: the label control below a menu bar and a tool bar, a status bar at
// the bottom.
class TForma1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForma1(QWidget* parent = nullptr);
};
