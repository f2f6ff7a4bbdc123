#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace lc {

// The combined text file written beside every label: the form file, the line
// "; --- end form ---", then the execute file. Scalecraft's label-form converter splits it back.
inline constexpr char kEndFormLine[] = "; --- end form ---";
inline constexpr char kEndFormMark[] = "--- end form";

// Both files are copied as bytes, lines whole whatever their length; a file whose last line has no
// line end (the binary ESC/POS pair) gets CR LF after it, so that the marker stays a line of its own.
QByteArray CombineCommandFiles(QByteArrayView form, QByteArrayView execute);

struct SplitCommandFiles {
    QByteArray Form;
    QByteArray Execute;
};

// Splits at the first line that contains "--- end form": the form file is everything before that
// line, the execute file everything after it. None when no line holds the mark.
std::optional<SplitCommandFiles> SplitCombinedText(QByteArrayView combined);

} // namespace lc
