#include "shared/printer/PrinterSerialPort.h"

#include "shared/link/SerialTransport.h"
#include "shared/settings/PortSettings.h"
#include "shared/settings/SerialDevice.h"

#include <termios.h>

namespace lc {

namespace {

constexpr cc_t kXon = 0x11;
constexpr cc_t kXoff = 0x13;

// QSerialPort switches XON/XOFF on with IXANY and leaves the start and stop characters as the
// device had them. A printer resumes us with XON only, so no other byte it sends (a status, an
// answer) may let held output go; and the characters are 0x11 and 0x13 whatever an earlier
// program left on the line.
bool UseStrictXonXoff(QSerialPort& port)
{
    termios tio{};
    if (::tcgetattr(port.handle(), &tio) != 0) {
        return false;
    }
    tio.c_iflag &= ~tcflag_t(IXANY);
    tio.c_cc[VSTART] = kXon;
    tio.c_cc[VSTOP] = kXoff;
    return ::tcsetattr(port.handle(), TCSANOW, &tio) == 0;
}

} // namespace

PrinterSerialPort::PrinterSerialPort(QObject* parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &PrinterSerialPort::bytesArrived);
    connect(&m_port, &QSerialPort::bytesWritten, this, [this] {
        if (m_port.bytesToWrite() <= kDrainedMark) {
            emit drained();
        }
    });
}

QString PrinterSerialPort::open(const QString& device, qint32 baudRate)
{
    close();
    const QString why = openSerialPort(m_port, device, baudRate, QSerialPort::SoftwareControl);
    if (!why.isEmpty()) {
        return why;
    }
    if (!UseStrictXonXoff(m_port)) {
        m_port.close();
        return QStringLiteral("Cannot set up XON/XOFF on serial port %1").arg(device);
    }
    return {};
}

QString PrinterSerialPort::openCom(int comNumber, qint32 baudRate)
{
    const QString device = comDevicePath(IniFile::load(labelIniPath()), comNumber);
    if (device.isEmpty()) {
        return QStringLiteral("COM%1 is not a serial port").arg(comNumber);
    }
    return open(device, baudRate);
}

void PrinterSerialPort::close()
{
    if (m_port.isOpen()) {
        m_port.close();
    }
}

bool PrinterSerialPort::write(const QByteArray& bytes)
{
    return m_port.isOpen() && m_port.write(bytes) == bytes.size();
}

void PrinterSerialPort::flushInput()
{
    if (m_port.isOpen()) {
        m_port.clear(QSerialPort::Input);
        m_port.readAll();
    }
}

void PrinterSerialPort::setInputFlowControl(bool on)
{
    if (m_port.isOpen()) {
        m_port.setFlowControl(on ? QSerialPort::SoftwareControl : QSerialPort::NoFlowControl);
        if (on) {
            UseStrictXonXoff(m_port);
        }
    }
}

} // namespace lc
