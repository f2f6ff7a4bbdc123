/*
 * Splits bytes into line views at each LF, dropping a CR before it, until the input or maxLines
 * runs out.
 */
#include "shared/text/TextFileLines.h"

namespace lc {

QList<QByteArrayView> TextFileLines(QByteArrayView bytes, qsizetype maxLines, FinalCr finalCr)
{
    QList<QByteArrayView> lines;
    // "a\n\n" gives "a" and "": the loop stops once nothing remains, so no empty third line
    // follows.
    while (!bytes.isEmpty() && lines.size() < maxLines) {
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (line.endsWith('\r') && (end >= 0 || finalCr == FinalCr::LineEnd)) {
            line.chop(1);
        }
        lines.append(line);
    }
    return lines;
}

} // namespace lc
