// Any bytes as a picture file: the PCX decoder and the image dialog's BMP and PCX header probes
// refuse them with a message or read them within the file, and where the probe and the decoder
// both take a PCX they agree on its size.
#include "labeldesigner/model/imaging/PcxDecoder.h"
#include "labeldesigner/model/imaging/PictureHeaderProbe.h"
#include "shared/core/UserError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

std::optional<lc::PictureSize> probe(QByteArrayView bytes, QStringView format)
{
    try {
        return lc::ProbeMonochromeHeader(bytes, format, QStringLiteral("fuzz"));
    } catch (const lc::UserError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)probe(bytes, u"BMP");
    const std::optional<lc::PictureSize> probed = probe(bytes, u"PCX");
    QImage image;
    try {
        image = lc::decodePcx(bytes);
    } catch (const lc::UserError&) {
        return 0;
    }
    if (image.isNull()) {
        std::abort(); // a picture that is not decoded is refused with a message
    }
    if (probed && (probed->Width != image.width() || probed->Height != image.height())) {
        std::abort();
    }
    return 0;
}
