#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace lc {

// Quoted text of an EPL line (texts and scale parameter fields): a "/" goes before every double
// quote, the form that the printers and the scales read back.
QByteArray EscapeQuotes(QByteArrayView text);

} // namespace lc
