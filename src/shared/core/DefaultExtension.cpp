/*
 * Only the file name's own suffix counts, so "dir.v1/notes" still gets the extension.
 */
#include "shared/core/DefaultExtension.h"

#include <QFileInfo>

namespace lc {

QString WithDefaultExtension(const QString& path, const QString& extension)
{
    return QFileInfo(path).suffix().isEmpty() ? path + extension : path;
}

} // namespace lc
