#pragma once

#include <QByteArray>
#include <QString>

namespace lc {

// The name an image element stores for a chosen picture file, so that the label finds it again:
// the bare name when the file lies in the label's folder, a relative path when it lies below it,
// else the absolute path (also for a label that has no folder yet). In the Windows code page.
QByteArray StoredPictureName(const QString& chosenPath, const QString& labelFolder);

} // namespace lc
