/*
 * Makes the tool bar's icons without image files. Some come from the current style's standard
 * icons, and the rest are drawn with QPainter on a transparent 24×24 pixmap. MakeToolBarIcon takes
 * the picture for an enum value and rebuilds it at several sizes. For each size it adds a greyed,
 * faded copy as the disabled picture, so a disabled button looks lighter even when its picture is
 * mostly white.
 */
#include "labeldesigner/app/ToolBarIcons.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <functional>

namespace lc {

namespace {

// The edge of every drawn picture. All drawing coordinates below lie in this 24×24 box.
constexpr int kSize = 24;

QIcon Standard(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

// The draw function starts with an antialiased, 2-pixel black pen on a transparent background, and
// it may change pen or brush itself.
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

// The letter is 18 pixels high, bold, and centred in the whole box.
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

// How strongly a disabled button still shows its picture.
constexpr double kDisabledOpacity = 0.3;

// The picture in grey and faint, for a button that does nothing now. The style's own disabled look
// only turns the colours grey, which leaves a white page (the new-label picture) as it was.
QPixmap Faded(const QPixmap& pixmap)
{
    // Converting to ARGB32 lets each scan line be read as an array of QRgb values.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // An opaque red pixel (255, 0, 0, 255) gives grey (255·11)/32 = 87 and alpha 255·0.3 =
            // 76, so it becomes (87, 87, 87, 76).
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, int(qAlpha(line[x]) * kDisabledOpacity));
        }
    }
    return QPixmap::fromImage(image);
}

// The icon at the sizes a tool bar asks for, each with its faded disabled picture.
QIcon WithFadedDisabled(const QIcon& icon)
{
    QIcon result;
    // A size for which the icon yields a null pixmap is skipped, so the result holds only the
    // sizes that gave a picture.
    for (const int size : {16, 22, 24, 32, 48}) {
        const QPixmap normal = icon.pixmap(size, QIcon::Normal);
        if (!normal.isNull()) {
            result.addPixmap(normal, QIcon::Normal);
            result.addPixmap(Faded(normal), QIcon::Disabled);
        }
    }
    return result;
}

QIcon Picture(ToolBarIcon icon)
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
            // A filled arrow pointer. The tip is at (7, 3), and the shaft runs down to (7, 20).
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
            // Bars of width one or two (x 7–8, 14–15) with uneven gaps suggest a barcode.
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
    // Reached only for a value outside the enum, and gives an empty icon.
    return {};
}

} // namespace

// Every tool bar icon goes through WithFadedDisabled, so each one gets the faded disabled look.
QIcon MakeToolBarIcon(ToolBarIcon icon)
{
    return WithFadedDisabled(Picture(icon));
}

} // namespace lc
