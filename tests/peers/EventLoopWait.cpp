/*
 * Waits by running a local event loop, not by sleeping. waitUntil polls the condition every
 * millisecond, and a single-shot guard timer ends the loop if the condition never holds.
 * waitUntilPainted uses it to wait for the window to be exposed and then forces one paint.
 */
#include "peers/EventLoopWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lc::sim {

bool waitUntil(const std::function<bool()>& condition, int guardMs)
{
    // Skips the loop entirely when the condition already holds.
    if (condition()) {
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.quit();
        }
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    guard.start(guardMs);
    loop.exec();
    // Checked once more, so a loop ended by the guard still reports true if the condition held by
    // then.
    return condition();
}

bool waitUntilPainted(QWidget& window, int guardMs)
{
    const bool exposed = waitUntil(
        [&] { return window.isVisible() && window.windowHandle() != nullptr && window.windowHandle()->isExposed(); },
        guardMs);
    if (exposed) {
        // repaint paints at once, and processEvents then handles what the paint posted.
        window.repaint();
        QCoreApplication::processEvents();
    }
    return exposed;
}

} // namespace lc::sim
