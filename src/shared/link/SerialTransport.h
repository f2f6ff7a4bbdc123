#pragma once

#include "shared/link/LinkTransport.h"

#include <QSerialPort>

namespace lc {

// QSerialPort switches XON/XOFF on with IXANY and leaves the start and stop characters as the
// device had them. A peer resumes us with XON only, so no other byte it sends (a reply, a status)
// may let held output go; and the characters are 0x11 and 0x13 whatever an earlier program left
// on the line. Returns false when the port refuses the settings.
bool UseStrictXonXoff(QSerialPort& port);

// Opens and sets up a port: 8 data bits, no parity, 1 stop bit, DTR on, RTS off, with the flow
// control asked for. Returns an empty string, or why the port cannot be opened.
QString openSerialPort(QSerialPort& port, const QString& device, qint32 baudRate, QSerialPort::FlowControl flow);

// The link over a serial port (or a pseudo-terminal): 8 data bits, no parity, 1 stop bit, DTR on,
// RTS off. A reply is complete at its end byte 03; bytes that run past a reply's size without one
// are handed on as they are, so the engine refuses them instead of waiting for ever.
class SerialTransport : public LinkTransport {
    Q_OBJECT
public:
    explicit SerialTransport(QObject* parent = nullptr);

    // Returns an empty string, or why the port cannot be opened.
    QString open(const QString& device, qint32 baudRate, bool xonXoff);
    void close();
    bool isOpen() const { return m_port.isOpen(); }
    QString device() const { return m_port.portName(); }

    QString sendFrame(const QByteArray& frame, bool flushFirst) override;

private:
    void readPending();

    QSerialPort m_port;
    QByteArray m_pending;
};

} // namespace lc
