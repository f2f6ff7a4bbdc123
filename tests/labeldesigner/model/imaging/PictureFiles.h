#pragma once

// Tiny picture files built in place, for the image dialog and its header probes.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <cstdlib>

namespace lc::testing {

// A BMP with a 40-byte info header; a negative height is a top-down picture.
inline QByteArray bmpFile(int width, int height, int bitsPerPixel)
{
    const int rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
    const int paletteBytes = bitsPerPixel == 1 ? 8 : 0;
    const int pixelOffset = 14 + 40 + paletteBytes;
    const int pixelBytes = rowBytes * std::abs(height);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(pixelOffset + pixelBytes) << quint16(0) << quint16(0) << quint32(pixelOffset);
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bitsPerPixel) << quint32(0)
        << quint32(pixelBytes) << qint32(2835) << qint32(2835) << quint32(bitsPerPixel == 1 ? 2 : 0) << quint32(0);
    if (bitsPerPixel == 1) {
        out << quint32(0x000000) << quint32(0xFFFFFF);
    }
    bytes.append(QByteArray(pixelBytes, '\0'));
    return bytes;
}

// A one-plane PCX of the window (xMin, yMin)..(xMax, yMax), all pixels 0.
inline QByteArray pcxFile(int xMin, int yMin, int xMax, int yMax, int bitsPerPixel = 1)
{
    const int width = xMax >= xMin ? xMax - xMin + 1 : 1;
    const int height = yMax >= yMin ? yMax - yMin + 1 : 1;
    const int bytesPerLine = ((width * bitsPerPixel + 15) / 16) * 2;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8(0x0A) << quint8(5) << quint8(1) << quint8(bitsPerPixel);
    out << quint16(xMin) << quint16(yMin) << quint16(xMax) << quint16(yMax) << quint16(203) << quint16(203);
    bytes.append(QByteArray(48, '\0'));
    out.device()->seek(bytes.size());
    out << quint8(0) << quint8(1) << quint16(bytesPerLine) << quint16(1);
    bytes.append(QByteArray(128 - bytes.size(), '\0'));
    bytes.append(QByteArray(bytesPerLine * height, '\0'));
    return bytes;
}

} // namespace lc::testing
