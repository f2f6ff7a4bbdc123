/*
 * Lists the label control's elements one per row and lets the user select, edit or delete them
 * through that control. FormActivate rebuilds the rows and m_elementIndexes together, so row n
 * always maps to the element index at position n. A click passes that index to the control's
 * SelectElement, and Edit and Delete then act on whatever the control has selected. Questions go
 * through m_prompts, which falls back to the dialog's own message boxes.
 */
#include "labeldesigner/app/TFormObjList.h"

#include "labeldesigner/app/TPLLab.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/MessageBoxPrompts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace lc {

TFormObjList::TFormObjList(QWidget* parent)
    : QDialog(parent),
      Spisyk(new QListWidget(this)),
      BitBtn1(new QPushButton(QStringLiteral("Редактиране"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Изтриване"), this)),
      BitBtn3(new QPushButton(QStringLiteral("Край"), this)),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("FormObjList"));
    setWindowTitle(QStringLiteral("Списък на обектите"));
    resize(420, 320);
    Spisyk->setObjectName(QStringLiteral("Spisyk"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // The lines are columns of fixed width.
    QFont listFont(QStringLiteral("Lucida Console"));
    listFont.setStyleHint(QFont::Monospace);
    Spisyk->setFont(listFont);

    connect(Spisyk, &QListWidget::itemClicked, this, &TFormObjList::SpisykClick);
    connect(Spisyk, &QListWidget::itemDoubleClicked, this, &TFormObjList::EditClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormObjList::EditClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormObjList::DeleteClick);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Spisyk);
    layout->addLayout(buttons);

    TranslateFromLangIni(this);
}

TFormObjList::~TFormObjList() = default;

void TFormObjList::setPrompts(Prompts* prompts)
{
    // A null argument restores the owned message boxes, so m_prompts is never null.
    m_prompts = prompts != nullptr ? prompts : m_ownPrompts.get();
}

void TFormObjList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program refills the list. A spontaneous show from the window
    // system, such as restoring a minimised window, keeps the current row.
    if (!event->spontaneous()) {
        FormActivate();
    }
}

void TFormObjList::FormActivate()
{
    Spisyk->clear();
    // Rows and indexes are cleared together, so they stay aligned even when no label control is
    // set.
    m_elementIndexes.clear();
    if (m_lab == nullptr) {
        return;
    }
    QList<QByteArray> lines;
    m_lab->ListElements(lines, &m_elementIndexes);
    for (const QByteArray& line : lines) {
        // The control hands the lines over as CP1251 bytes.
        Spisyk->addItem(cp1251::decode(line));
    }
    if (!lines.isEmpty()) {
        // setCurrentRow does not emit itemClicked, so SpisykClick is called directly. This makes
        // the control select the first row's element, and Edit works without a click.
        Spisyk->setCurrentRow(0);
        SpisykClick();
    }
}

void TFormObjList::SpisykClick()
{
    const int row = Spisyk->currentRow();
    // A current row of -1, or a row past the index list, selects nothing.
    if (m_lab != nullptr && row >= 0 && row < m_elementIndexes.size()) {
        m_lab->SelectElement(int(m_elementIndexes.at(row)));
    }
}

void TFormObjList::EditClick()
{
    // This edits the control's current selection, which SpisykClick set from the highlighted row.
    if (m_lab != nullptr && Spisyk->count() > 0) {
        m_lab->EditSelectedProps();
    }
}

void TFormObjList::DeleteClick()
{
    if (m_lab == nullptr || Spisyk->count() == 0) {
        return;
    }
    if (m_prompts->confirm(QStringLiteral("Наистина ли желаете да изтриете този елемент?"))) {
        m_lab->DeleteSelected();
        // The remaining elements shift position, so the rows and indexes are rebuilt and the first
        // row is selected again.
        FormActivate();
    }
}

} // namespace lc
