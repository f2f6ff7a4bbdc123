#include "shared/printer/PrinterSerialPort.h"

#include "shared/link/SerialTransport.h"
#include "shared/settings/SerialDevice.h"

#include <poll.h>
#include <sys/ioctl.h>

namespace lc {

PrinterSerialPort::PrinterSerialPort(QObject* parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &PrinterSerialPort::bytesArrived);
    m_outputPoll.setInterval(kOutputPollMs);
    connect(&m_outputPoll, &QTimer::timeout, this, &PrinterSerialPort::checkSent);
    connect(&m_port, &QSerialPort::bytesWritten, this, [this] {
        if (m_port.bytesToWrite() <= kDrainedMark) {
            emit drained();
        }
        // After drained(), whose handler may have written more.
        checkSent();
    });
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // QSerialPort reports a passing EAGAIN as a resource error too: only a line that has hung up
        // (the device went away) is a failure.
        if (error == QSerialPort::ResourceError && m_port.isOpen() && hungUp()) {
            reportFailure();
        }
    });
}

void PrinterSerialPort::reportFailure()
{
    if (m_failing || !m_port.isOpen()) {
        return;
    }
    m_failing = true;
    // Once QSerialPort is through with the error it reports; a close meanwhile says nothing.
    QTimer::singleShot(0, this, [this] {
        if (m_failing) {
            emit failed();
            close();
        }
    });
}

bool PrinterSerialPort::hungUp() const
{
    pollfd line{m_port.handle(), 0, 0};
    return ::poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

std::optional<qint64> PrinterSerialPort::kernelQueued() const
{
    int queued = 0;
    if (::ioctl(m_port.handle(), TIOCOUTQ, &queued) != 0) {
        return std::nullopt;
    }
    return queued;
}

void PrinterSerialPort::checkSent()
{
    // With bytes in our own buffer a later bytesWritten looks again.
    if (!m_port.isOpen() || m_port.bytesToWrite() > 0) {
        m_outputPoll.stop();
        return;
    }
    const std::optional<qint64> queued = kernelQueued();
    // A queue the kernel cannot tell of is not empty: after a hang-up a serial driver drops the few
    // KB it held, and nothing of them may be reported sent. A line that has hung up has failed.
    if (!queued && hungUp()) {
        m_outputPoll.stop();
        reportFailure();
        return;
    }
    if (queued.value_or(1) > 0) {
        if (!m_outputPoll.isActive()) {
            m_outputPoll.start();
        }
        return;
    }
    m_outputPoll.stop();
    emit sent();
}

QString PrinterSerialPort::open(const QString& device, qint32 baudRate)
{
    close();
    return openSerialPort(m_port, device, baudRate, QSerialPort::SoftwareControl);
}

QString PrinterSerialPort::openCom(int comNumber, qint32 baudRate)
{
    const QString device = comDevicePath(comNumber);
    if (device.isEmpty()) {
        return QStringLiteral("COM%1 is not a serial port").arg(comNumber);
    }
    return open(device, baudRate);
}

void PrinterSerialPort::close()
{
    m_failing = false;
    m_outputPoll.stop();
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
