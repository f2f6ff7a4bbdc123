#pragma once

#include <QByteArrayView>
#include <QList>

namespace lc {

// The lines of a text file, ended by CR LF or LF, at most maxLines of them; a final line end starts
// no further line. The views point into `bytes`.
QList<QByteArrayView> TextFileLines(QByteArrayView bytes, qsizetype maxLines);

} // namespace lc
