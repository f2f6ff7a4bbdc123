// Loaded into a program with LD_PRELOAD, ends it as soon as its first window has painted, so that a
// whole process's start-up - loading, set-up, the first window on the screen - can be timed from
// outside without any option in the program itself. Every program timed so ends at the same
// moment of its life: the event loop after the first paint. One that never paints ends with 3
// after a minute.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_quitting && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_quitting = true;
            // Queued, so that the whole window finishes painting first. exit() rather than quit():
            // the windows are not asked to close, so nothing is saved or asked on the way out.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_quitting = false;
};

void install()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new QuitAfterFirstPaint(app));
    QTimer::singleShot(60'000, app, [] { QCoreApplication::exit(3); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
