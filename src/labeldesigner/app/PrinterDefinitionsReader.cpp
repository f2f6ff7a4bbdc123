/*
 * Reads a label printer's variables and counters. Ask drops any earlier read, writes the request
 * and starts the collector. Collect cuts the incoming bytes into LF-ended lines and feeds them to
 * the collector, checking the length of each line and of the whole reply. When the collector
 * signals the end, replyEnded parses the reply into the lists given to Ask. Every failure cancels
 * the read before reporting it through the prompts, and a non-null m_defs is what marks a read as
 * running.
 */
#include "labeldesigner/app/PrinterDefinitionsReader.h"

#include "labeldesigner/model/data/PrinterDefinitions.h"
#include "shared/link/LinkTexts.h"
#include "shared/printer/PrinterSerialPort.h"
#include "shared/widgets/Prompts.h"

namespace lc {

namespace {

const QString kListsKept = QStringLiteral("the variables and counters were left as they were");

// A line as the printer ends it, without its CR LF.
qsizetype lineLength(QByteArrayView line)
{
    // Strips at most one LF and then one CR from the end, so both "AB\r\n" and "AB\n" give 2.
    qsizetype length = line.size();
    if (length > 0 && line[length - 1] == '\n') {
        --length;
    }
    if (length > 0 && line[length - 1] == '\r') {
        --length;
    }
    return length;
}

QString lineTooLong()
{
    return QStringLiteral("A line of the printer's reply is longer than %1 bytes; ").arg(kPrinterLineLimit) + kListsKept;
}

QString replyTooLong()
{
    return QStringLiteral("The printer's reply is longer than %1 bytes; ").arg(kPrinterReplyLimit) + kListsKept;
}

} // namespace

PrinterDefinitionsReader::PrinterDefinitionsReader(PrinterIo& io, Prompts& prompts, VariablesTimings timings,
                                                   QObject* parent)
    : QObject(parent), m_io(io), m_prompts(&prompts), m_collector(timings.ReplyQuietMs, kPrinterReplyLimit)
{
    connect(&m_collector, &PrinterReplyCollector::ended, this, &PrinterDefinitionsReader::replyEnded);
}

void PrinterDefinitionsReader::Ask(DataDefinitions& defs, TCyrCodePage codePage)
{
    // Cancelling first drops a reply still arriving for an earlier request; flushing then discards
    // bytes that came before this request.
    Cancel();
    m_io.flushInput();
    // When the write fails, m_defs stays null, so Reading is false and Collect ignores whatever
    // arrives.
    if (!m_io.write(kRequest.toByteArray())) {
        m_prompts->error(QStringLiteral("Cannot write to the printer's port"));
        return;
    }
    m_defs = &defs;
    m_codePage = codePage;
    m_collector.Start();
}

void PrinterDefinitionsReader::Cancel()
{
    m_collector.Stop();
    m_collector.Clear();
    m_pending.clear();
    m_defs = nullptr;
}

void PrinterDefinitionsReader::Collect(QByteArrayView bytes)
{
    if (!Reading()) {
        return;
    }
    m_pending.append(bytes);
    // Takes each complete line with its LF: pending "A\r\nB" yields the line "A\r\n" and leaves
    // "B" waiting.
    for (qsizetype lf = m_pending.indexOf('\n'); lf >= 0; lf = m_pending.indexOf('\n')) {
        const QByteArray line = m_pending.left(lf + 1);
        m_pending.remove(0, lf + 1);
        // The limit counts only the bytes before the CR LF.
        if (lineLength(line) > kPrinterLineLimit) {
            fail(lineTooLong());
            return;
        }
        if (!m_collector.Append(line)) {
            fail(replyTooLong());
            return;
        }
    }
    // A line still waiting for its LF is too long already once it has passed the limit.
    if (lineLength(m_pending) > kPrinterLineLimit) {
        fail(lineTooLong());
    }
}

void PrinterDefinitionsReader::fail(const QString& why)
{
    Cancel();
    m_prompts->error(why);
}

void PrinterDefinitionsReader::replyEnded()
{
    // Both values are taken before Cancel clears them. A null defs means the read had already been
    // cancelled, for example by a failure in Collect.
    DataDefinitions* defs = m_defs;
    const QByteArray reply = m_collector.Reply();
    Cancel();
    if (defs == nullptr) {
        return;
    }
    // No line arrived before the quiet time ran out, so the printer is reported as not connected.
    if (reply.isEmpty()) {
        m_prompts->error(linktext::noConnection());
        return;
    }
    switch (ReadPrinterDefinitions(reply, m_codePage, *defs)) {
    case PrinterDefinitionsResult::Read:
        emit definitionsRead();
        return;
    case PrinterDefinitionsResult::NoDefinitions:
        m_prompts->warning(QStringLiteral("The printer sent no variables or counters; ") + kListsKept);
        return;
    case PrinterDefinitionsResult::ReplyTooLong:
        m_prompts->error(replyTooLong());
        return;
    case PrinterDefinitionsResult::LineTooLong:
        m_prompts->error(lineTooLong());
        return;
    }
}

} // namespace lc
