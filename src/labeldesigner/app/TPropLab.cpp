#include "labeldesigner/app/TPropLab.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/control/PaintColor.h"
#include "labeldesigner/model/geometry/PLStrings.h"
#include "labeldesigner/model/geometry/PaperTypes.h"
#include "labeldesigner/model/settings/QPrinterGeometry.h"
#include "shared/text/Cp1251.h"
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
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace lc {

namespace {

constexpr TColor kFirstLabelColor = 0xFFFF00; // aqua

const char kPictureFilter[] =
    "All (*.jpg *.jpeg *.bmp *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;"
    "Bitmaps (*.bmp);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)";

// What the paper list says when a typed name is not one of its rows.
const char kPaperRangeError[] = "List index out of bounds (-1)";

const char kSharedFieldsNote[] =
    "Rows, columns and separations also hold the label printer's settings of \"Настройка на етикета\".";

template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

TSpinEditFloat* floatEdit(QWidget* parent, const char* name, double step, double min = 0, double max = 0)
{
    auto* edit = named<TSpinEditFloat>(parent, name);
    edit->SetDigits(2);
    edit->SetIncrement(step);
    edit->SetMinValue(min);
    edit->SetMaxValue(max);
    return edit;
}

QSpinBox* intEdit(QWidget* parent, const char* name, int min, int max)
{
    auto* edit = named<QSpinBox>(parent, name);
    edit->setRange(min, max);
    return edit;
}

QLabel* captionFor(QWidget* field)
{
    auto* label = new QLabel(field->parentWidget());
    label->setBuddy(field);
    return label;
}

// The caption is the buddy label's text when the field has one.
void setCaption(QWidget* field, const QString& text)
{
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field) {
            label->setText(text);
        }
    }
}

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
    explicit SheetPaintBox(TPropLab& dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog)
    {
        setObjectName(QStringLiteral("PaintBox1"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(192, 276);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        m_dialog.PaintBox1Paint();
        QPainter painter(this);
        painter.drawImage(0, 0, m_dialog.SheetImage());
    }
    void mousePressEvent(QMouseEvent* event) override { m_dialog.PaintBox1MouseDown(event->position().toPoint()); }

private:
    TPropLab& m_dialog;
};

TPropLab::TPropLab(TPLLab& lab, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_lab(lab), m_prompts(prompts)
{
    setObjectName(QStringLiteral("PropLab"));
    PageControl1 = named<QTabWidget>(this, "PageControl1");
    TabSize = named<QWidget>(PageControl1, "TabSize");
    TabPrint = named<QWidget>(PageControl1, "TabPrint");
    TabBack = named<QWidget>(PageControl1, "TabBack");
    PageControl1->addTab(TabSize, QString());
    PageControl1->addTab(TabPrint, QString());
    PageControl1->addTab(TabBack, QString());
    (new QVBoxLayout(this))->addWidget(PageControl1);
    buildSizePage();
    buildPrintPage();
    buildBackPage();
    // The fields show the first label as picked on the sheet; showing it writes nothing back.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        const bool wasLoading = std::exchange(m_loading, true);
        SpEdFirstRow->setValue(m_lab.PrintInfo().StartRow());
        if (PageControl1->currentWidget() == TabPrint) {
            SpEdFirstCol->setValue(m_lab.PrintInfo().StartCol());
        }
        m_loading = wasLoading;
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

TPropLab::~TPropLab() = default;

void TPropLab::buildSizePage()
{
    PaintBox1 = new SheetPaintBox(*this, TabSize);
    GpBoxSizes = named<QGroupBox>(TabSize, "GpBoxSizes");
    SpEdFloatWidth = floatEdit(GpBoxSizes, "SpEdFloatWidth", 0.5);
    SpEdFloatHeight = floatEdit(GpBoxSizes, "SpEdFloatHeight", 0.5);
    formOf(GpBoxSizes, {SpEdFloatWidth, SpEdFloatHeight});
    GpBoxNumber = named<QGroupBox>(TabSize, "GpBoxNumber");
    SpinEdNuHor = intEdit(GpBoxNumber, "SpinEdNuHor", 1, 50);
    SpinEdNuVer = intEdit(GpBoxNumber, "SpinEdNuVer", 1, 50);
    formOf(GpBoxNumber, {SpinEdNuHor, SpinEdNuVer});
    GpBoxMargins = named<QGroupBox>(TabSize, "GpBoxMargins");
    SpEdFloatLeftMar = floatEdit(GpBoxMargins, "SpEdFloatLeftMar", 0.2, 0, 100);
    SpEdFloatTopMar = floatEdit(GpBoxMargins, "SpEdFloatTopMar", 0.2, 0, 100);
    formOf(GpBoxMargins, {SpEdFloatLeftMar, SpEdFloatTopMar});
    GpBoxDist = named<QGroupBox>(TabSize, "GpBoxDist");
    SpEdFloatDiHor = floatEdit(GpBoxDist, "SpEdFloatDiHor", 0.2, 0, 50);
    SpEdFloatDiVer = floatEdit(GpBoxDist, "SpEdFloatDiVer", 0.2, 0, 50);
    formOf(GpBoxDist, {SpEdFloatDiHor, SpEdFloatDiVer});
    LabShared = named<QLabel>(TabSize, "LabShared");
    LabShared->setWordWrap(true);
    GpBoxPaper = named<QGroupBox>(TabSize, "GpBoxPaper");
    CBoxPaperName = named<QComboBox>(GpBoxPaper, "CBoxPaperName");
    CBoxPaperName->setEditable(true);
    CBoxPaperName->setInsertPolicy(QComboBox::NoInsert);
    SpEdFloatPaWidth = floatEdit(GpBoxPaper, "SpEdFloatPaWidth", 0.5);
    SpEdFloatPaHeight = floatEdit(GpBoxPaper, "SpEdFloatPaHeight", 0.5);
    formOf(GpBoxPaper, {CBoxPaperName, SpEdFloatPaWidth, SpEdFloatPaHeight});
    GpBoxLabName = named<QGroupBox>(TabSize, "GpBoxLabName");
    EdLabName = named<QLineEdit>(GpBoxLabName, "EdLabName");
    (new QVBoxLayout(GpBoxLabName))->addWidget(EdLabName);
    GpBoxOrien = named<QGroupBox>(TabSize, "GpBoxOrien");
    RaBuVer = named<QRadioButton>(GpBoxOrien, "RaBuVer");
    RaBuHor = named<QRadioButton>(GpBoxOrien, "RaBuHor");
    auto* orientation = new QVBoxLayout(GpBoxOrien);
    orientation->addWidget(RaBuVer);
    orientation->addWidget(RaBuHor);

    auto* fields = new QVBoxLayout;
    for (QWidget* group : {static_cast<QWidget*>(GpBoxSizes), static_cast<QWidget*>(GpBoxNumber),
                           static_cast<QWidget*>(GpBoxMargins), static_cast<QWidget*>(GpBoxDist),
                           static_cast<QWidget*>(LabShared)}) {
        fields->addWidget(group);
    }
    auto* more = new QVBoxLayout;
    more->addWidget(PaintBox1);
    for (QWidget* group : {static_cast<QWidget*>(GpBoxPaper), static_cast<QWidget*>(GpBoxLabName),
                           static_cast<QWidget*>(GpBoxOrien)}) {
        more->addWidget(group);
    }
    auto* page = new QHBoxLayout(TabSize);
    page->addLayout(more);
    page->addLayout(fields);

    onFloat(SpEdFloatWidth, [this](double v) { m_lab.Measure().SetWidth(float(v)); repaintSheet(); });
    onFloat(SpEdFloatHeight, [this](double v) { m_lab.Measure().SetHeight(float(v)); repaintSheet(); });
    onInt(SpinEdNuHor, [this](int v) { m_lab.Measure().SetNuHor(v); repaintSheet(); });
    onInt(SpinEdNuVer, [this](int v) { m_lab.Measure().SetNuVer(v); repaintSheet(); });
    onFloat(SpEdFloatLeftMar, [this](double v) { m_lab.Measure().SetMarLeft(float(v)); repaintSheet(); });
    onFloat(SpEdFloatTopMar, [this](double v) { m_lab.Measure().SetMarTop(float(v)); repaintSheet(); });
    onFloat(SpEdFloatDiHor, [this](double v) { m_lab.Measure().SetDiHor(float(v)); repaintSheet(); });
    onFloat(SpEdFloatDiVer, [this](double v) { m_lab.Measure().SetDiVer(float(v)); repaintSheet(); });
    onFloat(SpEdFloatPaWidth, [this](double v) {
        m_lab.Measure().SetPaperWidth(float(v));
        CheckDraw();
        repaintSheet();
    });
    onFloat(SpEdFloatPaHeight, [this](double v) {
        m_lab.Measure().SetPaperHeight(float(v));
        CheckDraw();
        repaintSheet();
    });
    connect(CBoxPaperName, &QComboBox::activated, this, [this] { CBoxPaperNameChange(); });
    connect(CBoxPaperName->lineEdit(), &QLineEdit::returnPressed, this, [this] { CBoxPaperNameChange(); });
    connect(EdLabName, &QLineEdit::editingFinished, this, [this] {
        const QByteArray name = cp1251::encode(EdLabName->text());
        if (!m_loading && name != m_lab.Measure().LabelName()) {
            m_lab.Measure().SetLabelName(name);
        }
    });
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
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    SpEdNuLabs = intEdit(TabPrint, "SpEdNuLabs", 1, 3000);
    SpEdRepe = intEdit(TabPrint, "SpEdRepe", 1, 3000);
    SpEdFirstCol = intEdit(TabPrint, "SpEdFirstCol", 1, 50);
    SpEdFirstRow = intEdit(TabPrint, "SpEdFirstRow", 1, 50);
    SpinEdFrom = intEdit(TabPrint, "SpinEdFrom", -kNoLimit, kNoLimit);
    SpinEdTo = intEdit(TabPrint, "SpinEdTo", -kNoLimit, kNoLimit);
    CheckShow = named<QCheckBox>(TabPrint, "CheckShow");
    QFormLayout* form = formOf(TabPrint, {SpEdNuLabs, SpEdRepe, SpEdFirstCol, SpEdFirstRow, SpinEdFrom, SpinEdTo});
    form->addRow(CheckShow);

    onInt(SpEdNuLabs, [this](int v) { m_lab.PrintInfo().SetLabelCount(v); });
    onInt(SpEdRepe, [this](int v) { m_lab.PrintInfo().SetCopies(v); });
    onInt(SpEdFirstCol, [this](int v) { m_lab.PrintInfo().SetStartCol(v); });
    onInt(SpEdFirstRow, [this](int v) { m_lab.PrintInfo().SetStartRow(v); });
    onInt(SpinEdFrom, [this](int v) { m_lab.PrintInfo().SetFromRecord(v); });
    onInt(SpinEdTo, [this](int v) { m_lab.PrintInfo().SetToRecord(v); });
    onCheck(CheckShow, [this](bool v) { m_lab.SetShowMargins(v); });
    for (QWidget* entry : {SpEdNuLabs, SpEdRepe, SpEdFirstCol, SpEdFirstRow, SpinEdFrom, SpinEdTo}) {
        watchFocus(entry);
    }
}

void TPropLab::buildBackPage()
{
    ShCoSelect = named<QPushButton>(TabBack, "ShCoSelect");
    ShCoBack = named<QPushButton>(TabBack, "ShCoBack");
    auto* swatches = new QFormLayout;
    swatches->addRow(captionFor(ShCoSelect), ShCoSelect);
    swatches->addRow(captionFor(ShCoBack), ShCoBack);

    GpBoxGrid = named<QGroupBox>(TabBack, "GpBoxGrid");
    SpEdFloatGX = floatEdit(GpBoxGrid, "SpEdFloatGX", 0.5, 1, 50);
    SpEdFloatGY = floatEdit(GpBoxGrid, "SpEdFloatGY", 0.5, 1, 50);
    ShCoGrid = named<QPushButton>(GpBoxGrid, "ShCoGrid");
    CheckGrid = named<QCheckBox>(GpBoxGrid, "CheckGrid");
    CheckSnap = named<QCheckBox>(GpBoxGrid, "CheckSnap");
    QFormLayout* grid = formOf(GpBoxGrid, {SpEdFloatGX, SpEdFloatGY, ShCoGrid});
    grid->addRow(CheckGrid);
    grid->addRow(CheckSnap);

    GpBoxFrame = named<QGroupBox>(TabBack, "GpBoxFrame");
    ComBoxStyle = named<QComboBox>(GpBoxFrame, "ComBoxStyle");
    ComBoxStyle->addItems({QStringLiteral("Ninguno"), QStringLiteral("Simple"), QStringLiteral("Doble")});
    SpEdFloatD1 = floatEdit(GpBoxFrame, "SpEdFloatD1", 0.02);
    SpEdFloatD2 = floatEdit(GpBoxFrame, "SpEdFloatD2", 0.02);
    SpEdFloatPenWidth = floatEdit(GpBoxFrame, "SpEdFloatPenWidth", 0.01);
    ShCoFrame = named<QPushButton>(GpBoxFrame, "ShCoFrame");
    formOf(GpBoxFrame, {ComBoxStyle, SpEdFloatD1, SpEdFloatD2, SpEdFloatPenWidth, ShCoFrame});

    GpBoxImage = named<QGroupBox>(TabBack, "GpBoxImage");
    CheckBackImage = named<QCheckBox>(GpBoxImage, "CheckBackImage");
    BitBtnOpenImage = named<QPushButton>(GpBoxImage, "BitBtnOpenImage");
    LabImageFile = named<QLabel>(GpBoxImage, "LabImageFile");
    auto* image = new QVBoxLayout(GpBoxImage);
    image->addWidget(CheckBackImage);
    image->addWidget(BitBtnOpenImage);
    image->addWidget(LabImageFile);

    GpBoxAligns = named<QGroupBox>(TabBack, "GpBoxAligns");
    SpEdFloatAlLeft = floatEdit(GpBoxAligns, "SpEdFloatAlLeft", 0.5);
    SpEdFloatAlTop = floatEdit(GpBoxAligns, "SpEdFloatAlTop", 0.5);
    ShCoAlign = named<QPushButton>(GpBoxAligns, "ShCoAlign");
    CheckShowAlign = named<QCheckBox>(GpBoxAligns, "CheckShowAlign");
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

    onColor(ShCoSelect, [this](TColor c) { m_lab.SetSelColor(c); });
    onColor(ShCoBack, [this](TColor c) { m_lab.BackSurf().SetColor(c); });
    connect(CheckBackImage, &QCheckBox::clicked, this, [this] { CheckBackImageClick(); });
    connect(BitBtnOpenImage, &QPushButton::clicked, this, [this] { BitBtnOpenImageClick(); });
    onFloat(SpEdFloatGX, [this](double v) { m_lab.Grid().SetIncX(float(v)); });
    onFloat(SpEdFloatGY, [this](double v) { m_lab.Grid().SetIncY(float(v)); });
    onColor(ShCoGrid, [this](TColor c) { m_lab.Grid().SetColor(c); });
    onCheck(CheckGrid, [this](bool v) { m_lab.Grid().SetShow(v); });
    onCheck(CheckSnap, [this](bool v) { m_lab.SetSnap(v ? snGrid : snNone); });
    connect(ComBoxStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_loading || index < 0) {
            return;
        }
        static constexpr TPLFrameStyle kStyles[] = {maNot, maSingle, maDoble};
        m_lab.Frame().SetStyle(kStyles[std::min(index, 2)]);
        m_lab.UpdateSelection();
    });
    onFloat(SpEdFloatD1, [this](double v) { m_lab.Frame().SetDist1(float(v)); });
    onFloat(SpEdFloatD2, [this](double v) { m_lab.Frame().SetDist2(float(v)); });
    onFloat(SpEdFloatPenWidth, [this](double v) { m_lab.Frame().SetPenWidth(float(v)); });
    onColor(ShCoFrame, [this](TColor c) { m_lab.Frame().SetColor(c); });
    onFloat(SpEdFloatAlLeft, [this](double v) { m_lab.BackSurf().SetAlignLeft(float(v)); });
    onFloat(SpEdFloatAlTop, [this](double v) { m_lab.BackSurf().SetAlignTop(float(v)); });
    onColor(ShCoAlign, [this](TColor c) { m_lab.BackSurf().SetAlignColor(c); });
    onCheck(CheckShowAlign, [this](bool v) { m_lab.BackSurf().SetShowAlign(v); });
    for (QWidget* entry : {static_cast<QWidget*>(SpEdFloatGX), static_cast<QWidget*>(SpEdFloatGY),
                           static_cast<QWidget*>(SpEdFloatD1), static_cast<QWidget*>(SpEdFloatD2),
                           static_cast<QWidget*>(SpEdFloatPenWidth), static_cast<QWidget*>(SpEdFloatAlLeft),
                           static_cast<QWidget*>(SpEdFloatAlTop)}) {
        watchFocus(entry);
    }
}

void TPropLab::onFloat(TSpinEditFloat* edit, std::function<void(double)> write)
{
    connect(edit, &QLineEdit::textChanged, this, [this, edit, write = std::move(write)] {
        if (!m_loading) {
            write(edit->Value());
        }
    });
}

void TPropLab::onInt(QSpinBox* edit, std::function<void(int)> write)
{
    connect(edit, &QSpinBox::valueChanged, this, [this, write = std::move(write)](int value) {
        if (!m_loading) {
            write(value);
        }
    });
}

void TPropLab::onCheck(QCheckBox* box, std::function<void(bool)> write)
{
    connect(box, &QCheckBox::toggled, this, [this, write = std::move(write)](bool on) {
        if (!m_loading) {
            write(on);
        }
    });
}

void TPropLab::onColor(QPushButton* swatch, std::function<void(TColor)> write)
{
    connect(swatch, &QPushButton::clicked, this, [this, swatch, write = std::move(write)] {
        const TColor shown = swatch->property("color").toUInt();
        if (const std::optional<QColor> chosen = m_prompts.chooseColor(toQColor(shown))) {
            const TColor color = toTColor(*chosen);
            showSwatch(swatch, color);
            write(color);
        }
    });
}

void TPropLab::showSwatch(QPushButton* swatch, TColor color)
{
    swatch->setProperty("color", QVariant::fromValue(uint(color)));
    swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(color).name()));
}

void TPropLab::watchFocus(QWidget* entry)
{
    entry->installEventFilter(this);
}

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

void TPropLab::Ini(std::int32_t page)
{
    FillLanguage();
    m_loading = true;
    QWidget* const pages[] = {TabSize, TabPrint, TabBack};
    PageControl1->setCurrentWidget(page >= 0 && page < 3 ? pages[page] : TabSize);
    loadControls();
    FillPapers();
    m_loading = false;
    CheckDraw();
    m_loaded = std::make_unique<Snapshot>(m_lab);
    m_closed = false;
}

void TPropLab::loadControls()
{
    const TPLMeasure& measure = m_lab.Measure();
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

    const TPLPrintInfo& print = m_lab.PrintInfo();
    SpEdFirstCol->setValue(print.StartCol());
    SpEdFirstRow->setValue(print.StartRow());
    SpinEdFrom->setValue(print.FromRecord());
    SpinEdTo->setValue(print.ToRecord());
    SpEdNuLabs->setValue(print.LabelCount());
    SpEdRepe->setValue(print.Copies());

    const TPLBackSurf& back = m_lab.BackSurf();
    showSwatch(ShCoBack, back.Color());
    SpEdFloatAlLeft->SetValue(back.AlignLeft());
    SpEdFloatAlTop->SetValue(back.AlignTop());
    CheckShowAlign->setChecked(back.ShowAlign());
    showSwatch(ShCoAlign, back.AlignColor());
    LabImageFile->setText(cp1251::decode(back.FileName()));
    CheckBackImage->setChecked(back.Kind() == 1);

    const TPLGrid& grid = m_lab.Grid();
    showSwatch(ShCoGrid, grid.Color());
    SpEdFloatGX->SetValue(grid.IncX());
    SpEdFloatGY->SetValue(grid.IncY());
    CheckGrid->setChecked(grid.Show());

    showSwatch(ShCoSelect, m_lab.SelColor());
    CheckShow->setChecked(m_lab.ShowMargins());
    CheckSnap->setChecked(m_lab.Snap() == snGrid);

    const TPLFrame& frame = m_lab.Frame();
    showSwatch(ShCoFrame, frame.Color());
    SpEdFloatD1->SetValue(frame.Dist1());
    SpEdFloatD2->SetValue(frame.Dist2());
    SpEdFloatPenWidth->SetValue(frame.PenWidth());
    ComBoxStyle->setCurrentIndex(std::clamp(int(frame.Style()), 0, 2));

    (print.Orientation() == 1 ? RaBuHor : RaBuVer)->setChecked(true);
}

void TPropLab::FillPapers()
{
    const bool wasLoading = std::exchange(m_loading, true);
    CBoxPaperName->clear();
    for (const TPaperType& paper : PaperTypes) {
        CBoxPaperName->addItem(paper.Name());
    }
    const QString name = cp1251::decode(m_lab.Measure().PaperName());
    m_paperIndex = CBoxPaperName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    CBoxPaperName->setCurrentIndex(m_paperIndex);
    CBoxPaperName->setEditText(name);
    m_loading = wasLoading;
    CheckPapers();
}

void TPropLab::CheckPapers()
{
    const bool user = CBoxPaperName->currentText() == PLStr(PLString::User);
    SpEdFloatPaWidth->setEnabled(user);
    SpEdFloatPaHeight->setEnabled(user);
}

void TPropLab::CBoxPaperNameChange()
{
    if (m_loading) {
        return;
    }
    CheckPapers();
    const int index = CBoxPaperName->findText(CBoxPaperName->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        m_prompts.error(QString::fromLatin1(kPaperRangeError));
        return;
    }
    const TPaperType& paper = PaperTypes[std::size_t(index)];
    m_paperIndex = index;
    m_loading = true;
    CBoxPaperName->setCurrentIndex(index);
    SpEdFloatPaWidth->SetValue(paper.Width);
    SpEdFloatPaHeight->SetValue(paper.Height);
    m_loading = false;
    TPLMeasure& measure = m_lab.Measure();
    measure.SetPaperWidth(paper.Width);
    measure.SetPaperHeight(paper.Height);
    measure.SetPaperName(cp1251::encode(paper.Name()));
    m_lab.PrintInfo().SetPaperSize(std::uint16_t(paper.PaperSize));
    m_lab.ApplyPrinterSetup();
    CheckDraw();
    repaintSheet();
}

void TPropLab::orientationChanged(std::uint8_t orientation)
{
    if (m_loading) {
        return;
    }
    m_lab.PrintInfo().SetOrientation(orientation);
    m_lab.ApplyPrinterSetup();
    CheckDraw();
    repaintSheet();
}

SheetPicture TPropLab::Layout() const
{
    const TPLMeasure& measure = m_lab.Measure();
    return {measure.PaperWidth(), measure.PaperHeight(), m_lab.PrintInfo().Orientation() == 1,
            SheetLayoutOf(measure, PrinterOffsets{})};
}

void TPropLab::CheckDraw()
{
    m_pictureSize = SheetPictureSize(Layout());
    m_sheet = m_pictureSize.isEmpty() ? QImage() : QImage(m_pictureSize, QImage::Format_RGB32);
    PaintBox1->setFixedSize(m_pictureSize.isEmpty() ? QSize(1, 1) : m_pictureSize);
}

std::int32_t TPropLab::MapW2Sx(double mm) const
{
    return SheetMapX(Layout(), m_pictureSize, mm);
}

std::int32_t TPropLab::MapW2Sy(double mm) const
{
    return SheetMapY(Layout(), m_pictureSize, mm);
}

void TPropLab::repaintSheet()
{
    PaintBox1Paint();
    PaintBox1->update();
}

void TPropLab::PaintBox1Paint()
{
    if (m_sheet.isNull()) {
        return;
    }
    m_sheet.fill(QApplication::palette(this).color(QPalette::ToolTipBase));
    const SheetPicture layout = Layout();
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
    const std::int32_t rows = std::min(layout.Labels.Rows, 1000);
    const std::int32_t columns = std::min(layout.Labels.Columns, 1000);
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            drawLabel(row, column, clWhite);
        }
    }
    const TPLPrintInfo& print = m_lab.PrintInfo();
    drawLabel(print.StartRow() - 1, print.StartCol() - 1, kFirstLabelColor);
    if (m_lab.ShowMargins()) {
        const PrinterOffsets offsets = print.Offsets(QPrinterGeometry(m_lab.Printer()));
        painter.setPen(QPen(toQColor(print.MarginColor()), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        const QPoint topLeft(MapW2Sx(offsets.Left), MapW2Sy(offsets.Top));
        // The paper as it lies: turned for landscape, as the picture is.
        const double across = layout.Landscape ? layout.PaperHeight : layout.PaperWidth;
        const double down = layout.Landscape ? layout.PaperWidth : layout.PaperHeight;
        const QPoint bottomRight(MapW2Sx(across - offsets.Right), MapW2Sy(down - offsets.Bottom));
        painter.drawRect(QRect(topLeft, bottomRight - QPoint(1, 1)));
    }
}

void TPropLab::PaintBox1MouseDown(QPoint point)
{
    const SheetPicture layout = Layout();
    if (layout.Labels.Width == 0 || layout.Labels.Height == 0) {
        return;
    }
    const std::optional<SheetCell> cell = PickSheetLabel(layout, m_pictureSize, point);
    if (!cell) {
        return;
    }
    m_lab.PrintInfo().SetStartCol(cell->Column);
    m_lab.PrintInfo().SetStartRow(cell->Row);
    m_loading = true;
    SpEdFirstCol->setValue(cell->Column);
    SpEdFirstRow->setValue(cell->Row);
    m_loading = false;
    repaintSheet();
}

void TPropLab::CheckBackImageClick()
{
    TPLBackSurf& back = m_lab.BackSurf();
    if (!CheckBackImage->isChecked()) {
        back.SetKind(0);
        m_lab.UpdateSelection();
        return;
    }
    if (back.FileName().isEmpty()) {
        CheckBackImage->setChecked(false);
        return;
    }
    back.ReloadPicture();
    back.SetKind(1);
    m_lab.UpdateSelection();
}

void TPropLab::BitBtnOpenImageClick()
{
    const QString file = m_prompts.openFileName(PLStr(PLString::OpenImage), QFileInfo(LabImageFile->text()).path(),
                                                QString::fromLatin1(kPictureFilter));
    if (file.isEmpty()) {
        return;
    }
    LabImageFile->setText(file);
    m_lab.BackSurf().SetFileName(cp1251::encode(file));
    m_lab.UpdateSelection();
}

bool TPropLab::Changed() const
{
    return m_loaded && !(*m_loaded == Snapshot(m_lab));
}

void TPropLab::FormClose()
{
    if (m_closed) {
        return;
    }
    m_closed = true;
    // The sheet layout may have changed what a data-bound job reads: the table is opened afresh.
    m_lab.SetDataActive(false);
    m_lab.OpenDataTable();
}

void TPropLab::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void InstallLabelPropsDialog(TPLLab& lab, std::function<Prompts&()> prompts, QWidget* parent)
{
    lab.Dialogs().Label = [&lab, prompts = std::move(prompts), parent](int page) {
        TPropLab dialog(lab, prompts(), parent);
        dialog.Ini(page);
        dialog.exec();
        if (dialog.Changed()) {
            lab.MarkModified();
        }
    };
}

} // namespace lc
