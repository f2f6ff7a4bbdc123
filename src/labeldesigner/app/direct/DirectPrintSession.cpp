#include "labeldesigner/app/direct/DirectPrintSession.h"

#include "labeldesigner/app/direct/DirectCommands.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/printer/FormCodePage.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/Prompts.h"

#include <QDir>
#include <QFile>

namespace lc {

using namespace direct;

namespace {

constexpr qint64 kMaxGraphicFile = kReplyBufferSize;
constexpr qint64 kMaxFirmwareFile = 16 * 1024 * 1024;
const QString kPcxFilter = QStringLiteral("PAINTBRUSH (*.pcx)");
const QString kCannotWrite = QStringLiteral("Cannot write to the printer's port");
const QString kFirmwareStopped = QStringLiteral("Firmware download stopped!");
const QString kFormUploadStopped = QStringLiteral("Form upload stopped!");

bool startsWith(const QByteArray& command, QByteArrayView prefix) { return command.startsWith(prefix); }

} // namespace

DirectPrintSession::DirectPrintSession(PrinterIo& io, Prompts& prompts, DirectTimings timings, QObject* parent)
    : QObject(parent), m_io(io), m_prompts(prompts), m_timings(timings),
      m_collector(m_timings.ReplyQuietMs, kReplyBufferSize)
{
    connect(&m_collector, &PrinterReplyCollector::ended, this, &DirectPrintSession::replyEnded);
    m_lateReplyWait.setSingleShot(true);
    m_lateReplyWait.setInterval(m_timings.LateReplyMs);
    connect(&m_lateReplyWait, &QTimer::timeout, this, [this] {
        m_lateReplyLimit.stop();
        runHeld();
    });
    m_lateReplyLimit.setSingleShot(true);
    m_lateReplyLimit.setInterval(m_timings.LateReplyLimitMs);
    connect(&m_lateReplyLimit, &QTimer::timeout, this, &DirectPrintSession::lineNeverQuiet);
    m_formReadPause.setSingleShot(true);
    m_formReadPause.setTimerType(Qt::PreciseTimer); // the printer needs the whole pause to switch
    m_formReadPause.setInterval(m_timings.FormReadPauseMs);
    connect(&m_formReadPause, &QTimer::timeout, this, [this] {
        send(kActiveForm.toByteArray(), true);
        runHeld();
    });
    // The read-back file lives in a directory of its own, so no other user can plant or read it.
    m_readTextPath = m_tempDir.isValid() ? m_tempDir.filePath(QStringLiteral("read.txt")) : QString();
}

void DirectPrintSession::Reset()
{
    m_view = DirectView{};
    // An upload that closing the window stopped (and said so) ends with it: the reopened port's
    // next sent output is another command's, not the rest of the firmware or the old upload.
    m_readyWhenSent = false;
    m_replyWhenSent = false;
    stopFirmware();
    EditLoadedForm = false;
    m_graphicFollows = false;
    changed();
}

void DirectPrintSession::Close()
{
    m_held.clear();
    m_formReadPause.stop();
    m_collector.Stop();
    m_replyWhenSent = false;
}

void DirectPrintSession::PortClosing(bool outputLeft)
{
    const bool blocksLeft = m_firmwareAt >= 0 && m_firmwareAt < m_firmware.size();
    if (!outputLeft && !blocksLeft) {
        // Everything has gone out; the port would have said so at its next look.
        if (uploading() || m_replyWhenSent) {
            OutputSent();
        }
        return;
    }
    if (m_firmwareAt >= 0) {
        stopFirmware();
        transferStopped(kFirmwareStopped);
    } else if (m_readyWhenSent) {
        m_readyWhenSent = false;
        transferStopped(kFormUploadStopped);
    } else if (m_replyWhenSent) {
        stopReplyWait();
        transferStopped(QStringLiteral("Graphic upload stopped!"));
    } else {
        transferStopped(QStringLiteral("Sending stopped!"));
    }
}

void DirectPrintSession::PortFailed(bool bufferLeft)
{
    PortClosing(bufferLeft || uploading() || m_replyWhenSent);
}

void DirectPrintSession::transferStopped(const QString& what)
{
    setStatus(what, true);
    changed();
    m_prompts.error(what + QStringLiteral(" The printer did not get all of it; send it again."));
}

void DirectPrintSession::lineNeverQuiet()
{
    if (!m_lateReplyWait.isActive()) {
        return;
    }
    // Held longer, the commands would go out long after the user gave them, or never; sent into
    // the printer's talk, their replies could not be told from it.
    m_lateReplyWait.stop();
    const qsizetype dropped = m_held.size();
    m_held.clear();
    setStatus(QStringLiteral("The printer keeps sending!"), true);
    changed();
    if (dropped > 0) {
        m_prompts.error(QStringLiteral("The printer has not been quiet for %1 s since \"No connection ...\", so the %2 "
                                       "command(s) given meanwhile were not sent. Check the printer, then give them "
                                       "again.")
                            .arg(m_timings.LateReplyLimitMs / 1000.0)
                            .arg(dropped));
    }
}

void DirectPrintSession::setStatus(const QString& text, bool failed)
{
    m_view.Status = text;
    m_view.StatusFailed = failed;
}

QString DirectPrintSession::shown(QByteArrayView dosText) const
{
    return cp1251::decode(StrDosToWin(dosText, CodePage));
}

QByteArray DirectPrintSession::toPrinter(const QString& text) const
{
    QByteArray bytes = cp1251::encode(text);
    for (char& c : bytes) {
        c = static_cast<char>(WinToDos(static_cast<unsigned char>(c), CodePage));
    }
    return bytes;
}

void DirectPrintSession::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const UserError& error) {
        m_prompts.error(error.text());
    }
    changed();
}

void DirectPrintSession::stopReplyWait()
{
    m_collector.Stop();
    m_replyWhenSent = false;
    // A graphic read given up for another command or upload gives the printer its XOFF back.
    endGraphicRead();
}

void DirectPrintSession::act(std::function<void()> action, bool showsSending)
{
    if (!m_lateReplyWait.isActive() && !m_formReadPause.isActive() && m_held.isEmpty()) {
        action();
        return;
    }
    m_held.append(std::move(action));
    if (showsSending) {
        setStatus(QString::fromUtf16(kSending));
    }
    changed();
    runHeld();
}

bool DirectPrintSession::lineFree() const
{
    return !m_lateReplyWait.isActive() && !m_collector.Waiting() && !m_replyWhenSent && !m_formReadPause.isActive() &&
           !uploading();
}

void DirectPrintSession::runHeld()
{
    // Each held action runs as if the user had given it now, in the order given; sent together,
    // the later command would cancel the wait for the earlier one's reply and take it as its own.
    while (!m_held.isEmpty() && lineFree()) {
        const std::function<void()> action = m_held.takeFirst();
        action();
    }
}

void DirectPrintSession::SendCommand(const QByteArray& command, bool waitReply)
{
    act([this, command, waitReply] { send(command, waitReply); }, waitReply);
}

void DirectPrintSession::send(const QByteArray& command, bool waitReply)
{
    stopReplyWait();
    m_collector.Clear();
    m_io.flushInput();
    m_lastCommand = command;
    if (startsWith(command, kGraphicRead)) {
        // A graphic comes as raw bytes: its 0x11 and 0x13 are data, not flow control.
        m_graphicRead = true;
        m_io.setInputFlowControl(false);
    }
    if (!m_io.write(command)) {
        m_prompts.error(kCannotWrite);
        return;
    }
    if (waitReply) {
        m_collector.Start();
        setStatus(QString::fromUtf16(kSending));
    }
    changed();
}

void DirectPrintSession::Collect(const QByteArray& bytes)
{
    // What comes while no reply is asked for answers no command: a reply later than its quiet
    // time, or what the printer sends of its own while an upload goes out (a status, a stray line
    // end; only the end of the output ends an upload). It is dropped, never kept for the next
    // command's reply. A late reply after "No connection ..." keeps the next command waiting.
    if (!m_collector.Waiting() && !m_replyWhenSent) {
        if (m_lateReplyWait.isActive()) {
            m_lateReplyWait.start();
        }
        return;
    }
    // The port tells that a graphic upload has gone out only after the write that ended it, and
    // the printer's answer may come first: it is kept, and the quiet time starts when it is out.
    if (!(m_replyWhenSent ? m_collector.Keep(bytes) : m_collector.Append(bytes))) {
        stopReplyWait();
        m_lastCommand.clear();
        m_prompts.error(QStringLiteral("The printer's reply is longer than %1 bytes; it was cut off and nothing was "
                                       "written")
                            .arg(kReplyBufferSize));
        changed();
        runHeld();
    }
}

void DirectPrintSession::endGraphicRead()
{
    if (m_graphicRead) {
        m_graphicRead = false;
        m_io.setInputFlowControl(true);
    }
}

bool DirectPrintSession::replyAnswers() const
{
    // A reply without the layout of the answer asked for is not that answer.
    if (m_lastCommand == kReadClock) {
        return !ClockText(reply()).isEmpty();
    }
    return !reply().isEmpty();
}

void DirectPrintSession::replyEnded()
{
    if (!replyAnswers()) {
        setStatus(QString::fromUtf16(kNoConnection));
        changed();
        // The quiet time the next command waits for counts from when the user has read this.
        m_prompts.error(QString::fromUtf16(kNoConnection));
        endGraphicRead();
        m_lateReplyWait.start();
        m_lateReplyLimit.start();
        return;
    }
    setStatus(QString::fromUtf16(kReady));
    DisplayResults();
    runHeld();
}

void DirectPrintSession::OutputDrained()
{
    if (m_firmwareAt >= 0 && m_firmwareAt < m_firmware.size()) {
        writeFirmwareBlock();
    }
}

void DirectPrintSession::OutputSent()
{
    if (m_firmwareAt >= 0) {
        if (m_firmwareAt >= m_firmware.size()) {
            endFirmware();
        }
        return;
    }
    if (m_readyWhenSent) {
        m_readyWhenSent = false;
        setStatus(QString::fromUtf16(kReady));
        changed();
        runHeld();
    }
    if (m_replyWhenSent) {
        m_replyWhenSent = false;
        m_collector.Continue();
    }
}

void DirectPrintSession::DisplayResults()
{
    const QByteArray command = m_lastCommand;
    guarded([&] {
        if (command == kFormsList) {
            showList(DirectView::ListKind::Forms);
            send(kActiveForm.toByteArray(), true);
        } else if (startsWith(command, kGraphicRead)) {
            saveGraphic();
        } else if (command == kGraphicsList) {
            showList(DirectView::ListKind::Graphics);
        } else if (command == kActiveForm) {
            if (const std::optional<QByteArray> name = ActiveFormName(reply())) {
                m_view.ActiveForm = shown(*name);
            }
        } else if (command == kVariableValues) {
            QByteArray values;
            for (const PrinterVariable& variable : m_view.Variables) {
                QByteArray value = variable.Value;
                values += value.replace('"', QByteArray()) + "\r\n";
            }
            m_io.write(values);
            setStatus(QStringLiteral("Success..."));
        } else if (command == kVariables) {
            if (m_variablesMode) {
                showVariables();
                send(kActiveForm.toByteArray(), true);
            } else {
                WriteWholeFile(m_readTextPath, reply());
                send(NamedCommand(kFormInformation, toPrinter(m_selectedForm)), true);
            }
        } else if (startsWith(command, kFormInformation)) {
            m_lastCommand.clear();
            readFormInformation();
        } else if (command == kReadClock) {
            m_lastCommand.clear();
            const QByteArray clock = ClockText(reply());
            if (!clock.isEmpty()) {
                m_view.Clock = shown(clock);
            }
        } else if (command == TransitStartFrame()) {
            m_lastCommand.clear();
            m_view.TransitActive = TransitAccepted(reply());
            setStatus(m_view.TransitActive ? QStringLiteral("TRANZIT active!") : QStringLiteral("TRANZIT inactive!"));
        } else if (command == kTransitStop) {
            m_lastCommand.clear();
            m_view.TransitActive = false;
            setStatus(QStringLiteral("TRANZIT inactive!"));
        } else {
            m_lastCommand.clear();
        }
    });
}

void DirectPrintSession::showList(DirectView::ListKind kind)
{
    m_listIsForms = kind == DirectView::ListKind::Forms;
    m_view.List = kind;
    m_view.ListTitle = m_listIsForms ? QStringLiteral("Forms in printer") : QStringLiteral("Graphics in printer");
    m_view.ListHint =
        m_listIsForms ? QStringLiteral("Double click to choose a form!") : QStringLiteral("Double click to choose graphic!");
    m_view.Names.clear();
    for (const QByteArray& name : ListNames(reply())) {
        m_view.Names.append(shown(name));
    }
    m_view.EditEnabled = true;
}

void DirectPrintSession::showVariables()
{
    m_view.List = DirectView::ListKind::Variables;
    m_view.ListTitle = QStringLiteral("Variables and counters");
    m_view.ListHint = QStringLiteral("Enter value; Right click for send");
    m_view.Variables = VariableRows(reply());
}

void DirectPrintSession::readFormInformation()
{
    QByteArray text;
    if (QFile::exists(m_readTextPath)) {
        text = ReadWholeFile(m_readTextPath, kReplyBufferSize);
        text.chop(1); // the form's commands follow its variables over their last byte
    }
    // The printer keeps its forms in a DOS code page; the file for the import is converted here,
    // once, in the page the form's code-page line names.
    WriteWholeFile(m_readTextPath, DosFormToWin(text + reply(), CodePage));
    EditLoadedForm = true;
    ReadFileName = m_readTextPath;
    if (const std::optional<QByteArray> graphic = GraphicNamedInForm(reply())) {
        m_graphicFollows = true;
        send(NamedCommand(kGraphicRead, *graphic), true);
        return;
    }
    m_view.CloseRequested = true;
}

void DirectPrintSession::saveGraphic()
{
    const QString file = m_prompts.saveFileName(QString(), QString(), kPcxFilter);
    endGraphicRead();
    if (!file.isEmpty()) {
        WriteWholeFile(file, reply().mid(2));
        ImageFileName = file;
    }
    if (m_graphicFollows) {
        m_view.CloseRequested = true;
    }
}

QString DirectPrintSession::selectedName(int row) const
{
    // Only a name on show: while the grid holds the variables, the forms list before them is gone
    // from the window, and a row of the grid must not delete or read a form the user cannot see.
    const bool namesShown = m_view.List == DirectView::ListKind::Forms || m_view.List == DirectView::ListKind::Graphics;
    if (!namesShown || row < 0 || row >= m_view.Names.size()) {
        throw UserError(QStringLiteral("Choose a form or a graphic in the list first"));
    }
    return m_view.Names.at(row);
}

void DirectPrintSession::Print(int sets, int copies)
{
    SendCommand(PrintCommand(sets, copies, PrinterType), false);
}

void DirectPrintSession::UploadForm()
{
    setStatus(QString::fromUtf16(kSending));
    if (DirectBaseName.isEmpty()) {
        m_prompts.error(QString::fromUtf16(kNothingToSend));
        changed();
        return;
    }
    guarded([&] {
        const QByteArray upload = FormUpload(DirectBaseName, PrinterType, CodeTableText);
        act([this, upload] {
            guarded([&] {
                m_collector.Clear();
                stopReplyWait();
                m_lastCommand.clear();
                m_readyWhenSent = true;
                if (!m_io.write(upload)) {
                    m_readyWhenSent = false;
                    setStatus(kFormUploadStopped, true);
                    throw UserError(kCannotWrite);
                }
            });
        });
    });
}

void DirectPrintSession::AskVariables()
{
    act([this] {
        m_variablesMode = true;
        send(kVariables.toByteArray(), true);
    });
}

void DirectPrintSession::AskFormsList()
{
    act([this] {
        m_variablesMode = false;
        m_view.EditEnabled = false;
        send(kFormsList.toByteArray(), true);
    });
}

void DirectPrintSession::AskGraphicsList()
{
    act([this] {
        m_view.EditEnabled = false;
        send(kGraphicsList.toByteArray(), true);
    });
}

void DirectPrintSession::EditSelected(int row)
{
    // The row is the one the user sees now; what the reading sets for its replies is set when it
    // goes out.
    guarded([&] {
        const QString name = selectedName(row);
        if (m_listIsForms) {
            CheckPrinterName(toPrinter(name));
            act([this, name] {
                m_variablesMode = false;
                m_selectedForm = name;
                ImageFileName.clear();
                send(kVariables.toByteArray(), true);
            });
        } else {
            const QByteArray command = NamedCommand(kGraphicRead, toPrinter(name));
            act([this, command] {
                m_variablesMode = false;
                send(command, true);
            });
        }
    });
}

void DirectPrintSession::DeleteSelected(int row)
{
    guarded([&] {
        const QByteArray name = toPrinter(selectedName(row));
        if (m_listIsForms) {
            SendCommand(NamedCommand("\r\nFK", name), false);
            AskFormsList();
        } else {
            SendCommand(NamedCommand("\r\nGK", name), false);
            AskGraphicsList();
        }
    });
}

void DirectPrintSession::UploadGraphic()
{
    const QString file = m_prompts.openFileName(QString(), QString(), kPcxFilter);
    if (file.isEmpty()) {
        return;
    }
    const std::optional<QString> name = m_prompts.inputBox(QStringLiteral("Choose "), QStringLiteral("Name"),
                                                           QStringLiteral("LOGO0"));
    if (!name) {
        return;
    }
    guarded([&] {
        const QByteArray upload = GraphicUpload(toPrinter(*name), ReadWholeFile(file, kMaxGraphicFile)) +
                                  kGraphicsList.toByteArray();
        // Its reply is the graphics list: it waits for the line as a command does.
        act([this, upload] { guarded([&] { sendGraphicUpload(upload); }); });
    });
}

void DirectPrintSession::sendGraphicUpload(const QByteArray& upload)
{
    stopReplyWait();
    m_io.flushInput();
    m_collector.Clear();
    m_lastCommand = kGraphicsList.toByteArray();
    m_view.EditEnabled = false;
    if (!m_io.write(upload)) {
        throw UserError(kCannotWrite);
    }
    // The printer answers only once it has the whole picture, which a slow line or its XOFF may
    // take longer than the quiet time to deliver.
    m_replyWhenSent = true;
    setStatus(QString::fromUtf16(kSending));
}

void DirectPrintSession::ReadClock() { SendCommand(kReadClock.toByteArray(), true); }

void DirectPrintSession::SetClock() { SendCommand(SetClockCommand(Clock()), false); }

void DirectPrintSession::SetSpeed(int index) { SendCommand(SpeedCommand(index), false); }

void DirectPrintSession::SetPaper(int index) { SendCommand(PaperCommand(index), false); }

void DirectPrintSession::EraseMemory()
{
    if (m_prompts.confirm(QStringLiteral("Erase every form and graphic in the printer's memory?"))) {
        SendCommand(kEraseMemory.toByteArray(), false);
    }
}

void DirectPrintSession::ResetPrinter()
{
    if (m_prompts.confirm(QStringLiteral("Reset the printer?"))) {
        SendCommand(kReset.toByteArray(), false);
    }
}

void DirectPrintSession::TestCodeTable(int table) { SendCommand(CodeTableTestCommand(table), false); }

void DirectPrintSession::SendTransit(bool start)
{
    SendCommand(start ? TransitStartFrame() : kTransitStop.toByteArray(), true);
}

void DirectPrintSession::ChooseSelected(int row)
{
    guarded([&] {
        const QByteArray name = toPrinter(selectedName(row));
        const QByteArray command = NamedCommand(m_listIsForms ? QByteArrayView("\r\nFR") : kGraphicRead, name);
        const bool form = m_listIsForms;
        act([this, command, form] {
            m_variablesMode = false;
            send(command, !form);
            // The form and the question which form is active stay a pause apart.
            if (form) {
                m_formReadPause.start();
            }
        });
    });
}

void DirectPrintSession::SendVariableValues()
{
    // Without a variable the printer would be told that values follow, and none would.
    if (m_view.List != DirectView::ListKind::Variables || m_view.Variables.isEmpty()) {
        m_prompts.error(QString::fromUtf16(kNothingToSend));
        return;
    }
    SendCommand(kVariableValues.toByteArray(), true);
}

void DirectPrintSession::SetVariableValue(int row, const QString& value)
{
    if (row >= 0 && row < m_view.Variables.size()) {
        m_view.Variables[row].Value = toPrinter(value);
    }
}

void DirectPrintSession::SendFirmware()
{
    const QString file = m_prompts.openFileName(QStringLiteral("Firmware"), QString(), QStringLiteral("Firmware (*.bin)"));
    if (file.isEmpty()) {
        return;
    }
    guarded([&] {
        QByteArray firmware = ReadWholeFile(file, kMaxFirmwareFile);
        const QString question = QStringLiteral("Send the firmware %1 (%2 bytes, sum %3) to the printer?")
                                     .arg(QDir::toNativeSeparators(file))
                                     .arg(firmware.size())
                                     .arg(FirmwareSum(firmware));
        if (!m_prompts.confirm(question)) {
            return;
        }
        act([this, firmware] {
            guarded([&] {
                stopReplyWait();
                m_lastCommand.clear();
                m_view.Busy = true;
                setStatus(QString::fromUtf16(kSending));
                m_firmware = firmware;
                m_firmwareAt = 0;
                if (!m_io.write(FirmwareHeader(m_firmware))) {
                    stopFirmware();
                    setStatus(kFirmwareStopped, true);
                    throw UserError(kCannotWrite);
                }
            });
        });
    });
}

void DirectPrintSession::stopFirmware()
{
    m_firmwareAt = -1;
    m_firmware.clear();
    m_view.Busy = false;
}

void DirectPrintSession::endFirmware()
{
    stopFirmware();
    setStatus(QStringLiteral("Firmware sent"));
    changed();
    runHeld();
}

void DirectPrintSession::writeFirmwareBlock()
{
    const QByteArray block = m_firmware.mid(m_firmwareAt, kFirmwareBlock);
    m_firmwareAt += block.size();
    if (!m_io.write(block)) {
        stopFirmware();
        setStatus(kFirmwareStopped, true);
        m_prompts.error(kCannotWrite);
        changed();
        runHeld();
    }
}

} // namespace lc

namespace lc {
void ConnectPort(PrinterSerialPort& port, DirectPrintSession& session)
{
    QObject::connect(&port, &PrinterSerialPort::bytesArrived, &session, [&port, &session] { session.Collect(port.readAll()); });
    QObject::connect(&port, &PrinterSerialPort::drained, &session, &DirectPrintSession::OutputDrained);
    QObject::connect(&port, &PrinterSerialPort::sent, &session, &DirectPrintSession::OutputSent);
    QObject::connect(&port, &PrinterSerialPort::failed, &session,
                     [&port, &session] { session.PortFailed(port.bufferHolds()); });
    port.setOutputPollMs(session.Timings().OutputPollMs);
}
} // namespace lc
