#include "peers/EventLoopWait.h"

#include <QEventLoop>
#include <QTimer>

namespace lc::sim {

bool waitUntil(const std::function<bool()>& condition, int guardMs)
{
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
    return condition();
}

} // namespace lc::sim
