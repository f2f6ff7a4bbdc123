#pragma once

#include <QByteArray>
#include <QDialog>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lc {

// The port settings dialog: serial port, speed and the scale network's prefix. It edits the
// program-wide ComNumber, BaudRate and IPMask; the caller decides whether to store them.
class TFormComport : public QDialog {
    Q_OBJECT

public:
    explicit TFormComport(QWidget* parent = nullptr);

    // The only reader and writer of the port settings in Label.INI. Unusable values read as their
    // defaults, and the user hears of them once per run. The string parameters stand in opposite
    // orders in the two, as every caller expects.
    static void GETCOMPROPERTIES(std::int32_t& comNumber, std::int32_t& baudRate, QByteArray& fileType,
                                 QByteArray& ipMask);
    // An empty fileType leaves [TEXTFile] Type as it is. False when Label.INI could not be written;
    // the user has been told why.
    static bool SETCOMPROPERTIES(std::int32_t comNumber, std::int32_t baudRate, const QByteArray& ipMask,
                                 const QByteArray& fileType);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void BitBtn1Click();
    void IpEnterChange();

    QComboBox* COMNoBox;
    QComboBox* BaudrateBox;
    QLineEdit* IpEnter;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

} // namespace lc
