/*
 * Checks a window's layout for texts its widgets cannot show whole, sizes too big for a screen and
 * buttons out of sight, and runs a check on each modal window that opens. TextCheck measures each
 * visible widget's text in its font against the room its style leaves, adding one line per
 * shortfall to its faults list. CutTexts runs it over the window and then over the tab pages not
 * shown at first, putting each tab widget back on its page. UnreachableButtons scrolls each button
 * into view before clipping it by its ancestors. WhileModal polls for a modal widget while a call
 * runs, hands it to a check and dismisses it.
 */
#include "programs/WindowTexts.h"

#include "programs/WidgetNames.h"
#include "scaleparams/widgets/TDataGrid.h"
#include "shared/widgets/ElidedLabel.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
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
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtMath>

namespace lc::testing {

namespace {

// Collects fault lines across calls of Subtree; m_window is held by reference and used only to
// name widgets, so the window must outlive the check.
class TextCheck {
public:
    explicit TextCheck(QWidget& window) : m_window(window) {}

    // The root itself is checked too, and only widgets shown at the time of the call, so a call
    // made after switching a tab page sees that page.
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
    // The first type that matches decides, so a widget that is both a TDataGrid and a QTableView
    // gets only GridTitles; widgets of none of these types are not measured.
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

    // One fault line: where the widget is, its text, the size the text needs and the size it has.
    void Cut(const QWidget& widget, const QString& text, const QSize& needed, const QSize& there)
    {
        faults << QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                      .arg(Where(m_window, widget), text)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(there.width())
                      .arg(there.height());
    }

    // A fault when either side is short; equal sizes pass. Needed 120 x 16 against 118 x 20 is
    // reported, since 120 exceeds 118.
    void Fits(const QWidget& widget, const QString& text, const QSize& needed, const QSize& there)
    {
        if (needed.width() > there.width() || needed.height() > there.height()) {
            Cut(widget, text, needed, there);
        }
    }

    // Empty labels and labels showing a pixmap are skipped; rich text is measured as the plain
    // text its document gives, and trailing blanks are not measured.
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
        // The contents rect shrunk by the margin on every side.
        QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        int indent = label.indent();
        // A negative indent on a framed label counts as half the width of "x", the indent QLabel
        // draws in that case.
        if (indent < 0 && label.frameWidth() > 0) {
            indent = metrics.horizontalAdvance(u'x') / 2;
        }
        // The indent takes width only from text aligned to the left or right; centred text loses
        // none.
        if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0) {
            room.setWidth(room.width() - indent);
        }
        if (const auto* elided = qobject_cast<const ElidedLabel*>(&label)) {
            // Shortened on purpose, whole in its tooltip; its one line must still show.
            const QSize needed(metrics.horizontalAdvance(elided->shownText()), metrics.height());
            Fits(label, elided->shownText(), needed, room.size());
            return;
        }
        // The needed height comes from heightForWidth at the label's present width and is compared
        // with the whole label size, not with the reduced room.
        if (label.wordWrap()) {
            // Broken into lines the way the label breaks them, at words or anywhere in a long one.
            const int needed = label.heightForWidth(label.width());
            Fits(label, text, QSize(label.width(), needed), label.size());
            return;
        }
        // The rect is 1 << 20 px tall so height never limits the measure, and flags 0 ask for no
        // wrapping, so only newlines break the text and the width can exceed the room.
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), 0, text);
        Fits(label, text, needed.size(), room.size());
    }

    // The room is the contents sub-element the style computes from an option filled the way the
    // button is drawn; the need is the caption's size plus any icon.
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
        // Flat, default and menu features can change the contents rect a style returns, so they
        // are copied from the push button.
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
            // The icon's width plus 4 px between icon and text: a 16 px icon beside a 60 px
            // caption needs 80 px.
            needed.rwidth() += button.iconSize().width() + 4;
        }
        Fits(button, text, needed, room.size());
    }

    // Buttons that show only an icon, or follow the style and have one, are not measured. The room
    // is the whole button less half the button margin on each side: 80 px wide with a margin of 6
    // leaves 74.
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

    // The title's rect, joined with the check box's when the box is checkable, comes from the
    // style; it is a fault when the box clips it or when it is narrower than the text. The line
    // reports how far the title reaches from the box's left edge, title.right() + 1, against the
    // box's size.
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

    // Hidden and empty tabs are skipped. The text room is the style's text rect inside the tab's
    // rect; a tab not wholly inside the bar is reported with only its part in the bar as its room.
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

    // Nothing is checked without a shown header or a model. Each visible section needs its title's
    // advance plus the header margin on both sides: a 50 px title with a margin of 4 needs 58 px
    // of section width. A section with an empty title is itself a fault.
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

    // Only grids with fixed rows have titles. A title is the column's caption, else the text of
    // cell (col, 0), and is measured in the column's title font when the column exists.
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
            // Columns before FixedCols give a negative section and skip the scrolled-out check;
            // the others must end within the header's viewport width.
            const int section = col - grid.FixedCols();
            if (section >= 0 && top.sectionViewportPosition(section) + top.sectionSize(section) > top.viewport()->width()) {
                faults << QStringLiteral("%1: column \"%2\" ends at %3 px, the grid shows %4")
                              .arg(Where(m_window, grid), text)
                              .arg(top.sectionViewportPosition(section) + top.sectionSize(section))
                              .arg(top.viewport()->width());
            }
        }
    }

    // The room is the viewport's width. The need is the larger of the item's visual rect and its
    // size hint, while the height is compared with itself, so only width can fail.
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
    // Pending events are handled first so layouts and shows settle before anything is measured.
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
    // A widget checked in more than one pass would report the same line again.
    check.faults.removeDuplicates();
    return check.faults;
}

// Sizes are scaled by the device pixel ratio and rounded up before the comparison, so room is in
// device pixels: 1000 x 700 at a ratio of 1.25 becomes 1250 x 875. The least size takes the larger
// of minimumSize and minimumSizeHint on each side.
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
        // Every scroll area between button and window scrolls it into view with no margin, and the
        // events that follow let the scroll take effect before measuring.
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

// A 1 ms timer runs inside whatever event loop open starts. It stops before look, so event loops
// run by look do not hand over the same modal again, and starts again afterwards, so a later modal
// is caught too. The QPointer notices a window that look deleted. The result names each modal in
// the order seen; if open runs no event loop the timer never fires and it is empty.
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
