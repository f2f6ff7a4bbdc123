#pragma once

#include "labeldesigner/app/direct/DirectReplies.h"
#include "shared/printer/PrinterReplyCollector.h"
#include "shared/printer/PrinterSerialPort.h"
#include "shared/printer/PrinterType.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace lc {

class Prompts;

// How long direct printing waits; tests run them short.
struct DirectTimings {
    int ReplyQuietMs = 1000; // a reply has ended when nothing came for this long
    // A printer that missed the quiet time may still answer this much later. After "No connection
    // ..." the next command waits until the line has been quiet this long, so that such a late
    // answer is dropped instead of being taken for the next command's.
    int LateReplyMs = 3000;
    // A printer that keeps sending never gives that quiet time: this long after "No connection ..."
    // the wait ends, and the commands held for it are not sent.
    int LateReplyLimitMs = 10000;
    int FormReadPauseMs = 200; // between choosing a form and asking which is active
    int OutputPollMs = PrinterSerialPort::kOutputPollMs; // looks at the kernel's output queue until it is empty
};

// The state of the direct-printing window that its widgets show.
struct DirectView {
    enum class ListKind { None, Forms, Graphics, Variables };
    QString Status = QStringLiteral("ГОТОВ!");
    bool StatusFailed = false; // shown in red: a transfer stopped, or held commands were not sent
    QString ActiveForm = QStringLiteral("___"); // Label4
    QString ListTitle; // Label6
    QString ListHint;
    QString Clock; // Label7
    ListKind List = ListKind::None;
    QStringList Names; // forms or graphics
    QList<direct::PrinterVariable> Variables; // as the printer sent them (DOS bytes)
    bool EditEnabled = false; // BitBtn6
    bool TransitActive = false; // QAXtranzit on "Стоп"
    bool Busy = false; // a firmware download runs: every other command waits
    bool CloseRequested = false;
};

// Direct printing on a label printer: every command, the collection of its reply and what the
// reply means. The window only shows DirectView and hands user actions in.
class DirectPrintSession : public QObject {
    Q_OBJECT
public:
    DirectPrintSession(PrinterIo& io, Prompts& prompts, DirectTimings timings = {}, QObject* parent = nullptr);

    // What the commands depend on; the window sets them from the program-wide values.
    QString DirectBaseName;
    TPrinterType PrinterType = ptDatecsLP50M;
    QByteArray CodeTableText = "1";
    TCyrCodePage CodePage = kCyrNone; // the window's CyrCodePage for texts shown and sent
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };

    const DirectView& view() const { return m_view; }
    const DirectTimings& Timings() const { return m_timings; }
    // A text of the printer as the window shows it.
    QString Shown(QByteArrayView dosText) const { return shown(dosText); }
    const QByteArray& LastCommand() const { return m_lastCommand; }
    QString ReadTextPath() const { return m_readTextPath; }
    // Set when a form was read back for the main window to import.
    bool EditLoadedForm = false;
    QString ReadFileName;
    QString ImageFileName;

    // Activation: the window's state as at opening.
    void Reset();
    // The window closes: no reply is waited for any more and no held command goes out.
    void Close();
    // The port is about to close, with or without output it has not yet sent: an upload or a
    // firmware download that has not all gone out stops there, and the user is told.
    void PortClosing(bool outputLeft);
    // The port failed (the printer's line hung up, its adapter was pulled), with or without bytes
    // left in our own buffer. What the kernel still held for the line is lost and can no longer be
    // asked: an upload or firmware download the port has not confirmed sent stops there.
    void PortFailed(bool bufferLeft);

    // The command as the user gives it: held like every control's action while the line is not
    // free for it.
    void SendCommand(const QByteArray& command, bool waitReply);
    // The bytes that arrived from the printer.
    void Collect(const QByteArray& bytes);
    // The output has drained to the port's mark: the firmware's next block may go.
    void OutputDrained();
    // Everything written has left for the line: an upload has ended.
    void OutputSent();
    // What the reply means, by the last command.
    void DisplayResults();

    // The controls of the window.
    void Print(int sets, int copies);
    void UploadForm();
    void AskVariables(); // BitBtn4
    void AskFormsList(); // BitBtn5
    void AskGraphicsList(); // BitBtn7
    void EditSelected(int row); // BitBtn6
    void DeleteSelected(int row); // BitBtn8
    void UploadGraphic(); // BitBtn9
    void ReadClock();
    void SetClock();
    void SetSpeed(int index);
    void SetPaper(int index);
    void EraseMemory();
    void ResetPrinter();
    void TestCodeTable(int table);
    void SendTransit(bool start);
    void ChooseSelected(int row); // double click or N1
    void SendVariableValues(); // N3 (F9)
    void SetVariableValue(int row, const QString& value);
    void SendFirmware();

signals:
    void viewChanged();

private:
    // Writes the command now, in place of any reply waited for.
    void send(const QByteArray& command, bool waitReply);
    void replyEnded();
    // Whether the reply collected answers the last command: it came, and where the command's
    // answer has a layout of its own, it has that layout.
    bool replyAnswers() const;
    // A graphic read that got no whole reply: 0x11 and 0x13 are flow control again.
    void endGraphicRead();
    void showList(DirectView::ListKind kind);
    void showVariables();
    void readFormInformation();
    void saveGraphic();
    // The graphic's bytes and the graphics list request after them; a UserError when they cannot be
    // written.
    void sendGraphicUpload(const QByteArray& upload);
    void writeFirmwareBlock();
    // The firmware download is over, sent whole or not: the window's commands may go again.
    void stopFirmware();
    void endFirmware();
    // No reply is waited for, now or once the output has gone out.
    void stopReplyWait();
    // The name in the given row of the forms or graphics list on show; a UserError otherwise.
    QString selectedName(int row) const;
    // Runs an action; a UserError it throws is shown and nothing more happens.
    void guarded(const std::function<void()>& action);
    // Runs a control's action now, or holds it while the line is not free for it: after a reply
    // that never came, whatever the printer sends late belongs to no command, so actions wait until
    // the line has been quiet for LateReplyMs; then they go out one at a time, each once the reply
    // to the one before has ended, and actions given meanwhile queue behind them. An action given
    // while a chosen form waits to be asked for goes after that question too. A held action shows
    // "Sending ..." unless it is a command that waits for no reply.
    void act(std::function<void()> action, bool showsSending = true);
    // A form upload or a firmware download is still going out.
    bool uploading() const { return m_readyWhenSent || m_firmwareAt >= 0; }
    // The line is quiet, no reply is waited for and no upload goes out: the next held action may go.
    bool lineFree() const;
    // Runs the held actions for as long as the line stays free.
    void runHeld();
    QString shown(QByteArrayView dosText) const;
    QByteArray toPrinter(const QString& text) const;
    void changed() { emit viewChanged(); }
    void setStatus(const QString& text, bool failed = false);
    // A transfer stopped before the printer had all of it: said in red and in a message.
    void transferStopped(const QString& what);
    // The line never went quiet after "No connection ...": the commands held for it are given up.
    void lineNeverQuiet();
    const QByteArray& reply() const { return m_collector.Reply(); }

    PrinterIo& m_io;
    Prompts& m_prompts;
    DirectTimings m_timings;
    PrinterReplyCollector m_collector;
    QTemporaryDir m_tempDir;
    QString m_readTextPath;

    DirectView m_view;
    QByteArray m_lastCommand;
    bool m_listIsForms = false;
    bool m_variablesMode = false;
    bool m_graphicRead = false;
    bool m_graphicFollows = false;
    QString m_selectedForm;
    bool m_readyWhenSent = false;
    bool m_replyWhenSent = false; // the reply's quiet time starts when the output has gone out
    QByteArray m_firmware;
    qsizetype m_firmwareAt = -1;
    QTimer m_lateReplyWait; // runs from a "No connection ..." until the line has been quiet
    QTimer m_lateReplyLimit; // bounds that wait against a printer that keeps sending
    QTimer m_formReadPause; // a form was chosen: which one is active is asked when this ends
    QList<std::function<void()>> m_held;
};

namespace direct {
// Texts of the window that its commands show.
inline constexpr char16_t kReady[] = u"Ready ...";
inline constexpr char16_t kSending[] = u"Sending ...";
inline constexpr char16_t kNoConnection[] = u"No connection ...";
inline constexpr char16_t kNothingToSend[] = u"Nothing to send!";
inline constexpr qsizetype kReplyBufferSize = 65536;
} // namespace direct

} // namespace lc

namespace lc {
// Hands what the port receives, its draining, its end of output and its failure to the session.
void ConnectPort(PrinterSerialPort& port, DirectPrintSession& session);
} // namespace lc
