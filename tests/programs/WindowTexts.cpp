#include "programs/WindowTexts.h"

#include "scaleparams/widgets/TDataGrid.h"
#include "shared/widgets/ElidedLabel.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtMath>

#include <algorithm>

namespace lc::testing {

namespace {

// A widget as a reader of the failure finds it: its objectName, else its kind inside the nearest
// named parent.
QString Where(const QWidget& window, const QWidget& widget)
{
    QString name = widget.objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(widget.metaObject()->className());
        for (const QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
            if (!parent->objectName().isEmpty()) {
                name = parent->objectName() + QStringLiteral(" > ") + name;
                break;
            }
        }
    }
    return window.objectName() + QStringLiteral(": ") + name;
}

// The text as drawn: a mnemonic's "&" is not shown, "&&" shows one "&", and blanks at the end
// show nothing.
QString Shown(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    while (!shown.isEmpty() && shown.back().isSpace()) {
        shown.chop(1);
    }
    return shown;
}

class TextCheck {
public:
    explicit TextCheck(QWidget& window) : m_window(window) {}

    void Subtree(QWidget& root)
    {
        QList<QWidget*> widgets = root.findChildren<QWidget*>();
        widgets.prepend(&root);
        for (QWidget* widget : widgets) {
            if (widget->isVisible()) {
                Widget(*widget);
            }
        }
    }

    QStringList faults;

private:
    void Widget(QWidget& widget)
    {
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            Label(*label);
        } else if (auto* push = qobject_cast<QPushButton*>(&widget)) {
            Button(*push, QStyle::SE_PushButtonContents);
        } else if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
            Button(*check, QStyle::SE_CheckBoxContents);
        } else if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
            Button(*radio, QStyle::SE_RadioButtonContents);
        } else if (auto* tool = qobject_cast<QToolButton*>(&widget)) {
            ToolButton(*tool);
        } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
            GroupTitle(*group);
        } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
            Tabs(*tabs);
        } else if (auto* grid = qobject_cast<TDataGrid*>(&widget)) {
            GridTitles(*grid);
        } else if (auto* table = qobject_cast<QTableView*>(&widget)) {
            ColumnTitles(*table, *table->horizontalHeader());
        } else if (auto* tree = qobject_cast<QTreeView*>(&widget)) {
            ColumnTitles(*tree, *tree->header());
        } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
            ListItems(*list);
        }
    }

    void Cut(const QWidget& widget, const QString& text, const QSize& needed, const QSize& there)
    {
        faults << QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                      .arg(Where(m_window, widget), text)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(there.width())
                      .arg(there.height());
    }

    void Fits(const QWidget& widget, const QString& text, const QSize& needed, const QSize& there)
    {
        if (needed.width() > there.width() || needed.height() > there.height()) {
            Cut(widget, text, needed, there);
        }
    }

    void Label(const QLabel& label)
    {
        QString text = label.text();
        if (text.isEmpty() || !label.pixmap().isNull()) {
            return;
        }
        if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        while (!text.isEmpty() && text.back().isSpace()) {
            text.chop(1);
        }
        const QFontMetrics metrics = label.fontMetrics();
        QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        int indent = label.indent();
        if (indent < 0 && label.frameWidth() > 0) {
            indent = metrics.horizontalAdvance(u'x') / 2;
        }
        if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0) {
            room.setWidth(room.width() - indent);
        }
        if (const auto* elided = qobject_cast<const ElidedLabel*>(&label)) {
            // Shortened on purpose, whole in its tooltip; its one line must still show.
            const QSize needed(metrics.horizontalAdvance(elided->shownText()), metrics.height());
            Fits(label, elided->shownText(), needed, room.size());
            return;
        }
        if (label.wordWrap()) {
            // Broken into lines the way the label breaks them, at words or anywhere in a long one.
            const int needed = label.heightForWidth(label.width());
            Fits(label, text, QSize(label.width(), needed), label.size());
            return;
        }
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), 0, text);
        Fits(label, text, needed.size(), room.size());
    }

    void Button(const QAbstractButton& button, QStyle::SubElement contents)
    {
        const QString text = Shown(button.text());
        if (text.isEmpty()) {
            return;
        }
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
            if (push->isFlat()) {
                option.features |= QStyleOptionButton::Flat;
            }
            if (push->isDefault()) {
                option.features |= QStyleOptionButton::DefaultButton;
            }
            if (push->menu() != nullptr) {
                option.features |= QStyleOptionButton::HasMenu;
            }
        }
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, text);
        if (!button.icon().isNull()) {
            needed.rwidth() += button.iconSize().width() + 4;
        }
        Fits(button, text, needed, room.size());
    }

    void ToolButton(const QToolButton& button)
    {
        const QString text = Shown(button.text());
        if (text.isEmpty() || button.toolButtonStyle() == Qt::ToolButtonIconOnly
            || (button.toolButtonStyle() == Qt::ToolButtonFollowStyle && !button.icon().isNull())) {
            return;
        }
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, text);
        if (button.toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !button.icon().isNull()) {
            needed.rwidth() += button.iconSize().width() + 4;
        }
        Fits(button, text, needed, button.rect().adjusted(margin / 2, 0, -margin / 2, 0).size());
    }

    void GroupTitle(const QGroupBox& group)
    {
        const QString text = Shown(group.title());
        if (text.isEmpty()) {
            return;
        }
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.lineWidth = 1;
        option.textAlignment = group.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group.isCheckable()) {
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        }
        if (group.isFlat()) {
            option.features |= QStyleOptionFrame::Flat;
        }
        QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        if (group.isCheckable()) {
            title |= group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &group);
        }
        // The title is drawn where its style puts it and clipped by the box.
        const QRect shown = title & group.rect();
        const QSize needed = group.fontMetrics().size(Qt::TextShowMnemonic, text);
        if (shown != title || title.width() < needed.width()) {
            Cut(group, text, QSize(title.right() + 1, needed.height()), group.size());
        }
    }

    void Tabs(const QTabBar& bar)
    {
        for (int i = 0; i < bar.count(); ++i) {
            const QString text = Shown(bar.tabText(i));
            if (!bar.isTabVisible(i) || text.isEmpty()) {
                continue;
            }
            QStyleOptionTab option;
            option.initFrom(&bar);
            option.text = bar.tabText(i);
            option.shape = bar.shape();
            option.rect = bar.tabRect(i);
            const QRect room = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
            const QSize needed = bar.fontMetrics().size(Qt::TextShowMnemonic, text);
            // A tab scrolled out of the bar is not seen either.
            const bool inBar = (bar.tabRect(i) & bar.rect()) == bar.tabRect(i);
            if (!inBar || needed.width() > room.width()) {
                Cut(bar, text, needed, inBar ? room.size() : (bar.tabRect(i) & bar.rect()).size());
            }
        }
    }

    void ColumnTitles(const QAbstractItemView& view, const QHeaderView& header)
    {
        if (!header.isVisible() || view.model() == nullptr) {
            return;
        }
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section)) {
                continue;
            }
            const QString text = view.model()->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty()) {
                faults << QStringLiteral("%1: column %2 has no title").arg(Where(m_window, view)).arg(section);
                continue;
            }
            const QSize needed(header.fontMetrics().horizontalAdvance(text) + 2 * margin, header.fontMetrics().height());
            Fits(view, text, needed, QSize(header.sectionSize(section), header.height()));
        }
    }

    void GridTitles(TDataGrid& grid)
    {
        if (grid.FixedRows() == 0) {
            return;
        }
        for (int col = 0; col < grid.ColCount(); ++col) {
            const TColumn* column = grid.ColumnAt(col);
            QString text = column != nullptr ? column->Title().Caption() : QString();
            if (text.isEmpty()) {
                text = grid.Cells(col, 0);
            }
            if (text.isEmpty()) {
                faults << QStringLiteral("%1: column %2 has no title").arg(Where(m_window, grid)).arg(col);
                continue;
            }
            // Drawn 2 pixels in from the left and from the top of its cell.
            const QFontMetrics metrics(column != nullptr ? column->Title().Font() : grid.font());
            const QSize needed(metrics.horizontalAdvance(text) + 2, metrics.height() + 2);
            Fits(grid, text, needed, QSize(grid.ColWidths(col), grid.RowHeights(0)));
            // The few columns of such a grid show side by side, none scrolled out of sight.
            const QHeaderView& top = *grid.horizontalHeader();
            const int section = col - grid.FixedCols();
            if (section >= 0 && top.sectionViewportPosition(section) + top.sectionSize(section) > top.viewport()->width()) {
                faults << QStringLiteral("%1: column \"%2\" ends at %3 px, the grid shows %4")
                              .arg(Where(m_window, grid), text)
                              .arg(top.sectionViewportPosition(section) + top.sectionSize(section))
                              .arg(top.viewport()->width());
            }
        }
    }

    void ListItems(const QListWidget& list)
    {
        const int room = list.viewport()->width();
        for (int row = 0; row < list.count(); ++row) {
            const QListWidgetItem* item = list.item(row);
            if (item->isHidden() || item->text().isEmpty()) {
                continue;
            }
            const QSize needed = list.visualItemRect(item).size().expandedTo(
                const_cast<QListWidget&>(list).sizeHintForIndex(list.model()->index(row, 0)));
            Fits(list, item->text(), needed, QSize(room, needed.height()));
        }
    }

    QWidget& m_window;
};

} // namespace

QStringList CutTexts(QWidget& window)
{
    QApplication::processEvents();
    TextCheck check(window);
    check.Subtree(window);
    // The pages that do not show at first: each tab in turn.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) {
            continue;
        }
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown) {
                continue;
            }
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            check.Subtree(*tabs->widget(page));
        }
        tabs->setCurrentIndex(shown);
    }
    check.faults.removeDuplicates();
    return check.faults;
}

QStringList OversizedWindow(const QWidget& window, const QSize& room)
{
    QStringList faults;
    const qreal ratio = window.devicePixelRatioF();
    const auto check = [&](const char* which, const QSize& size) {
        const QSize onScreen(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
        if (onScreen.width() > room.width() || onScreen.height() > room.height()) {
            faults << QStringLiteral("%1: %2 size %3 x %4 px does not fit %5 x %6")
                          .arg(window.objectName(), QString::fromLatin1(which))
                          .arg(onScreen.width())
                          .arg(onScreen.height())
                          .arg(room.width())
                          .arg(room.height());
        }
    };
    check("least", window.minimumSize().expandedTo(window.minimumSizeHint()));
    check("opening", window.size());
    return faults;
}

QStringList UnreachableButtons(QWidget& window)
{
    QStringList faults;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) {
            continue;
        }
        for (QWidget* parent = button->parentWidget(); parent != &window; parent = parent->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(parent)) {
                area->ensureWidgetVisible(button, 0, 0);
            }
        }
        QApplication::processEvents();
        // What of the button its parents and the window leave in sight.
        QRect shown(button->mapTo(&window, QPoint(0, 0)), button->size());
        for (QWidget* parent = button->parentWidget(); parent != &window; parent = parent->parentWidget()) {
            shown &= QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size());
        }
        shown &= window.rect();
        if (shown.size() != button->size()) {
            faults << QStringLiteral("%1 \"%2\": %3 x %4 px of %5 x %6 in sight")
                          .arg(Where(window, *button), Shown(button->text()))
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(button->width())
                          .arg(button->height());
        }
    }
    return faults;
}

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

QStringList WhileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& look)
{
    QStringList seen;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        poll.stop(); // the look may run event loops of its own
        seen << (modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                               : modal->objectName());
        QPointer<QWidget> window = modal;
        look(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(window.data())) {
            dialog->reject();
        } else if (window) {
            window->close();
        }
        poll.start();
    });
    poll.start();
    open();
    poll.stop();
    QApplication::processEvents();
    return seen;
}

} // namespace lc::testing
