/*
 * Holds the PictureLoader base defaults and the Qt-backed loader. Names arrive as code page 1251
 * bytes and are decoded to QString. QtPictureLoader resolves a name against its base folder with
 * fileInDirectory, then reads the file with a size limit and decodes it by suffix. Load is PathOf
 * followed by LoadFound, so a caller that already has the path skips the lookup.
 */
#include "labeldesigner/model/settings/PictureLoader.h"

#include "labeldesigner/model/imaging/PcxDecoder.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/text/Cp1251.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace lc {

namespace {

bool hasSuffix(const QString& name, QLatin1String suffix)
{
    // Compares only the text after the last dot, ignoring case, so "LOGO.PCX" counts as pcx.
    return QFileInfo(name).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace

QString PictureLoader::PathOf(const QByteArray& fileName) const
{
    return lc::cp1251::decode(fileName);
}

// Ignores the path and loads by name, so a subclass that implements only Load still works through
// LoadFound.
QImage PictureLoader::LoadFound(const QByteArray& fileName, const QString& /*path*/) const
{
    return Load(fileName);
}

QString QtPictureLoader::PathOf(const QByteArray& fileName) const
{
    const QString name = lc::cp1251::decode(fileName);
    // QDir::filePath keeps an absolute name as it is and joins a relative one to the label's
    // folder.
    const QString path = m_baseDirectory.isEmpty() ? name : QDir(m_baseDirectory).filePath(name);
    const QFileInfo info(path);
    return fileInDirectory(info.path(), info.fileName());
}

QByteArray QtPictureLoader::ReadPictureFile(const QByteArray& fileName) const
{
    return ReadWholeFile(PathOf(fileName), kMaxPictureFileSize);
}

QImage QtPictureLoader::Load(const QByteArray& fileName) const
{
    return LoadFound(fileName, PathOf(fileName));
}

QImage QtPictureLoader::LoadFound(const QByteArray& fileName, const QString& path) const
{
    const QString name = lc::cp1251::decode(fileName);
    // Checked before reading, so a metafile is refused without touching the disk.
    if (hasSuffix(name, QLatin1String("wmf")) || hasSuffix(name, QLatin1String("emf"))) {
        return QImage();
    }
    try {
        QByteArray bytes = ReadWholeFile(path, kMaxPictureFileSize);
        // PCX is chosen by suffix alone; any other file goes to QImageReader, which picks the
        // format from the bytes.
        if (hasSuffix(name, QLatin1String("pcx"))) {
            return lc::decodePcx(bytes);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        return reader.read();
    } catch (const lc::UserError&) {
        return QImage();
    }
}

const PictureLoader& defaultPictureLoader()
{
    // One loader for the program, built on first use; its base directory stays empty, so relative
    // names resolve from the working directory.
    static const QtPictureLoader loader;
    return loader;
}

} // namespace lc
