#pragma once

#include "shared/link/ScaleLink.h"

#include <QByteArray>
#include <QTimer>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QSpinBox;
class QToolButton;

namespace lc {

class LinkConnection;

// The link controls every communication window shows: scale number, serial port, the Ethernet
// check box, discovery, the coding check box, the status line and the gauge. Each child carries
// the objectName its window gives it (EthernetCheckBox in one window, UDPCB in another), so the
// language files still find them; the logic stays in ScaleLink and LinkConnection.
class ScaleLinkPanel : public QWidget {
    Q_OBJECT
public:
    ScaleLinkPanel(ScaleLink& link, LinkConnection& connection, QWidget* parent = nullptr);

    // The window's FormActivate: the port settings in, the Ethernet box shown, the port opened.
    void activate(std::int32_t comNumber, std::int32_t baudRate, const QByteArray& ipMask);
    // Before each upload or read.
    void prepareTransfer();
    // A caption of the window's own at the start of the status line, which follows it on its line.
    QLabel* AddStatusCaption(const char* name, const QString& caption);

    QSpinBox* ScaleNo;
    QLabel* SerialLabel;
    QSpinBox* PortNo;
    QCheckBox* EthernetCheck; // EthernetCheckBox or UDPCB
    QToolButton* NDButton;
    QComboBox* NDCombo;
    QCheckBox* PlatformCheck; // hidden where the window's coding is fixed
    QLabel* Statuslabel;      // Statuslabel or StatusLabel
    QProgressBar* Gauge1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScaleNoChange(int value);
    void PortNoChange(int value);
    void EthernetCheckBoxClick(bool checked);
    void NDButtonClick();
    void NDComboChange(const QString& text);
    void takeTypedAddress();
    void showEthernet(bool on);
    void showStatus(const QString& text, StatusTone tone);
    void fillCombo(const QStringList& addresses);
    void showProgress(int percent);
    void applyPendingProgress();
    void showGauge(bool visible);

    ScaleLink& m_link;
    LinkConnection& m_connection;
    QByteArray m_ipMask;
    // A transfer answers hundreds of frames a second; the gauge is redrawn at most once per
    // interval, with the latest value.
    QTimer m_gaugeRedraw;
    int m_pendingProgress = 0;
    QGridLayout* m_grid = nullptr;
};

} // namespace lc
