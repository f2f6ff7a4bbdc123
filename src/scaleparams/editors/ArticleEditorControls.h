#pragma once

#include <QByteArray>
#include <QList>

#include <span>

class QLineEdit;
class QListWidget;
class QWidget;

namespace lc {

class Prompts;
class ScaleLink;
class ScaleLinkPanel;
class TRadioGroup;
class TSpinEditFloat;

// What both article editors do with their controls, whatever their fields.

// The controls both editors show the same way: the PLU list (DisplayBox, several rows selectable,
// in a fixed-width font), the price (Price, 2 digits) and tare (deadload, 3 digits) spin edits and
// the shelf-life unit (WearRGroup).
QListWidget* PluListBox(QWidget* parent);
TSpinEditFloat* PriceEdit(QWidget* parent);
TSpinEditFloat* TareEdit(QWidget* parent);
TRadioGroup* ShelfLifeUnitGroup(QWidget* parent);

// Each edit takes at most its limit of characters; a limit of 0 disables it.
void SetEditLimits(std::span<QLineEdit* const> edits, std::span<const int> limits);
// The edits' texts as cp1251 bytes, and back.
void CollectEditTexts(std::span<QLineEdit* const> edits, std::span<QByteArray> texts);
void ShowEditTexts(std::span<QLineEdit* const> edits, std::span<const QByteArray> texts);
// The rows selected in the PLU list, ascending.
QList<int> SelectedRows(const QListWidget& list);
// A window command's transfer: the vezni.INI lookup, the queue sent, the gauge hidden for the
// commands that do not show it; a queue the link cannot send is told in a box.
void StartEditorTransfer(ScaleLinkPanel& panel, ScaleLink& link, Prompts& prompts, const QByteArray& messages,
                         bool readRequested, bool showGauge);

} // namespace lc
