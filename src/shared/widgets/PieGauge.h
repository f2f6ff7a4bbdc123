#pragma once

#include <QProgressBar>

namespace lc {

// The transfer gauge of the communication windows: a pie that fills clockwise from twelve o'clock,
// with the percentage beside it. It keeps the progress bar's size, and a new value repaints only
// the pie and its text (the style's progress bar draws gradients and moving stripes at every
// value, which cost more than a transfer's frames).
class PieGauge : public QProgressBar {
public:
    explicit PieGauge(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lc
