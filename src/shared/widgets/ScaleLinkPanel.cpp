#include "shared/widgets/ScaleLinkPanel.h"

#include "shared/link/LinkConnection.h"
#include "shared/widgets/EditableCombo.h"
#include "shared/widgets/ElidedLabel.h"
#include "shared/widgets/PieGauge.h"
#include "shared/widgets/ShowHideSlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace lc {

namespace {

constexpr int kGaugeRedrawMs = 40;
constexpr int kStatusRow = 3;

QColor toneColour(StatusTone tone)
{
    return tone == StatusTone::Failure ? QColor(Qt::red) : QColor(Qt::blue);
}

} // namespace

ScaleLinkPanel::ScaleLinkPanel(ScaleLink& link, LinkConnection& connection, QWidget* parent)
    : QWidget(parent),
      ScaleNo(new QSpinBox(this)),
      SerialLabel(new QLabel(QStringLiteral("Сериен порт №"), this)),
      PortNo(new QSpinBox(this)),
      EthernetCheck(new QCheckBox(QStringLiteral("Ethernet"), this)),
      NDButton(new QToolButton(this)),
      NDCombo(NewEditableCombo(this)),
      PlatformCheck(new QCheckBox(this)),
      Statuslabel(new ElidedLabel(Qt::ElideRight, this)),
      Gauge1(new PieGauge(this)),
      m_link(link),
      m_connection(connection)
{
    const LinkPolicy& policy = link.policy();
    const LinkControlNames& names = policy.names;
    ScaleNo->setObjectName(QStringLiteral("ScaleNo"));
    SerialLabel->setObjectName(QStringLiteral("SerialLabel"));
    PortNo->setObjectName(QStringLiteral("PortNo"));
    EthernetCheck->setObjectName(names.ethernetCheck);
    NDButton->setObjectName(QStringLiteral("NDButton"));
    NDCombo->setObjectName(QStringLiteral("NDCombo"));
    PlatformCheck->setObjectName(QStringLiteral("PlatformCheck"));
    Statuslabel->setObjectName(names.statusLabel);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));

    ScaleNo->setRange(0, 99);
    PortNo->setRange(1, 255);
    NDButton->setToolTip(QStringLiteral("Открий налични везни"));
    NDButton->setText(QStringLiteral("?"));
    NDCombo->setInsertPolicy(QComboBox::NoInsert);
    PlatformCheck->setText(names.platformCaption);
    PlatformCheck->setChecked(policy.platformCheckedInitially);
    PlatformCheck->setVisible(policy.coding == CodingRule::ByPlatformCheck);
    QFont bold = Statuslabel->font();
    bold.setBold(true);
    Statuslabel->setFont(bold);
    showStatus(names.idleStatus, StatusTone::Info);
    Gauge1->setRange(0, 100);
    Gauge1->hide();
    EthernetCheck->hide();
    showEthernet(false);

    auto* grid = m_grid = new QGridLayout(this);
    grid->addWidget(ScaleNo, 0, 0);
    grid->addWidget(SerialLabel, 0, 1);
    grid->addWidget(PortNo, 0, 2);
    grid->addWidget(EthernetCheck, 1, 0);
    grid->addWidget(NDButton, 1, 1);
    grid->addWidget(NDCombo, 1, 2);
    grid->addWidget(PlatformCheck, 2, 0, 1, 3);
    // The status line has the panel's width for what the link says (a port's error names its
    // device); the gauge comes up at its right end only while a transfer runs, whose status is short.
    grid->addWidget(Statuslabel, kStatusRow, 0, 1, 3);
    // The gauge is shown and hidden at every transfer: from a slot that keeps its place, that
    // repaints only the gauge, not the whole window laid out anew around it.
    auto* gaugeSlot = new ShowHideSlot(Gauge1, this);
    gaugeSlot->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(gaugeSlot, kStatusRow, 2);

    connect(ScaleNo, &QSpinBox::valueChanged, this, &ScaleLinkPanel::ScaleNoChange);
    connect(PortNo, &QSpinBox::valueChanged, this, &ScaleLinkPanel::PortNoChange);
    connect(EthernetCheck, &QCheckBox::clicked, this, &ScaleLinkPanel::EthernetCheckBoxClick);
    connect(NDButton, &QToolButton::clicked, this, &ScaleLinkPanel::NDButtonClick);
    // A chosen or typed-in address counts once it is complete, not at every keystroke, so that the
    // lookup does not rebind the local port letter by letter.
    connect(NDCombo, &QComboBox::textActivated, this, &ScaleLinkPanel::NDComboChange);
    connect(NDCombo->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { NDComboChange(NDCombo->currentText()); });
    connect(PlatformCheck, &QCheckBox::toggled, &link, &ScaleLink::setPlatformChecked);
    // A send started by a shortcut or by a button that takes no focus leaves the typed address
    // unconfirmed: the address shown is the one used.
    connect(&link, &ScaleLink::transferStarting, this, &ScaleLinkPanel::takeTypedAddress);

    connect(&link, &ScaleLink::statusChanged, this, &ScaleLinkPanel::showStatus);
    m_gaugeRedraw.setSingleShot(true);
    Gauge1->installEventFilter(this);
    connect(&m_gaugeRedraw, &QTimer::timeout, this, &ScaleLinkPanel::applyPendingProgress);
    connect(&link, &ScaleLink::progressChanged, this, &ScaleLinkPanel::showProgress);
    connect(&link, &ScaleLink::gaugeVisibleChanged, this, &ScaleLinkPanel::showGauge);
    connect(&connection, &LinkConnection::ethernetChanged, this, &ScaleLinkPanel::showEthernet);
    connect(&connection.discovery(), &ScaleDiscovery::addressesChanged, this, &ScaleLinkPanel::fillCombo);
    connect(&connection.discovery(), &ScaleDiscovery::finished, this, [this](const QString& host) {
        if (!host.isEmpty()) {
            NDCombo->setCurrentIndex(0);
        }
    });
}

void ScaleLinkPanel::activate(std::int32_t comNumber, std::int32_t baudRate, const QByteArray& ipMask)
{
    m_ipMask = ipMask;
    EthernetCheck->show();
    {
        const QSignalBlocker blocker(PortNo);
        PortNo->setValue(std::max(comNumber, 1));
    }
    m_connection.activate(comNumber, baudRate, NDCombo->currentText());
    Gauge1->hide();
}

void ScaleLinkPanel::prepareTransfer()
{
    m_connection.prepareTransfer(NDCombo->currentText());
}

QLabel* ScaleLinkPanel::AddStatusCaption(const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    m_grid->removeWidget(Statuslabel);
    m_grid->addWidget(label, kStatusRow, 0);
    m_grid->addWidget(Statuslabel, kStatusRow, 1, 1, 2);
    return label;
}

void ScaleLinkPanel::ScaleNoChange(int value)
{
    m_link.setScaleNumber(value);
}

void ScaleLinkPanel::PortNoChange(int value)
{
    m_connection.setSerialPort(value, m_connection.baudRate());
}

void ScaleLinkPanel::EthernetCheckBoxClick(bool checked)
{
    m_connection.setEthernet(checked);
}

void ScaleLinkPanel::NDButtonClick()
{
    if (!EthernetCheck->isChecked()) {
        return;
    }
    if (const QString why = m_connection.discovery().start(m_ipMask); !why.isEmpty()) {
        showStatus(why, StatusTone::Failure);
    }
}

void ScaleLinkPanel::NDComboChange(const QString& text)
{
    m_connection.comboChanged(text);
}

void ScaleLinkPanel::takeTypedAddress()
{
    const QString text = NDCombo->currentText();
    if (m_connection.ethernet() && !text.isEmpty() && text != m_connection.udp().remoteHost()) {
        NDComboChange(text);
    }
}

void ScaleLinkPanel::showEthernet(bool on)
{
    {
        const QSignalBlocker blocker(EthernetCheck);
        EthernetCheck->setChecked(on);
    }
    NDButton->setVisible(on);
    NDCombo->setVisible(on);
    SerialLabel->setVisible(!on);
    PortNo->setVisible(!on);
}

void ScaleLinkPanel::showStatus(const QString& text, StatusTone tone)
{
    Statuslabel->setText(text);
    QPalette palette = Statuslabel->palette();
    palette.setColor(QPalette::WindowText, toneColour(tone));
    Statuslabel->setPalette(palette);
}

void ScaleLinkPanel::showProgress(int percent)
{
    m_pendingProgress = percent;
    // A hidden gauge takes its value at once (nothing is drawn), so a transfer shows it from the
    // value it starts with, not from where the last one ended.
    if (Gauge1->isHidden()) {
        Gauge1->setValue(percent);
    } else if (!m_gaugeRedraw.isActive()) {
        applyPendingProgress();
    }
}

void ScaleLinkPanel::showGauge(bool visible)
{
    if (visible) {
        Gauge1->show();
        return;
    }
    // The last value is kept without a redraw that nobody would see.
    m_gaugeRedraw.stop();
    Gauge1->hide();
    Gauge1->setValue(m_pendingProgress);
}

void ScaleLinkPanel::applyPendingProgress()
{
    // A progress bar repaints itself at once for a new value; the gauge waits for the window's
    // next repaint instead, with whatever else changed.
    Gauge1->setUpdatesEnabled(false);
    Gauge1->setValue(m_pendingProgress);
    Gauge1->setUpdatesEnabled(true);
}

bool ScaleLinkPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The interval runs from each time the gauge is drawn, however it came to be drawn (shown for
    // a transfer, a new value), so one drawing is all a short transfer costs.
    if (watched == Gauge1 && event->type() == QEvent::Paint) {
        m_gaugeRedraw.start(kGaugeRedrawMs);
    }
    return QWidget::eventFilter(watched, event);
}

void ScaleLinkPanel::fillCombo(const QStringList& addresses)
{
    const QSignalBlocker blocker(NDCombo);
    NDCombo->clear();
    NDCombo->addItems(addresses);
}

} // namespace lc
