/*
 * Opens and sets up a serial port, writes frames to it, and cuts the incoming bytes into replies
 * at the end byte. readPending appends what arrived to m_pending and emits one frameReceived per
 * complete reply, keeping any unfinished tail for the next read. open closes any earlier port
 * first, and sendFrame can drop stale bytes before it writes.
 */
#include "shared/link/SerialTransport.h"

#include "shared/link/FrameCodec.h"
#include "shared/link/ScaleReply.h"

#include <QFile>

#include <termios.h>
#include <unistd.h>

namespace lc {

bool UseStrictXonXoff(QSerialPort& port)
{
    // Zeroed, then filled by tcgetattr, so only the three settings below differ from what
    // QSerialPort left on the port.
    termios tio{};
    if (::tcgetattr(port.handle(), &tio) != 0) {
        return false;
    }
    // With IXANY cleared, only XON lets held output go again.
    tio.c_iflag &= ~tcflag_t(IXANY);
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;
    return ::tcsetattr(port.handle(), TCSANOW, &tio) == 0;
}

SerialTransport::SerialTransport(QObject* parent) : LinkTransport(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialTransport::readPending);
}

namespace {

QString SerialOpenError(const QSerialPort& port, const QString& device)
{
    // Qt words a port that another program holds (its lock file, or the device refusing a second
    // open) as a permission error; the device's own permissions tell which of the two it is.
    if (port.error() == QSerialPort::PermissionError) {
        const QString path = device.startsWith(u'/') ? device : QStringLiteral("/dev/") + device;
        if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0) {
            return QStringLiteral("%1 is in use by another program").arg(device);
        }
        return QStringLiteral("No permission to use serial port %1").arg(device);
    }
    return QStringLiteral("Cannot open serial port %1: %2").arg(device, port.errorString());
}

} // namespace

QString openSerialPort(QSerialPort& port, const QString& device, qint32 baudRate, QSerialPort::FlowControl flow)
{
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite)) {
        return SerialOpenError(port, device);
    }
    const bool configured = port.setBaudRate(baudRate) && port.setDataBits(QSerialPort::Data8) &&
                            port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop) &&
                            port.setFlowControl(flow);
    if (!configured) {
        const QString why = port.errorString();
        port.close();
        return QStringLiteral("Cannot set up serial port %1: %2").arg(device, why);
    }
    // This must come after setFlowControl above, because switching software flow control on is
    // what sets IXANY.
    if (flow == QSerialPort::SoftwareControl && !UseStrictXonXoff(port)) {
        port.close();
        return QStringLiteral("Cannot set up XON/XOFF on serial port %1").arg(device);
    }
    // A pseudo-terminal has no modem lines; failing to set them is not a fault of the port.
    port.setDataTerminalReady(true);
    port.setRequestToSend(false);
    // This clears any error left by the modem-line calls just above, so the port does not report
    // it later.
    port.clearError();
    return {};
}

QString SerialTransport::open(const QString& device, qint32 baudRate, bool xonXoff)
{
    // Closing first also empties m_pending, so bytes from an earlier device are never joined to a
    // new reply.
    close();
    return openSerialPort(m_port, device, baudRate, xonXoff ? QSerialPort::SoftwareControl : QSerialPort::NoFlowControl);
}

void SerialTransport::close()
{
    if (m_port.isOpen()) {
        m_port.close();
    }
    m_pending.clear();
}

QString SerialTransport::sendFrame(const QByteArray& frame, bool flushFirst)
{
    if (!m_port.isOpen()) {
        return QStringLiteral("Serial port %1 is not open").arg(m_port.portName());
    }
    // Both the port's buffers and the unfinished tail are dropped, so late bytes from an earlier
    // exchange cannot be taken as the reply to this frame.
    if (flushFirst) {
        m_port.clear(QSerialPort::AllDirections);
        m_pending.clear();
    }
    // A partial write counts as a failure.
    if (m_port.write(frame) != frame.size()) {
        return QStringLiteral("Cannot write to serial port %1: %2").arg(m_port.portName(), m_port.errorString());
    }
    return {};
}

void SerialTransport::readPending()
{
    m_pending.append(m_port.readAll());
    // One read may hold several replies. For example, "x..03y..03z" emits two frames and keeps "z"
    // pending.
    for (qsizetype end = m_pending.indexOf(frame::kEnd); end >= 0; end = m_pending.indexOf(frame::kEnd)) {
        const QByteArray reply = m_pending.left(end + 1);
        m_pending.remove(0, end + 1);
        emit frameReceived(reply);
    }
    // A tail of more than 255 bytes with no end byte is handed on as it is and the buffer is
    // emptied, so the engine refuses it instead of waiting.
    if (m_pending.size() > kMaxReplyBytes) {
        emit frameReceived(std::exchange(m_pending, {}));
    }
}

} // namespace lc
