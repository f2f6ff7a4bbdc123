#pragma once

#include <QByteArrayView>
#include <QList>

#include <cstdint>

namespace lc {

// How a CR that ends the file's last line, with no LF after it, is read.
enum class FinalCr : std::uint8_t {
    LineEnd, // as that line's end
    Kept,    // as part of the line: only CR LF and LF end lines (an editor that gives back every byte)
};

// The lines of a text file, ended by CR LF or LF, at most maxLines of them; a final line end starts
// no further line. The views point into `bytes`.
QList<QByteArrayView> TextFileLines(QByteArrayView bytes, qsizetype maxLines, FinalCr finalCr = FinalCr::LineEnd);

} // namespace lc
