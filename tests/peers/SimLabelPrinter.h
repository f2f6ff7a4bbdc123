#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace lc::sim {

// A printer's reply ends only once the line has been quiet for a while, so a test whose printer
// answers waits this long after every reply. The printer answers at once, but from the test's own
// event loop, and the kernel passes the answer through the pseudo-terminal in a worker of its own:
// a loaded machine can hold back either for a long time. Shorter quiet times are for printers that
// stay silent or answer late.
inline constexpr int kAnsweredQuietMs = 1000;
// The same where a window shows the replies: its repaints hold a loaded machine's event loop longer.
inline constexpr int kWindowAnsweredQuietMs = 3000;

// An EPL label printer on a pseudo-terminal: the window opens the device that open() returns. It
// keeps forms, graphics, variables and a clock, answers the direct-printing commands and records
// every byte it received. It can hold the sender with XOFF, stay silent or refuse the transit frame.
class SimLabelPrinter : public QObject {
    Q_OBJECT
public:
    explicit SimLabelPrinter(QObject* parent = nullptr);
    ~SimLabelPrinter() override;

    // The device to open, or empty where no pseudo-terminal can be opened.
    QString open();

    // What the printer holds. A form is kept as the lines between its FS and FE, which is also
    // what it tells of the form; graphics are kept as the bytes stored.
    QMap<QByteArray, QByteArray> Forms;
    QMap<QByteArray, QByteArray> Graphics;
    QByteArray VariablesReply; // the answer to VI, as it goes out
    QByteArray ActiveForm;
    QByteArray Clock = "03/05/26 09:07";
    QByteArray Firmware; // the bytes announced by the last GF header
    QByteArray VariableValues; // the lines that answered "?"

    bool Silent = false;
    bool RefuseTransit = false;
    // Every answer goes out this long after the command it answers (0: at once).
    int ReplyDelayMs = 0;
    // Sends XOFF once, when this many bytes have come (-1: never).
    qsizetype XoffAfter = -1;
    bool holding() const { return m_holding; }
    void sendXon();
    // Bytes that answer no command, as a printer's status.
    void sendUnasked(const QByteArray& bytes) { reply(bytes); }
    // Sends the line unasked every so often, as a printer that reports its status; stopChatter()
    // ends it.
    void chatter(const QByteArray& line, int everyMs);
    void stopChatter() { m_chatter.stop(); }
    // The printer goes away, as a cable pulled: its end of the line closes.
    void hangUp();

    const QByteArray& received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

private:
    void readInput();
    // Handles what is complete in the pending bytes; false when it needs more.
    bool handleNext();
    void handleLine(const QByteArray& line);
    void reply(const QByteArray& bytes);
    void flowControl(char byte);

    int m_master = -1;
    int m_slave = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_received;
    QByteArray m_pending;
    bool m_holding = false;
    QByteArray m_storingForm; // name between FS and FE
    QByteArray m_formLines;
    int m_valuesExpected = 0;
    QTimer m_chatter;
    QByteArray m_chatterLine;
};

} // namespace lc::sim
