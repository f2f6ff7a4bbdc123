/*
 * Makes the chosen path relative to the label's folder when it lies inside that folder, else
 * absolute, and encodes it as cp1251.
 */
#include "labeldesigner/model/imaging/StoredPictureName.h"

#include "shared/text/Cp1251.h"

#include <QDir>
#include <QFileInfo>

namespace lc {

QByteArray StoredPictureName(const QString& chosenPath, const QString& labelFolder)
{
    const QString absolute = QFileInfo(chosenPath).absoluteFilePath();
    if (labelFolder.isEmpty()) {
        return cp1251::encode(absolute);
    }
    const QString relative = QDir(labelFolder).relativeFilePath(absolute);
    // A path that climbs out of the folder, or stays absolute, such as one on another drive, keeps
    // the absolute form.
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative)) {
        return cp1251::encode(absolute);
    }
    return cp1251::encode(relative);
}

} // namespace lc
