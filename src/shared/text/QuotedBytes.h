#pragma once

#include <QByteArrayView>
#include <QString>

namespace lc {

// Bytes of a file or of the user's text as a message quotes them: the first 40 (a damaged file may
// hold a line of megabytes, a label a text of as many), in cp1251, control bytes such as NUL
// shown by their value ("\x00"), and "..." when more follow.
QString QuotedBytes(QByteArrayView bytes);

} // namespace lc
