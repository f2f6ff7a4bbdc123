/*
 * Repaints the button from up to two stored pictures instead of drawing it through the style each
 * time. paintEvent describes the wanted look from the style option and the widget, reuses a stored
 * picture whose look is the same, and otherwise renders a new one into the slot whose turn it is.
 */
#include "shared/widgets/KeptLookButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace lc {

KeptLookButton::KeptLookButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

bool KeptLookButton::Look::sameAs(const Look& other) const
{
    // Every field but Picture is compared. qreal ratios are compared exactly.
    return State == other.State && Features == other.Features && Size == other.Size && Ratio == other.Ratio &&
           Palette == other.Palette && Font == other.Font && Style == other.Style && Icon == other.Icon &&
           IconSize == other.IconSize && Direction == other.Direction && Text == other.Text;
}

void KeptLookButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The palette and icon enter the look by their cache keys, which change whenever their
    // contents change.
    Look wanted{int(option.state), int(option.features), size(), devicePixelRatioF(), option.palette.cacheKey(),
                font(), style(), option.icon.cacheKey(), option.iconSize, int(option.direction),
                option.text, QPixmap()};
    const Look* shown = nullptr;
    for (const Look& kept : m_looks) {
        // A slot never filled has a null picture and is never taken as a match.
        if (!kept.Picture.isNull() && kept.sameAs(wanted)) {
            shown = &kept;
        }
    }
    if (shown == nullptr) {
        // The pixmap is sized in device pixels and tagged with the ratio, so it draws at the
        // widget's logical size.
        wanted.Picture = QPixmap(size() * wanted.Ratio);
        wanted.Picture.setDevicePixelRatio(wanted.Ratio);
        wanted.Picture.fill(Qt::transparent);
        {
            // The painter sits in its own scope so that it ends on the pixmap before the look is
            // moved into its slot.
            QStylePainter painter(&wanted.Picture, this);
            painter.drawControl(QStyle::CE_PushButton, option);
        }
        Look& slot = m_looks[m_next];
        // Slots are replaced in turn. Painting enabled, then disabled, then enabled fills slot 0
        // and then slot 1, and the third paint finds slot 0.
        m_next = (m_next + 1) % m_looks.size();
        slot = std::move(wanted);
        shown = &slot;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown->Picture);
}

} // namespace lc
