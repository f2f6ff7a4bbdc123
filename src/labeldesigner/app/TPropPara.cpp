/*
 * Builds and runs the paragraph properties dialog, with three tabs: the text (typed, or taken from
 * a data field), the font and colours, and the border and the two corner points. The constructor
 * lays out the controls with built-in Spanish captions and wires each control so that a change is
 * written straight into the edited paragraph. FillLanguage then replaces those captions from the
 * string table. Ini fills the controls from the paragraph inside LoadControls and refreshes the
 * label's selection afterwards. Text moves between the paragraph, as CP1251 bytes with CRLF line
 * ends, and the memo, as Unicode with plain line ends.
 */
#include "labeldesigner/app/TPropPara.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/geometry/PLStrings.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lc {

namespace {

// The text keeps the Windows line ends of the label file; the memo shows plain ones.
QString memoText(const QByteArray& text)
{
    // Decoding comes first, then each "\r\n" pair becomes one "\n"; a lone "\r" is kept as it is.
    return cp1251::decode(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QByteArray storedText(QString text)
{
    // The parameter is taken by value, so replace works on a copy; the memo text "a\nb" is stored
    // as the bytes "a\r\nb".
    return cp1251::encode(text.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

} // namespace

TPropPara::TPropPara(TPLLab& lab, Prompts& prompts, TPLParagraph& element)
    : ElementDialog(lab, prompts, "PropPara", QStringLiteral("Propiedades del párrafo")), m_element(element)
{
    // The pages are added in the order Text, Font, Position, which FillLanguage relies on when it
    // names tabs 0, 1 and 2.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Text = NamedPage(PageControl1, "Text", QStringLiteral("Texto"));
    Font = NamedPage(PageControl1, "Font", QStringLiteral("Fuente"));
    Position = NamedPage(PageControl1, "Position", QStringLiteral("Posición"));

    // Text: the memo, or the field it comes from.
    MemText = new QPlainTextEdit(Text);
    MemText->setObjectName(QStringLiteral("MemText"));
    // With no wrapping and both scroll bars always shown, each line of the memo is one line of the
    // stored text.
    MemText->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control; the text takes no tabs.
    MemText->setTabChangesFocus(true);
    CkBoxDatabase = NamedCheckBox(Text, "CkBoxDatabase", QStringLiteral("Base de datos"));
    // The box and the field list start disabled; Ini sets their state from the paragraph and from
    // whether data is active.
    CkBoxDatabase->setEnabled(false);
    LabField = NamedLabel(Text, "LabField", QStringLiteral("Campo"));
    cbFields = EditableList(Text, "cbFields");
    cbFields->setEnabled(false);
    auto* textLayout = new QVBoxLayout(Text);
    textLayout->addWidget(MemText);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(CkBoxDatabase);
    fieldRow->addWidget(LabField);
    fieldRow->addWidget(cbFields, 1);
    textLayout->addLayout(fieldRow);

    // Font: name, height, distance, style and the three colours.
    LabFontName = NamedLabel(Font, "LabFontName", QStringLiteral("Nombre"));
    ComBoxFontName = EditableList(Font, "ComBoxFontName");
    LabHeight = NamedLabel(Font, "LabHeight", QStringLiteral("Altura"));
    SpEdFloatAlt = MillimetreEdit(Font, "SpEdFloatAlt", 2, 0.5, 1, 50);
    LabTextSpace = NamedLabel(Font, "LabTextSpace", QStringLiteral("Distancia"));
    SpEdTextSpace = IntegerSpin(Font, "SpEdTextSpace", 0, 200, false, 10);
    GpBoxStyle = NamedGroup(Font, "GpBoxStyle", QStringLiteral("Estilo"));
    CkBoxItalic = NamedCheckBox(GpBoxStyle, "CkBoxItalic", QStringLiteral("Cursiva"));
    CkBoxBold = NamedCheckBox(GpBoxStyle, "CkBoxBold", QStringLiteral("Negrita"));
    CkBoxUnderline = NamedCheckBox(GpBoxStyle, "CkBoxUnderline", QStringLiteral("Subrayado"));
    auto* styleLayout = new QVBoxLayout(GpBoxStyle);
    styleLayout->addWidget(CkBoxItalic);
    styleLayout->addWidget(CkBoxBold);
    styleLayout->addWidget(CkBoxUnderline);
    GpBoxCol = NamedGroup(Font, "GpBoxCol", QStringLiteral("Color"));
    LabCoFont = NamedLabel(GpBoxCol, "LabCoFont", QStringLiteral("Color"));
    ShCoFont = new ColorSwatch(GpBoxCol, "ShCoFont", prompts);
    LabCoBorder = NamedLabel(GpBoxCol, "LabCoBorder", QStringLiteral("Borde"));
    ShCoBorder = new ColorSwatch(GpBoxCol, "ShCoBorder", prompts);
    LabFillCo = NamedLabel(GpBoxCol, "LabFillCo", QStringLiteral("Fondo"));
    ShFillCo = new ColorSwatch(GpBoxCol, "ShFillCo", prompts);
    auto* colourLayout = new QFormLayout(GpBoxCol);
    colourLayout->addRow(LabCoFont, ShCoFont);
    colourLayout->addRow(LabCoBorder, ShCoBorder);
    colourLayout->addRow(LabFillCo, ShFillCo);
    auto* fontLayout = new QFormLayout(Font);
    fontLayout->addRow(LabFontName, ComBoxFontName);
    fontLayout->addRow(LabHeight, SpEdFloatAlt);
    fontLayout->addRow(LabTextSpace, SpEdTextSpace);
    fontLayout->addRow(GpBoxStyle);
    fontLayout->addRow(GpBoxCol);

    // Position: the border and the box.
    GpBoxBorder = NamedGroup(Position, "GpBoxBorder", QStringLiteral("Borde"));
    LabWidth = NamedLabel(GpBoxBorder, "LabWidth", QStringLiteral("Ancho"));
    SpEdFloatWidth = MillimetreEdit(GpBoxBorder, "SpEdFloatWidth", 2, 0.1, 0.1, 5);
    CkBoxShow = NamedCheckBox(GpBoxBorder, "CkBoxShow", QStringLiteral("Mostrar"));
    auto* borderLayout = new QFormLayout(GpBoxBorder);
    borderLayout->addRow(LabWidth, SpEdFloatWidth);
    borderLayout->addRow(CkBoxShow);
    SpEdFloatX1 = MillimetreEdit(Position, "SpEdFloatX1", 2, 0.5, 0, 200);
    SpEdFloatY1 = MillimetreEdit(Position, "SpEdFloatY1", 2, 0.5, 0, 200);
    GpBoxP1 = PointGroup(Position, "GpBoxP1", QStringLiteral("Punto 1"), SpEdFloatX1, SpEdFloatY1);
    SpEdFloatX2 = MillimetreEdit(Position, "SpEdFloatX2", 2, 0.5, 0, 200);
    SpEdFloatY2 = MillimetreEdit(Position, "SpEdFloatY2", 2, 0.5, 0, 200);
    GpBoxP2 = PointGroup(Position, "GpBoxP2", QStringLiteral("Punto 2"), SpEdFloatX2, SpEdFloatY2);
    auto* positionLayout = new QVBoxLayout(Position);
    positionLayout->addWidget(GpBoxBorder);
    positionLayout->addWidget(GpBoxP1);
    positionLayout->addWidget(GpBoxP2);

    (new QVBoxLayout(this))->addWidget(PageControl1);

    OnChange(MemText, &QPlainTextEdit::textChanged, [this] {
        if (!MemText->toPlainText().isEmpty()) {
            // An empty memo writes nothing, so clearing the text keeps the paragraph's last
            // non-empty text: typing "A" and then deleting it leaves Text as "A".
            m_element.Text = storedText(MemText->toPlainText());
        }
    });
    OnChange(ComBoxFontName, &QComboBox::currentTextChanged,
             [this] { m_element.FontName = cp1251::encode(ComBoxFontName->currentText()); });
    // The float edits report through QLineEdit::textChanged, so every change to the typed text
    // writes Value(), narrowed to float, into the paragraph.
    OnChange(SpEdFloatAlt, &QLineEdit::textChanged, [this] { m_element.Size = static_cast<float>(SpEdFloatAlt->Value()); });
    OnChange(SpEdTextSpace, &QSpinBox::valueChanged, [this] { m_element.Spacing = SpEdTextSpace->value(); });
    // The style flags are kept as 1 or 0, not as bool.
    OnChange(CkBoxItalic, &QCheckBox::toggled, [this] { m_element.Italic = CkBoxItalic->isChecked() ? 1 : 0; });
    OnChange(CkBoxBold, &QCheckBox::toggled, [this] { m_element.Bold = CkBoxBold->isChecked() ? 1 : 0; });
    OnChange(CkBoxUnderline, &QCheckBox::toggled, [this] { m_element.Underline = CkBoxUnderline->isChecked() ? 1 : 0; });
    OnChange(SpEdFloatWidth, &QLineEdit::textChanged,
             [this] { m_element.PenWidth = static_cast<float>(SpEdFloatWidth->Value()); });
    OnChange(CkBoxShow, &QCheckBox::toggled, [this] { m_element.ShowFrame = CkBoxShow->isChecked() ? 1 : 0; });
    // Each pair ties an edit to the address of one corner coordinate, so OnCoordinate binds the
    // edit to that member of this paragraph.
    for (auto [edit, field] : {std::pair{SpEdFloatX1, &m_element.X1}, std::pair{SpEdFloatY1, &m_element.Y1},
                               std::pair{SpEdFloatX2, &m_element.X2}, std::pair{SpEdFloatY2, &m_element.Y2}}) {
        OnCoordinate(edit, *field);
    }
    // Each colour is written when its swatch emits ColorChosen.
    OnChange(ShCoFont, &ColorSwatch::ColorChosen, [this] { m_element.Color = ShCoFont->Color(); });
    OnChange(ShCoBorder, &ColorSwatch::ColorChosen, [this] { m_element.FrameColor = ShCoBorder->Color(); });
    OnChange(ShFillCo, &ColorSwatch::ColorChosen, [this] { m_element.BackColor = ShFillCo->Color(); });
    OnChangeQuiet(CkBoxDatabase, &QCheckBox::toggled, [this] {
        // Checking the box binds the text to a field: the memo is disabled, the list is enabled,
        // and the current field is copied into the paragraph at once. Unchecking clears
        // FromDatabase and swaps the enabled states, but leaves the text as the field set it.
        const bool bound = CkBoxDatabase->isChecked();
        m_element.FromDatabase = bound ? 1 : 0;
        cbFields->setEnabled(bound);
        MemText->setEnabled(!bound);
        if (bound) {
            cbFieldsChange();
        }
    });
    OnChangeQuiet(cbFields, &QComboBox::currentTextChanged, [this] { cbFieldsChange(); });
}

void TPropPara::FillLanguage()
{
    // The constructor's captions are replaced here from the string table; the tab indices follow
    // the order in which the pages were added.
    setWindowTitle(PLStr(PLString::ParagraphProperties));
    PageControl1->setTabText(0, PLStr(PLString::Text));
    PageControl1->setTabText(1, PLStr(PLString::Font));
    PageControl1->setTabText(2, PLStr(PLString::FieldPosition));
    LabFontName->setText(PLStr(PLString::Name));
    LabHeight->setText(PLStr(PLString::Height));
    GpBoxStyle->setTitle(PLStr(PLString::Style));
    CkBoxItalic->setText(PLStr(PLString::Italic));
    CkBoxBold->setText(PLStr(PLString::Bold));
    CkBoxUnderline->setText(PLStr(PLString::Underline));
    LabCoFont->setText(PLStr(PLString::Color));
    LabTextSpace->setText(PLStr(PLString::CaracterDistance));
    CkBoxDatabase->setText(PLStr(PLString::DataBase));
    LabField->setText(PLStr(PLString::Field));
    GpBoxBorder->setTitle(PLStr(PLString::Border));
    LabWidth->setText(PLStr(PLString::PenWidth));
    CkBoxShow->setText(PLStr(PLString::Show));
    GpBoxP1->setTitle(PLStr(PLString::FirstPoint));
    GpBoxP2->setTitle(PLStr(PLString::SecondPoint));
    GpBoxCol->setTitle(PLStr(PLString::Color));
    LabCoBorder->setText(PLStr(PLString::Border));
    LabFillCo->setText(PLStr(PLString::Back));
}

void TPropPara::Ini(bool dataActive)
{
    // Every control is set inside LoadControls, and FillLanguage runs first so the captions are in
    // place before the values are shown.
    LoadControls([&] {
        FillLanguage();
        FillScreenFonts(ComBoxFontName, m_element.FontName);
        ShCoFont->SetColor(m_element.Color);
        ShCoBorder->SetColor(m_element.FrameColor);
        ShFillCo->SetColor(m_element.BackColor);
        MemText->setPlainText(memoText(m_element.Text));
        SpEdFloatAlt->SetValue(m_element.Size);
        SpEdTextSpace->setValue(m_element.Spacing);
        CkBoxItalic->setChecked(m_element.Italic != 0);
        CkBoxBold->setChecked(m_element.Bold != 0);
        CkBoxUnderline->setChecked(m_element.Underline != 0);
        SpEdFloatWidth->SetValue(m_element.PenWidth);
        CkBoxShow->setChecked(m_element.ShowFrame != 0);
        SpEdFloatX1->SetValue(m_element.X1);
        SpEdFloatY1->SetValue(m_element.Y1);
        SpEdFloatX2->SetValue(m_element.X2);
        SpEdFloatY2->SetValue(m_element.Y2);
        // LoadFieldChoice fills the field list and the box from the paragraph; the lines below
        // then settle what is enabled. The memo is disabled for a bound paragraph only when data
        // is active, and the list is enabled only when FromDatabase is 1.
        LoadFieldChoice(cbFields, CkBoxDatabase, m_element, dataActive, false);
        if (dataActive) {
            MemText->setEnabled(m_element.FromDatabase == 0);
        }
        CkBoxDatabase->setChecked(m_element.FromDatabase != 0);
        cbFields->setEnabled(m_element.FromDatabase == 1);
    });
    // The label's selection is refreshed once the controls are loaded, outside LoadControls.
    Lab().UpdateSelection();
}

// The chosen field is also the paragraph's own text, shown when the field is missing. An empty
// list leaves both as they were, so the paragraph never loses its text.
void TPropPara::cbFieldsChange()
{
    const QString field = cbFields->currentText();
    if (field.isEmpty()) {
        return;
    }
    // Both the data field and the text get the field name, so choosing "Price" sets DataField and
    // Text to "Price", encoded in CP1251.
    WriteLive([&] {
        m_element.DataField = cp1251::encode(field);
        m_element.Text = m_element.DataField;
    });
}

} // namespace lc
