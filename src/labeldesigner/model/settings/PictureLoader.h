#pragma once

#include <QByteArray>
#include <QImage>

// Reads the picture files a label names (the background picture). A label stores file names as
// bytes in the Windows code page; the loader decides how a name becomes a path and which formats
// it reads.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;

    // A null image when the file cannot be read as a picture.
    virtual QImage Load(const QByteArray& fileName) const = 0;
};

// Qt's own image readers (BMP, JPEG, PNG, GIF) on the name as given. Metafiles have no reader and
// are refused like any unreadable file.
class QtPictureLoader final : public PictureLoader {
public:
    QImage Load(const QByteArray& fileName) const override;
};

// The loader a settings object uses until it is given another.
const PictureLoader& defaultPictureLoader();
