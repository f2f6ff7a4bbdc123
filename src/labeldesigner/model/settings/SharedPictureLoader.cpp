/*
 * Caches decoded pictures by path for one open of a label. Load gets the path from the wrapped
 * loader. LoadFound returns the kept image only while the file's size and modification time still
 * match, and otherwise decodes again and replaces the entry.
 */
#include "labeldesigner/model/settings/SharedPictureLoader.h"

#include <QDateTime>
#include <QFileInfo>

namespace lc {

QImage SharedPictureLoader::Load(const QByteArray& fileName) const
{
    return LoadFound(fileName, m_loader.PathOf(fileName));
}

QImage SharedPictureLoader::LoadFound(const QByteArray& fileName, const QString& path) const
{
    const QFileInfo file(path);
    // A missing file is recorded as size -1 and time 0, so a null result is also kept and returned
    // until the file appears.
    const qint64 size = file.exists() ? file.size() : -1;
    const qint64 modified = file.exists() ? file.lastModified().toMSecsSinceEpoch() : 0;
    const auto kept = m_pictures.constFind(path);
    if (kept != m_pictures.cend() && kept->Size == size && kept->Modified == modified) {
        return kept->Picture;
    }
    QImage picture = m_loader.LoadFound(fileName, path);
    m_pictures.insert(path, Kept{size, modified, picture});
    return picture;
}

} // namespace lc
