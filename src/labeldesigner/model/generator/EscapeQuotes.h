#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lc {

// Quoted text of an EPL line (texts and scale parameter fields): a "/" goes before every double
// quote, the form that the printers and the scales read back.
QByteArray EscapeQuotes(QByteArrayView text);

// A text of an element between the double quotes of an EPL line, escaped. The language has no way
// to write a "/" right before the closing quote (the printer reads the two as a quote character and
// the text runs on), so such a text stops the save: the UserError names the element (`name`, as
// PrinterTextName gives it) and which of its texts (`which`: "text", "prefix", "suffix").
QByteArray EplQuotedText(QByteArrayView text, const QString& name, const QString& which);

} // namespace lc
