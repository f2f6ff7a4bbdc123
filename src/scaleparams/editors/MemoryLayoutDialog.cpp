/*
 * Implements the memory-distribution dialog for ZUK and JOV scales and packs its two radio choices
 * into one code byte. The caller presets both choices through Execute, which runs the dialog
 * modally. "Запиши" ends the dialog with kWriteResult, which is then turned into a code by
 * MemoryLayoutCode. Any other way of closing the dialog gives no code.
 */
#include "scaleparams/editors/MemoryLayoutDialog.h"

#include "shared/lang/ProgramLanguage.h"
#include "shared/widgets/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lc {

namespace {

// These counts match the item lists of RadioGroup1 and RadioGroup3 below; a change to either list
// must change its count.
constexpr int kArticleItems = 4;
constexpr int kLabelItems = 3;

int itemOrZero(int item, int count)
{
    // Out-of-range items, including -1 for a group with nothing checked, count as item 0.
    return item >= 0 && item < count ? item : 0;
}

} // namespace

std::uint8_t MemoryLayoutCode(int articleItem, int labelItem)
{
    // Article item 2 with label item 1 gives 2 + 4 = 6; article item 5 with label item 2 gives 0 +
    // 8 = 8; the largest code is 3 + 8 = 11.
    return static_cast<std::uint8_t>(itemOrZero(articleItem, kArticleItems) +
                                     4 * itemOrZero(labelItem, kLabelItems));
}

TFormJVRazpr::TFormJVRazpr(QWidget* parent)
    : QDialog(parent),
      RadioGroup1(new TRadioGroup(QStringLiteral("Артикули"),
                                  {QStringLiteral("0 - Цена,Тара, Име 1..3 -31, Име4 -23, Годност, АртNo-8"),
                                   QStringLiteral("1 - Цена,Тара, Име1 - 31, Годност, АртNo-8"),
                                   QStringLiteral("2 - Цена,Тара, Име 1..4 -31, Годност, АртNo-8, Име 5,6 - 31"),
                                   QStringLiteral("3 - Цена")},
                                  this)),
      RadioGroup3(new TRadioGroup(QStringLiteral("Памет за етикети"),
                                  {QStringLiteral("0 - До 2 етикета + 4К bitmap"),
                                   QStringLiteral("1 - До 4 етикета + 12К bitmap"),
                                   QStringLiteral("2 - До 8 етикета + 24К bitmap")},
                                  this)),
      BitBtn1(new QPushButton(QStringLiteral("Запиши"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Край"), this))
{
    setObjectName(QStringLiteral("FormJVRazpr"));
    setWindowTitle(QStringLiteral("Разпределение на паметта"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    RadioGroup1->SetItemIndex(0);
    RadioGroup3->SetItemIndex(1);
    // The label-memory group starts hidden; Execute decides whether it is visible.
    RadioGroup3->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addWidget(RadioGroup3);
    layout->addLayout(buttons);

    // QDialog::reject ends with 0, so only "Запиши" gives the exec result Execute accepts.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(kWriteResult); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    TranslateFromLangIni(this);
}

std::optional<std::uint8_t> TFormJVRazpr::Execute(int articleItem, int labelItem, bool showLabelMemory)
{
    RadioGroup1->SetItemIndex(articleItem);
    RadioGroup3->SetItemIndex(labelItem);
    // A hidden label group still supplies its index to the code, so the preset labelItem is
    // written back unchanged.
    RadioGroup3->setVisible(showLabelMemory);
    if (exec() != kWriteResult) {
        return std::nullopt;
    }
    // Whatever indexes the groups report are packed here, so an out-of-range preset ends up as 0.
    return MemoryLayoutCode(RadioGroup1->ItemIndex(), RadioGroup3->ItemIndex());
}

} // namespace lc
