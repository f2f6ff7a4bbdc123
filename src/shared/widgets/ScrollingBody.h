#pragma once

#include <QScrollArea>

class QLayout;
class QScreen;

namespace lc {

// The body of a window taller than a laptop's screen: it shows whole where the screen has room
// and scrolls up and down where it has not. Its width is the body's own, so it never scrolls
// sideways. What must stay in reach (the closing button, the status line) is laid out beside it.
class ScrollingBody : public QScrollArea {
    Q_OBJECT
public:
    // The body's widgets, laid out by `body`, move onto the scrolling page; they keep their
    // objectNames (the language files find them in the window as before) and their places in the
    // window's tab order.
    ScrollingBody(QLayout* body, QWidget* parent);
    // The page with `body` on it, which the body's widgets belong to.
    QWidget* Page() const { return widget(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// The room a screen leaves a window beside a title bar, a panel and the frame's sides.
QSize RoomOnScreen(const QScreen& screen);

// The window opens, the first time, at `opening` (by default its own size, as its opening has filled
// its controls) cut to the room its screen leaves, never below its least size, so that a window with
// a scrolling body shows whole wherever it can.
void OpenWithinScreen(QWidget* window, QSize opening = QSize());

} // namespace lc
