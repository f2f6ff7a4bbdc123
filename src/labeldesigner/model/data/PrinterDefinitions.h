#pragma once

#include "labeldesigner/model/data/DefinitionList.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArrayView>

namespace lc {

// A label printer's answer to "\r\n\nVI\r\n": one definition line per CR, in the printer's DOS code
// page.
inline constexpr qsizetype kPrinterReplyLimit = 4096;
inline constexpr qsizetype kPrinterLineLimit = 255;

enum class PrinterDefinitionsResult {
    Read, // the lists now hold the printer's definitions
    NoDefinitions, // no V or C line came: the lists are left as they were
    ReplyTooLong, // past kPrinterReplyLimit bytes: left as they were
    LineTooLong, // a line past kPrinterLineLimit bytes: left as they were
};

// Replaces both lists with the reply's definitions. 0 and LF are dropped, CR ends a line (a last
// line without CR is not taken), every other byte goes through DosToWin. A line beginning with 'V'
// is a variable, one with 'C' a counter; of lines sharing their first three characters only the
// first is kept.
PrinterDefinitionsResult ReadPrinterDefinitions(QByteArrayView reply, TCyrCodePage codePage, DataDefinitions& defs);

} // namespace lc
