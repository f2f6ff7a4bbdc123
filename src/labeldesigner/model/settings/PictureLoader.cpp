#include "labeldesigner/model/settings/PictureLoader.h"

#include "shared/text/Cp1251.h"

#include <QImageReader>

QImage QtPictureLoader::Load(const QByteArray& fileName) const
{
    QImageReader reader(lc::cp1251::decode(fileName));
    return reader.read();
}

const PictureLoader& defaultPictureLoader()
{
    static const QtPictureLoader loader;
    return loader;
}
