#include "labeldesigner/app/ToolBarIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <functional>

namespace lc {

namespace {

constexpr int kSize = 24;

QIcon Standard(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    draw(painter);
    return QIcon(pixmap);
}

QIcon Letter(const QString& text, const QColor& colour)
{
    return Drawn([&](QPainter& painter) {
        QFont font = painter.font();
        font.setPixelSize(18);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
    });
}

} // namespace

QIcon MakeToolBarIcon(ToolBarIcon icon)
{
    switch (icon) {
    case ToolBarIcon::New:
        return Standard(QStyle::SP_FileIcon);
    case ToolBarIcon::Open:
        return Standard(QStyle::SP_DialogOpenButton);
    case ToolBarIcon::Settings:
        return Standard(QStyle::SP_FileDialogDetailedView);
    case ToolBarIcon::Save:
        return Standard(QStyle::SP_DialogSaveButton);
    case ToolBarIcon::Send:
        return Standard(QStyle::SP_ArrowRight);
    case ToolBarIcon::Exit:
        return Standard(QStyle::SP_DialogCloseButton);
    case ToolBarIcon::Selection:
        return Drawn([](QPainter& painter) {
            painter.setBrush(Qt::black);
            painter.drawPolygon(QPolygon({QPoint(7, 3), QPoint(7, 20), QPoint(11, 15), QPoint(17, 15)}));
        });
    case ToolBarIcon::Delete:
        return Letter(QStringLiteral("X"), Qt::red);
    case ToolBarIcon::Text:
        return Letter(QStringLiteral("T"), Qt::black);
    case ToolBarIcon::Parameter:
        return Letter(QStringLiteral("P"), Qt::darkBlue);
    case ToolBarIcon::VerticalLine:
        return Drawn([](QPainter& painter) { painter.drawLine(12, 3, 12, 21); });
    case ToolBarIcon::HorizontalLine:
        return Drawn([](QPainter& painter) { painter.drawLine(3, 12, 21, 12); });
    case ToolBarIcon::Rect:
        return Drawn([](QPainter& painter) { painter.drawRect(4, 6, 16, 12); });
    case ToolBarIcon::BarCode:
        return Drawn([](QPainter& painter) {
            for (const int x : {4, 7, 8, 11, 14, 15, 18, 20}) {
                painter.drawLine(x, 4, x, 20);
            }
        });
    case ToolBarIcon::Logo:
        return Drawn([](QPainter& painter) {
            painter.drawRect(3, 5, 18, 14);
            painter.drawPolyline(QPolygon({QPoint(4, 18), QPoint(10, 11), QPoint(14, 15), QPoint(17, 12), QPoint(20, 18)}));
        });
    }
    return {};
}

} // namespace lc
