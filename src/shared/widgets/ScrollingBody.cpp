#include "shared/widgets/ScrollingBody.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace lc {

namespace {

// The least height of a body: a few of its rows stay in sight.
constexpr int kLeastLines = 8;
// What a title bar and a panel take off a screen's height, where the screen does not say.
constexpr int kTitleAndPanel = 68;
// What the window's frame takes off its width, at both sides.
constexpr int kSideFrames = 8;

int scrollBarExtent(const QWidget& area)
{
    return area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
}

class ScreenFit : public QObject {
public:
    ScreenFit(QWidget* window, QSize opening) : QObject(window), m_opening(opening)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once the window has taken its show, which fills its controls on opening (the link's, the
        // status line) and so sets the size it asks for.
        if (event->type() == QEvent::ShowToParent && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            if (const QScreen* screen = window->screen()) {
                if (QLayout* layout = window->layout()) {
                    layout->activate();
                }
                const QSize wanted = m_opening.isValid() ? m_opening : window->sizeHint();
                window->resize(wanted.boundedTo(RoomOnScreen(*screen)).expandedTo(window->minimumSizeHint()));
            }
            deleteLater();
        }
        return false;
    }

private:
    QSize m_opening;
};

} // namespace

ScrollingBody::ScrollingBody(QLayout* body, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No stop of its own in the tab order: its fields are the stops.
    setFocusPolicy(Qt::NoFocus);
    // Made inside the window, so that the body's widgets keep their places in the window's tab
    // order: the first field keeps the focus on opening, and Return there presses the button it
    // presses in a window that does not scroll.
    auto* page = new QWidget(this);
    page->setLayout(body);
    body->setContentsMargins(0, 0, 0, 0);
    setWidget(page);
    // A field that takes the focus comes into sight, also when the focus comes from a control in
    // reach outside the body (the area itself scrolls only for moves between its own fields).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && widget()->isAncestorOf(now)) {
            ensureWidgetVisible(now);
        }
    });
}

QSize ScrollingBody::sizeHint() const
{
    const QSize page = widget()->sizeHint();
    const int frame = 2 * frameWidth();
    return {page.width() + frame + scrollBarExtent(*this), page.height() + frame};
}

QSize ScrollingBody::minimumSizeHint() const
{
    const QSize page = widget()->minimumSizeHint();
    const int frame = 2 * frameWidth();
    const int least = std::min(page.height(), fontMetrics().height() * kLeastLines);
    return {page.width() + frame + scrollBarExtent(*this), least + frame};
}

QSize RoomOnScreen(const QScreen& screen)
{
    return screen.availableGeometry().size() - QSize(kSideFrames, kTitleAndPanel);
}

void OpenWithinScreen(QWidget* window, QSize opening)
{
    new ScreenFit(window, opening);
}

} // namespace lc
