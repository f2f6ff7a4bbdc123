/*
 * Draws a one-line label that shortens its text to the width it has. minimumSizeHint caps the
 * width the layout asks for, shownText elides with the label's mode at the width left inside the
 * frame and margins, and paintEvent and the tooltip both compare it with text() to decide whether
 * the text was cut.
 */
#include "shared/widgets/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace lc {

namespace {

// The least width is measured in widths of 'x'.
constexpr int kLeastCharacters = 8;

} // namespace

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), m_mode(mode)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    // Example: with 'x' 7 pixels wide and no frame or margin, least is 56. A long text then asks
    // for 56 pixels, while "OK" keeps its own smaller width.
    const int least = fontMetrics().horizontalAdvance(QLatin1Char('x')) * kLeastCharacters + 2 * (frameWidth() + margin());
    return {std::min(whole.width(), least), whole.height()};
}

QRect ElidedLabel::textRect() const
{
    // contentsRect already leaves out the frame; QLabel's margin is taken off each side as well.
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), m_mode, textRect().width());
}

bool ElidedLabel::event(QEvent* event)
{
    // The full text is offered only when the label has no tooltip of its own and the text shown is
    // cut. Returning true consumes the event so the label's own handling adds nothing.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    // An uncut text is drawn by QLabel as usual.
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // visualAlignment mirrors left and right for right-to-left layouts, and isEnabled picks the
    // disabled colours.
    style()->drawItemText(&painter, textRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shown, foregroundRole());
}

} // namespace lc
