/*
 * Writes one image's commands for the sink's printer language. Every language first gets the same
 * four logo-list lines. EPL and Samsung then only name the logo on a form line. ESC/POS adds the
 * picture's raster as a separate file, positions it on the execute side and leaves a placeholder
 * in the form. TSPL checks that the picture file exists, downloads it by size and puts it at the
 * position.
 */
#include "labeldesigner/model/generator/ImageCommands.h"

#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/ElementDots.h"
#include "labeldesigner/model/imaging/EscPosRaster.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <QFileInfo>

namespace lc {
namespace {

QString shownName(const TPLImage& image)
{
    return cp1251::decode(image.FileName);
}

// ESC $ and GS $ take 16-bit positions, low byte first.
QByteArray position16(char first, char second, std::int32_t dots, const TPLImage& image)
{
    // The range check comes before encoding, since only the low 16 bits would be written; the save
    // stops instead of placing the picture elsewhere.
    if (dots < 0 || dots > 0xFFFF) {
        throw UserError(QStringLiteral("The picture %1 lies outside the positions an ESC/POS printer can take "
                                       "(%2 dots). Nothing was saved.")
                            .arg(shownName(image))
                            .arg(dots));
    }
    QByteArray bytes;
    bytes += first;
    bytes += second;
    bytes += char(dots & 0xFF);
    bytes += char((dots >> 8) & 0xFF);
    return bytes;
}

void writeEscPos(const TPLImage& image, CommandSink& sink, const QByteArray& n)
{
    // A picture that did not load stops the save with the same file error as a missing file.
    if (image.Picture.isNull()) {
        throw fileError(shownName(image));
    }
    const EscPosRaster raster = MakeEscPosRaster(image.Picture, shownName(image));
    const CommandFrame& frame = sink.Frame();
    const std::int32_t x = truncToInt(double(image.X1) * frame.EscPosDotsPerMmX);
    // The vertical position adds the picture's height in 8-dot units to its top in millimetres,
    // as the printers were always sent.
    const std::int32_t y = truncToInt((raster.Height8 + double(image.Y1)) * frame.EscPosDotsPerMmY);
    QByteArray execute("\x1B\x54\x00", 3);
    execute += position16(0x1B, 0x24, x, image);
    execute += position16(0x1D, 0x24, y, image);
    execute += QByteArray("\x1D\x2F\x00", 3);
    // The raster goes in its own file, named by the logo number; the execute bytes only position
    // and print it.
    sink.AddFile(QStringLiteral("Logo%1.eps").arg(QString::fromLatin1(n)), raster.Bytes);
    sink.ExecuteBytes(execute);
    // The form file gets "^B" plus the number as a placeholder for the logo, with no line end.
    sink.FormBytes("^B" + n);
}

void writeTspl(const TPLImage& image, CommandSink& sink, const PictureLoader& pictures, const QByteArray& n,
               const QByteArray& at)
{
    // The file size is read from disk, so the picture file must exist at save time even though its
    // bytes are not written here.
    const QFileInfo file(pictures.PathOf(image.FileName));
    if (!file.isFile()) {
        throw fileError(shownName(image));
    }
    const QByteArray name = "\"IMAGE" + n + ".PCX\"";
    sink.FormLine("DOWNLOAD " + name + "," + Num(file.size()) + ",^B" + n);
    sink.ExecuteLine("PUTPCX " + at + "," + name);
}

} // namespace

void WriteImageCommands(CommandSink& sink, const TPLImage& image, const PictureLoader& pictures)
{
    // Four logo-list lines per image: number, X and Y in tenths of a millimetre, file name. X1
    // 12.5 gives 125.
    const QByteArray n = Num(image.ObjectNo);
    sink.LogoLine(n);
    sink.LogoLine(Num(truncToInt(double(image.X1) * 10)));
    sink.LogoLine(Num(truncToInt(double(image.Y1) * 10)));
    sink.LogoLine(image.FileName);
    // The position is in 8 dots per mm for EPL, Samsung and TSPL: X1 12.5 gives 100.
    const QByteArray at = Num(truncToInt(double(image.X1) * 8)) + "," + Num(truncToInt(double(image.Y1) * 8));
    switch (sink.Language()) {
    case PrinterLanguage::Epl:
        sink.FormLine("GG" + at + ",\"Logo" + n + "\"");
        break;
    case PrinterLanguage::Samsung:
        sink.FormLine("IR" + at + ",'Logo" + n + "'");
        break;
    case PrinterLanguage::EscPos:
        writeEscPos(image, sink, n);
        break;
    case PrinterLanguage::Tspl:
        writeTspl(image, sink, pictures, n, at);
        break;
    }
}

} // namespace lc
