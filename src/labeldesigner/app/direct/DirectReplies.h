#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace lc::direct {

// How the replies of a label printer read. Bytes in the printer's DOS code page in, bytes out.

// The non-empty lines of a reply: CR ends a line, other control characters are dropped, and with
// dropQuotes so are double quotes.
QList<QByteArray> ReplyLines(QByteArrayView reply, bool dropQuotes);

// The names of a forms or graphics list; the first line is the printer's count, not a name.
QList<QByteArray> ListNames(QByteArrayView reply);

// The active form of the printer: the last complete line, "_*0*_" when it is empty; none without a
// complete line.
std::optional<QByteArray> ActiveFormName(QByteArrayView reply);

// One variable or counter of the printer: its definition up to the data comma, and its value.
struct PrinterVariable {
    QByteArray Definition;
    QByteArray Value;
};
QList<PrinterVariable> VariableRows(QByteArrayView reply);

// The graphic a form uses: after the first LF followed by "GG", the name between the next two
// double quotes, in capitals. None when there is no such line or the name is unusable.
std::optional<QByteArray> GraphicNamedInForm(QByteArrayView formInformation);

// Whether the reply to the transit frame holds a scale frame, up to its end byte 03, with a good sum
// and status 0.
bool TransitAccepted(QByteArrayView reply);

// The printer's clock: the first 14 bytes of the first line of the reply that has the clock's
// layout, five pairs of digits with a separator between each ("03/05/26 09:07"); empty when no line
// has it, as when the printer sent only a status line.
QByteArray ClockText(QByteArrayView reply);

} // namespace lc::direct
