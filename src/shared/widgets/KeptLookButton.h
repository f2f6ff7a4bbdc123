#pragma once

#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QString>

#include <array>

namespace lc {

// A push button that keeps the pictures of the looks it last showed (enabled and disabled, say)
// and shows a kept one again instead of having the style draw it anew. Buttons that a transfer
// disables and enables again at every upload repaint at the cost of a copy; each picture is kept
// with everything the style draws it from (state, size, text, font, palette, style), so any change
// to the button draws it afresh.
class KeptLookButton : public QPushButton {
public:
    KeptLookButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        int State = 0;
        int Features = 0;
        QSize Size;
        qreal Ratio = 0;
        qint64 Palette = 0;
        QFont Font;
        const QStyle* Style = nullptr;
        qint64 Icon = 0;
        QSize IconSize;
        int Direction = 0;
        QString Text;
        QPixmap Picture;

        bool sameAs(const Look& other) const;
    };
    std::array<Look, 2> m_looks;
    std::size_t m_next = 0;
};

} // namespace lc
