#include "shared/printer/CommandFileNames.h"

#include <QDir>
#include <QFileInfo>

namespace lc {

QString CommandBaseName(const QString& labelPath)
{
    const QString suffix = QFileInfo(labelPath).suffix();
    return suffix.isEmpty() ? labelPath : labelPath.chopped(suffix.size() + 1);
}

QString FindCommandFile(const QString& base, const QString& extension)
{
    const QString wanted = base + extension;
    if (QFileInfo::exists(wanted)) {
        return wanted;
    }
    const QFileInfo info(wanted);
    const QDir dir = info.dir();
    const QString name = info.fileName();
    // Only the extension may differ in case: the base is the label's own name as the user gave it.
    const QString stem = name.chopped(extension.size());
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.size() == name.size() && entry.startsWith(stem) &&
            entry.endsWith(extension, Qt::CaseInsensitive)) {
            return dir.filePath(entry);
        }
    }
    return wanted;
}

} // namespace lc
