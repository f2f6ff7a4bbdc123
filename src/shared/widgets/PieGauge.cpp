#include "shared/widgets/PieGauge.h"

#include <QPainter>

#include <algorithm>

namespace lc {

PieGauge::PieGauge(QWidget* parent) : QProgressBar(parent)
{
    // It fills its own background, so nothing behind it is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PieGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::max(std::min(width(), height()) - 2, 1);
    const QRectF pie(1, (height() - side) / 2.0, side, side);
    const QPalette& colours = palette();
    painter.setPen(QPen(colours.color(QPalette::WindowText), 1));
    painter.setBrush(colours.color(QPalette::Base));
    painter.drawEllipse(pie);
    const int span = std::max(maximum() - minimum(), 1);
    const double done = std::clamp(double(value() - minimum()) / span, 0.0, 1.0);
    if (done > 0) {
        painter.setBrush(colours.color(QPalette::Highlight));
        // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree.
        painter.drawPie(pie, 90 * 16, -int(done * 360 * 16));
    }
    if (isTextVisible()) {
        painter.setPen(colours.color(QPalette::WindowText));
        const QRectF beside(pie.right() + 4, 0, std::max(width() - pie.right() - 4, 0.0), height());
        painter.drawText(beside, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

} // namespace lc
