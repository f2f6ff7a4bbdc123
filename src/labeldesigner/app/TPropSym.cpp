/*
 * Builds the symbol properties dialog, keeps the bound TPLSymbol up to date as each control
 * changes, and fills the controls from it in Ini. The constructor creates the widgets with Spanish
 * captions and connects each control to one field of the element. FillLanguage then replaces the
 * captions with the program's language strings. Ini loads every control inside LoadControls. The
 * angle is handled apart from the other controls: CbAngleChange parses and checks the typed text
 * before it writes Rotation.
 */
#include "labeldesigner/app/TPropSym.h"

#include "labeldesigner/app/SymbolGrid.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/AngleList.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/geometry/PLStrings.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/Prompts.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lc {

TPropSym::TPropSym(TPLLab& lab, Prompts& prompts, TPLSymbol& element)
    : ElementDialog(lab, prompts, "PropSym", QStringLiteral("Propiedades del símbolo")), m_element(element)
{
    GpBoxFont = NamedGroup(this, "GpBoxFont", QStringLiteral("Fuente"));
    LabName = NamedLabel(GpBoxFont, "LabName", QStringLiteral("Nombre"));
    LabHeight = NamedLabel(GpBoxFont, "LabHeight", QStringLiteral("Altura"));
    ComBoxFontName = EditableList(GpBoxFont, "ComBoxFontName");
    SpEdFloatAlt = MillimetreEdit(GpBoxFont, "SpEdFloatAlt", 2, 0.5, 0.5, 50);
    GpBoxColor = NamedGroup(GpBoxFont, "GpBoxColor", QStringLiteral("Color : "));
    ShCoFont = new ColorSwatch(GpBoxColor, "ShCoFont", prompts);
    (new QVBoxLayout(GpBoxColor))->addWidget(ShCoFont);
    auto* fontLayout = new QFormLayout(GpBoxFont);
    fontLayout->addRow(LabName, ComBoxFontName);
    fontLayout->addRow(LabHeight, SpEdFloatAlt);
    fontLayout->addRow(GpBoxColor);

    SpEdFloatX = MillimetreEdit(this, "SpEdFloatX", 2, 0.5, 0, 500);
    SpEdFloatY = MillimetreEdit(this, "SpEdFloatY", 2, 0.5, 0, 500);
    GpBoxInsert = PointGroup(this, "GpBoxInsert", QStringLiteral("Posición"), SpEdFloatX, SpEdFloatY);

    GpBoxAngle = NamedGroup(this, "GpBoxAngle", QStringLiteral("Ángulo"));
    CbAngle = EditableList(GpBoxAngle, "CbAngle");
    // The list offers the four right angles, and the edit field also takes any other whole number,
    // which CbAngleChange parses.
    CbAngle->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    (new QVBoxLayout(GpBoxAngle))->addWidget(CbAngle);

    GpBoxBold = NamedGroup(this, "GpBoxBold", QStringLiteral("Negrita"));
    CkBoxBold = new QCheckBox(GpBoxBold);
    CkBoxBold->setObjectName(QStringLiteral("CkBoxBold"));
    (new QVBoxLayout(GpBoxBold))->addWidget(CkBoxBold);

    GpBoxDat = NamedGroup(this, "GpBoxDat", QStringLiteral("Base de datos"));
    CkBoxDatabase = new QCheckBox(QStringLiteral("Extraer"), GpBoxDat);
    CkBoxDatabase->setObjectName(QStringLiteral("CkBoxDatabase"));
    // The data check box and the field list start disabled. cbFields follows the check box's state
    // in the toggle handler and in Ini.
    CkBoxDatabase->setEnabled(false);
    LabField = NamedLabel(GpBoxDat, "LabField", QStringLiteral("Campo"));
    cbFields = EditableList(GpBoxDat, "cbFields");
    cbFields->setEnabled(false);
    auto* dataLayout = new QFormLayout(GpBoxDat);
    dataLayout->addRow(CkBoxDatabase);
    dataLayout->addRow(LabField, cbFields);

    PaintBox1 = new SymbolGrid(this);
    BitBtn1 = NamedButton(this, "BitBtn1", QStringLiteral("Cerrar"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);

    auto* side = new QVBoxLayout;
    // The left column stacks the groups in this order. The symbol grid and the close button go in
    // the right column.
    for (QGroupBox* box : {GpBoxFont, GpBoxInsert, GpBoxAngle, GpBoxBold, GpBoxDat}) {
        side->addWidget(box);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(PaintBox1);
    right->addStretch();
    right->addWidget(BitBtn1, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addLayout(right);

    // The font name is stored in cp1251 and also handed to the grid, so the character grid shows
    // the chosen font.
    OnChange(ComBoxFontName, &QComboBox::currentTextChanged, [this] {
        m_element.FontName = cp1251::encode(ComBoxFontName->currentText());
        PaintBox1->SetFontName(m_element.FontName);
    });
    // The height spin edit gives a double, and the element stores it as a float.
    OnChange(SpEdFloatAlt, &QLineEdit::textChanged, [this] { m_element.Size = static_cast<float>(SpEdFloatAlt->Value()); });
    OnCoordinate(SpEdFloatX, m_element.X1);
    OnCoordinate(SpEdFloatY, m_element.Y1);
    // Bold is stored as 1 or 0, not as a bool.
    OnChange(CkBoxBold, &QCheckBox::toggled, [this] { m_element.SymbolBold = CkBoxBold->isChecked() ? 1 : 0; });
    OnChange(ShCoFont, &ColorSwatch::ColorChosen, [this] { m_element.Color = ShCoFont->Color(); });
    // The angle is taken when it is picked from the list or when typing it ends.
    connect(CbAngle, &QComboBox::textActivated, this, [this] { CbAngleChange(); });
    // Picking an item and then leaving the field can call CbAngleChange twice. The second call
    // returns early because the angle already equals Rotation.
    connect(CbAngle->lineEdit(), &QLineEdit::editingFinished, this, [this] { CbAngleChange(); });
    OnChangeQuiet(CkBoxDatabase, &QCheckBox::toggled, [this] {
        m_element.FromDatabase = CkBoxDatabase->isChecked() ? 1 : 0;
        cbFields->setEnabled(CkBoxDatabase->isChecked());
    });
    OnChangeQuiet(cbFields, &QComboBox::currentTextChanged,
                  [this] { m_element.DataField = cp1251::encode(cbFields->currentText()); });
    // The clicked character is stored as one byte in SymbolChar.
    OnChange(PaintBox1, &SymbolGrid::CharacterClicked,
             [this] { m_element.SymbolChar = static_cast<std::uint8_t>(PaintBox1->Current()); });
}

// Replaces the constructor's fixed captions with the current language's strings. Ini calls it
// first each time it loads the controls.
void TPropSym::FillLanguage()
{
    setWindowTitle(PLStr(PLString::SymbolProperties));
    GpBoxFont->setTitle(PLStr(PLString::Font));
    LabName->setText(PLStr(PLString::Name));
    LabHeight->setText(PLStr(PLString::Height));
    GpBoxInsert->setTitle(PLStr(PLString::FieldPosition));
    GpBoxAngle->setTitle(PLStr(PLString::Angle));
    GpBoxBold->setTitle(PLStr(PLString::Bold));
    GpBoxDat->setTitle(PLStr(PLString::DataBase));
    LabField->setText(PLStr(PLString::Field));
    CkBoxDatabase->setText(PLStr(PLString::Extract));
}

// The font is set on the grid before SetCurrent, so the grid selects the character within the font
// it shows. The enabled state of cbFields is set from the check box before LoadFieldChoice fills
// the list.
void TPropSym::Ini(bool dataActive)
{
    LoadControls([&] {
        FillLanguage();
        FillScreenFonts(ComBoxFontName, m_element.FontName);
        PaintBox1->SetFontName(m_element.FontName);
        ShCoFont->SetColor(m_element.Color);
        SpEdFloatAlt->SetValue(m_element.Size);
        SpEdFloatX->SetValue(m_element.X1);
        SpEdFloatY->SetValue(m_element.Y1);
        CkBoxBold->setChecked(m_element.SymbolBold != 0);
        CkBoxDatabase->setChecked(m_element.FromDatabase != 0);
        cbFields->setEnabled(CkBoxDatabase->isChecked());
        LoadFieldChoice(cbFields, CkBoxDatabase, m_element, dataActive, true);
        // An index below zero means the rotation has no list item. setCurrentIndex then clears the
        // selection and the rotation is written as edit text, so a rotation of 45 would show as
        // "45".
        const int angleItem = AngleItemOfRotation(m_element.Rotation);
        CbAngle->setCurrentIndex(angleItem);
        if (angleItem < 0) {
            CbAngle->setEditText(QString::number(m_element.Rotation));
        }
        PaintBox1->SetCurrent(m_element.SymbolChar);
    });
    Lab().UpdateSelection();
}

// Nothing is written while Loading() is true. Surrounding blanks are ignored, so " 90 " gives 90.
// Text such as "12.5" or "abc" shows an error and leaves Rotation unchanged. An angle equal to the
// stored Rotation writes nothing.
void TPropSym::CbAngleChange()
{
    if (Loading()) {
        return;
    }
    bool whole = false;
    const QString text = CbAngle->currentText();
    const int angle = text.trimmed().toInt(&whole);
    if (!whole) {
        Ask().error(QStringLiteral("'%1' is not a valid integer value").arg(text));
        return;
    }
    if (angle == m_element.Rotation) {
        return;
    }
    WriteLive([&] { m_element.Rotation = angle; });
}

} // namespace lc
