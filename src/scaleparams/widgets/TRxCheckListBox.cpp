/*
 * Sizes a check list to fit all its items: the minimum size sums the item heights and takes the
 * widest item, and every model change asks the layout to measure again.
 */
#include "scaleparams/widgets/TRxCheckListBox.h"

#include <algorithm>

namespace lc {

TRxCheckListBox::TRxCheckListBox(QWidget* parent) : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QAbstractItemModel* items = model();
    connect(items, &QAbstractItemModel::dataChanged, this, &QWidget::updateGeometry);
    connect(items, &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &QWidget::updateGeometry);
}

QSize TRxCheckListBox::sizeHint() const
{
    return minimumSizeHint();
}

QSize TRxCheckListBox::minimumSizeHint() const
{
    int width = 0;
    int height = 0;
    for (int row = 0; row < count(); ++row) {
        const QSize item = sizeHintForIndex(model()->index(row, 0));
        width = std::max(width, item.width());
        // Spacing lies on both sides of each item; for example three items 20 high, spacing 0 and
        // frame 1 give 60 + 2 = 62.
        height += item.height() + 2 * spacing();
    }
    const int frame = 2 * frameWidth();
    const QSize least = QListWidget::minimumSizeHint();
    return {std::max(least.width(), width + frame), std::max(least.height(), height + frame)};
}

} // namespace lc
