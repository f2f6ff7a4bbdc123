/*
 * Splits a printer's reply into CR-ended lines and converts each byte from the DOS code page. V
 * and C lines are filed into fresh lists, which replace the caller's lists only on success.
 */
#include "labeldesigner/model/data/PrinterDefinitions.h"

#include "labeldesigner/model/data/DataRefs.h"

namespace lc {

PrinterDefinitionsResult ReadPrinterDefinitions(QByteArrayView reply, TCyrCodePage codePage, DataDefinitions& defs)
{
    if (reply.size() > kPrinterReplyLimit) {
        return PrinterDefinitionsResult::ReplyTooLong;
    }
    // The lists are built separately so that every early return leaves the caller's lists
    // untouched.
    DataDefinitions read;
    bool anyDefinition = false;
    QByteArray line;
    for (const char byte : reply) {
        if (byte == '\0' || byte == '\n') {
            continue;
        }
        if (byte != '\r') {
            line += static_cast<char>(DosToWin(static_cast<unsigned char>(byte), codePage));
            if (line.size() > kPrinterLineLimit) {
                return PrinterDefinitionsResult::LineTooLong;
            }
            continue;
        }
        if (line.startsWith('V') || line.startsWith('C')) {
            anyDefinition = true;
            // The first three characters name the definition, so "V05,8,..." is kept and a later
            // "V05,..." is dropped. A line shorter than three characters is looked up as it is.
            if (FindDefinition(QByteArrayView(line).first(std::min<qsizetype>(3, line.size())), read) == nullptr) {
                (line.startsWith('V') ? read.VariableDefs : read.CounterDefs).Add(line);
            }
        }
        line.clear();
    }
    if (!anyDefinition) {
        return PrinterDefinitionsResult::NoDefinitions;
    }
    defs = std::move(read);
    return PrinterDefinitionsResult::Read;
}

} // namespace lc
