/*
 * ZUK totals on top of TotalsWindow. Load sends the model's read queue with a read requested, so
 * the base rebuilds the list when it ends Ready. Clear All asks first and sends the clear queue
 * with no read, and m_clearing tells TransferEnded that this end belongs to a clear.
 */
#include "scaleparams/editors/TFormTotals.h"

#include "shared/widgets/Prompts.h"

#include <QListWidget>
#include <QPushButton>

namespace lc {

TFormTotals::TFormTotals(QWidget* parent) : TFormTotals(linkPolicy(LinkWindow::TotalsZuk), parent) {}

TFormTotals::TFormTotals(const LinkPolicy& policy, QWidget* parent)
    : TotalsWindow(policy, m_totals, "FormTotals", QStringLiteral("Преглед НАТРУПВАНИЯ"), parent)
{
    LoadBtn->setText(QStringLiteral("Четене от везната"));
    ClearAll->setText(QStringLiteral("Изтриване натрупвания"));
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(LoadBtn, &QPushButton::clicked, this, &TFormTotals::LoadBtnClick);
    connect(ClearAll, &QPushButton::clicked, this, &TFormTotals::ClearAllClick);
    Arrange({LoadBtn, Save, ClearAll, BitBtn8, CloseBtn});
}

TotalsWindow::FileKind TFormTotals::SaveFileKind() const
{
    return {QStringLiteral("Totals (*.txt)"), QStringLiteral(".txt")};
}

void TFormTotals::LoadBtnClick()
{
    // A flag left set by an earlier clear must not let the end of this read wipe the totals.
    m_clearing = false;
    Transfer(m_totals.ReadAllQueue(), true);
}

void TFormTotals::ClearAllClick()
{
    if (!prompts().confirm(QStringLiteral("Do you really want to clear?"))) {
        return;
    }
    m_clearing = true;
    Transfer(ZukTotals::ClearAllQueue(), false);
}

void TFormTotals::TransferEnded(TransferOutcome outcome)
{
    if (!m_clearing) {
        return;
    }
    m_clearing = false;
    // A clear that did not end Ready leaves the window's totals as they were.
    if (outcome != TransferOutcome::Ready) {
        return;
    }
    // The scale holds no totals now: neither does the window.
    m_totals.Clear();
    ListBox->clear();
    prompts().information(QStringLiteral("All TOTALS ARE CLEARED!"));
}

} // namespace lc
