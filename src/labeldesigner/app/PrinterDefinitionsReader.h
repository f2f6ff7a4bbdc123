#pragma once

#include "labeldesigner/model/data/DefinitionList.h"
#include "shared/printer/PrinterReplyCollector.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>

namespace lc {

class PrinterIo;
class Prompts;

// How long reading the printer's definitions waits; tests run it short.
struct VariablesTimings {
    int ReplyQuietMs = 500; // the reply has ended when no line came for this long
};

// "От принтер": asks a label printer for the variables and counters it holds and, when its reply
// has ended, puts them in place of a label's lists. The printer's lines are taken at each LF.
class PrinterDefinitionsReader : public QObject {
    Q_OBJECT
public:
    static constexpr QByteArrayView kRequest = "\r\n\nVI\r\n";

    PrinterDefinitionsReader(PrinterIo& io, Prompts& prompts, VariablesTimings timings = {}, QObject* parent = nullptr);

    // Sends the request. `defs` must live until the reply has ended or Cancel.
    void Ask(DataDefinitions& defs, TCyrCodePage codePage);
    // Bytes from the printer; dropped while nothing was asked.
    void Collect(QByteArrayView bytes);
    void Cancel();
    bool Reading() const { return m_defs != nullptr; }
    void SetPrompts(Prompts& prompts) { m_prompts = &prompts; }
    PrinterReplyCollector& Collector() { return m_collector; }

signals:
    // The lists now hold the printer's definitions.
    void definitionsRead();

private:
    void replyEnded();
    void fail(const QString& why);

    PrinterIo& m_io;
    Prompts* m_prompts;
    PrinterReplyCollector m_collector;
    DataDefinitions* m_defs = nullptr;
    TCyrCodePage m_codePage = kCyrNone;
    QByteArray m_pending; // what came after the last LF
};

} // namespace lc
