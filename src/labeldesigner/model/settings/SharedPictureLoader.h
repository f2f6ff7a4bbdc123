#pragma once

#include "labeldesigner/model/settings/PictureLoader.h"

#include <QHash>

namespace lc {

// The loader of one open of a label: a picture file that several images name is decoded once and
// shared by them. A picture is kept under its file's path together with the file's size and
// modification time, and read again when either differs.
class SharedPictureLoader final : public PictureLoader {
public:
    explicit SharedPictureLoader(const PictureLoader& loader) : m_loader(loader) {}

    QImage Load(const QByteArray& fileName) const override;
    QImage LoadFound(const QByteArray& fileName, const QString& path) const override;
    QString PathOf(const QByteArray& fileName) const override { return m_loader.PathOf(fileName); }

private:
    struct Kept {
        qint64 Size = -1;
        qint64 Modified = 0;
        QImage Picture;
    };

    const PictureLoader& m_loader;
    mutable QHash<QString, Kept> m_pictures;
};

} // namespace lc
