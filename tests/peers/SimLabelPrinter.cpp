/*
 * Simulates a line-based label printer on the master end of a pseudo-terminal. The socket notifier
 * calls readInput when bytes arrive. readInput records them, may send XOFF once, and hands the
 * pending bytes to handleNext. handleNext takes one complete unit at a time: an escape-coded
 * frame, a GM or GF header with its raw data, or a text line for handleLine. Every answer goes
 * through reply, which honours Silent and ReplyDelayMs; XON and XOFF go through flowControl, which
 * only Silent stops.
 */
#include "peers/SimLabelPrinter.h"

#include "peers/PseudoTerminal.h"
#include "shared/link/FrameCodec.h"
#include "shared/link/ScaleReply.h"

#include <QTimer>

#include <unistd.h>

namespace lc::sim {

namespace {

constexpr char kXoff = 0x13;
constexpr char kXon = 0x11;

// The name between the first two double quotes of a command line.
QByteArray quotedName(const QByteArray& line)
{
    const qsizetype open = line.indexOf('"');
    // Empty when there is no closing quote, so a line with a single quote names nothing.
    const qsizetype close = open < 0 ? -1 : line.indexOf('"', open + 1);
    return close < 0 ? QByteArray() : line.mid(open + 1, close - open - 1);
}

QByteArray listReply(const QList<QByteArray>& names)
{
    // The count line comes first, then one name per line; QMap keys come sorted.
    QByteArray reply = QByteArray::number(names.size()) + "\r\n";
    for (const QByteArray& name : names) {
        reply += name + "\r\n";
    }
    return reply;
}

} // namespace

SimLabelPrinter::SimLabelPrinter(QObject* parent) : QObject(parent)
{
    connect(&m_chatter, &QTimer::timeout, this, [this] {
        if (!Silent) {
            WriteToTerminal(m_master, m_chatterLine);
        }
    });
}

SimLabelPrinter::~SimLabelPrinter()
{
    // The notifier is destroyed before the descriptor it watches is closed.
    m_notifier.reset();
    ClosePseudoTerminal(m_master, m_slave);
}

QString SimLabelPrinter::open()
{
    const QString device = OpenRawPseudoTerminal(m_master, m_slave);
    if (device.isEmpty()) {
        return {};
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SimLabelPrinter::readInput);
    return device;
}

void SimLabelPrinter::hangUp()
{
    m_chatter.stop();
    m_notifier.reset();
    ClosePseudoTerminal(m_master, m_slave);
}

void SimLabelPrinter::chatter(const QByteArray& line, int everyMs)
{
    m_chatterLine = line;
    m_chatter.start(everyMs);
}

void SimLabelPrinter::sendXon()
{
    m_holding = false;
    flowControl(kXon);
}

void SimLabelPrinter::readInput()
{
    char buffer[4096];
    for (;;) {
        // Reads until the non-blocking master has nothing more, so one notification takes
        // everything that is waiting.
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        m_received.append(buffer, n);
        m_pending.append(buffer, n);
    }
    // XoffAfter is set to -1 so that XOFF goes out only once.
    if (XoffAfter >= 0 && m_received.size() >= XoffAfter) {
        XoffAfter = -1;
        m_holding = true;
        flowControl(kXoff);
    }
    while (handleNext()) {
    }
}

bool SimLabelPrinter::handleNext()
{
    // Line ends left over between units are skipped.
    while (!m_pending.isEmpty() && (m_pending[0] == '\r' || m_pending[0] == '\n')) {
        m_pending.remove(0, 1);
    }
    if (m_pending.isEmpty()) {
        return false;
    }
    if (m_pending[0] == frame::kEscapeStart) {
        const qsizetype end = m_pending.indexOf(frame::kEnd);
        // An escape frame whose end byte has not come yet waits for more input.
        if (end < 0) {
            return false;
        }
        const std::optional<QByteArray> bytes = decodeFrameBytes(FrameCoding::Escape, m_pending.left(end + 1));
        // The frame is removed even when it decodes badly, so a bad frame is dropped without an
        // answer.
        m_pending.remove(0, end + 1);
        // Only a well-formed 'X' transit frame is answered; other frames are consumed without a
        // word.
        if (bytes && frameSumMatches(*bytes) && bytes->mid(1, 1) == "X") {
            // [Len, Cmd, Status] with the sum: status 0 accepts, anything else refuses.
            QByteArray answer("\x03X", 2);
            answer.append(RefuseTransit ? char(1) : char(0));
            reply(EscapeCoding(ScaleAddress(0), answer));
        }
        return true;
    }
    const qsizetype lf = m_pending.indexOf('\n');
    if (lf < 0) {
        return false;
    }
    QByteArray line = m_pending.left(lf);
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    // GM and GF announce a number of raw bytes after their line.
    if (line.startsWith("GM") || line.startsWith("GF")) {
        // GM"name",size and GF0,size,sum,0: the size is the second field of both.
        const qsizetype size = line.split(',').value(1).toLongLong();
        // Waits until all the announced data has come, so data split across reads is kept
        // together.
        if (m_pending.size() < lf + 1 + size) {
            return false;
        }
        const QByteArray data = m_pending.mid(lf + 1, size);
        m_pending.remove(0, lf + 1 + size);
        if (line.startsWith("GM")) {
            Graphics.insert(quotedName(line), data);
        } else {
            Firmware = data;
        }
        return true;
    }
    m_pending.remove(0, lf + 1);
    handleLine(line);
    return true;
}

void SimLabelPrinter::handleLine(const QByteArray& line)
{
    // After "?", the next lines are taken as variable values, as many of them as VariablesReply
    // has '\r' characters.
    if (m_valuesExpected > 0) {
        --m_valuesExpected;
        VariableValues += line + "\r\n";
        return;
    }
    // Between FS and FE every line is stored in the form, even lines that look like commands.
    if (!m_storingForm.isEmpty()) {
        if (line == "FE") {
            Forms.insert(m_storingForm, m_formLines);
            m_storingForm.clear();
        } else {
            m_formLines += line + "\r\n";
        }
        return;
    }
    if (line == "UF") {
        reply(listReply(Forms.keys()));
    } else if (line == "UG") {
        reply(listReply(Graphics.keys()));
    } else if (line == "FA") {
        reply(ActiveForm + "\r\n");
    } else if (line.startsWith("FR")) {
        ActiveForm = quotedName(line);
    } else if (line.startsWith("FK")) {
        Forms.remove(quotedName(line));
    } else if (line.startsWith("GK")) {
        Graphics.remove(quotedName(line));
    } else if (line.startsWith("FS")) {
        m_storingForm = quotedName(line);
        m_formLines.clear();
    } else if (line == "VI") {
        reply(VariablesReply);
    } else if (line.startsWith("FI")) {
        reply(Forms.value(quotedName(line)));
    } else if (line.startsWith("GI")) {
        // Two bytes of the printer's own before the picture.
        reply("\r\n" + Graphics.value(quotedName(line)));
    } else if (line == "TI") {
        reply(Clock);
    } else if (line == "?") {
        // A VI reply of three lines makes the next three lines values.
        m_valuesExpected = static_cast<int>(VariablesReply.count('\r'));
        reply(QByteArray("?\r\n"));
    }
}

void SimLabelPrinter::flowControl(char byte)
{
    // XON and XOFF go out at once, however late the answers come.
    if (!Silent) {
        WriteToTerminal(m_master, QByteArray(1, byte));
    }
}

void SimLabelPrinter::reply(const QByteArray& bytes)
{
    if (Silent || bytes.isEmpty()) {
        return;
    }
    // The delayed write holds its own copy of the bytes; because the timer is bound to this, it
    // does not fire once the printer is destroyed.
    if (ReplyDelayMs > 0) {
        QTimer::singleShot(ReplyDelayMs, this, [this, bytes] { WriteToTerminal(m_master, bytes); });
        return;
    }
    WriteToTerminal(m_master, bytes);
}

} // namespace lc::sim
