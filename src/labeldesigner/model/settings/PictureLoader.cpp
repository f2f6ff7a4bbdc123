#include "labeldesigner/model/settings/PictureLoader.h"

#include "labeldesigner/model/imaging/PcxDecoder.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace lc {

QImage QtPictureLoader::Load(const QByteArray& fileName) const
{
    const QString name = lc::cp1251::decode(fileName);
    const QString path = m_baseDirectory.isEmpty() ? name : QDir(m_baseDirectory).filePath(name);
    const QString suffix = QFileInfo(name).suffix();
    if (suffix.compare(QLatin1String("wmf"), Qt::CaseInsensitive) == 0 ||
        suffix.compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0) {
        return QImage();
    }
    if (suffix.compare(QLatin1String("pcx"), Qt::CaseInsensitive) == 0) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return QImage();
        }
        try {
            return lc::decodePcx(file.readAll());
        } catch (const lc::UserError&) {
            return QImage();
        }
    }
    QImageReader reader(path);
    return reader.read();
}

const PictureLoader& defaultPictureLoader()
{
    static const QtPictureLoader loader;
    return loader;
}

} // namespace lc
