// Feeds arbitrary bytes to the label file reader in both record formats. Whatever is read must
// write back to bytes that read again to the same bytes; anything else must be refused with an
// error, never a crash, a hang or a read past the end.

#include "labeldesigner/model/document/LabelFile.h"

#include "labeldesigner/model/FakeSettingsOwner.h"
#include "shared/core/UserError.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FakeSettingsOwner owner;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (lc::RecordFormat format : {lc::RecordFormat::Current, lc::RecordFormat::Old}) {
        try {
            const auto document = lc::ReadLabelFile(bytes, format, owner);
            const QByteArray written = lc::WriteLabelFile(*document, format);
            if (lc::WriteLabelFile(*lc::ReadLabelFile(written, format, owner), format) != written) {
                std::abort();
            }
        } catch (const lc::UserError&) {
            // Refused with a message: what a damaged file must get.
        }
    }
    return 0;
}
