/*
 * Checks that a window has exactly one label reading "Стаутс:", that this label has the given
 * object name and is visible, and that it sits just left of the link panel's status label, no more
 * than four "x" widths away, on the same row as the status label's centre.
 */
#pragma once

#include "shared/widgets/ScaleLinkPanel.h"

#include <QApplication>
#include <QLabel>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>

namespace lc::testing {

// The window's one "Стаутс:" is the label of that name, shown right before the link's status line
// and on its line.
inline void expectStatusCaption(const QWidget& window, const ScaleLinkPanel& link, const char* name)
{
    // Pending layout events run first so that the widgets have real positions and sizes.
    QApplication::processEvents();
    const auto labels = window.findChildren<QLabel*>();
    const auto captions = std::count_if(labels.begin(), labels.end(),
                                        [](const QLabel* label) { return label->text() == QStringLiteral("Стаутс:"); });
    EXPECT_EQ(captions, 1);
    const auto* caption = window.findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(caption, nullptr) << name;
    EXPECT_EQ(caption->text(), QStringLiteral("Стаутс:"));
    ASSERT_TRUE(caption->isVisible());
    const QLabel& status = *link.Statuslabel;
    // Both rectangles are mapped into window coordinates because the caption and the status label
    // may have different parents.
    const QRect captionAt(caption->mapTo(&window, QPoint(0, 0)), caption->size());
    const QRect statusAt(status.mapTo(&window, QPoint(0, 0)), status.size());
    EXPECT_LE(captionAt.right(), statusAt.left()) << "before the status line";
    EXPECT_LE(statusAt.left() - captionAt.right(), caption->fontMetrics().horizontalAdvance(u'x') * 4)
        << "right before it";
    EXPECT_TRUE(captionAt.top() <= statusAt.center().y() && statusAt.center().y() <= captionAt.bottom())
        << "on its line";
}

} // namespace lc::testing
