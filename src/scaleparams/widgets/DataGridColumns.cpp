/*
 * Holds the grid's column descriptions and routes every property change back to the grid. Color,
 * font, alignment and read-only, plus the title's caption, font and alignment, are marked in one
 * set of flags on the column. Unmarked ones read from the grid or the application instead. Setters
 * go through store or storeAssigned, which call changed(). That reaches the collection's
 * itemChanged and then the grid's columnChanged for one column, or a whole-viewport repaint.
 * Between BeginUpdate and EndUpdate those calls only record that something changed, and EndUpdate
 * repaints once.
 */
#include "scaleparams/widgets/DataGridColumns.h"

#include "scaleparams/widgets/TDataGrid.h"
#include "shared/core/UserError.h"

#include <QGuiApplication>
#include <QPalette>

#include <utility>

namespace lc {

// ---- TColumnTitle ----

TColumnTitle::TColumnTitle(TColumn& column)
    : m_column(column)
{
}

// Only properties the source column marked as assigned are copied; the rest keep this title's
// current values and flags. Each setter marks the flag and notifies.
void TColumnTitle::Assign(const TColumnTitle& source)
{
    const ColumnValues from = source.m_column.AssignedValues();
    if (from.has(ColumnValue::cvTitleAlignment)) {
        SetAlignment(source.Alignment());
    }
    if (from.has(ColumnValue::cvTitleCaption)) {
        SetCaption(source.Caption());
    }
    if (from.has(ColumnValue::cvTitleFont)) {
        SetFont(source.Font());
    }
}

// The title has no flags of its own, so this clears the three title flags inside the column's set
// while the column's four survive. m_font is left as is but unmarked, so Font() falls back again.
void TColumnTitle::RestoreDefaults()
{
    ColumnValues& flags = m_column.assignedFlags();
    const ColumnValues before = flags;
    ColumnValues kept;
    for (ColumnValue v : {ColumnValue::cvColor, ColumnValue::cvFont, ColumnValue::cvAlignment, ColumnValue::cvReadOnly}) {
        if (flags.has(v)) {
            kept.set(v);
        }
    }
    flags = kept;
    m_caption.clear();
    m_alignment = taLeftJustify;
    // Notifies only when a title flag was actually set. Resetting an already default title causes
    // no repaint.
    if (!(before == flags)) {
        m_column.changed();
    }
}

// An unassigned caption reads empty even if m_caption still holds earlier text.
QString TColumnTitle::Caption() const
{
    return m_column.AssignedValues().has(ColumnValue::cvTitleCaption) ? m_caption : QString();
}

void TColumnTitle::SetCaption(const QString& value)
{
    m_column.storeAssigned(m_caption, value, ColumnValue::cvTitleCaption);
}

TAlignment TColumnTitle::Alignment() const
{
    return m_column.AssignedValues().has(ColumnValue::cvTitleAlignment) ? m_alignment : taLeftJustify;
}

void TColumnTitle::SetAlignment(TAlignment value)
{
    m_column.storeAssigned(m_alignment, value, ColumnValue::cvTitleAlignment);
}

QFont TColumnTitle::Font() const
{
    if (m_column.AssignedValues().has(ColumnValue::cvTitleFont)) {
        return m_font;
    }
    if (TDataGrid* grid = m_column.Grid()) {
        return grid->font();
    }
    return m_column.Font();
}

void TColumnTitle::SetFont(const QFont& value)
{
    m_column.storeAssigned(m_font, value, ColumnValue::cvTitleFont);
}

// ---- TColumn ----

TColumn::TColumn(TDataGridColumns& collection)
    : m_collection(collection)
    , m_title(CreateTitle())
    , m_internalCol(collection.Count())
{
}

TColumn::~TColumn() = default;

std::unique_ptr<TColumnTitle> TColumn::CreateTitle()
{
    return std::make_unique<TColumnTitle>(*this);
}

TDataGrid* TColumn::Grid() const
{
    return m_collection.Grid();
}

// Linear search over the collection; -1 for a column not in it.
int TColumn::Index() const
{
    return m_collection.indexOf(*this);
}

void TColumn::changed()
{
    m_collection.itemChanged(this);
}

// RestoreDefaults runs first, so a property the source left unassigned ends unassigned here rather
// than keeping an old value. BeginUpdate folds the many setter notifications into one repaint at
// EndUpdate.
void TColumn::Assign(const TColumn& source)
{
    if (&source == this) {
        return;
    }
    m_collection.BeginUpdate();
    RestoreDefaults();
    const ColumnValues from = source.AssignedValues();
    if (from.has(ColumnValue::cvColor)) {
        SetColor(source.Color());
    }
    if (from.has(ColumnValue::cvFont)) {
        SetFont(source.Font());
    }
    if (from.has(ColumnValue::cvAlignment)) {
        SetAlignment(source.Alignment());
    }
    if (from.has(ColumnValue::cvReadOnly)) {
        SetReadOnly(source.ReadOnly());
    }
    m_title->Assign(source.Title());
    // These go through store, which compares with the values RestoreDefaults just set and notifies
    // only on a difference.
    SetDropDownRows(source.DropDownRows());
    SetButtonStyle(source.ButtonStyle());
    SetPickList(source.PickList());
    SetPopupMenu(source.PopupMenu());
    m_collection.EndUpdate();
}

void TColumn::RestoreDefaults()
{
    // Read before the title's reset, which clears the title flags in m_assigned.
    const bool wasAssigned = !(m_assigned == ColumnValues());
    m_title->RestoreDefaults();
    m_assigned.clear();
    m_pickList.clear();
    m_popupMenu = nullptr;
    m_dropDownRows = 7;
    m_buttonStyle = TColumnButtonStyle::cbsAuto;
    m_color = QColor();
    m_font = QFont();
    m_alignment = taLeftJustify;
    m_readOnly = false;
    // Pick list, popup menu, drop-down rows and button style are reset without a notification of
    // their own when no flag was set.
    if (wasAssigned) {
        changed();
    }
}

// Falls back from the column's own colour to the grid's, and with no grid to the application
// palette's Base colour.
QColor TColumn::Color() const
{
    if (m_assigned.has(ColumnValue::cvColor)) {
        return m_color;
    }
    if (TDataGrid* grid = Grid()) {
        return grid->Color();
    }
    return QGuiApplication::palette().color(QPalette::Base);
}

void TColumn::SetColor(const QColor& value)
{
    storeAssigned(m_color, value, ColumnValue::cvColor);
}

QFont TColumn::Font() const
{
    if (m_assigned.has(ColumnValue::cvFont)) {
        return m_font;
    }
    if (TDataGrid* grid = Grid()) {
        return grid->font();
    }
    return QGuiApplication::font();
}

void TColumn::SetFont(const QFont& value)
{
    storeAssigned(m_font, value, ColumnValue::cvFont);
}

TAlignment TColumn::Alignment() const
{
    return m_assigned.has(ColumnValue::cvAlignment) ? m_alignment : taLeftJustify;
}

void TColumn::SetAlignment(TAlignment value)
{
    storeAssigned(m_alignment, value, ColumnValue::cvAlignment);
}

bool TColumn::ReadOnly() const
{
    if (m_assigned.has(ColumnValue::cvReadOnly)) {
        return m_readOnly;
    }
    TDataGrid* grid = Grid();
    // Unassigned, the column follows the grid's goEditing option; a column without a grid reads as
    // read-only.
    return grid == nullptr || !grid->Options().testFlag(goEditing);
}

void TColumn::SetReadOnly(bool value)
{
    storeAssigned(m_readOnly, value, ColumnValue::cvReadOnly);
}

void TColumn::SetLimitToList(bool value)
{
    store(m_limitToList, value);
}

void TColumn::SetEditMask(const QString& value)
{
    store(m_editMask, value);
}

void TColumn::SetMaxLength(std::int32_t value)
{
    store(m_maxLength, value);
}

void TColumn::SetFormat(TColumnFormat value)
{
    // One changed() covers both the new format and the cleared mask.
    if (value != m_format) {
        m_format = value;
        m_displayMask.clear();
        changed();
    }
}

void TColumn::SetDisplayMask(const QString& value)
{
    store(m_displayMask, value);
}

void TColumn::SetPickList(const QStringList& value)
{
    store(m_pickList, value);
}

void TColumn::SetPopupMenu(QMenu* value)
{
    // m_popupMenu is a QPointer, so after the menu is destroyed the comparison is against null.
    if (value != m_popupMenu) {
        m_popupMenu = value;
        changed();
    }
}

void TColumn::SetDropDownRows(std::uint32_t value)
{
    store(m_dropDownRows, value);
}

void TColumn::SetButtonStyle(TColumnButtonStyle value)
{
    store(m_buttonStyle, value);
}

// ---- TDataGridColumns ----

TDataGridColumns::TDataGridColumns(TDataGrid* grid)
    : m_grid(grid)
{
}

TDataGridColumns::~TDataGridColumns() = default;

// The constructor took Count() before the push as InternalCol, so the first column gets 0. The
// grid's column count follows unless the grid has locked its columns.
TColumn& TDataGridColumns::Add()
{
    m_items.push_back(std::make_unique<TColumn>(*this));
    TColumn& column = *m_items.back();
    if (m_grid != nullptr && !m_grid->columnsLocked()) {
        m_grid->SetColCount(Count());
    }
    return column;
}

TColumn& TDataGridColumns::operator[](int index) const
{
    // Out-of-range access throws RangeError instead of reading past the vector; Delete and Move
    // rely on this as their bounds check.
    if (index < 0 || index >= Count()) {
        throw RangeError(QStringLiteral("Column index %1 out of range (%2 columns)").arg(index).arg(Count()));
    }
    return *m_items[std::size_t(index)];
}

void TDataGridColumns::Delete(int index)
{
    (void)(*this)[index];
    // The discarded indexing above has already thrown for a bad index, so nothing is erased then.
    // The grid loses one column, again unless its columns are locked.
    m_items.erase(m_items.begin() + index);
    if (m_grid != nullptr && !m_grid->columnsLocked()) {
        m_grid->SetColCount(m_grid->ColCount() - 1);
    }
}

void TDataGridColumns::Move(int from, int to)
{
    (void)(*this)[from];
    (void)(*this)[to];
    // The item is erased before it is inserted, so `to` is its position in the final order:
    // [A,B,C] with Move(0,2) gives [B,C,A].
    auto item = std::move(m_items[std::size_t(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(item));
    // A null column tells itemChanged to repaint the whole viewport.
    itemChanged(nullptr);
}

void TDataGridColumns::Clear()
{
    BeginUpdate();
    // Deleting from the end keeps every remaining index valid; the batch yields one repaint.
    while (Count() > 0) {
        Delete(Count() - 1);
    }
    EndUpdate();
}

void TDataGridColumns::Assign(const TDataGridColumns& source)
{
    if (&source == this) {
        return;
    }
    BeginUpdate();
    // Sizes this collection to the source first (source 3, this 5: the last two are deleted), then
    // assigns column by column at matching indexes.
    while (Count() > source.Count()) {
        Delete(Count() - 1);
    }
    while (Count() < source.Count()) {
        Add();
    }
    for (int i = 0; i < Count(); ++i) {
        (*this)[i].Assign(source[i]);
    }
    EndUpdate();
}

int TDataGridColumns::indexOf(const TColumn& column) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == &column) {
            return int(i);
        }
    }
    return -1;
}

void TDataGridColumns::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored. Only the outermost EndUpdate notifies, and
    // only if something changed meanwhile. Since the changed columns are not recorded, it repaints
    // the whole viewport.
    if (m_updateCount > 0 && --m_updateCount == 0 && m_changedWhileUpdating) {
        m_changedWhileUpdating = false;
        itemChanged(nullptr);
    }
}

void TDataGridColumns::itemChanged(TColumn* column)
{
    if (m_updateCount > 0) {
        m_changedWhileUpdating = true;
        return;
    }
    // A single column goes to the grid's columnChanged; a null column repaints the viewport;
    // without a grid nothing happens.
    if (m_grid != nullptr && column != nullptr) {
        m_grid->columnChanged(*column);
    } else if (m_grid != nullptr) {
        m_grid->viewport()->update();
    }
}

} // namespace lc
