/*
 * JOV/QAX totals on top of TotalsWindow, adding read and clear for the selected lines.
 * m_scaleAnswered is cleared at each activation and set by the 'H' answer. SetCommandsEnabled ANDs
 * it into every request, so the link turning its buttons on cannot enable the commands before the
 * scale answers. All four commands ask for a read, so the list is rebuilt whenever one of them
 * ends Ready.
 */
#include "scaleparams/editors/TFormTotalsJV.h"

#include "shared/widgets/Prompts.h"

#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace lc {

namespace {

QChar localeDecimalPoint()
{
    // The locale's decimal point for the model, or '.' when the locale's is not a single
    // character.
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}

} // namespace

TFormTotalsJV::TFormTotalsJV(QWidget* parent) : TFormTotalsJV(linkPolicy(LinkWindow::TotalsJovQax), parent) {}

TFormTotalsJV::TFormTotalsJV(const LinkPolicy& policy, QWidget* parent)
    : TotalsWindow(policy, m_totals, "FormTotalsJV", QStringLiteral("Преглед НАТРУПВАНИЯ JOV/QAX"), parent),
      LoadOneBtn(NewButton("LoadOneBtn", QStringLiteral("Четене избраните"))),
      ClearOne(NewButton("ClearOne", QStringLiteral("Изтрий избраните"))),
      m_totals(localeDecimalPoint())
{
    LoadBtn->setText(QStringLiteral("Четене всички"));
    ClearAll->setText(QStringLiteral("Изтрий всички"));
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(LoadBtn, &QPushButton::clicked, this, &TFormTotalsJV::LoadBtnClick);
    connect(LoadOneBtn, &QPushButton::clicked, this, &TFormTotalsJV::LoadOneBtnClick);
    connect(ClearOne, &QPushButton::clicked, this, &TFormTotalsJV::ClearOneClick);
    connect(ClearAll, &QPushButton::clicked, this, &TFormTotalsJV::ClearAllClick);
    Arrange({BitBtn8, LoadOneBtn, LoadBtn, Save, ClearOne, ClearAll, CloseBtn});
    SetCommandsEnabled(false);
}

TotalsWindow::FileKind TFormTotalsJV::SaveFileKind() const
{
    return {QStringLiteral("Totals (*.xls)"), QStringLiteral(".xls")};
}

void TFormTotalsJV::Activated()
{
    m_scaleAnswered = false;
    SetCommandsEnabled(false);
}

void TFormTotalsJV::ScaleAnswered()
{
    m_scaleAnswered = true;
}

void TFormTotalsJV::SetCommandsEnabled(bool enabled)
{
    // E.g. the link enabling its buttons before the 'H' answer gives false, so the commands stay
    // off.
    const bool on = enabled && m_scaleAnswered;
    TotalsWindow::SetCommandsEnabled(on);
    LoadOneBtn->setEnabled(on);
    ClearOne->setEnabled(on);
}

QList<int> TFormTotalsJV::SelectedLines() const
{
    QList<int> lines;
    for (const QListWidgetItem* item : ListBox->selectedItems()) {
        lines.append(ListBox->row(item));
    }
    return lines;
}

void TFormTotalsJV::LoadBtnClick()
{
    Transfer(m_totals.ReadAllQueue(), true);
}

void TFormTotalsJV::LoadOneBtnClick()
{
    const QByteArray queue = m_totals.SelectedQueue(SelectedLines(), false);
    // When the model builds no messages for the selection, nothing is sent.
    if (!queue.isEmpty()) {
        Transfer(queue, true);
    }
}

void TFormTotalsJV::ClearOneClick()
{
    const QList<int> lines = SelectedLines();
    // With nothing selected there is nothing to clear, so no question is asked.
    if (lines.isEmpty() || !prompts().confirm(QStringLiteral("Do you really want to clear?"))) {
        return;
    }
    const QByteArray queue = m_totals.SelectedQueue(lines, true);
    if (!queue.isEmpty()) {
        // Asked as a read as well, so the list is rebuilt when the clear ends Ready.
        Transfer(queue, true);
    }
}

void TFormTotalsJV::ClearAllClick()
{
    if (prompts().confirm(QStringLiteral("Do you really want to clear ALL?"))) {
        Transfer(m_totals.ClearAllQueue(), true);
    }
}

} // namespace lc
