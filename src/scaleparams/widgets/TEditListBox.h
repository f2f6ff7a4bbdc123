#pragma once

#include "scaleparams/widgets/EditListTabs.h"

#include <QColor>
#include <QListWidget>
#include <QString>
#include <QTimer>

#include <functional>

namespace lc {

class TEditListBox;
class TSizeEdit;

using TEditDoneEvent = std::function<void(TEditListBox* Sender, QString& newstr, bool& allow)>;
using TAutoInsertEvent = std::function<void(TEditListBox* Sender, QString& avalue)>;
using TAutoDeleteEvent = std::function<void(TEditListBox* Sender, QString& avalue, bool& allowdelete)>;
using TSelChangeEvent = std::function<void(TEditListBox* Sender, int ListIndex)>;
using TNotifyEvent = std::function<void(TEditListBox* Sender)>;

enum class TScrollStyle { ssNormal, ssFlat, ssEncarta };

// A list whose lines are edited in place: Space, a click on the selected line or Insert lays an
// edit box (TSizeEdit) over the line, and when the edit ends the owner's OnEditDone may change or
// refuse the new text. It also inserts and deletes lines on Insert and Delete, lines up
// tab-separated columns, looks lines up by typed letters, colours itself while focused and can
// follow the mouse (hovering).
class TEditListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TEditListBox(QWidget* parent = nullptr);
    ~TEditListBox() override;

    bool AllowEdit() const { return m_allowEdit; }
    // Switching it while an edit is open commits that edit first.
    void SetAllowEdit(bool allow);
    bool AutoInsert = false;
    bool AutoDelete = false;
    bool LookupIncr = false;
    bool LookupFull = false;
    bool ReturnIsTab = false;
    bool ReturnIsClick = false;
    bool ReturnIsDblClick = false;

    TEditDoneEvent OnEditDone;
    TAutoInsertEvent OnAutoInsert;
    TAutoDeleteEvent OnAutoDelete;
    TSelChangeEvent OnSelChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    int ItemIndex() const { return currentRow(); }
    // Selects a line (-1: none) and tells OnSelChange, as a selection by the user would.
    void SetItemIndex(int index);

    // The flat scroll bars of the Windows common controls are not on this system: the calls that
    // would apply these do nothing, and the values are only kept.
    TScrollStyle ScrollStyle() const { return m_scrollStyle; }
    void SetScrollStyle(TScrollStyle style);
    QColor ScrollColor() const { return m_scrollColor; } // invalid: none
    void SetScrollColor(const QColor& colour);
    int ScrollWidth() const { return m_scrollWidth; }
    void SetScrollWidth(int width);

    bool ScrollHorizontal() const { return m_scrollHorizontal; }
    void SetScrollHorizontal(bool on);
    // The widest line in pixels while it does not fit the list; 0 when the horizontal bar is off.
    int HorizontalExtent() const { return m_extent; }

    QColor FocusColor() const { return m_focusColor; }
    void SetFocusColor(const QColor& colour) { m_focusColor = colour; }

    bool Hovering() const { return m_hoverTimer.isActive(); }
    void SetHovering(bool on);
    // One tick of the hovering timer (every second): while the list has the focus and the mouse
    // is over it, the line under the mouse is selected.
    void HoverTick();

    TELPersist Persist;

    TTabPositionCollection& TabPositions() { return m_tabPositions; }
    // The stops last given to the list, in dialog units (negative: right-aligned).
    const QList<int>& TabStops() const { return m_tabStops; }

    // The typed letters of the incremental lookup, upper case.
    const QString& LookupText() const { return m_lookup; }

    TSizeEdit* Editor() const { return m_editor; }
    bool Editing() const;
    // The line being edited, -1 when none: OnEditDone reads it to know which line it checks.
    int EditingIndex() const;

    void StartEdit();
    // Ends an open edit: the text goes through OnEditDone, the line is selected again, the editor
    // hidden and, when the edit ends by a key, the list gets the focus.
    void EndEdit(bool giveListFocus = true);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TSizeEdit;
    friend class EditListDelegate;

    void CommitEdit();
    void AutoInsertLine();
    void AutoDeleteLine();
    void RunLookup();
    void SelectionChanged();
    void ApplyTabStops();
    void UpdateHorizontalExtent();
    int LineWidth(const QString& text) const;
    void setBaseColour(const QColor& colour);
    // The focus left both the list and its editor.
    bool focusGone() const;

    bool m_allowEdit = true;
    TScrollStyle m_scrollStyle = TScrollStyle::ssNormal;
    QColor m_scrollColor;
    int m_scrollWidth;
    bool m_scrollHorizontal = true;
    QColor m_focusColor;
    QColor m_colourBeforeFocus;
    bool m_focusColoured = false;
    QString m_lookup;
    int m_extent = 0;
    bool m_updating = false;
    bool m_settingIndex = false;
    QTimer m_hoverTimer;
    TTabPositionCollection m_tabPositions;
    QList<int> m_tabStops;
    TSizeEdit* m_editor;
};

} // namespace lc
