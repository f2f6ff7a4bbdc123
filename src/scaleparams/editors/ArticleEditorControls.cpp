/*
 * Builds the controls that both article editors show in the same way and moves data between them
 * and the scale. One group of functions creates the shared PLU list and the price, tare and
 * shelf-life widgets with fixed precision and ranges. Another converts line-edit texts to and from
 * cp1251 bytes, pairing edits and byte arrays by index. StartEditorTransfer starts a link transfer
 * and shows any refusal in an error box.
 */
#include "scaleparams/editors/ArticleEditorControls.h"

#include "shared/core/UserError.h"
#include "shared/link/ScaleLink.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/Prompts.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

#include <algorithm>

namespace lc {

QListWidget* PluListBox(QWidget* parent)
{
    auto* list = named<QListWidget>(parent, "DisplayBox");
    // Extended selection lets SelectedRows return several rows for multi-row deletes.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont mono(QStringLiteral("Monospace"));
    // The TypeWriter hint lets Qt fall back to a fixed-width font when no "Monospace" family
    // exists, so list columns stay aligned.
    mono.setStyleHint(QFont::TypeWriter);
    list->setFont(mono);
    return list;
}

TSpinEditFloat* PriceEdit(QWidget* parent)
{
    auto* edit = named<TSpinEditFloat>(parent, "Price");
    edit->SetDigits(2);
    edit->SetIncrement(0.01);
    edit->SetMaxValue(9999.99);
    return edit;
}

TSpinEditFloat* TareEdit(QWidget* parent)
{
    auto* edit = named<TSpinEditFloat>(parent, "deadload");
    edit->SetDigits(3);
    edit->SetIncrement(0.001);
    edit->SetMaxValue(999.999);
    return edit;
}

TRadioGroup* ShelfLifeUnitGroup(QWidget* parent)
{
    return named<TRadioGroup>(parent, "WearRGroup", QStringLiteral("Годност"),
                              QStringList{QStringLiteral("в часове"), QStringLiteral("в дни"),
                                          QStringLiteral("в месеци"), QStringLiteral("в години")});
}

void SetEditLimits(std::span<QLineEdit* const> edits, std::span<const int> limits)
{
    // Pairs stop at the shorter span, so extra edits or extra limits are ignored.
    for (size_t i = 0; i < edits.size() && i < limits.size(); ++i) {
        // A zero or negative limit disables the edit and leaves its previous maximum length
        // untouched.
        edits[i]->setEnabled(limits[i] > 0);
        if (limits[i] > 0) {
            edits[i]->setMaxLength(limits[i]);
        }
    }
}

void CollectEditTexts(std::span<QLineEdit* const> edits, std::span<QByteArray> texts)
{
    for (size_t i = 0; i < edits.size() && i < texts.size(); ++i) {
        texts[i] = cp1251::encode(edits[i]->text());
    }
}

void ShowEditTexts(std::span<QLineEdit* const> edits, std::span<const QByteArray> texts)
{
    for (size_t i = 0; i < edits.size() && i < texts.size(); ++i) {
        edits[i]->setText(cp1251::decode(texts[i]));
    }
}

QList<int> SelectedRows(const QListWidget& list)
{
    QList<int> rows;
    // Qt reports rows in selection order, not list order, so they are sorted afterwards.
    for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void StartEditorTransfer(ScaleLinkPanel& panel, ScaleLink& link, Prompts& prompts, const QByteArray& messages,
                         bool readRequested, bool showGauge)
{
    // The panel is prepared before the link starts, so a refused queue leaves it prepared but with
    // its gauge still visible.
    panel.prepareTransfer();
    try {
        link.startTransfer(messages, readRequested);
    } catch (const UserError& e) {
        prompts.error(e.text());
        // Returning here skips hiding the gauge, because no transfer is running.
        return;
    }
    if (!showGauge) {
        panel.Gauge1->hide();
    }
}

} // namespace lc
