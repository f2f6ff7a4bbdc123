#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace lc {

struct FileContent {
    QString Path;
    QByteArray Bytes;
};

// Writes several files as one: either every file gets its new bytes or every file keeps what it
// had. Each file is first written in full to a temporary beside it; only when all are written are
// they renamed over the old files, and a rename that fails puts back the files already replaced.
// A new file takes the permissions of the file it replaces. Failure is the "File error: "
// lc::UserError naming the file.
void WriteFilesAtomically(const std::vector<FileContent>& files);

} // namespace lc
