#pragma once

#include "scaleparams/widgets/DisplayMask.h"

#include <QColor>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lc {

class TColumn;
class TDataGrid;
class TDataGridColumns;

enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };
enum class TColumnButtonStyle : quint8 { cbsAuto, cbsEllipsis, cbsNone };

// Which of a column's (and its title's) properties were set; the others follow the grid.
enum class ColumnValue : quint8 { cvColor, cvFont, cvAlignment, cvReadOnly, cvTitleCaption, cvTitleFont, cvTitleAlignment };

class ColumnValues {
public:
    bool has(ColumnValue v) const { return (m_bits >> int(v)) & 1U; }
    void set(ColumnValue v) { m_bits |= 1U << int(v); }
    void clear() { m_bits = 0; }
    friend bool operator==(ColumnValues, ColumnValues) = default;

private:
    std::uint8_t m_bits = 0;
};

// The title a column shows in the grid's fixed row.
class TColumnTitle {
public:
    explicit TColumnTitle(TColumn& column);

    // Copies the assigned Alignment, Caption and Font.
    void Assign(const TColumnTitle& source);
    void RestoreDefaults();

    QString Caption() const;
    void SetCaption(const QString& value);
    TAlignment Alignment() const;
    void SetAlignment(TAlignment value);
    // The grid's font (the column's without a grid) until a font of its own is set.
    QFont Font() const;
    void SetFont(const QFont& value);

    TColumn& Column() const { return m_column; }

private:
    TColumn& m_column;
    QString m_caption;
    TAlignment m_alignment = taLeftJustify;
    QFont m_font;
};

// One column's description: how its cells look, what the editor offers and how typed text is checked.
class TColumn {
public:
    explicit TColumn(TDataGridColumns& collection);
    ~TColumn();
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    // Copies the assigned Color, Font, Alignment and ReadOnly, then Title, DropDownRows, ButtonStyle,
    // PickList and PopupMenu, after restoring this column's defaults. The checks of typed text
    // (EditMask, MaxLength, LimitToList, Format, DisplayMask) stay this column's own.
    void Assign(const TColumn& source);
    void RestoreDefaults();

    TDataGrid* Grid() const;
    TDataGridColumns& Collection() const { return m_collection; }
    int Index() const;

    QColor Color() const;
    void SetColor(const QColor& value);
    QFont Font() const;
    void SetFont(const QFont& value);
    TAlignment Alignment() const;
    void SetAlignment(TAlignment value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);

    bool LimitToList() const { return m_limitToList; }
    void SetLimitToList(bool value);
    QString EditMask() const { return m_editMask; }
    void SetEditMask(const QString& value);
    std::int32_t MaxLength() const { return m_maxLength; }
    void SetMaxLength(std::int32_t value);
    TColumnFormat Format() const { return m_format; }
    // A different format clears DisplayMask: a mask of one format means nothing to another.
    void SetFormat(TColumnFormat value);
    QString DisplayMask() const { return m_displayMask; }
    void SetDisplayMask(const QString& value);
    TColumnTitle& Title() { return *m_title; }
    const TColumnTitle& Title() const { return *m_title; }
    void SetTitle(const TColumnTitle& value) { m_title->Assign(value); }
    const QStringList& PickList() const { return m_pickList; }
    void SetPickList(const QStringList& value);
    QMenu* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu* value);
    std::uint32_t DropDownRows() const { return m_dropDownRows; }
    void SetDropDownRows(std::uint32_t value);
    TColumnButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(TColumnButtonStyle value);

    ColumnValues AssignedValues() const { return m_assigned; }
    // The column's position when it was added at run time.
    std::int32_t InternalCol() const { return m_internalCol; }

    // For the title: its flags live with the column's.
    ColumnValues& assignedFlags() { return m_assigned; }
    // Stores a value that has a default while unassigned: the first write always counts.
    template <typename T>
    void storeAssigned(T& field, const T& value, ColumnValue flag)
    {
        if (m_assigned.has(flag) && value == field) {
            return;
        }
        field = value;
        m_assigned.set(flag);
        changed();
    }
    // Tells the grid that something it shows changed.
    void changed();

private:
    std::unique_ptr<TColumnTitle> CreateTitle();
    template <typename T>
    void store(T& field, const T& value)
    {
        if (value != field) {
            field = value;
            changed();
        }
    }

    TDataGridColumns& m_collection;
    QColor m_color;
    bool m_limitToList = false;
    QString m_editMask;
    std::int32_t m_maxLength = 0;
    TColumnFormat m_format = TColumnFormat::cfString;
    QString m_displayMask;
    std::unique_ptr<TColumnTitle> m_title;
    QFont m_font;
    QStringList m_pickList;
    QPointer<QMenu> m_popupMenu; // a destroyed menu leaves the column without one
    std::uint32_t m_dropDownRows = 7;
    TColumnButtonStyle m_buttonStyle = TColumnButtonStyle::cbsAuto;
    TAlignment m_alignment = taLeftJustify;
    bool m_readOnly = false;
    ColumnValues m_assigned;
    std::int32_t m_internalCol = 0;
};

// The grid's column descriptions, one per grid column.
class TDataGridColumns {
public:
    explicit TDataGridColumns(TDataGrid* grid);
    ~TDataGridColumns();
    TDataGridColumns(const TDataGridColumns&) = delete;
    TDataGridColumns& operator=(const TDataGridColumns&) = delete;

    TColumn& Add();
    int Count() const { return int(m_items.size()); }
    TColumn& operator[](int index) const;
    TColumn& Items(int index) const { return (*this)[index]; }
    // Removes the last column.
    void Delete(int index);
    void Move(int from, int to);
    void Clear();
    // Replaces every column by a copy of the source's (as many columns, each assigned).
    void Assign(const TDataGridColumns& source);
    int indexOf(const TColumn& column) const;

    TDataGrid* Grid() const { return m_grid; }

    // Several changes as one: the grid hears of them once, at the end.
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate();
    // Called by a column whenever something about it changes.
    void itemChanged(TColumn* column);

private:
    TDataGrid* m_grid;
    std::vector<std::unique_ptr<TColumn>> m_items;
    int m_updateCount = 0;
    bool m_changedWhileUpdating = false;
};

} // namespace lc
