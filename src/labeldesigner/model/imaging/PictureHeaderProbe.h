#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace lc {

// The size in pixels of a one-bit picture, read from its file header.
struct PictureSize {
    int Width = 0;
    int Height = 0;
};

// The image dialog accepts only the one-bit BMP and PCX pictures the label printers take as logos.
// `format` is the upper-cased last three characters of the file name ("BMP", "PCX"). Nothing for
// any other format or picture. A header shorter than the fields read throws the "File error: "
// UserError naming `fileName`; a PCX window whose maximum lies below its minimum throws RangeError.
std::optional<PictureSize> ProbeMonochromeHeader(QByteArrayView header, QStringView format, const QString& fileName);

// The format as the dialog decides it: the last three characters of the name, upper-cased.
QString PictureFormatOf(const QString& fileName);

// Reads the header of the file (a regular file only) and probes it as above.
std::optional<PictureSize> ProbeMonochromePicture(const QString& path);

} // namespace lc
