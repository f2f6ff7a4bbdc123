// Any bytes as the picture a read-back form's stored graphic stands for: the import takes the
// image's size from the PCX header, or refuses a file too short to hold one with a message naming
// the line. The image stands where the form puts it, as large as the header says, and only when
// its picture loads.
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/import/EplImport.h"
#include "shared/core/UserError.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The picture read back last, rewritten for every input.
const QString& picturePath()
{
    static const QString path = [] {
        const QString name = QDir::temp().filePath(QStringLiteral("lc-import-picture-fuzz-%1.pcx").arg(getpid()));
        std::atexit([] { QFile::remove(picturePath()); });
        return name;
    }();
    return path;
}

int headerWord(const std::uint8_t* data, int offset)
{
    return data[offset] | (data[offset + 1] << 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(picturePath());
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    file.close();

    lc::EplImportOptions options;
    options.EditLoadedForm = true;
    options.ImageFileName = QFile::encodeName(picturePath());
    constexpr float kX = 10; // 80 and 16 dots
    constexpr float kY = 2;
    try {
        const lc::EplImport import = lc::ImportEplLines({"GG80,16,\"Logo1\""}, options);
        require(size >= 12 && import.Elements.size() <= 1);
        if (import.Elements.empty()) {
            return 0;
        }
        const auto* image = dynamic_cast<const lc::TPLImage*>(import.Elements.front().get());
        require(image != nullptr && !image->Picture.isNull() && image->X1 == kX && image->Y1 == kY);
        const float width = float(headerWord(data, 8) - headerWord(data, 4)) / 8;
        const float height = float(headerWord(data, 10) - headerWord(data, 6)) / 8;
        require(std::fabs(image->X2 - kX - width) < 1e-3f && std::fabs(image->Y2 - kY - height) < 1e-3f);
    } catch (const lc::UserError& e) {
        require(size < 12 && e.text().startsWith(QStringLiteral("line 1: ")));
    }
    return 0;
}
