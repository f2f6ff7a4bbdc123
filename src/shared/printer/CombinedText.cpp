/*
 * Joins a form file and an execute file around a marker line, and splits such text back into the
 * two files at the first line holding the mark.
 */
#include "shared/printer/CombinedText.h"

namespace lc {

namespace {

void appendWithLineEnd(QByteArray& out, QByteArrayView bytes)
{
    out += bytes;
    // An empty file adds no line, and a file already ending in LF gets no second line end.
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) {
        out += "\r\n";
    }
}

} // namespace

QByteArray CombineCommandFiles(QByteArrayView form, QByteArrayView execute)
{
    QByteArray out;
    out.reserve(form.size() + execute.size() + 32);
    appendWithLineEnd(out, form);
    out += kEndFormLine;
    out += "\r\n";
    appendWithLineEnd(out, execute);
    return out;
}

std::optional<SplitCommandFiles> SplitCombinedText(QByteArrayView combined)
{
    const qsizetype mark = combined.indexOf(QByteArrayView(kEndFormMark));
    if (mark < 0) {
        return std::nullopt;
    }
    // This is the start of the line holding the mark. If there is no LF before the mark,
    // lastIndexOf gives -1 and the start is 0. The rest of the marker line belongs to neither
    // file.
    const qsizetype lineStart = combined.first(mark).lastIndexOf('\n') + 1;
    const qsizetype lineEnd = combined.indexOf('\n', mark);
    SplitCommandFiles parts;
    parts.Form = combined.first(lineStart).toByteArray();
    // When no LF follows the mark, the execute file is empty.
    parts.Execute = lineEnd < 0 ? QByteArray() : combined.sliced(lineEnd + 1).toByteArray();
    return parts;
}

} // namespace lc
