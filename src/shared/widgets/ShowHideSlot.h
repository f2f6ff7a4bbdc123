#pragma once

#include <QWidget>

namespace lc {

// A place in a layout for a child that is shown and hidden often (the transfer gauge). The slot
// stays in the layout and lays the child over itself; the child is in no layout, so showing or
// hiding it repaints only its own rectangle, where showing or hiding a widget of the window's
// layout lays the whole window out again. The slot takes its size hints and size policy from the
// child, hidden or not.
class ShowHideSlot : public QWidget {
public:
    ShowHideSlot(QWidget* child, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_child;
};

} // namespace lc
