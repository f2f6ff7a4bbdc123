/*
 * Edits an image element: its start point, its picture file and the printer's logo number. Moving
 * the start point shifts the end point by the same amount, so the picture keeps its size. Choosing
 * a file probes its pixel size and sets the end point from it at 8 pixels per millimetre. The
 * element then stores the name given by StoredPictureName and reloads its picture. Ini can ask for
 * the file choice to open as soon as the dialog shows.
 */
#include "labeldesigner/app/TProIma.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/imaging/PictureHeaderProbe.h"
#include "labeldesigner/model/imaging/StoredPictureName.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/ElidedLabel.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/Prompts.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace lc {

namespace {

// The printers take logos as one-bit pictures; the upper-case patterns find Windows names on Linux.
const QString kPictureFilter = QStringLiteral("DATECS,EPSON,SAMSUNG (*.pcx *.PCX);;EPSON,TSP400 (*.bmp *.BMP)");
// Pixels per millimetre when a picture is sized; a 200×80 picture covers 25×10 mm.
constexpr double kDotsPerMm = 8.0;

} // namespace

TProIma::TProIma(TPLLab& lab, Prompts& prompts, TPLImage& element)
    : ElementDialog(lab, prompts, "ProIma", QStringLiteral("Параметри ИЗОБРАЖЕНИЕ")), m_element(element)
{
    SpEdFloatX1 = MillimetreEdit(this, "SpEdFloatX1", 2, 0.05, 0, 0);
    SpEdFloatY1 = MillimetreEdit(this, "SpEdFloatY1", 2, 0.05, 0, 0);
    QGroupBox* pointGroup = PointGroup(this, "GroupBox1", QStringLiteral("Начална точка : "), SpEdFloatX1, SpEdFloatY1);

    QGroupBox* imageGroup = NamedGroup(this, "GroupBox2", QStringLiteral("Изображение : "));
    // A picture's path is one line whatever its length: shortened in the middle, whole in the tooltip.
    LabFile = named<ElidedLabel>(imageGroup, "LabFile", Qt::ElideMiddle);
    BitBtnImage = NamedButton(imageGroup, "BitBtnImage", QStringLiteral("Отвори файл"));
    auto* imageLayout = new QVBoxLayout(imageGroup);
    imageLayout->addWidget(LabFile);
    imageLayout->addWidget(BitBtnImage);

    QGroupBox* numberGroup = NamedGroup(this, "GroupBox3", QStringLiteral("Изоб №"));
    SpEdnumber = IntegerSpin(numberGroup, "SpEdnumber", 0, 2, true);
    (new QVBoxLayout(numberGroup))->addWidget(SpEdnumber);

    BitBtn1 = NamedButton(this, "BitBtn1", QStringLiteral("Край"));
    // Closes the dialog; every change has already been written to the element.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pointGroup);
    layout->addWidget(imageGroup);
    layout->addWidget(numberGroup);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);

    // The image moves and keeps its size.
    OnChange(SpEdFloatX1, &QLineEdit::textChanged, [this] {
        const auto x1 = static_cast<float>(SpEdFloatX1->Value());
        // The new X2 is computed while X1 still holds its old value. With X1 5 and X2 15, moving
        // X1 to 7 gives X2 17.
        m_element.X2 = x1 + (m_element.X2 - m_element.X1);
        m_element.X1 = x1;
    });
    OnChange(SpEdFloatY1, &QLineEdit::textChanged, [this] {
        const auto y1 = static_cast<float>(SpEdFloatY1->Value());
        m_element.Y2 = y1 + (m_element.Y2 - m_element.Y1);
        m_element.Y1 = y1;
    });
    OnChangeQuiet(SpEdnumber, &QSpinBox::valueChanged, [this] { m_element.ObjectNo = static_cast<std::uint8_t>(SpEdnumber->value()); });
    connect(BitBtnImage, &QPushButton::clicked, this, &TProIma::BitBtnImageClick);
}

void TProIma::Ini(bool openAtShow)
{
    // Read and cleared by showEvent.
    m_openAtShow = openAtShow;
    LoadControls([&] {
        LabFile->setText(cp1251::decode(m_element.FileName));
        // The start point is limited to the label's width and height.
        SpEdFloatX1->SetMaxValue(Lab().Measure().Width());
        SpEdFloatX1->SetValue(m_element.X1);
        SpEdFloatY1->SetMaxValue(Lab().Measure().Height());
        SpEdFloatY1->SetValue(m_element.Y1);
        SpEdnumber->setValue(m_element.ObjectNo);
    });
}

void TProIma::showEvent(QShowEvent* event)
{
    ElementDialog::showEvent(event);
    if (m_openAtShow) {
        // Cleared first, so the file choice opens only on the first show.
        m_openAtShow = false;
        // A zero-delay timer opens the file dialog after the show event has finished, so it
        // appears over the visible dialog.
        QTimer::singleShot(0, this, &TProIma::BitBtnImageClick);
    }
}

void TProIma::BitBtnImageClick()
{
    // The label's picture folder is both where the file dialog starts and the base passed to
    // StoredPictureName.
    const QString labelFolder = Lab().Pictures().BaseDirectory();
    const QString path = Ask().openFileName(BitBtnImage->text(), labelFolder, kPictureFilter);
    if (path.isEmpty()) {
        return;
    }
    std::optional<PictureSize> size;
    try {
        // An unreadable file is reported as a UserError, and an empty result means the format is
        // not supported. Either way the element is not touched.
        size = ProbeMonochromePicture(path);
    } catch (const UserError& error) {
        Ask().error(error.text());
        return;
    }
    if (!size) {
        Ask().error(QStringLiteral("The file format is not supported !!!"));
        return;
    }
    // The label shows the full path, while the element stores the name from StoredPictureName.
    LabFile->setText(path);
    WriteLive([&] {
        m_element.FileName = StoredPictureName(path, labelFolder);
        // End point from the pixel size at kDotsPerMm; a 160-pixel-wide picture at X1 10 gives X2
        // 30.
        m_element.X2 = static_cast<float>(m_element.X1 + size->Width / kDotsPerMm);
        m_element.Y2 = static_cast<float>(m_element.Y1 + size->Height / kDotsPerMm);
        m_element.LoadPicture(Lab().Pictures());
    });
}

} // namespace lc
