#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lc {

// Reads the picture files a label names (the background picture). A label stores file names as
// bytes in the Windows code page; the loader decides how a name becomes a path and which formats
// it reads.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;

    // A null image when the file cannot be read as a picture.
    virtual QImage Load(const QByteArray& fileName) const = 0;

    // Where the named file is looked for (the printer commands of an image need its file's size).
    virtual QString PathOf(const QByteArray& fileName) const;

    // Load, for a caller that has already looked the file up: `path` is PathOf(fileName). A loader
    // whose lookup costs something reads from `path` instead of looking again.
    virtual QImage LoadFound(const QByteArray& fileName, const QString& path) const;
};

// BMP, JPEG, PNG and GIF through Qt's readers, PCX through our own bounded decoder. Metafiles
// (.wmf, .emf) are refused whatever they hold: nothing here can draw them as the label's author
// saw them. A relative name is taken from the label's folder once one is set. Only regular files
// up to kMaxPictureFileSize are read.
class QtPictureLoader final : public PictureLoader {
public:
    static constexpr qint64 kMaxPictureFileSize = 64 * 1024 * 1024;

    QImage Load(const QByteArray& fileName) const override;
    QImage LoadFound(const QByteArray& fileName, const QString& path) const override;

    // The file a stored picture name stands for: the exact name first, then a file in the same
    // folder whose name differs only in case (labels made on Windows name "Logo_1.Bmp" for the
    // disk's "logo_1.bmp"). The exact path when neither exists.
    QString PathOf(const QByteArray& fileName) const override;
    // The picture file's bytes, read safely; throws the "File error: " UserError.
    QByteArray ReadPictureFile(const QByteArray& fileName) const;

    // The folder of the open label; empty takes relative names from the working directory.
    void SetBaseDirectory(const QString& directory) { m_baseDirectory = directory; }
    const QString& BaseDirectory() const { return m_baseDirectory; }

private:
    QString m_baseDirectory;
};

// The loader a settings object uses until it is given another.
const PictureLoader& defaultPictureLoader();

} // namespace lc
