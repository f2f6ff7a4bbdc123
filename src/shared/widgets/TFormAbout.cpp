/*
 * Builds the about box: four bold, wrapping labels stacked above a centred OK button that accepts
 * the dialog. FormActivate sets the title and the labels from the build's description, version and
 * comments and the fixed maker line. It runs once in the constructor, so the texts are there
 * before the first show, and again on every show.
 */
#include "shared/widgets/TFormAbout.h"

#include "shared/app/BuildInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace lc {

namespace {

// Makes one label of the box with the given objectName, bold at a fixed 13 pixels, wrapping, and
// selectable with the mouse but not editable.
QLabel* staticText(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(13);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent),
      StaticText1(staticText(this, "StaticText1")),
      StaticText2(staticText(this, "StaticText2")),
      StaticText3(staticText(this, "StaticText3")),
      StaticText4(staticText(this, "StaticText4")),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("FormAbout"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    for (QLabel* text : {StaticText1, StaticText2, StaticText3, StaticText4}) {
        layout->addWidget(text);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    FormActivate();
}

QString TFormAbout::MakerLine()
{
    return QStringLiteral("Made by the Labelcraft and Scalecraft developers");
}

void TFormAbout::showEvent(QShowEvent* event)
{
    // The base show handling runs first; the texts are then set again on each show.
    QDialog::showEvent(event);
    FormActivate();
}

void TFormAbout::FormActivate()
{
    setWindowTitle(QStringLiteral("About"));
    StaticText1->setText(QStringLiteral("Software: ") + ProgramDescription());
    // The suffix is always appended, so a version X reads "Version: X+Ethernet".
    StaticText2->setText(QStringLiteral("Version: ") + ProgramVersion() + QStringLiteral("+Ethernet"));
    StaticText3->setText(ProgramComments());
    StaticText4->setText(MakerLine());
}

} // namespace lc
