#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <optional>

namespace lc {

// What a printer window needs of its line to the printer; the serial port is the real one, tests
// may record instead.
class PrinterIo {
public:
    virtual ~PrinterIo() = default;
    // False when the bytes could not be handed to the port.
    virtual bool write(const QByteArray& bytes) = 0;
    // Drops what arrived and has not been read.
    virtual void flushInput() = 0;
    // Flow control on what the printer sends: off while raw bytes that may hold 0x11 or 0x13 come.
    virtual void setInputFlowControl(bool on) = 0;
};

// A label printer on a serial port (a pseudo-terminal works): 8 data bits, no parity, 1 stop bit,
// XON/XOFF both ways, DTR on, RTS off. While the printer holds us with XOFF the kernel keeps our
// output, and only XON lets it go on. Once QSerialPort's buffer is empty the kernel may still hold
// the last bytes for the line (a UART's queue, a few KB); `sent` waits for those too.
class PrinterSerialPort : public QObject, public PrinterIo {
    Q_OBJECT
public:
    // The output counts as drained when no more than this many bytes wait to be written.
    static constexpr qint64 kDrainedMark = 16;
    static constexpr int kOutputPollMs = 50;

    explicit PrinterSerialPort(QObject* parent = nullptr);

    // Returns an empty string, or why the port cannot be opened.
    QString open(const QString& device, qint32 baudRate);
    // COM n as Label.INI names its device.
    QString openCom(int comNumber, qint32 baudRate);
    void close();
    bool isOpen() const { return m_port.isOpen(); }
    QString device() const { return m_port.portName(); }

    bool write(const QByteArray& bytes) override;
    void flushInput() override;
    void setInputFlowControl(bool on) override;
    QByteArray readAll() { return m_port.readAll(); }
    // Bytes written that have not yet left for the line, in our buffer or the kernel's queue; a
    // queue the kernel cannot tell of counts as holding bytes.
    bool outputPending() const { return m_port.isOpen() && (bufferHolds() || kernelQueued().value_or(1) > 0); }
    // Bytes written that our own buffer has not yet handed to the kernel.
    bool bufferHolds() const { return m_port.isOpen() && m_port.bytesToWrite() > 0; }
    // How often the kernel's output queue is looked at while it still holds bytes.
    void setOutputPollMs(int ms) { m_outputPoll.setInterval(ms); }

signals:
    void bytesArrived();
    // The output has drained to within kDrainedMark bytes after a write: time to write more.
    void drained();
    // Everything written has left for the line: our buffer and the kernel's queue are empty.
    void sent();
    // The device failed (it went away, or reading or writing it fails). Sent while the port is still
    // open, so what it had not yet sent can be asked; the port closes right after.
    void failed();

protected:
    // The bytes the kernel still holds for the line; none when it cannot tell, as after a hang-up,
    // when the request fails.
    virtual std::optional<qint64> kernelQueued() const;

private:
    void checkSent();
    // Says failed() once, when the event that found the failure is through, and closes the port.
    void reportFailure();
    // The other end has gone: the device was removed or the line hung up.
    bool hungUp() const;

    QSerialPort m_port;
    QTimer m_outputPoll;
    bool m_failing = false;
};

} // namespace lc
