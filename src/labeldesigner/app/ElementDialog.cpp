/*
 * Implements the common frame of the element dialogs and the control factories they share. The
 * constructor makes a modal tool window parented to the lab's window. LoadControls blocks every
 * child control's signals and sets the loading flag while the element is copied in. WriteLive,
 * reached through OnChange, drops changes made while loading; otherwise it writes and has the lab
 * redraw the selection. The free functions build named, preconfigured controls. ColorSwatch paints
 * its colour and, on a mouse press, asks the prompts for a new one.
 */
#include "labeldesigner/app/ElementDialog.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/data/LabelDataTable.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/elements/TPLData.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/EditableCombo.h"
#include "shared/widgets/Prompts.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>

#include <vector>

namespace lc {

ElementDialog::ElementDialog(TPLLab& lab, Prompts& prompts, const char* objectName, const QString& caption)
    : QDialog(lab.window()), m_lab(lab), m_prompts(prompts)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
}

void ElementDialog::LoadControls(const std::function<void()>& copyIn)
{
    // Each QSignalBlocker restores its widget's earlier blocked state when the vector is destroyed
    // at the end of this method, after m_loading is already false. Only controls that exist when
    // the call is made are blocked.
    std::vector<QSignalBlocker> blockers;
    for (QWidget* control : findChildren<QWidget*>()) {
        blockers.emplace_back(control);
    }
    // The flag also guards handlers whose signals come from senders not blocked above, including
    // those connected with OnChangeQuiet.
    m_loading = true;
    copyIn();
    m_loading = false;
}

void ElementDialog::WriteLive(const std::function<void()>& write)
{
    if (m_loading) {
        return;
    }
    write();
    // Every accepted write is followed by a redraw of the selection, so the label shows each
    // change at once.
    m_lab.UpdateSelection();
}

void ElementDialog::OnCoordinate(TSpinEditFloat* edit, float& field)
{
    // textChanged fires on every keystroke, so the element's coordinate follows the typing. The
    // field is captured by reference and must stay valid for as long as the edit can emit.
    OnChange(edit, &QLineEdit::textChanged, [edit, &field] { field = static_cast<float>(edit->Value()); });
}

void ElementDialog::LoadFieldChoice(QComboBox* fields, QCheckBox* fromDatabase, const TPLData& element, bool dataActive,
                                    bool booleanOnly) const
{
    // Without an active data table the checkbox is disabled and the field list is left as it was.
    fromDatabase->setEnabled(dataActive);
    if (!dataActive) {
        return;
    }
    FillFieldList(fields, m_lab.DataTable(), booleanOnly);
    // An element not bound to the database keeps the first field that FillFieldList selected.
    if (element.FromDatabase == 1) {
        SelectField(fields, element.DataField);
    }
}

QGroupBox* NamedGroup(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QComboBox* EditableList(QWidget* parent, const char* name)
{
    auto* list = NewEditableCombo(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

QWidget* NamedPage(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* widget = new QWidget(pages);
    widget->setObjectName(QString::fromLatin1(name));
    pages->addTab(widget, caption);
    return widget;
}

QGroupBox* PointGroup(QWidget* parent, const char* name, const QString& caption, TSpinEditFloat* x, TSpinEditFloat* y,
                      QLabel* xLabel, QLabel* yLabel)
{
    QGroupBox* box = NamedGroup(parent, name, caption);
    // The edits move into the box; default "X"/"Y" labels are created with the box as their
    // parent.
    x->setParent(box);
    y->setParent(box);
    auto* layout = new QFormLayout(box);
    layout->addRow(xLabel != nullptr ? xLabel : new QLabel(QStringLiteral("X"), box), x);
    layout->addRow(yLabel != nullptr ? yLabel : new QLabel(QStringLiteral("Y"), box), y);
    return box;
}

TSpinEditFloat* MillimetreEdit(QWidget* parent, const char* name, int digits, double step, double min, double max)
{
    auto* edit = new TSpinEditFloat(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDigits(digits);
    edit->SetIncrement(step);
    edit->SetMinValue(min);
    edit->SetMaxValue(max);
    return edit;
}

QSpinBox* IntegerSpin(QWidget* parent, const char* name, int min, int max, bool arrowsOnly, int step)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(min, max);
    spin->setSingleStep(step);
    if (arrowsOnly) {
        // Making the inner line edit read-only leaves the arrows and the wheel working. If no
        // QLineEdit child is found, typing stays possible.
        if (auto* text = spin->findChild<QLineEdit*>()) {
            text->setReadOnly(true);
        }
    }
    return spin;
}

void FillScreenFonts(QComboBox* list, const QByteArray& fontName)
{
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    list->clear();
    list->addItems(families);
    // findText gives -1 for a name that is absent (MatchFixedString compares without case), and
    // index -1 clears the selection.
    list->setCurrentIndex(list->findText(cp1251::decode(fontName), Qt::MatchFixedString));
}

void FillFieldList(QComboBox* list, const LabelDataTable* table, bool booleanOnly)
{
    list->clear();
    // Clears any text left in an editable list, so an empty or closed table shows nothing.
    list->setEditText(QString());
    if (table == nullptr || !table->IsOpen()) {
        return;
    }
    for (const DataField& field : table->Fields()) {
        if (!booleanOnly || field.Type == DataFieldType::Boolean) {
            list->addItem(cp1251::decode(field.Name));
        }
    }
    // When nothing was added, for example booleanOnly with no Boolean fields, the index is -1 and
    // nothing is selected.
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void SelectField(QComboBox* list, const QByteArray& fieldName)
{
    list->setCurrentIndex(list->findText(cp1251::decode(fieldName), Qt::MatchFixedString));
}

ColorSwatch::ColorSwatch(QWidget* parent, const char* name, Prompts& prompts) : QWidget(parent), m_prompts(prompts)
{
    setObjectName(QString::fromLatin1(name));
    setFixedSize(33, 21);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::SetColor(TColor color)
{
    m_color = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(toQColor(m_color));
    // Shrinking by one pixel keeps the one-pixel outline inside the widget: on the 33 x 21 swatch
    // it runs from 0 to 32 and from 0 to 20.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mousePressEvent(QMouseEvent*)
{
    // A cancelled colour dialog gives no value: the colour stays the same and ColorChosen is not
    // emitted.
    if (const std::optional<QColor> chosen = m_prompts.chooseColor(toQColor(m_color))) {
        SetColor(toTColor(*chosen));
        emit ColorChosen(m_color);
    }
}

} // namespace lc
