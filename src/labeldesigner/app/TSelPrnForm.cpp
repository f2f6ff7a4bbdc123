/*
 * Shows a modal list of printer models as radio buttons and returns the code of the checked one.
 * The constructor builds one button for each kModelButtons entry, in table order, and records each
 * button with its code in m_choices. The first button starts checked. Execute runs the dialog and,
 * on OK, reads the checked button through CheckedType. Because the dialog object outlives each
 * call, the last choice stays checked for the next run.
 */
#include "labeldesigner/app/TSelPrnForm.h"

#include "shared/lang/ProgramLanguage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lc {

namespace {

// One radio button: its object name, its caption, and the printer code it selects.
struct ModelButton {
    const char* Name;
    const char16_t* Caption;
    TPrinterType Code;
};

// In the dialog's order, which is not the order of the codes.
constexpr ModelButton kModelButtons[] = {
    {"RadioButton1", u"KW5/KW6/KW7", ptKW},
    {"RadioButton2", u"SAMSUNG SRP770", ptSamsungSRP770},
    {"RadioButton3", u"Epson TM-L90", ptEpsonTML90},
    {"RBDatecs50", u"Datecs LP50M", ptDatecsLP50M},
    {"RBDatecs100", u"Datecs LP1000", ptDatecsLP1000},
    {"RBDaisy", u"Daisy", ptDaisy},
    {"RB2824", u"ZEBRA LP2824/LP2844", ptZebraLP2824},
    {"RadioButton4", u"QAX", ptQAX},
    {"LPQESCPOS", u"LPQ58 L-2 ESC/POS", ptLpq58EscPos},
    {"LPQBIRCH", u"LPQ58 L-2/BIRCH/TSPL", ptLpq58Tspl},
};

} // namespace

TSelPrnForm::TSelPrnForm(QWidget* parent)
    : QDialog(parent),
      GroupBox1(new QGroupBox(QStringLiteral("Модел принтер"), this)),
      BitBtn1(new QPushButton(QStringLiteral("ОК"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отказ"), this))
{
    setObjectName(QStringLiteral("SelPrnForm"));
    setWindowTitle(QStringLiteral("Създаване файл"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto* models = new QVBoxLayout(GroupBox1);
    // Buttons and m_choices are appended in the same order, so each entry pairs a button with its
    // own code.
    for (const ModelButton& model : kModelButtons) {
        auto* button = new QRadioButton(QString::fromUtf16(model.Caption), GroupBox1);
        button->setObjectName(QString::fromLatin1(model.Name));
        models->addWidget(button);
        m_choices.push_back({button, model.Code});
    }
    // The buttons share one parent, so they are exclusive. Checking the first button means a model
    // is always chosen.
    m_choices.front().Button->setChecked(true);

    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);

    // Runs after every widget exists and carries its object name.
    TranslateFromLangIni(this);
}

// Returns the code of the first checked button in table order. If none is checked, it falls back
// to the first entry's code.
TPrinterType TSelPrnForm::CheckedType() const
{
    for (const Choice& choice : m_choices) {
        if (choice.Button->isChecked()) {
            return choice.Code;
        }
    }
    return m_choices.front().Code;
}

bool TSelPrnForm::Execute(TPrinterType& printerType)
{
    if (exec() != QDialog::Accepted) {
        return false;
    }
    printerType = CheckedType();
    return true;
}

} // namespace lc
