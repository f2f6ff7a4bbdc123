/*
 * Edits the label sheet's settings on three tabs: size and paper, printing, and background. Each
 * control writes into the label as it changes, through onFloat, onInt and onCheck, which go
 * through OnChangeQuiet. The size tab keeps a small picture of the sheet in an off-screen image:
 * PaintBox1Paint draws it, SheetPaintBox shows it, and a click on it picks the first label to
 * print. Ini sets captions and controls, sizes the picture and takes a Snapshot of the label.
 * Changed compares that snapshot with the label's present state, and FormClose, reached through
 * done, reopens the data table once per showing.
 */
#include "labeldesigner/app/TPropLab.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/geometry/PLStrings.h"
#include "labeldesigner/model/geometry/PaperTypes.h"
#include "labeldesigner/model/settings/QPrinterGeometry.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/ElidedLabel.h"
#include "shared/widgets/Prompts.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace lc {

namespace {

constexpr TColor kFirstLabelColor = 0xFFFF00; // aqua

// Filter for the image dialog; ";;" separates the entries, and the first one offers every listed
// kind.
const char kPictureFilter[] =
    "All (*.jpg *.jpeg *.bmp *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;"
    "Bitmaps (*.bmp);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)";

// What the paper list says when a typed name is not one of its rows.
const char kPaperRangeError[] = "List index out of bounds (-1)";

// Shown on the size tab under the fields it concerns.
const char kSharedFieldsNote[] =
    "Rows, columns and separations also hold the label printer's settings of \"Настройка на етикета\".";

// Creates a T under parent with the given object name.
template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// An empty label in the field's parent, tied to the field as its buddy. Its text comes later from
// setCaption, so the field must already have its parent.
QLabel* captionFor(QWidget* field)
{
    auto* label = new QLabel(field->parentWidget());
    label->setBuddy(field);
    return label;
}

// The caption is the buddy label's text when the field has one.
void setCaption(QWidget* field, const QString& text)
{
    // Only the parent's direct children are searched; formOf and captionFor put the labels there.
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field) {
            label->setText(text);
        }
    }
}

// One captioned row per field, in the order given.
QFormLayout* formOf(QWidget* group, std::initializer_list<QWidget*> fields)
{
    auto* layout = new QFormLayout(group);
    for (QWidget* field : fields) {
        layout->addRow(captionFor(field), field);
    }
    return layout;
}

} // namespace

// The sheet picture: paints the dialog's off-screen image and hands clicks to the dialog.
class SheetPaintBox : public QWidget {
public:
    // The fixed size is only a start; CheckDraw sets it to the picture's size.
    explicit SheetPaintBox(TPropLab& dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog)
    {
        setObjectName(QStringLiteral("PaintBox1"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(192, 276);
    }

protected:
    // The image is redrawn from the label's current state on every paint, then copied to the
    // widget.
    void paintEvent(QPaintEvent*) override
    {
        m_dialog.PaintBox1Paint();
        QPainter painter(this);
        painter.drawImage(0, 0, m_dialog.SheetImage());
    }
    // The click is passed on in widget coordinates, which are the picture's coordinates.
    void mousePressEvent(QMouseEvent* event) override { m_dialog.PaintBox1MouseDown(event->position().toPoint()); }

private:
    TPropLab& m_dialog;
};

// Pages start with no captions; FillLanguage at the end of construction fills them.
TPropLab::TPropLab(TPLLab& lab, Prompts& prompts)
    : ElementDialog(lab, prompts, "PropLab", PLStr(PLString::LabelProperties))
{
    PageControl1 = named<QTabWidget>(this, "PageControl1");
    TabSize = NamedPage(PageControl1, "TabSize", QString());
    TabPrint = NamedPage(PageControl1, "TabPrint", QString());
    TabBack = NamedPage(PageControl1, "TabBack", QString());
    (new QVBoxLayout(this))->addWidget(PageControl1);
    buildSizePage();
    buildPrintPage();
    buildBackPage();
    // The fields show the first label as picked on the sheet; showing it writes nothing back.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        const QSignalBlocker rowBlocker(SpEdFirstRow);
        const QSignalBlocker columnBlocker(SpEdFirstCol);
        SpEdFirstRow->setValue(Lab().PrintInfo().StartRow());
        if (PageControl1->currentWidget() == TabPrint) {
            SpEdFirstCol->setValue(Lab().PrintInfo().StartCol());
        }
    });
    FillLanguage();
}

// What the label keeps of the dialog's settings; the snap is the control's and not stored.
struct TPropLab::Snapshot {
    TPLMeasure::Fields Measure;
    TPLPrintInfo::Fields PrintInfo;
    TPLBackSurf::Fields BackSurf;
    TPLGrid::Fields Grid;
    TPLFrame::Fields Frame;
    TColor SelColor;
    bool ShowMargins;

    explicit Snapshot(TPLLab& lab)
        : Measure(lab.Measure().fields()), PrintInfo(lab.PrintInfo().fields()), BackSurf(lab.BackSurf().fields()),
          Grid(lab.Grid().fields()), Frame(lab.Frame().fields()), SelColor(lab.SelColor()),
          ShowMargins(lab.ShowMargins())
    {
    }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Defined here, where Snapshot is complete, because the unique_ptr holding it must destroy it.
TPropLab::~TPropLab() = default;

void TPropLab::buildSizePage()
{
    PaintBox1 = new SheetPaintBox(*this, TabSize);
    GpBoxSizes = NamedGroup(TabSize, "GpBoxSizes", QString());
    SpEdFloatWidth = MillimetreEdit(GpBoxSizes, "SpEdFloatWidth", 2, 0.5, 0, 0);
    SpEdFloatHeight = MillimetreEdit(GpBoxSizes, "SpEdFloatHeight", 2, 0.5, 0, 0);
    formOf(GpBoxSizes, {SpEdFloatWidth, SpEdFloatHeight});
    GpBoxNumber = NamedGroup(TabSize, "GpBoxNumber", QString());
    // Rows and columns each range from 1 to 50.
    SpinEdNuHor = IntegerSpin(GpBoxNumber, "SpinEdNuHor", 1, 50);
    SpinEdNuVer = IntegerSpin(GpBoxNumber, "SpinEdNuVer", 1, 50);
    formOf(GpBoxNumber, {SpinEdNuHor, SpinEdNuVer});
    GpBoxMargins = NamedGroup(TabSize, "GpBoxMargins", QString());
    SpEdFloatLeftMar = MillimetreEdit(GpBoxMargins, "SpEdFloatLeftMar", 2, 0.2, 0, 100);
    SpEdFloatTopMar = MillimetreEdit(GpBoxMargins, "SpEdFloatTopMar", 2, 0.2, 0, 100);
    formOf(GpBoxMargins, {SpEdFloatLeftMar, SpEdFloatTopMar});
    GpBoxDist = NamedGroup(TabSize, "GpBoxDist", QString());
    SpEdFloatDiHor = MillimetreEdit(GpBoxDist, "SpEdFloatDiHor", 2, 0.2, 0, 50);
    SpEdFloatDiVer = MillimetreEdit(GpBoxDist, "SpEdFloatDiVer", 2, 0.2, 0, 50);
    formOf(GpBoxDist, {SpEdFloatDiHor, SpEdFloatDiVer});
    LabShared = named<QLabel>(TabSize, "LabShared");
    LabShared->setWordWrap(true);
    GpBoxPaper = NamedGroup(TabSize, "GpBoxPaper", QString());
    CBoxPaperName = EditableList(GpBoxPaper, "CBoxPaperName");
    SpEdFloatPaWidth = MillimetreEdit(GpBoxPaper, "SpEdFloatPaWidth", 2, 0.5, 0, 0);
    SpEdFloatPaHeight = MillimetreEdit(GpBoxPaper, "SpEdFloatPaHeight", 2, 0.5, 0, 0);
    formOf(GpBoxPaper, {CBoxPaperName, SpEdFloatPaWidth, SpEdFloatPaHeight});
    GpBoxLabName = NamedGroup(TabSize, "GpBoxLabName", QString());
    EdLabName = named<QLineEdit>(GpBoxLabName, "EdLabName");
    (new QVBoxLayout(GpBoxLabName))->addWidget(EdLabName);
    GpBoxOrien = NamedGroup(TabSize, "GpBoxOrien", QString());
    RaBuVer = named<QRadioButton>(GpBoxOrien, "RaBuVer");
    RaBuHor = named<QRadioButton>(GpBoxOrien, "RaBuHor");
    auto* orientation = new QVBoxLayout(GpBoxOrien);
    orientation->addWidget(RaBuVer);
    orientation->addWidget(RaBuHor);

    // Right column: the sizes, the layout counts, the margins, the separations and the note.
    auto* fields = new QVBoxLayout;
    for (QWidget* group : {static_cast<QWidget*>(GpBoxSizes), static_cast<QWidget*>(GpBoxNumber),
                           static_cast<QWidget*>(GpBoxMargins), static_cast<QWidget*>(GpBoxDist),
                           static_cast<QWidget*>(LabShared)}) {
        fields->addWidget(group);
    }
    // Left column: the sheet picture, then paper, label name and orientation.
    auto* more = new QVBoxLayout;
    more->addWidget(PaintBox1);
    for (QWidget* group : {static_cast<QWidget*>(GpBoxPaper), static_cast<QWidget*>(GpBoxLabName),
                           static_cast<QWidget*>(GpBoxOrien)}) {
        more->addWidget(group);
    }
    auto* page = new QHBoxLayout(TabSize);
    page->addLayout(more);
    page->addLayout(fields);

    // Each size field writes its measure and redraws the picture so it follows the typing.
    onFloat(SpEdFloatWidth, [this](double v) { Lab().Measure().SetWidth(float(v)); repaintSheet(); });
    onFloat(SpEdFloatHeight, [this](double v) { Lab().Measure().SetHeight(float(v)); repaintSheet(); });
    onInt(SpinEdNuHor, [this](int v) { Lab().Measure().SetNuHor(v); repaintSheet(); });
    onInt(SpinEdNuVer, [this](int v) { Lab().Measure().SetNuVer(v); repaintSheet(); });
    onFloat(SpEdFloatLeftMar, [this](double v) { Lab().Measure().SetMarLeft(float(v)); repaintSheet(); });
    onFloat(SpEdFloatTopMar, [this](double v) { Lab().Measure().SetMarTop(float(v)); repaintSheet(); });
    onFloat(SpEdFloatDiHor, [this](double v) { Lab().Measure().SetDiHor(float(v)); repaintSheet(); });
    onFloat(SpEdFloatDiVer, [this](double v) { Lab().Measure().SetDiVer(float(v)); repaintSheet(); });
    // A paper size change also resizes the picture through CheckDraw before it is redrawn.
    onFloat(SpEdFloatPaWidth, [this](double v) {
        Lab().Measure().SetPaperWidth(float(v));
        CheckDraw();
        repaintSheet();
    });
    onFloat(SpEdFloatPaHeight, [this](double v) {
        Lab().Measure().SetPaperHeight(float(v));
        CheckDraw();
        repaintSheet();
    });
    // A paper is applied when picked from the list or when Enter is pressed after typing a name.
    connect(CBoxPaperName, &QComboBox::activated, this, [this] { CBoxPaperNameChange(); });
    connect(CBoxPaperName->lineEdit(), &QLineEdit::returnPressed, this, [this] { CBoxPaperNameChange(); });
    // Written only when editing ends, outside loading and only when the name actually differs, so
    // leaving the field unchanged does not alter the label.
    connect(EdLabName, &QLineEdit::editingFinished, this, [this] {
        const QByteArray name = cp1251::encode(EdLabName->text());
        if (!Loading() && name != Lab().Measure().LabelName()) {
            Lab().Measure().SetLabelName(name);
        }
    });
    // toggled fires for the button turned off as well as the one turned on; only the one turned on
    // acts, so each switch applies the orientation once.
    connect(RaBuVer, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            orientationChanged(0);
        }
    });
    connect(RaBuHor, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            orientationChanged(1);
        }
    });
    // These entries get the focus highlight from eventFilter.
    for (QWidget* entry : {static_cast<QWidget*>(SpEdFloatWidth), static_cast<QWidget*>(SpEdFloatHeight),
                           static_cast<QWidget*>(SpinEdNuHor), static_cast<QWidget*>(SpinEdNuVer),
                           static_cast<QWidget*>(SpEdFloatLeftMar), static_cast<QWidget*>(SpEdFloatTopMar),
                           static_cast<QWidget*>(SpEdFloatDiHor), static_cast<QWidget*>(SpEdFloatDiVer),
                           static_cast<QWidget*>(CBoxPaperName), static_cast<QWidget*>(SpEdFloatPaWidth),
                           static_cast<QWidget*>(SpEdFloatPaHeight), static_cast<QWidget*>(EdLabName)}) {
        watchFocus(entry);
    }
}

void TPropLab::buildPrintPage()
{
    // From and to take any int except its lowest value.
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    SpEdNuLabs = IntegerSpin(TabPrint, "SpEdNuLabs", 1, 3000);
    SpEdRepe = IntegerSpin(TabPrint, "SpEdRepe", 1, 3000);
    // First column and first row range over 1..50, like the sheet's rows and columns.
    SpEdFirstCol = IntegerSpin(TabPrint, "SpEdFirstCol", 1, 50);
    SpEdFirstRow = IntegerSpin(TabPrint, "SpEdFirstRow", 1, 50);
    SpinEdFrom = IntegerSpin(TabPrint, "SpinEdFrom", -kNoLimit, kNoLimit);
    SpinEdTo = IntegerSpin(TabPrint, "SpinEdTo", -kNoLimit, kNoLimit);
    CheckShow = NamedCheckBox(TabPrint, "CheckShow", QString());
    QFormLayout* form = formOf(TabPrint, {SpEdNuLabs, SpEdRepe, SpEdFirstCol, SpEdFirstRow, SpinEdFrom, SpinEdTo});
    form->addRow(CheckShow);

    // Each print field writes straight into PrintInfo; none of them redraws the picture.
    onInt(SpEdNuLabs, [this](int v) { Lab().PrintInfo().SetLabelCount(v); });
    onInt(SpEdRepe, [this](int v) { Lab().PrintInfo().SetCopies(v); });
    onInt(SpEdFirstCol, [this](int v) { Lab().PrintInfo().SetStartCol(v); });
    onInt(SpEdFirstRow, [this](int v) { Lab().PrintInfo().SetStartRow(v); });
    onInt(SpinEdFrom, [this](int v) { Lab().PrintInfo().SetFromRecord(v); });
    onInt(SpinEdTo, [this](int v) { Lab().PrintInfo().SetToRecord(v); });
    // Margins shown here are drawn on the sheet picture the next time it is painted.
    onCheck(CheckShow, [this](bool v) { Lab().SetShowMargins(v); });
    for (QWidget* entry : {SpEdNuLabs, SpEdRepe, SpEdFirstCol, SpEdFirstRow, SpinEdFrom, SpinEdTo}) {
        watchFocus(entry);
    }
}

void TPropLab::buildBackPage()
{
    // Each swatch gets the dialog's prompts to ask for a colour.
    ShCoSelect = new ColorSwatch(TabBack, "ShCoSelect", Ask());
    ShCoBack = new ColorSwatch(TabBack, "ShCoBack", Ask());
    auto* swatches = new QFormLayout;
    swatches->addRow(captionFor(ShCoSelect), ShCoSelect);
    swatches->addRow(captionFor(ShCoBack), ShCoBack);

    GpBoxGrid = NamedGroup(TabBack, "GpBoxGrid", QString());
    SpEdFloatGX = MillimetreEdit(GpBoxGrid, "SpEdFloatGX", 2, 0.5, 1, 50);
    SpEdFloatGY = MillimetreEdit(GpBoxGrid, "SpEdFloatGY", 2, 0.5, 1, 50);
    ShCoGrid = new ColorSwatch(GpBoxGrid, "ShCoGrid", Ask());
    CheckGrid = NamedCheckBox(GpBoxGrid, "CheckGrid", QString());
    CheckSnap = NamedCheckBox(GpBoxGrid, "CheckSnap", QString());
    QFormLayout* grid = formOf(GpBoxGrid, {SpEdFloatGX, SpEdFloatGY, ShCoGrid});
    grid->addRow(CheckGrid);
    grid->addRow(CheckSnap);

    GpBoxFrame = NamedGroup(TabBack, "GpBoxFrame", QString());
    ComBoxStyle = named<QComboBox>(GpBoxFrame, "ComBoxStyle");
    // These three items are not recaptioned by FillLanguage; their order matches kStyles below.
    ComBoxStyle->addItems({QStringLiteral("Ninguno"), QStringLiteral("Simple"), QStringLiteral("Doble")});
    // Frame distances step by 0.02 and the pen width by 0.01.
    SpEdFloatD1 = MillimetreEdit(GpBoxFrame, "SpEdFloatD1", 2, 0.02, 0, 0);
    SpEdFloatD2 = MillimetreEdit(GpBoxFrame, "SpEdFloatD2", 2, 0.02, 0, 0);
    SpEdFloatPenWidth = MillimetreEdit(GpBoxFrame, "SpEdFloatPenWidth", 2, 0.01, 0, 0);
    ShCoFrame = new ColorSwatch(GpBoxFrame, "ShCoFrame", Ask());
    formOf(GpBoxFrame, {ComBoxStyle, SpEdFloatD1, SpEdFloatD2, SpEdFloatPenWidth, ShCoFrame});

    GpBoxImage = NamedGroup(TabBack, "GpBoxImage", QString());
    CheckBackImage = NamedCheckBox(GpBoxImage, "CheckBackImage", QString());
    BitBtnOpenImage = named<QPushButton>(GpBoxImage, "BitBtnOpenImage");
    // The picture's path is one line whatever its length: shortened in the middle, whole in the tooltip.
    LabImageFile = new ElidedLabel(Qt::ElideMiddle, GpBoxImage);
    LabImageFile->setObjectName(QStringLiteral("LabImageFile"));
    auto* image = new QVBoxLayout(GpBoxImage);
    image->addWidget(CheckBackImage);
    image->addWidget(BitBtnOpenImage);
    image->addWidget(LabImageFile);

    GpBoxAligns = NamedGroup(TabBack, "GpBoxAligns", QString());
    SpEdFloatAlLeft = MillimetreEdit(GpBoxAligns, "SpEdFloatAlLeft", 2, 0.5, 0, 0);
    SpEdFloatAlTop = MillimetreEdit(GpBoxAligns, "SpEdFloatAlTop", 2, 0.5, 0, 0);
    ShCoAlign = new ColorSwatch(GpBoxAligns, "ShCoAlign", Ask());
    CheckShowAlign = NamedCheckBox(GpBoxAligns, "CheckShowAlign", QString());
    QFormLayout* aligns = formOf(GpBoxAligns, {SpEdFloatAlLeft, SpEdFloatAlTop, ShCoAlign});
    aligns->addRow(CheckShowAlign);

    auto* left = new QVBoxLayout;
    left->addLayout(swatches);
    left->addWidget(GpBoxGrid);
    left->addWidget(GpBoxImage);
    auto* right = new QVBoxLayout;
    right->addWidget(GpBoxFrame);
    right->addWidget(GpBoxAligns);
    auto* page = new QHBoxLayout(TabBack);
    page->addLayout(left);
    page->addLayout(right);

    // Each swatch writes its chosen colour straight into the label part it belongs to.
    connect(ShCoSelect, &ColorSwatch::ColorChosen, this, [this](TColor c) { Lab().SetSelColor(c); });
    connect(ShCoBack, &ColorSwatch::ColorChosen, this, [this](TColor c) { Lab().BackSurf().SetColor(c); });
    // clicked, not toggled: only a click by the user runs the handler, not setChecked during
    // loading.
    connect(CheckBackImage, &QCheckBox::clicked, this, [this] { CheckBackImageClick(); });
    connect(BitBtnOpenImage, &QPushButton::clicked, this, [this] { BitBtnOpenImageClick(); });
    onFloat(SpEdFloatGX, [this](double v) { Lab().Grid().SetIncX(float(v)); });
    onFloat(SpEdFloatGY, [this](double v) { Lab().Grid().SetIncY(float(v)); });
    connect(ShCoGrid, &ColorSwatch::ColorChosen, this, [this](TColor c) { Lab().Grid().SetColor(c); });
    onCheck(CheckGrid, [this](bool v) { Lab().Grid().SetShow(v); });
    // Checked snaps to the grid, unchecked turns snapping off.
    onCheck(CheckSnap, [this](bool v) { Lab().SetSnap(v ? snGrid : snNone); });
    OnChange(ComBoxStyle, &QComboBox::currentIndexChanged, [this] {
        // Index -1 clamps to 0 and so gives no frame.
        static constexpr TPLFrameStyle kStyles[] = {maNot, maSingle, maDoble};
        Lab().Frame().SetStyle(kStyles[std::clamp(ComBoxStyle->currentIndex(), 0, 2)]);
    });
    onFloat(SpEdFloatD1, [this](double v) { Lab().Frame().SetDist1(float(v)); });
    onFloat(SpEdFloatD2, [this](double v) { Lab().Frame().SetDist2(float(v)); });
    onFloat(SpEdFloatPenWidth, [this](double v) { Lab().Frame().SetPenWidth(float(v)); });
    connect(ShCoFrame, &ColorSwatch::ColorChosen, this, [this](TColor c) { Lab().Frame().SetColor(c); });
    onFloat(SpEdFloatAlLeft, [this](double v) { Lab().BackSurf().SetAlignLeft(float(v)); });
    onFloat(SpEdFloatAlTop, [this](double v) { Lab().BackSurf().SetAlignTop(float(v)); });
    connect(ShCoAlign, &ColorSwatch::ColorChosen, this, [this](TColor c) { Lab().BackSurf().SetAlignColor(c); });
    onCheck(CheckShowAlign, [this](bool v) { Lab().BackSurf().SetShowAlign(v); });
    for (QWidget* entry : {static_cast<QWidget*>(SpEdFloatGX), static_cast<QWidget*>(SpEdFloatGY),
                           static_cast<QWidget*>(SpEdFloatD1), static_cast<QWidget*>(SpEdFloatD2),
                           static_cast<QWidget*>(SpEdFloatPenWidth), static_cast<QWidget*>(SpEdFloatAlLeft),
                           static_cast<QWidget*>(SpEdFloatAlTop)}) {
        watchFocus(entry);
    }
}

// Writes the edit's numeric value each time its text changes.
void TPropLab::onFloat(TSpinEditFloat* edit, std::function<void(double)> write)
{
    OnChangeQuiet(edit, &QLineEdit::textChanged, [edit, write = std::move(write)] { write(edit->Value()); });
}

void TPropLab::onInt(QSpinBox* edit, std::function<void(int)> write)
{
    OnChangeQuiet(edit, &QSpinBox::valueChanged, [edit, write = std::move(write)] { write(edit->value()); });
}

void TPropLab::onCheck(QCheckBox* box, std::function<void(bool)> write)
{
    OnChangeQuiet(box, &QCheckBox::toggled, [box, write = std::move(write)] { write(box->isChecked()); });
}

void TPropLab::watchFocus(QWidget* entry)
{
    entry->installEventFilter(this);
}

// A focused entry takes the tooltip background as its base colour and gets the standard base back
// on losing focus. The event is always passed on, so focus handling itself is unchanged.
bool TPropLab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto* entry = static_cast<QWidget*>(watched);
        QPalette palette = entry->palette();
        const QPalette& standard = QApplication::palette(entry);
        palette.setColor(QPalette::Base, event->type() == QEvent::FocusIn ? standard.color(QPalette::ToolTipBase)
                                                                          : standard.color(QPalette::Base));
        entry->setPalette(palette);
    }
    return QDialog::eventFilter(watched, event);
}

// Sets every caption from PLStr; Ini calls it again, so captions follow the current language each
// time the dialog opens.
void TPropLab::FillLanguage()
{
    setWindowTitle(PLStr(PLString::LabelProperties));
    PageControl1->setTabText(0, PLStr(PLString::Dimensions));
    PageControl1->setTabText(1, PLStr(PLString::Print));
    PageControl1->setTabText(2, PLStr(PLString::Back));
    GpBoxSizes->setTitle(PLStr(PLString::Dimensions));
    setCaption(SpEdFloatWidth, PLStr(PLString::Width));
    setCaption(SpEdFloatHeight, PLStr(PLString::Height));
    GpBoxNumber->setTitle(PLStr(PLString::Distribution));
    setCaption(SpinEdNuHor, PLStr(PLString::Rows));
    setCaption(SpinEdNuVer, PLStr(PLString::Columns));
    GpBoxMargins->setTitle(PLStr(PLString::Margins));
    setCaption(SpEdFloatLeftMar, PLStr(PLString::LeftColon));
    setCaption(SpEdFloatTopMar, PLStr(PLString::TopColon));
    GpBoxDist->setTitle(PLStr(PLString::Separation));
    setCaption(SpEdFloatDiHor, PLStr(PLString::Horizontal));
    setCaption(SpEdFloatDiVer, PLStr(PLString::Vertical));
    LabShared->setText(QString::fromUtf8(kSharedFieldsNote));
    GpBoxPaper->setTitle(PLStr(PLString::Paper));
    setCaption(CBoxPaperName, PLStr(PLString::Name));
    setCaption(SpEdFloatPaWidth, PLStr(PLString::Width));
    setCaption(SpEdFloatPaHeight, PLStr(PLString::Height));
    GpBoxLabName->setTitle(PLStr(PLString::LabelType));
    GpBoxOrien->setTitle(PLStr(PLString::PaperPosition));
    RaBuVer->setText(PLStr(PLString::Portrait));
    RaBuHor->setText(PLStr(PLString::Landscape));

    setCaption(SpEdNuLabs, PLStr(PLString::NumberOfLabels));
    setCaption(SpEdRepe, PLStr(PLString::Repetitions));
    setCaption(SpEdFirstCol, PLStr(PLString::FirstColumn));
    setCaption(SpEdFirstRow, PLStr(PLString::FirstRow));
    setCaption(SpinEdFrom, PLStr(PLString::PrintFrom));
    setCaption(SpinEdTo, PLStr(PLString::To));
    CheckShow->setText(PLStr(PLString::ShowMargins));

    // The three colour rows share one caption.
    const QString colorCaption = PLStr(PLString::Color) + QStringLiteral(" :");
    setCaption(ShCoSelect, PLStr(PLString::SelectionColor));
    setCaption(ShCoBack, PLStr(PLString::BackColor));
    GpBoxGrid->setTitle(PLStr(PLString::Grid));
    setCaption(SpEdFloatGX, PLStr(PLString::HorizontalDistance));
    setCaption(SpEdFloatGY, PLStr(PLString::VerticalDistance));
    setCaption(ShCoGrid, colorCaption);
    CheckGrid->setText(PLStr(PLString::ShowGrid));
    CheckSnap->setText(PLStr(PLString::SnapToGrid));
    GpBoxFrame->setTitle(PLStr(PLString::Frame));
    setCaption(ComBoxStyle, PLStr(PLString::Kind));
    setCaption(SpEdFloatD1, PLStr(PLString::Frame1Distance));
    setCaption(SpEdFloatD2, PLStr(PLString::Frame2Distance));
    setCaption(SpEdFloatPenWidth, PLStr(PLString::PenWidth));
    setCaption(ShCoFrame, colorCaption);
    GpBoxImage->setTitle(PLStr(PLString::Image));
    CheckBackImage->setText(PLStr(PLString::ShowImage));
    BitBtnOpenImage->setText(PLStr(PLString::OpenImage));
    GpBoxAligns->setTitle(PLStr(PLString::AlignObjects));
    setCaption(SpEdFloatAlLeft, PLStr(PLString::Left));
    setCaption(SpEdFloatAlTop, PLStr(PLString::Top));
    setCaption(ShCoAlign, colorCaption);
    CheckShowAlign->setText(PLStr(PLString::ShowLines));
}

// page picks the opening tab: 0 size, 1 print, 2 back; any other value opens the size tab.
void TPropLab::Ini(std::int32_t page)
{
    FillLanguage();
    LoadControls([&] {
        loadControls();
        FillPapers();
    });
    // Outside the loading: the tab widget turns its pages through its tab bar's signal.
    QWidget* const pages[] = {TabSize, TabPrint, TabBack};
    PageControl1->setCurrentWidget(page >= 0 && page < 3 ? pages[page] : TabSize);
    // Sizes the picture for the loaded paper and orientation before it is first painted.
    CheckDraw();
    // Taken after loading, so Changed counts only what the user alters from here on.
    m_loaded = std::make_unique<Snapshot>(Lab());
    // Lets FormClose run again for this showing.
    m_closed = false;
}

void TPropLab::loadControls()
{
    const TPLMeasure& measure = Lab().Measure();
    SpEdFloatWidth->SetValue(measure.Width());
    SpEdFloatHeight->SetValue(measure.Height());
    SpEdFloatDiHor->SetValue(measure.DiHor());
    SpEdFloatDiVer->SetValue(measure.DiVer());
    SpEdFloatLeftMar->SetValue(measure.MarLeft());
    SpEdFloatTopMar->SetValue(measure.MarTop());
    SpinEdNuHor->setValue(measure.NuHor());
    SpinEdNuVer->setValue(measure.NuVer());
    SpEdFloatPaWidth->SetValue(measure.PaperWidth());
    SpEdFloatPaHeight->SetValue(measure.PaperHeight());
    EdLabName->setText(cp1251::decode(measure.LabelName()));

    const TPLPrintInfo& print = Lab().PrintInfo();
    SpEdFirstCol->setValue(print.StartCol());
    SpEdFirstRow->setValue(print.StartRow());
    SpinEdFrom->setValue(print.FromRecord());
    SpinEdTo->setValue(print.ToRecord());
    SpEdNuLabs->setValue(print.LabelCount());
    SpEdRepe->setValue(print.Copies());

    const TPLBackSurf& back = Lab().BackSurf();
    ShCoBack->SetColor(back.Color());
    SpEdFloatAlLeft->SetValue(back.AlignLeft());
    SpEdFloatAlTop->SetValue(back.AlignTop());
    CheckShowAlign->setChecked(back.ShowAlign());
    ShCoAlign->SetColor(back.AlignColor());
    LabImageFile->setText(cp1251::decode(back.FileName()));
    // Kind 1 is the shown image; any other kind leaves the box unchecked.
    CheckBackImage->setChecked(back.Kind() == 1);

    const TPLGrid& grid = Lab().Grid();
    ShCoGrid->SetColor(grid.Color());
    SpEdFloatGX->SetValue(grid.IncX());
    SpEdFloatGY->SetValue(grid.IncY());
    CheckGrid->setChecked(grid.Show());

    ShCoSelect->SetColor(Lab().SelColor());
    CheckShow->setChecked(Lab().ShowMargins());
    CheckSnap->setChecked(Lab().Snap() == snGrid);

    const TPLFrame& frame = Lab().Frame();
    ShCoFrame->SetColor(frame.Color());
    SpEdFloatD1->SetValue(frame.Dist1());
    SpEdFloatD2->SetValue(frame.Dist2());
    SpEdFloatPenWidth->SetValue(frame.PenWidth());
    // Out-of-range styles are shown as the nearest of the three items.
    ComBoxStyle->setCurrentIndex(std::clamp(int(frame.Style()), 0, 2));

    (print.Orientation() == 1 ? RaBuHor : RaBuVer)->setChecked(true);
}

void TPropLab::FillPapers()
{
    // Blocked so refilling the list does not apply a paper.
    const QSignalBlocker blocker(CBoxPaperName);
    CBoxPaperName->clear();
    for (const TPaperType& paper : PaperTypes) {
        CBoxPaperName->addItem(paper.Name());
    }
    const QString name = cp1251::decode(Lab().Measure().PaperName());
    // -1 when the stored name is not in the list; the edit text still shows that name.
    m_paperIndex = CBoxPaperName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    CBoxPaperName->setCurrentIndex(m_paperIndex);
    CBoxPaperName->setEditText(name);
    CheckPapers();
}

void TPropLab::CheckPapers()
{
    // The size edits are enabled only for the user-defined paper; every listed paper has a fixed
    // size.
    const bool user = CBoxPaperName->currentText() == PLStr(PLString::User);
    SpEdFloatPaWidth->setEnabled(user);
    SpEdFloatPaHeight->setEnabled(user);
}

// Applies the paper named in the list. A typed name that matches no row only shows the error, and
// the label keeps its paper.
void TPropLab::CBoxPaperNameChange()
{
    if (Loading()) {
        return;
    }
    CheckPapers();
    const int index = CBoxPaperName->findText(CBoxPaperName->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        Ask().error(QString::fromLatin1(kPaperRangeError));
        return;
    }
    const TPaperType& paper = PaperTypes[std::size_t(index)];
    m_paperIndex = index;
    {
        // Blocked so showing the chosen paper's size does not also write it through the edits' own
        // handlers; the measure is set directly below.
        const QSignalBlocker listBlocker(CBoxPaperName);
        const QSignalBlocker widthBlocker(SpEdFloatPaWidth);
        const QSignalBlocker heightBlocker(SpEdFloatPaHeight);
        CBoxPaperName->setCurrentIndex(index);
        SpEdFloatPaWidth->SetValue(paper.Width);
        SpEdFloatPaHeight->SetValue(paper.Height);
    }
    TPLMeasure& measure = Lab().Measure();
    measure.SetPaperWidth(paper.Width);
    measure.SetPaperHeight(paper.Height);
    measure.SetPaperName(cp1251::encode(paper.Name()));
    // The printer's paper size and setup follow the choice before the picture is resized.
    Lab().PrintInfo().SetPaperSize(std::uint16_t(paper.PaperSize));
    Lab().ApplyPrinterSetup();
    CheckDraw();
    repaintSheet();
}

// orientation is 0 for portrait and 1 for landscape; loading never writes it back.
void TPropLab::orientationChanged(std::uint8_t orientation)
{
    if (Loading()) {
        return;
    }
    Lab().PrintInfo().SetOrientation(orientation);
    Lab().ApplyPrinterSetup();
    CheckDraw();
    repaintSheet();
}

// Built with zero printer offsets, so the picture places labels on the bare sheet; the printer
// margins are drawn separately.
SheetPicture TPropLab::Layout() const
{
    const TPLMeasure& measure = Lab().Measure();
    return {measure.PaperWidth(), measure.PaperHeight(), Lab().PrintInfo().Orientation() == 1,
            SheetLayoutOf(measure, PrinterOffsets{})};
}

// An empty picture size leaves a null image, which PaintBox1Paint skips, and shrinks the widget to
// 1×1.
void TPropLab::CheckDraw()
{
    m_pictureSize = SheetPictureSize(Layout());
    m_sheet = m_pictureSize.isEmpty() ? QImage() : QImage(m_pictureSize, QImage::Format_RGB32);
    PaintBox1->setFixedSize(m_pictureSize.isEmpty() ? QSize(1, 1) : m_pictureSize);
}

// Converts millimetres across the sheet to picture pixels.
std::int32_t TPropLab::MapW2Sx(double mm) const
{
    return SheetMapX(Layout(), m_pictureSize, mm);
}

// Converts millimetres down the sheet to picture pixels.
std::int32_t TPropLab::MapW2Sy(double mm) const
{
    return SheetMapY(Layout(), m_pictureSize, mm);
}

// Redraws the image now and schedules the widget to show it.
void TPropLab::repaintSheet()
{
    PaintBox1Paint();
    PaintBox1->update();
}

void TPropLab::PaintBox1Paint()
{
    // There is nothing to draw until CheckDraw has made an image.
    if (m_sheet.isNull()) {
        return;
    }
    m_sheet.fill(QApplication::palette(this).color(QPalette::ToolTipBase));
    const SheetPicture layout = Layout();
    // Only the background shows when the labels cannot be drawn at this size.
    if (!SheetLabelsShown(layout, m_pictureSize)) {
        return;
    }
    QPainter painter(&m_sheet);
    painter.setPen(Qt::black);
    // Windows rectangles leave out their right and bottom edges.
    const auto drawLabel = [&](std::int32_t row, std::int32_t column, TColor fill) {
        const QRect rect = SheetLabelRect(layout, m_pictureSize, row, column);
        painter.setBrush(toQColor(fill));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    };
    // Capped at 1000 rows and columns so a huge count cannot stall the paint.
    const std::int32_t rows = std::min(layout.Labels.Rows, 1000);
    const std::int32_t columns = std::min(layout.Labels.Columns, 1000);
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            drawLabel(row, column, clWhite);
        }
    }
    const TPLPrintInfo& print = Lab().PrintInfo();
    // Start row and column count from 1, the picture's cells from 0; row 1, column 1 colours cell
    // (0, 0).
    drawLabel(print.StartRow() - 1, print.StartCol() - 1, kFirstLabelColor);
    if (Lab().ShowMargins()) {
        // Offsets come from the current printer's geometry, so the dotted rectangle marks its
        // printable area.
        const PrinterOffsets offsets = print.Offsets(QPrinterGeometry(Lab().Printer()));
        painter.setPen(QPen(toQColor(print.MarginColor()), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        const QPoint topLeft(MapW2Sx(offsets.Left), MapW2Sy(offsets.Top));
        // The paper as it lies: turned for landscape, as the picture is.
        const double across = layout.Landscape ? layout.PaperHeight : layout.PaperWidth;
        const double down = layout.Landscape ? layout.PaperWidth : layout.PaperHeight;
        const QPoint bottomRight(MapW2Sx(across - offsets.Right), MapW2Sy(down - offsets.Bottom));
        // Shrunk by a pixel on the right and bottom, as the labels are.
        painter.drawRect(QRect(topLeft, bottomRight - QPoint(1, 1)));
    }
}

// Picks the first label to print from a click on the sheet picture.
void TPropLab::PaintBox1MouseDown(QPoint point)
{
    const SheetPicture layout = Layout();
    // Labels of zero width or height cannot be hit.
    if (layout.Labels.Width == 0 || layout.Labels.Height == 0) {
        return;
    }
    const std::optional<SheetCell> cell = PickSheetLabel(layout, m_pictureSize, point);
    if (!cell) {
        return;
    }
    // The picked cell goes into PrintInfo as it is, in the numbering the spins show. The spins
    // follow with their signals blocked, so they do not write it a second time.
    Lab().PrintInfo().SetStartCol(cell->Column);
    Lab().PrintInfo().SetStartRow(cell->Row);
    const QSignalBlocker columnBlocker(SpEdFirstCol);
    const QSignalBlocker rowBlocker(SpEdFirstRow);
    SpEdFirstCol->setValue(cell->Column);
    SpEdFirstRow->setValue(cell->Row);
    repaintSheet();
}

// Unchecking hides the image. Checking with no file chosen is undone quietly, without loading
// anything. Otherwise the picture is reloaded from its file and shown.
void TPropLab::CheckBackImageClick()
{
    TPLBackSurf& back = Lab().BackSurf();
    if (!CheckBackImage->isChecked()) {
        back.SetKind(0);
        Lab().UpdateSelection();
        return;
    }
    if (back.FileName().isEmpty()) {
        const QSignalBlocker blocker(CheckBackImage);
        CheckBackImage->setChecked(false);
        return;
    }
    back.ReloadPicture();
    back.SetKind(1);
    Lab().UpdateSelection();
}

// The file dialog opens in the folder of the current picture. Cancelling returns an empty name and
// changes nothing; a new file does not switch the image on.
void TPropLab::BitBtnOpenImageClick()
{
    const QString file = Ask().openFileName(PLStr(PLString::OpenImage), QFileInfo(LabImageFile->text()).path(),
                                                QString::fromLatin1(kPictureFilter));
    if (file.isEmpty()) {
        return;
    }
    LabImageFile->setText(file);
    Lab().BackSurf().SetFileName(cp1251::encode(file));
    Lab().UpdateSelection();
}

// False before Ini has taken a snapshot.
bool TPropLab::Changed() const
{
    return m_loaded && !(*m_loaded == Snapshot(Lab()));
}

// Runs once per showing, however many close paths reach it.
void TPropLab::FormClose()
{
    if (m_closed) {
        return;
    }
    m_closed = true;
    // The sheet layout may have changed what a data-bound job reads: the table is opened afresh.
    Lab().SetDataActive(false);
    Lab().OpenDataTable();
}

// Every close that goes through QDialog::done runs FormClose first.
void TPropLab::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// Each call creates a fresh dialog on the stack and fetches the prompts anew. The label is marked
// modified only when its settings differ from those loaded. lab is captured by reference and must
// outlive this handler.
void InstallLabelPropsDialog(TPLLab& lab, std::function<Prompts&()> prompts)
{
    lab.Dialogs().Label = [&lab, prompts = std::move(prompts)](int page) {
        TPropLab dialog(lab, prompts());
        // Never translated from a language file: FillLanguage gives the captions.
        ShowElementDialog(dialog, false, page);
        if (dialog.Changed()) {
            lab.MarkModified();
        }
    };
}

} // namespace lc
