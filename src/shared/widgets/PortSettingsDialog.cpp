/*
 * Implements the port settings window and the single reader and writer of the port settings file.
 * Each opening that is not a restore loads the window from the program-wide ComNumber, BaudRate
 * and IPMask and from the device list in Label.INI. OK stays enabled only while the typed prefix
 * can be parsed; pressing it writes the three globals and accepts. The static GET and SET methods
 * load and store the stored settings, telling the user of problems in a box that does not block.
 */
#include "shared/widgets/PortSettingsDialog.h"

#include "shared/app/ApplicationSetup.h"
#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/settings/IpPrefix.h"
#include "shared/settings/PortChoices.h"
#include "shared/settings/PortSettings.h"
#include "shared/settings/TellOnce.h"
#include "shared/text/Cp1251.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <optional>

namespace lc {

namespace {

// Three groups of up to three digits, and the host part shown as a fixed "xxx".
const QString kIpMask = QStringLiteral("000.000.000.\\x\\x\\x;_");
const QString kHostPart = QStringLiteral(".xxx");

// One caption per baud rate, in the order of kBaudRates.
const char16_t* const kBaudRateNotes[] = {
    u"1200 - стари терминали",  u"2400 - стари терминали", u"4800 - стари везни",
    u"9600 - везни",            u"19200 - везни, принтери", u"38400 - етикетни принтери",
    u"57600 - етикетни принтери", u"115200 - USB адаптери",
};
// The combo box's index is used directly as an index into kBaudRates, so both lists must have the
// same length.
static_assert(std::size(kBaudRateNotes) == lc::kBaudRates.size());

// A box that does not hold up the window whose activation or closing raised it.
void tellUser(const QString& text)
{
    // QApplication::activeWindow may be null, and the box is then top-level. open() returns at
    // once, and WA_DeleteOnClose frees the box when the user closes it.
    auto* box = new QMessageBox(QMessageBox::Warning, ApplicationTitle(), text,
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

std::optional<QByteArray> prefixOf(const QLineEdit& edit)
{
    QString text = edit.text();
    // The fixed host part is dropped before parsing, so "192.168.001.xxx" is parsed as
    // "192.168.001".
    if (text.endsWith(kHostPart)) {
        text.chop(kHostPart.size());
    }
    return lc::normalizeIpPrefix(text.toLatin1());
}

} // namespace

TFormComport::TFormComport(QWidget* parent)
    : QDialog(parent),
      COMNoBox(new QComboBox(this)),
      BaudrateBox(new QComboBox(this)),
      IpEnter(new QLineEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отказ"), this))
{
    // Object names are set before TranslateFromLangIni, which finds the widgets by them.
    setObjectName(QStringLiteral("FormComport"));
    setWindowTitle(QStringLiteral("Настройка порт"));
    COMNoBox->setObjectName(QStringLiteral("COMNoBox"));
    BaudrateBox->setObjectName(QStringLiteral("BaudrateBox"));
    IpEnter->setObjectName(QStringLiteral("IpEnter"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    for (const char16_t* note : kBaudRateNotes) {
        BaudrateBox->addItem(QString::fromUtf16(note));
    }
    // The mask is set before any text, so the text is always held to its three digit groups.
    IpEnter->setInputMask(kIpMask);

    auto* form = new QFormLayout;
    // setBuddy lets the label's shortcut move the focus to its field.
    const auto addRow = [&](const char* name, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow("Label1", QStringLiteral("Сериен порт No:"), COMNoBox);
    addRow("Label2", QStringLiteral("Скорост"), BaudrateBox);
    addRow("Label3", QStringLiteral("Net, IP mask"), IpEnter);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    BitBtn1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormComport::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged is connected only after translation, so text set during construction does not
    // run IpEnterChange; FormActivate calls it itself.
    lc::TranslateFromLangIni(this);
    connect(IpEnter, &QLineEdit::textChanged, this, &TFormComport::IpEnterChange);
}

void TFormComport::GETCOMPROPERTIES(std::int32_t& comNumber, std::int32_t& baudRate, QByteArray& fileType,
                                    QByteArray& ipMask)
{
    // The static TellOnce lives for the whole run, so a warning repeated by later loads is shown
    // only the first time.
    static lc::TellOnce told;
    const lc::PortSettingsRead read = lc::loadPortSettings();
    const QStringList warnings = told.filter(read.warnings);
    if (!warnings.isEmpty()) {
        tellUser(warnings.join(u'\n'));
    }
    comNumber = read.settings.comNumber;
    baudRate = read.settings.baudRate;
    fileType = read.settings.fileType;
    ipMask = read.settings.ipMask;
}

bool TFormComport::SETCOMPROPERTIES(std::int32_t comNumber, std::int32_t baudRate, const QByteArray& ipMask,
                                    const QByteArray& fileType)
{
    try {
        // storePortSettings reports a write failure by throwing UserError.
        lc::storePortSettings(comNumber, baudRate, ipMask, fileType);
        return true;
    } catch (const lc::UserError& error) {
        tellUser(error.text());
        return false;
    }
}

void TFormComport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restoring a minimized dialog must not throw away what the user has chosen so far.
    if (!event->spontaneous()) {
        // FormActivate resets every field from the globals, so it must run only on a real opening.
        FormActivate();
    }
}

void TFormComport::FormActivate()
{
    // The stored prefix is decoded as CP1251 before it is shown.
    IpEnter->setText(lc::cp1251::decode(lc::IPMask));

    // The Device<n> keys decide which COM numbers exist; an unreadable Label.INI leaves the
    // standard devices.
    lc::IniFile labelIni;
    // If Label.INI cannot be read, labelIni stays default-constructed, and portChoices receives an
    // empty file.
    try {
        labelIni = lc::IniFile::load(lc::labelIniPath());
    } catch (const lc::UserError&) {
    }
    const QList<std::int32_t> choices = lc::portChoices(labelIni);
    COMNoBox->clear();
    for (const std::int32_t n : choices) {
        // Each item carries its COM number as item data, and BitBtn1Click reads the number from
        // there, not from the caption.
        COMNoBox->addItem(n == lc::kNetworkComNumber ? QStringLiteral("Ethernet") : QStringLiteral("COM%1").arg(n),
                          n);
    }
    COMNoBox->setCurrentIndex(lc::portChoiceIndex(choices, lc::ComNumber));

    BaudrateBox->setCurrentIndex(lc::baudRateIndex(lc::BaudRate));
    // Called directly so that OK reflects the text now shown, whether or not setText emitted a
    // change.
    IpEnterChange();
}

void TFormComport::IpEnterChange()
{
    // An octet above 255 or a missing group cannot be stored.
    BitBtn1->setEnabled(prefixOf(*IpEnter).has_value());
}

void TFormComport::BitBtn1Click()
{
    const auto prefix = prefixOf(*IpEnter);
    // OK can be clicked only while a prefix parses, but the check is repeated. With no port item
    // chosen, currentData would be invalid.
    if (!prefix || COMNoBox->currentIndex() < 0) {
        return;
    }
    lc::ComNumber = COMNoBox->currentData().toInt();
    // The cast relies on a baud rate being chosen; FormActivate always sets one from
    // baudRateIndex.
    lc::BaudRate = lc::kBaudRates[size_t(BaudrateBox->currentIndex())];
    lc::IPMask = *prefix;
    accept();
}

} // namespace lc
