#pragma once

#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace lc {

// The code table that a form's code-page line names, from the text after its "I": the table
// number itself ("I1"), or the printer's own page of the Zebra and Daisy form "I8,p,001", which
// stands for a table: "10" (DOS 866) for table 2, a letter for a Windows page. "C" is written for
// tables 1, 3, 4, 6 and 8 alike and reads as 1: of those only table 1 (MIK) converts letters on
// the way to a device, so only it can be read back. "1" reads like the "10" it begins. None when
// the text names no table.
std::optional<int> CodeTableOfPageLine(QByteArrayView afterI);

// The Zebra's code-page line for a code table ("I8,C,001"), which the form writer writes; empty
// for a table that has none.
QByteArray ZebraCodePageLine(std::int32_t codeTable);

// The code page that direct printing uploads a form file in: the page of the table that the form's
// own code-page line names, which is the page a read-back of the form (DosFormToWin) reads it in.
// The Daisy's "I8,10,001" names cp866 whatever the label's table. Where the line stands for the
// label's table among others (the Zebra's "C"), and in a form without a code-page line, the page
// of the label's table (labelPage) is kept.
TCyrCodePage FormUploadCodePage(QByteArrayView formText, TCyrCodePage labelPage);

// A form as a scale or a label printer keeps it (its bytes in a DOS code page), in the Windows code
// page: every byte through DosToWin with the code page of the table that the form's own code-page
// line names, which is the page its upload wrote it in; a form without such a line (an execute
// part alone) is read in `fallback`. Code page 0 leaves every byte as it is, as its upload did.
QByteArray DosFormToWin(QByteArrayView dosText, TCyrCodePage fallback);

} // namespace lc
