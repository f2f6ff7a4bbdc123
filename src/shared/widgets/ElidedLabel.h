#pragma once

#include <QLabel>

namespace lc {

// A one-line label for texts of any length (a picture's path, a port's error): a text wider than
// the label is drawn shortened with "…" where the mode says, and shows whole in the tooltip. The
// layout gets no more than a few characters' width from it, so a long text never widens the window;
// text() stays the whole text, for the language files and whoever reads it.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as drawn at the label's present width.
    QString shownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;

    Qt::TextElideMode m_mode;
};

} // namespace lc
