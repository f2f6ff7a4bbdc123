#include "programs/TabChain.h"

#include "programs/WidgetNames.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTimeEdit>
#include <QTest>

namespace lc::testing {

namespace {

// Only a hang runs this out; a loaded machine activates a window well within it.
constexpr int kActivationGuardMs = 30000;

// A stop of a tab chain as a reader of the failure finds it: a button also by its text.
QString Stop(const QWidget& window, const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button != nullptr && !button->text().isEmpty()) {
        return Where(window, widget) + QStringLiteral(" \"") + Shown(button->text()) + u'"';
    }
    return Where(window, widget);
}

QString Stops(const QWidget& window, const QList<QWidget*>& stops)
{
    QStringList names;
    for (const QWidget* stop : stops) {
        names << Stop(window, *stop).section(QStringLiteral(": "), 1);
    }
    return names.join(QStringLiteral(" > "));
}

// How many presses of Tab a widget may keep for itself before the focus moves on: a date one per
// section (day, month, year), a grid that walks its cells one per cell, any other widget none.
int PressesWithin(const QWidget& widget)
{
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(&widget)) {
        return date->sectionCount();
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget);
        view != nullptr && view->tabKeyNavigation() && view->model() != nullptr) {
        return view->model()->rowCount() * view->model()->columnCount() + 1;
    }
    return 0;
}

// The widgets of the window that Tab can bring the focus to, as they stand.
QList<QWidget*> TabStops(const QWidget& window)
{
    QList<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&window) && widget->isEnabled() && widget->focusProxy() == nullptr
            && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            stops << widget;
        }
    }
    return stops;
}

struct TabWalk {
    QList<QWidget*> stops; // in the order the focus reached them, without the start
    QString fault;
};

// Presses Tab (or Shift+Tab) on the widget with the focus until the focus comes back to `start`.
TabWalk WalkTabChain(QWidget& window, QWidget& start, bool forward)
{
    const QString key = forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    // Every widget of the window once, and the cells of its views.
    int pressesLeft = 1;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        pressesLeft += 1 + PressesWithin(*widget);
    }
    TabWalk walk;
    QWidget* at = &start;
    int within = 0;
    while (true) {
        if (--pressesLeft < 0) {
            walk.fault = QStringLiteral("%1 does not come back to %2").arg(key, Stop(window, start));
            break;
        }
        if (forward) {
            QTest::keyClick(at, Qt::Key_Tab);
        } else {
            QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || (now != &window && !window.isAncestorOf(now))) {
            walk.fault = QStringLiteral("%1 on %2 takes the focus out of the window").arg(key, Stop(window, *at));
            break;
        }
        if (now == at && within < PressesWithin(*at)) {
            ++within;
            continue;
        }
        if (now == &start && (now != at || TabStops(window) == QList<QWidget*>{at})) {
            break;
        }
        if (now == at) {
            walk.fault = QStringLiteral("%1 on %2 keeps the focus there").arg(key, Stop(window, *at));
            break;
        }
        if (walk.stops.contains(now)) {
            walk.fault = QStringLiteral("%1 on %2 goes back to %3, in a loop without %4: %5")
                             .arg(key, Stop(window, *at), Stop(window, *now), Stop(window, start),
                                  Stops(window, walk.stops));
            break;
        }
        walk.stops << now;
        at = now;
        within = 0;
    }
    return walk;
}

} // namespace

QStringList TabChainFaults(QWidget& window)
{
    // The window a user walks is the active one, which gives the focus to the first stop of its chain.
    window.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, kActivationGuardMs)) {
        return {window.objectName() + QStringLiteral(": does not become the active window")};
    }
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr || !window.isAncestorOf(start)) {
        if (TabStops(window).isEmpty()) {
            return {};
        }
        return {window.objectName() + QStringLiteral(": no widget has the focus")};
    }
    if (!start->isVisibleTo(&window)) {
        return {Stop(window, *start) + QStringLiteral(" has the focus out of sight")};
    }
    const TabWalk forward = WalkTabChain(window, *start, true);
    if (!forward.fault.isEmpty()) {
        return {forward.fault};
    }
    const TabWalk backward = WalkTabChain(window, *start, false);
    if (!backward.fault.isEmpty()) {
        return {backward.fault};
    }
    QList<QWidget*> reversed(forward.stops.rbegin(), forward.stops.rend());
    if (backward.stops != reversed) {
        return {QStringLiteral("%1: from %2 Shift+Tab walks %3\n  where Tab walks %4")
                    .arg(window.objectName(), Stop(window, *start).section(QStringLiteral(": "), 1),
                         Stops(window, backward.stops), Stops(window, forward.stops))};
    }
    // After the walks, which left one radio button of each group a stop.
    QList<QWidget*> unreached;
    for (QWidget* stop : TabStops(window)) {
        if (stop != start && !forward.stops.contains(stop)) {
            unreached << stop;
        }
    }
    if (!unreached.isEmpty()) {
        return {QStringLiteral("%1: Tab never reaches %2").arg(window.objectName(), Stops(window, unreached))};
    }
    return {};
}

} // namespace lc::testing
